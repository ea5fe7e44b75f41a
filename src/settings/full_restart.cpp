// The full reset's button, its question and the two answers.
#include "settings/full_restart.h"

#include "runtime/world.h"
#include "settings/looks.h"
#include "settings/save_transfer.h"
#include "ui/keys.h"
#include "state/resets.h"
#include "ui/speech.h"

namespace ic {

namespace {
constexpr double kAnswerDx = 90;  // yes to the left of the button, no to its right
constexpr double kAnswerScale = 0.94;
constexpr double kCardDy = -36;  // the card's centre, over the button's row and the one above

// The save card sits where the question would: one card at a time.
bool question_open(World& w) {
  return w.first<ResetYes>() || w.first<ResetNo>() || w.first<ResetCard>() || w.first<SaveCard>();
}

}  // namespace

void FullRestart::on_create() { settings::button_look(*this, "spr_ui_reset", settings::kSettingsButton); }

void FullRestart::on_pressed() {
  if (pass_gate(state())) frame = 1;
}

// Hidden while its question is open, the button still lies under the pointer; it takes no
// release then, so there is never more than one question on screen.
void FullRestart::on_released() {
  frame = 0;
  if (question_open(world())) return;
  if (!pass_gate(state())) return;
  visible = false;
  world().create<ResetCard>(x, y + kCardDy);
  // A little smaller than their art, so both stand on the card inside the narrowest view.
  for (Entity* answer : {static_cast<Entity*>(&world().create<ResetYes>(x - kAnswerDx, y)),
                         static_cast<Entity*>(&world().create<ResetNo>(x + kAnswerDx, y))})
    answer->xscale = answer->yscale = kAnswerScale;
  world().play_sound(Sound::snd_card, 2, false);
  say(world(), std::string(kResetTitle) + " " + kResetLoses + " " + kResetKeeps + " Erase all, or keep?", true);
}

void ResetCard::on_create() { settings::button_look(*this, "spr_ui_reset_card", settings::kResetQuestion); }

void ResetCard::on_pressed() { pass_gate(state()); }

void ResetCard::on_draw() const {
  draw_self();
  Draw& d = draw();
  settings::card_title(d, x, y, kResetTitle, kWhite);
  d.set_colour(Color{38, 35, 58});
  d.text(x, y - 38, kResetLoses, settings::kCardTextRoom);
  d.set_colour(Color{160, 40, 32});
  d.text(x, y - 7, kResetKeeps, settings::kCardTextRoom);
}

void ResetYes::on_create() { settings::button_look(*this, "spr_ui_reset_yes", settings::kResetAnswer); }

void ResetYes::on_pressed() {
  if (pass_gate(state())) frame = 1;
}

bool ResetYes::on_key(Key k) {
  if (!key_yes(k) || !on_screen_in_view(*this, world())) return false;
  on_released();
  return true;
}

bool ResetNo::on_key(Key k) {
  if (!key_no(k)) return false;
  on_released();
  return true;
}

void ResetYes::on_released() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  frame = 0;
  restart_full(s);
  world().request_restart();
}

void ResetNo::on_create() { settings::button_look(*this, "spr_ui_reset_no", settings::kResetAnswer); }

void ResetNo::on_pressed() {
  if (pass_gate(state())) frame = 1;
}

void ResetNo::on_released() {
  if (!pass_gate(state())) return;
  for (FullRestart* b : world().all<FullRestart>()) {
    b->visible = true;
    b->frame = 0;
  }
  frame = 0;
  for (ResetYes* e : world().all<ResetYes>()) e->destroy();
  for (ResetCard* e : world().all<ResetCard>()) e->destroy();
  destroy();
}

}  // namespace ic
