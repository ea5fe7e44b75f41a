// The short names under the settings screen's round icons, so that no icon must be guessed:
// each is written on the gap under its icon, in the screen's font.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class SettingsLabels : public GameEntity {
 public:
  static constexpr const char* kKind = "settings_labels";
  void on_create() override;
  bool area(Rect&) const override { return false; }  // words take no taps
  void on_draw() const override;
};

// An icon's kind and the word under it.
struct IconLabel {
  const char* kind;
  const char* label;
};
inline constexpr IconLabel kIconLabels[] = {
    {"motion", "Motion"},      {"mute", "Sound"},         {"credits", "Credits"},
    {"color", "Colour"},       {"save_export", "Export"}, {"full_restart", "Reset"},
    {"save_import", "Import"}, {"notation", "Notation"},  {"volume", "Volume"},
};

}  // namespace ic
