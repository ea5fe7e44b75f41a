// The sound switch and its look.
#include "settings/mute.h"

#include "state/world_state.h"
#include "runtime/world.h"
#include "settings/looks.h"
#include "ui/kind_list.h"

namespace ic {

void apply_sound_setting(World& w) {
  GameState& s = state_of(w);
  const char* look = nullptr;
  if (s.is_sound_on == 0) {
    w.platform().audio.set_master_gain(0);
    look = "spr_ui_unmute";
  } else if (s.is_sound_on == 1) {
    w.platform().audio.set_master_gain(1);
    look = "spr_ui_mute";
  }
  if (look)
    for (Entity* e : all_of(w, Kind::mute)) e->set_sprite(look);
}

void Mute::on_create() {
  set_sprite("spr_ui_mute");
  anim_speed = 0;
  depth = settings::kSettingsButton;
}

void Mute::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  Audio& audio = world().platform().audio;
  // The gain decides, not the saved flag: a gain that is neither 1 nor 0 changes nothing.
  if (audio.master_gain() == 1) {
    s.is_sound_on = 0;
    audio.set_master_gain(0);
    set_sprite("spr_ui_unmute");
  } else if (audio.master_gain() == 0) {
    s.is_sound_on = 1;
    audio.set_master_gain(1);
    set_sprite("spr_ui_mute");
  }
}

}  // namespace ic
