// The picture tutorial of the first run, page by page.
#include "settings/tut_01.h"

#include "state/world_state.h"
#include "settings/looks.h"
#include "ui/depths.h"
#include "ui/keys.h"
#include "ui/kind_list.h"

namespace ic {

void open_tutorial_at_start(World& w) {
  if (state_of(w).tutorial == 0) create_kind(w, Kind::tut_01, 800, 720);
}

// Made at the main screen's top-left corner; the pages cover the screen and lie over
// everything, so they take every tap there while they are open.
void Tut01::on_create() {
  set_sprite("spr_tut_01");
  anim_speed = 0;
  frame = 0;
  depth = depth::kTutorial;
}

// A press only closes the gate, so a release in the very next frame turns no page.
void Tut01::on_pressed() { pass_gate(state()); }

bool Tut01::on_key(Key k) {
  // The keys card, the back key, and the screens the tutorial does not lie over.
  if (k == Key::escape || k == Key::help || k == Key::balance || !on_screen_in_view(*this, world())) return false;
  if (k == Key::space || k == Key::enter) on_released();
  return true;
}

void Tut01::on_released() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  if (frame >= kPages - 1) {
    s.tutorial = 1;
    destroy();
    return;
  }
  frame += 1;
}

}  // namespace ic
