// The shops' item buttons: the purchase, the price's growth and the card's texts.
#include "shop/upgrade_item.h"

#include <cmath>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "state/capped.h"
#include "ui/sound.h"
#include "ui/depths.h"
#include "ui/gym_scene.h"
#include "ui/input_gate.h"
#include "ui/save_game.h"

namespace ic {

namespace {
constexpr double kRefuseFrames = 14;
constexpr Color kMutedPrice{150, 146, 138};
// The width of the price's cream badge inside its outline, less a little room at each end,
// in the card's own pixels: a longer price ("667.45 M") is drawn smaller to stay on it.
constexpr double kPriceRoom = 74;

template <class Row>
constexpr bool kHasMultiplier = requires(Row r) { r.multiplier; };

template <class Row>
double multiplier(const Row& r) {
  if constexpr (kHasMultiplier<Row>) return r.multiplier; else return 1;
}
}  // namespace

template <const auto& Shop>
typename UpgradeItem<Shop>::Row* UpgradeItem<Shop>::shown_row() {
  auto& table = state().*Shop.table;
  return row() >= 0 && row() < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row())] : nullptr;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_create() {
  anim_speed = 0;
  depth = depth::kListItem;
  // A card a little smaller than its art, so card and arrows fit the narrowest views.
  xscale = yscale = 0.84;
  Shop.fill(state());
  show_row(0);
}

// The card is the row's icon: its sprite gives the button's look and its pointer area.
template <const auto& Shop>
void UpgradeItem<Shop>::show_row(int r) {
  ListItem::show_row(r);
  const Row* row = shown_row();
  set_sprite(row ? row->icon : std::string_view());
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_pressed() {
  if (!list_asleep(state(), Shop.list) && pass_gate(state())) frame = 1;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_released() {
  if (list_asleep(state(), Shop.list) || !pass_gate(state())) return;
  if (!buy() && shown_row()) {
    // Too dear: the card says no, with a short sound and a shake.
    world().play_sound(Sound::snd_refuse, 2, false);
    refused_ = kRefuseFrames;
  }
  frame = 0;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_begin_step() {
  if (refused_ > 0) refused_ -= 1;
}

template <const auto& Shop>
bool UpgradeItem<Shop>::affordable() const {
  const auto& table = state().*Shop.table;
  if (row() < 0 || row() >= static_cast<int>(table.size())) return true;
  return payable(state().money, whole_price(table[static_cast<size_t>(row())].price));
}

template <const auto& Shop>
bool UpgradeItem<Shop>::buy() {
  GameState& s = state();
  Row* r = shown_row();
  if (!r) return false;
  double price = whole_price(r->price);
  if (!payable(s.money, price)) return false;
  world().play_sound(Sound::snd_buy, 2, false);
  if constexpr (std::is_same_v<Row, GymItem>)
    if (r->times_bought < 1) place_gym_decorations(world(), *r, row());
  r->times_bought += 1;
  s.money -= price;
  add_capped(s.*Shop.rate, r->effect * multiplier(*r));
  r->price = capped(whole_price(r->base_price * std::pow(Shop.growth, r->times_bought)));
  s.*Shop.counter += 1;
  if constexpr (kHasMultiplier<Row>) {
    // A cycle beyond 19 (a damaged save) is taken as the twentieth purchase, so it heals.
    if (r->cycle < 19) {
      r->cycle += 1;
    } else {
      r->multiplier += 0.5;
      r->cycle = 0;
    }
  }
  savegame(world());
  return true;
}

namespace {
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p.data(), p.size());
  return out;
}
}  // namespace

template <const auto& Shop>
CardTexts UpgradeItem<Shop>::texts(const GameState& s, int r) {
  const auto& table = s.*Shop.table;
  if (r < 0 || r >= static_cast<int>(table.size())) return {};
  const Row& row = table[static_cast<size_t>(r)];
  CardTexts t;
  t.price = Shop.whole_price ? whole_amount_text(row.price, Shop.price_rows, Compare::at_least, s.notation)
                             : amount_text(row.price, Shop.price_rows, Compare::at_least, s.notation);
  t.name = row.name;
  // Joined by a helper: GCC 12 warns falsely (-Wrestrict) on a short literal plus a string.
  t.gain = joined({"+", whole_amount_text(row.effect * multiplier(row), Shop.gain_rows, Compare::at_least, s.notation),
                   Shop.gain_unit});
  t.count = joined({"X ", plain_amount_text(row.times_bought, s.notation)});
  return t;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_draw() const {
  if (list_away(state(), Shop.list)) return;
  // The refusal shake: a few pixels left and right, dying away.
  double sx = x + (refused_ > 0 ? 4 * std::sin(refused_ * 1.9) * refused_ / kRefuseFrames : 0);
  Draw& d = draw();
  d.sprite(sprite(), frame, sx, y, xscale, yscale, angle, alpha);
  const auto& table = state().*Shop.table;
  if (row() < 0 || row() >= static_cast<int>(table.size())) return;
  CardTexts t = texts(state(), row());
  d.set_alpha(1);
  // A price the balance cannot pay is shown muted.
  d.set_colour(affordable() ? kBlack : kMutedPrice);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font3);
  d.text(sx - 109 * xscale, y - 18 * yscale, t.price, kPriceRoom * xscale);
  d.set_colour(kBlack);
  d.set_font(Font::font1);
  d.text(sx, y - 24 * yscale, t.name);
  d.text(sx, y, t.gain);
  d.text(sx, y + 18 * yscale, t.count);
}

template class UpgradeItem<kEquipmentShop>;
template class UpgradeItem<kGroceryShop>;
template class UpgradeItem<kGymShop>;

}  // namespace ic
