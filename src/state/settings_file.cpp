// Reading and writing settings.ini.
#include "state/settings_file.h"

#include "runtime/platform.h"
#include "state/game_state.h"
#include "state/save_format.h"

namespace ic {

namespace {
constexpr const char* kSection = "settings";
}  // namespace

std::string settings_text(const GameState& s) {
  return std::string("[") + kSection + "]\nreduce_motion=" + (s.reduce_motion ? "1" : "0") +
         "\nnotation=" + std::to_string(static_cast<int>(s.notation)) + "\n";
}

void load_settings(GameState& s, SaveStore& store, bool system_reduces_motion) {
  s.reduce_motion = system_reduces_motion;
  s.notation = Notation::game;
  std::optional<std::string> text = store.read(kSettingsFile);
  if (!text) return;
  IniSection sec = read_ini_section(normalized_save_text(*text), kSection);
  std::optional<double> v = sec.get("reduce_motion");
  if (v && (*v == 0 || *v == 1)) s.reduce_motion = *v == 1;
  std::optional<double> n = sec.get("notation");
  if (n && (*n == 0 || *n == 1 || *n == 2)) s.notation = static_cast<Notation>(static_cast<int>(*n));
}

bool save_settings(const GameState& s, SaveStore& store) { return store.write(kSettingsFile, settings_text(s)); }

}  // namespace ic
