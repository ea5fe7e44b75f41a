// The ascension's question and its two answers.
#include "prestige/ascend.h"

#include "prestige/pemo_angels.h"
#include "runtime/world.h"
#include "state/resets.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/keys.h"
#include "ui/speech.h"

namespace ic {

namespace {
bool question_open(World& w) {
  return !w.all_of(AngelResetYes::kKind).empty() || !w.all_of(AngelResetNo::kKind).empty();
}

void button(Entity& e, const char* look) {
  e.anim_speed = 0;
  e.depth = depth::kButton;
  e.set_sprite(look);
}
}  // namespace

void AngelAscend::on_create() { button(*this, "spr_ui_ascend"); }

// The pressed look shows on every press; only the release consults the gate.
void AngelAscend::on_pressed() { set_sprite("spr_ui_ascend_pressed"); }

void AngelAscend::on_released() {
  set_sprite("spr_ui_ascend");
  // Hidden while the question is open, the button still lies under the pointer; it takes no
  // release then, so there is never more than one yes and one no.
  if (question_open(world())) return;
  if (!pass_gate(state())) return;
  for (auto* p : world().all<PemoAngels>()) p->show_question();
  visible = false;
  world().create<AngelResetYes>(x - 90, y);
  world().create<AngelResetNo>(x + 90, y);
  world().play_sound(Sound::snd_card, 2, false);
  say(world(),
      std::string("Ascend? ") + ascension_claim_text(state()) + ". " + kAscensionResets + " " + kAscensionKeeps +
          " Yes or no?",
      true);
}

void AngelResetYes::on_create() { button(*this, "spr_ui_ascend_accept"); }

void AngelResetYes::on_pressed() { set_sprite("spr_ui_ascend_accpet_pressed"); }

void AngelResetYes::on_released() {
  set_sprite("spr_ui_ascend_accept");
  if (!pass_gate(state())) return;
  restart_new(state());
  state().ascension_moment = true;
  world().request_restart();
}

bool AngelResetYes::on_key(Key k) {
  if (!key_yes(k) || !on_screen_in_view(*this, world())) return false;
  on_released();
  return true;
}

bool AngelResetNo::on_key(Key k) {
  if (!key_no(k)) return false;
  on_released();
  return true;
}

void AngelResetNo::on_create() { button(*this, "spr_ui_ascend_decline"); }

void AngelResetNo::on_pressed() { set_sprite("spr_ui_ascend_decline_pressed"); }

void AngelResetNo::on_released() {
  set_sprite("spr_ui_ascend_decline");
  if (!pass_gate(state())) return;
  for (auto* e : world().all_of(AngelResetYes::kKind)) e->destroy();
  for (auto* e : world().all_of(AngelResetNo::kKind)) e->destroy();
  for (auto* p : world().all<PemoAngels>()) p->show_info();
  for (auto* a : world().all<AngelAscend>()) {
    a->visible = true;
    a->set_sprite("spr_ui_ascend");
  }
}

}  // namespace ic
