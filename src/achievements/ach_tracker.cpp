#include "achievements/ach_tracker.h"

#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

void AchTracker::on_create() {
  fill_ach_array(state());
  state().AchGotten.reset();  // no grant yet: the empty text
  visible = false;
}

}  // namespace ic
