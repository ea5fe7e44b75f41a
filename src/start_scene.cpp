// The start's steps, subsystem by subsystem, in the order they run.
#include "ui/start_scene.h"

#include "prestige/ascend_card.h"
#include "settings/mute.h"
#include "settings/tut_01.h"
#include "shop/buy_gym.h"
#include "ui/gym_scene.h"

namespace ic {

void build_start_scene(World& w) {
  open_tutorial_at_start(w);
  show_ascension_card_at_start(w);
  lock_gym_at_start(w);
  apply_sound_setting(w);
  place_owned_gym_machines(w);
}

}  // namespace ic
