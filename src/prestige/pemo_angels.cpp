/*
 * Creation fills the prestige table in the shared state and holds the panel on frame 0.
 */
#include "prestige/pemo_angels.h"

#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

void PemoAngels::on_create() {
  fill_perma_u_array(state());
  anim_speed = 0;
  frame = 0;
}

}  // namespace ic
