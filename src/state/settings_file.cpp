// Reading and writing settings.ini.
#include "state/settings_file.h"

#include <string>
#include <utility>

#include "runtime/platform.h"
#include "state/game_state.h"
#include "state/save_format.h"

namespace ic {

namespace {
constexpr const char* kSection = "settings";
}  // namespace

std::string settings_text(const GameState& s) {
  std::string text = std::string("[") + kSection + "]\nreduce_motion=" + (s.settings.reduce_motion ? "1" : "0") +
                     "\nnotation=" + std::to_string(static_cast<int>(s.settings.notation)) +
                     "\nmusic_volume=" + number_to_save_text(s.settings.music_volume) +
                     "\neffects_volume=" + number_to_save_text(s.settings.effects_volume) + "\n";
  // The single purchase is the default, and a file without the key means it.
  if (s.settings.buy_quantity != 1) text += "quantity=" + std::to_string(s.settings.buy_quantity) + "\n";
  text += std::string("text_size=") + (s.settings.large_text ? "1" : "0") + "\n";
  return text;
}

void load_settings(GameState& s, SaveStore& store, bool system_reduces_motion) {
  s.settings.reduce_motion = system_reduces_motion;
  s.settings.notation = Notation::game;
  s.settings.buy_quantity = 1;
  s.settings.music_volume = s.settings.effects_volume = 1;
  s.settings.large_text = false;
  std::optional<std::string> text = store.read(kSettingsFile);
  if (!text) return;
  IniSection sec = read_ini_section(normalized_save_text(*text), kSection);
  std::optional<double> v = sec.get("reduce_motion");
  if (v && (*v == 0 || *v == 1)) s.settings.reduce_motion = *v == 1;
  std::optional<double> n = sec.get("notation");
  if (n && (*n == 0 || *n == 1 || *n == 2)) s.settings.notation = static_cast<Notation>(static_cast<int>(*n));
  // Only 1 is large: anything else (a damaged or unknown value) reads as normal.
  s.settings.large_text = sec.get("text_size") == 1.0;
  if (std::optional<double> q = sec.get("quantity"))
    for (int known : kBuyQuantities)
      if (*q == known) s.settings.buy_quantity = known;
  // A volume outside 0 to 1 (or not a number) is not the player's: full volume.
  for (auto [key, out] :
       {std::pair{"music_volume", &s.settings.music_volume}, std::pair{"effects_volume", &s.settings.effects_volume}}) {
    std::optional<double> vol = sec.get(key);
    if (vol && *vol >= 0 && *vol <= 1) *out = *vol;
  }
}

bool save_settings(const GameState& s, SaveStore& store) { return store.write(kSettingsFile, settings_text(s)); }

}  // namespace ic
