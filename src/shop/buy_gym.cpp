// The gym's sale sign and its veil.
#include "shop/buy_gym.h"

#include "state/world_state.h"
#include "state/capped.h"
#include "ui/amount_text.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/speech.h"
#include "ui/input_gate.h"
#include "ui/kind_list.h"
#include "shop/card_answer.h"
#include "shop/gym_opening.h"
#include "shop/overview_shop.h"

namespace ic {

void lock_gym_at_start(World& w) {
  if (state_of(w).gym_unlocked != 0) return;
  for (Entity* e : all_of(w, Kind::overview_shop)) e->set_timer(0, 1);
  create_kind(w, Kind::buy_gym, 600, 1080);
  create_kind(w, Kind::gym_blur, 600, 1080);
}

void BuyGym::on_create() {
  anim_speed = 0;
  depth = depth::kVeilButton;
  set_sprite("spr_buy_gym");
}

void BuyGym::on_pressed() {
  if (pass_gate(state())) set_sprite("spr_buy_gym_pressed");
}

// The gym purchase does not save: the unlock is kept by the next save of any kind.
void BuyGym::on_released() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  if (!payable(s.money, price)) {
    set_sprite("spr_buy_gym");
    say_refusal(world(), "The gym", price);
    const double short_by = amount_missing(price, s.money);
    world().create<CardAnswer>(x, y - 90).missing(short_by, plain_amount_text(short_by, s.settings.notation));
    refused_ = kRedFrames;
    return;
  }
  world().play_sound(Sound::snd_buy, 2, false);
  world().play_sound(Sound::snd_gym, 2, false);
  s.money -= price;
  s.gym_unlocked = 1;
  say_purchase(world(), "the gym", price);
  for (auto* o : world().all<OverviewShop>()) o->slide_in();
  destroy();
  for (auto* b : world().all<GymBlur>()) b->destroy();
  world().create<GymOpening>(x, y);  // the room, for a moment, as the list comes in
}

void BuyGym::on_begin_step() {
  if (refused_ > 0) refused_ -= 1;
}

void BuyGym::on_draw() const {
  draw_self();
  Draw& d = draw();
  d.set_font(Font::font2);
  d.set_colour(refused_ > 0 ? CardAnswer::kRefusalRed : kBlack);
  d.set_alpha(1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x - 10, y + 22, plain_amount_text(price, state().settings.notation), 120);  // on the sign
  // While the balance cannot pay, a padlock hangs on the sign's corner, as on a shop card.
  if (!payable(state().money, price))
    if (const Sprite* lock = world().sprites().find("spr_ui_price_lock")) d.sprite(lock, 0, x + 36, y + 4, 1, 1, 0, 1);
}

void GymBlur::on_create() {
  anim_speed = 0;
  depth = depth::kVeil;
  set_sprite("spr_gym_blur");
}

}  // namespace ic
