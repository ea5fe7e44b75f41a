// The reduce-motion switch and its look.
#include "settings/motion.h"

#include "runtime/world.h"
#include "settings/looks.h"
#include "state/settings_file.h"

namespace ic {

namespace {
const char* look(bool reduce) { return reduce ? "spr_ui_motion_off" : "spr_ui_motion"; }
}  // namespace

void MotionSwitch::on_create() {
  set_sprite(look(false));
  anim_speed = 0;
  depth = settings::kSettingsButton;
}

// Every start, a full reset's too: the setting is the player's, not the run's.
void MotionSwitch::on_game_start() {
  Platform& p = world().platform();
  load_settings(state(), p.settings_store(), p.display.prefers_reduced_motion);
  set_sprite(look(state().settings.reduce_motion));
}

void MotionSwitch::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  s.settings.reduce_motion = !s.settings.reduce_motion;
  save_settings(s, world().platform().settings_store());
  set_sprite(look(s.settings.reduce_motion));
}

void MotionSwitch::on_step() { set_sprite(look(state().settings.reduce_motion)); }

}  // namespace ic
