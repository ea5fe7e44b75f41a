/*
 * Shows one row of a shop's table as a card and sells it. The row number held by ListItem is
 * looked up in the table at each use, so the button keeps no pointer into it. A release leads to
 * buy(), which pays, raises the rate, reprices the row and saves; the next draw then reads the new
 * values.
 */
#include "shop/upgrade_item.h"

#include <cmath>

#include "runtime/world.h"
#include "scenery/depths.h"
#include "shop/gym_decorations.h"
#include "shop/input_gate.h"
#include "state/save_game.h"

namespace ic {

namespace {
// A row type without the field counts as multiplier 1 and skips the cycle in buy().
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
  // The table must be filled before show_row looks up an icon in it. Row 0 is a start; the list
  // container then sets the slot's own row.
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
  // The sleep check comes first, so a tap on a sleeping list leaves the gate open.
  if (!list_asleep(state(), Shop.list) && pass_gate(state())) frame = 1;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_released() {
  if (list_asleep(state(), Shop.list) || !pass_gate(state())) return;
  buy();
  frame = 0;
}

template <const auto& Shop>
bool UpgradeItem<Shop>::buy() {
  GameState& s = state();
  Row* r = shown_row();
  if (!r) return false;
  double price = whole_price(r->price);
  if (!(s.money >= price)) return false;
  world().play_sound(Sound::snd_buy, 2, false);
  // Must run before the count goes up, as a count of zero marks the first purchase.
  if constexpr (std::is_same_v<Row, GymItem>)
    if (r->times_bought < 1) place_gym_decorations(world(), *r, row());
  r->times_bought += 1;
  s.money -= price;
  // The multiplier is read before the cycle moves: with effect 2 and multiplier 1, the twentieth
  // purchase still adds 2 and the next adds 3.
  s.*Shop.rate += r->effect * multiplier(*r);
  // Worked out from the base price, so cut fractions do not add up: base 100 at growth 1.08 gives
  // 136 after four purchases, where repricing the cut price each time would give 135.
  r->price = whole_price(r->base_price * std::pow(Shop.growth, r->times_bought));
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

template <const auto& Shop>
CardTexts UpgradeItem<Shop>::texts(const GameState& s, int r) {
  const auto& table = s.*Shop.table;
  if (r < 0 || r >= static_cast<int>(table.size())) return {};
  const Row& row = table[static_cast<size_t>(r)];
  CardTexts t;
  t.price = Shop.whole_price ? whole_amount_text(row.price, Shop.price_rows, Compare::at_least)
                             : amount_text(row.price, Shop.price_rows, Compare::at_least);
  t.name = row.name;
  t.gain = "+" + whole_amount_text(row.effect * multiplier(row), Shop.gain_rows, Compare::at_least) + Shop.gain_unit;
  t.count = "X " + number_text(row.times_bought);
  return t;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_draw() {
  // Cards are still drawn while the list slides out, though it is already asleep.
  if (list_away(state(), Shop.list)) return;
  draw_self();
  if (!shown_row()) return;
  CardTexts t = texts(state(), row());
  Draw& d = draw();
  d.set_alpha(1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font3);
  d.text(x - 109, y - 18, t.price);
  d.set_font(Font::font1);
  d.text(x, y - 24, t.name);
  d.text(x, y, t.gain);
  d.text(x, y + 18, t.count);
}

// The header declares these extern, so a new shop needs its line here to link.
template class UpgradeItem<kEquipmentShop>;
template class UpgradeItem<kGroceryShop>;
template class UpgradeItem<kGymShop>;

}  // namespace ic
