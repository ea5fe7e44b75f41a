// The card that lists the keys, `keys_card`: placed with the world and closed; "?" or F1
// opens it over whatever screen is in view, and a tap, Escape, Enter, Space, "?" or F1
// closes it. While open it takes every tap and key, so nothing under it acts.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class KeysCard : public GameEntity {
 public:
  static constexpr const char* kKind = "keys_card";
  void on_create() override;
  bool area(Rect& out) const override;
  void on_pressed() override;
  void on_released() override;
  bool on_key(Key k) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("open", open ? 1.0 : 0.0); }

  bool open = false;
};

// One line of the card: the key, and what it does.
struct KeyLine {
  const char* keys;
  const char* does;
};
inline constexpr const char* kKeysTitle = "Keys";
inline constexpr KeyLine kKeyLines[] = {
    {"Space, Enter", "Tap the biceps"},
    {"1 to 5", "Buy that row of a shop"},
    {"X", "Buy ×1, ×10, ×100, Max"},
    {"W A S D, arrows", "Move between screens"},
    {"Y, Enter", "Answer yes"},
    {"N, Esc", "Answer no"},
    {"Esc", "Close a card"},
    {"Backspace, Esc", "Save and leave the game"},
    {"Ctrl+C, Ctrl+V", "Copy or import the save"},
    {"B", "Say the balance"},
    {"?, F1", "Show these keys"},
};
inline constexpr const char* kKeysClose = "Tap or Esc to close";

}  // namespace ic
