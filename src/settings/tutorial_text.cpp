// The two short tutorial texts and the hand-over between them.
#include "settings/tutorial_text.h"

#include "runtime/world.h"
#include "settings/looks.h"
#include "ui/depths.h"

namespace ic {

namespace {
constexpr double kMainX = 1000, kMainY = 1080;  // the main screen's centre
}

void TutorialText2::on_create() {
  set_sprite("spr_tutorial_text2");
  anim_speed = 0;
  depth = depth::kTutorial;
}

void TutorialText2::on_pressed() {
  if (!pass_gate(state())) return;
  destroy();
  world().create<TutorialText>(kMainX, kMainY);
}

void TutorialText::on_create() {
  set_sprite("spr_tutorial_text");
  anim_speed = 0;
  depth = depth::kTutorial;
}

void TutorialText::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  s.tutorial = 1;
  destroy();
}

}  // namespace ic
