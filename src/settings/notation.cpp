// The notation switch: its three looks (frames 0 to 2, one per notation) and its press.
#include "settings/notation.h"

#include "runtime/world.h"
#include "settings/looks.h"
#include "state/settings_file.h"

namespace ic {

void NotationSwitch::on_create() { settings::button_look(*this, "spr_ui_notation", settings::kSettingsButton); }

void NotationSwitch::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  s.settings.notation = static_cast<Notation>((static_cast<int>(s.settings.notation) + 1) % 3);
  save_settings(s, world().platform().settings_store());
  frame = static_cast<double>(s.settings.notation);
}

// The setting is read with the others at every start; the look follows it.
void NotationSwitch::on_game_start() { frame = static_cast<double>(state().settings.notation); }
void NotationSwitch::on_step() { frame = static_cast<double>(state().settings.notation); }

}  // namespace ic
