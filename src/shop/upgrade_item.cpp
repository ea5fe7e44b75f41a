// The shops' item buttons: the purchase, the price's growth and the card's texts.
#include "shop/upgrade_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "state/capped.h"
#include "shop/card_answer.h"
#include "ui/sound.h"
#include "ui/depths.h"
#include "ui/gym_scene.h"
#include "ui/input_gate.h"
#include "ui/keys.h"
#include "ui/palette.h"
#include "ui/save_game.h"
#include "ui/speech.h"

namespace ic {

namespace {
constexpr double kRefuseFrames = 14;
constexpr int kPopFrames = 10;
// The refused price stays red a little longer than the shake lasts.
constexpr double kRedFrames = 24;
// The answers begin over the card's top edge, in the card's own pixels, and never higher than
// just under the shop's header (every shop screen's header ends at y 800), where the balance is.
constexpr double kAnswerAbove = 58;
constexpr double kAnswerCeiling = 814;
constexpr Color kMutedPrice{150, 146, 138};
constexpr Color kCream{246, 241, 227};
constexpr Color kBarBack{28, 44, 92};
// The width of the price's cream badge inside its outline, less a little room at each end,
// in the card's own pixels: a longer price ("667.45 M") is drawn smaller to stay on it.
constexpr double kPriceRoom = 74;
// The gain and the count, centred right of the badge: as wide as the card leaves on both sides.
constexpr double kLineRoom = 110;

template <class Row>
constexpr bool kHasMultiplier = requires(Row r) {
  r.multiplier;
};

template <class Row>
double multiplier(const Row& r) {
  if constexpr (kHasMultiplier<Row>) return r.multiplier;
  else return 1;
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
  // The sleep check comes first, so a tap on a sleeping list leaves the gate open.
  if (!list_asleep(state(), Shop.list) && pass_gate(state())) frame = 1;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_released() {
  if (list_asleep(state(), Shop.list) || !pass_gate(state())) return;
  buy_or_refuse();
  frame = 0;
}

template <const auto& Shop>
bool UpgradeItem<Shop>::on_key(Key k) {
  const int slot = key_slot(k);
  if (slot == 0 || list_asleep(state(), Shop.list) || !on_screen_in_view(*this, world())) return false;
  if (list_row(world(), Shop.list, slot) != row()) return false;
  if (pass_gate(state())) buy_or_refuse();
  return true;
}

template <const auto& Shop>
void UpgradeItem<Shop>::buy_or_refuse() {
  const Row* shown = shown_row();
  const std::string name = shown ? shown->name : "";
  const double price = shown ? whole_price(shown->price) : 0;
  const double before = state().money;
  // What the release asks for: the batch's sum at x10 and x100, one unit's price otherwise.
  const double asked = state().settings.buy_quantity == 1 || state().settings.buy_quantity == kBuyMax
                           ? price
                           : batch(state(), row()).price;
  if (buy()) {
    say_purchase(world(), name, price);
    if (!state().settings.reduce_motion) popped_ = kPopFrames;
    const double cost = before - state().money;
    World& w = this->world();  // named: a member template of a dependent call needs it for clang
    w.create<CardAnswer>(x, y - kAnswerAbove * yscale)
        .under(kAnswerCeiling)
        .paid(cost, price_text(cost, state().settings.notation), Shop.colour);
  } else if (shown_row()) {
    // Too dear: the card says no, with a short sound, a shake and a red price, and says how
    // much is missing.
    world().play_sound(Sound::snd_refuse, 2, false);
    refused_ = kRedFrames;
    say_refusal(world(), name, price);
    const double short_by = amount_missing(asked, state().money);
    World& w = this->world();
    w.create<CardAnswer>(x, y - kAnswerAbove * yscale)
        .under(kAnswerCeiling)
        .missing(short_by, price_text(short_by, state().settings.notation));
  }
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_begin_step() {
  if (refused_ > 0) refused_ -= 1;
  if (popped_ > 0) popped_ -= 1;
}

template <const auto& Shop>
std::string UpgradeItem<Shop>::price_text(double amount, Notation n) {
  return Shop.whole_price ? whole_amount_text(amount, Shop.price_rows, Compare::at_least, n)
                          : amount_text(amount, Shop.price_rows, Compare::at_least, n);
}

template <const auto& Shop>
bool UpgradeItem<Shop>::affordable() const {
  const auto& table = state().*Shop.table;
  if (row() < 0 || row() >= static_cast<int>(table.size())) return true;
  return payable(state().money, whole_price(table[static_cast<size_t>(row())].price));
}

template <const auto& Shop>
int UpgradeItem<Shop>::buy() {
  GameState& s = state();
  Row* r = shown_row();
  if (!r) return 0;
  const int wanted =
      s.settings.buy_quantity == kBuyMax ? kMostUnits : std::clamp(s.settings.buy_quantity, 1, kMostUnits);
  int bought = 0;
  while (bought < wanted && payable(s.money, whole_price(r->price))) {
    if (bought == 0) world().play_sound(Sound::snd_buy, 2, false);
    buy_unit(*r);
    ++bought;
  }
  if (bought > 0) show_notices(world(), savegame(world()));
  return bought;
}

// One unit, as a single purchase makes it (the balance was tested).
template <const auto& Shop>
void UpgradeItem<Shop>::buy_unit(Row& r) {
  GameState& s = state();
  double price = whole_price(r.price);
  if constexpr (std::is_same_v<Row, GymItem>)
    if (r.times_bought < 1) place_gym_decorations(world(), r, row());
  r.times_bought += 1;
  s.money -= price;
  add_capped(s.*Shop.rate, r.effect * multiplier(r));
  r.price = capped(whole_price(r.base_price * std::pow(Shop.growth, r.times_bought)));
  s.*Shop.counter += 1;
  if constexpr (kHasMultiplier<Row>) {
    // A cycle beyond 19 (a damaged save) is taken as the twentieth purchase, so it heals.
    if (r.cycle < 19) {
      r.cycle += 1;
    } else {
      r.multiplier += 0.5;
      r.cycle = 0;
    }
  }
}

template <const auto& Shop>
Batch UpgradeItem<Shop>::batch(const GameState& s, int r) {
  const auto& table = s.*Shop.table;
  if (r < 0 || r >= static_cast<int>(table.size())) return {};
  const Row& row = table[static_cast<size_t>(r)];
  const bool max = s.settings.buy_quantity == kBuyMax;
  const int wanted = max ? kMostUnits : std::clamp(s.settings.buy_quantity, 1, kMostUnits);
  Batch b;
  double price = whole_price(row.price), times = row.times_bought, left = s.money;
  while (b.units < wanted) {
    // The balance is followed as the purchase would lower it, unit by unit.
    if (max && !payable(left, price)) break;
    left -= price;
    add_capped(b.price, price);
    b.units += 1;
    times += 1;
    price = capped(whole_price(row.base_price * std::pow(Shop.growth, times)));
  }
  if (b.units == 0) b.price = whole_price(row.price);
  return b;
}

namespace {
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p.data(), p.size());
  return out;
}
}  // namespace

template <const auto& Shop>
void UpgradeItem<Shop>::on_step() {
  const GameState& s = state();
  const auto& table = s.*Shop.table;
  if (row() < 0 || row() >= static_cast<int>(table.size())) return;
  const Row& r = table[static_cast<size_t>(row())];
  BatchFrom from{row(), s.settings.buy_quantity, s.money, r.price, r.times_bought, r.base_price};
  if (from == batch_from_) return;
  batch_from_ = from;
  batch_ = batch(s, row());
}

template <const auto& Shop>
CardTexts UpgradeItem<Shop>::texts(const GameState& s, int r, const Batch* known) {
  const auto& table = s.*Shop.table;
  if (r < 0 || r >= static_cast<int>(table.size())) return {};
  const Row& row = table[static_cast<size_t>(r)];
  CardTexts t;
  // At x1 the price is the row's own, as the table holds it; a batch's is the sum it charges.
  const Batch b = s.settings.buy_quantity == 1 ? Batch{} : known ? *known : batch(s, r);
  const double price = s.settings.buy_quantity == 1 ? row.price : b.price;
  t.price = price_text(price, s.settings.notation);
  t.name = row.name;
  // Joined by a helper: GCC 12 warns falsely (-Wrestrict) on a short literal plus a string.
  t.gain = joined(
      {"+", whole_amount_text(row.effect * multiplier(row), Shop.gain_rows, Compare::at_least, s.settings.notation),
       Shop.gain_unit});
  t.count = joined({"X ", plain_amount_text(row.times_bought, s.settings.notation)});
  if (s.settings.buy_quantity == kBuyMax) {
    const double units = b.units;
    t.quantity = units > 0 ? joined({"×", plain_amount_text(units, s.settings.notation)}) : "Max";
  } else if (s.settings.buy_quantity != 1) {
    t.quantity = joined({"×", number_text(s.settings.buy_quantity)});
  }
  // A cycle out of range (a damaged save) is shown as the purchase that heals it would see.
  if constexpr (kHasMultiplier<Row>)
    t.next = joined({number_text(std::clamp(std::floor(row.cycle), 0.0, 19.0)), "/20"});
  return t;
}

template <const auto& Shop>
void UpgradeItem<Shop>::on_draw() const {
  if (list_away(state(), Shop.list)) return;
  // The refusal shake: a few pixels left and right, dying away; none with reduce motion on.
  const double shake = refused_ - (kRedFrames - kRefuseFrames);
  double sx =
      x + (shake > 0 && !state().settings.reduce_motion ? 4 * std::sin(shake * 1.9) * shake / kRefuseFrames : 0);
  // The purchase's pop: the card swells a little and settles back, in its drawing only.
  const double pop = popped_ > 0 ? 1 + 0.08 * std::sin(popped_ * 3.14159265 / kPopFrames) : 1;
  Draw& d = draw();
  d.sprite(sprite(), frame, sx, y, xscale * pop, yscale * pop, angle, alpha);
  const auto& table = state().*Shop.table;
  if (row() < 0 || row() >= static_cast<int>(table.size())) return;
  // The batch of the last step, if it still holds (a purchase or a scroll since changes it).
  const auto& shown = table[static_cast<size_t>(row())];
  const BatchFrom now{row(),           state().settings.buy_quantity, state().money, shown.price, shown.times_bought,
                      shown.base_price};
  CardTexts t = texts(state(), row(), now == batch_from_ ? &batch_ : nullptr);
  d.set_alpha(1);
  // A price the balance cannot pay is shown muted; red for a moment after a refusal.
  d.set_colour(refused_ > 0 ? CardAnswer::kRefusalRed : affordable() ? kBlack : kMutedPrice);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font3);
  d.text(sx - 109 * xscale, y - 18 * yscale, t.price, kPriceRoom * xscale);
  // Not by colour alone: a padlock hangs on the price badge's corner while it cannot be paid.
  if (!affordable())
    if (const Sprite* lock = world().sprites().find("spr_ui_price_lock"))
      d.sprite(lock, 0, sx - 66 * xscale, y - 36 * yscale, xscale, yscale, 0, 1);
  d.set_colour(kBlack);
  d.set_font(Font::font1);
  d.text(sx, y - 24 * yscale, t.name, kLineRoom * xscale);
  d.text(sx, y, t.gain, kLineRoom * xscale);
  d.text(sx, y + 18 * yscale, t.count, kLineRoom * xscale);
  // The chosen quantity, stamped on the card's buy coin under the price.
  if (!t.quantity.empty()) {
    d.set_font(Font::font3);
    d.set_colour(affordable() ? kCream : kMutedPrice);
    d.outlined_text(sx - 109 * xscale, y + 22 * yscale, t.quantity, kBlack);
  }
  // Toward the next multiplier: a thin bar and its count in the band under the texts.
  if constexpr (kHasMultiplier<Row>) {
    const auto& r = table[static_cast<size_t>(row())];
    const double filled = std::clamp(std::floor(r.cycle), 0.0, 19.0) / 20 * 100;
    const double by = y + 40 * yscale;
    d.healthbar(sx - 56 * xscale, by - 2.5, sx + 30 * xscale, by + 2.5, filled, kBarBack, kNeon, kNeon, true, false);
    d.set_font(Font::font1);
    d.set_halign(HAlign::left);
    d.set_colour(kCream);
    d.text(sx + 36 * xscale, by, t.next, 44 * xscale);
  }
}

// The header declares these extern, so a new shop needs its line here to link.
template class UpgradeItem<kEquipmentShop>;
template class UpgradeItem<kGroceryShop>;
template class UpgradeItem<kGymShop>;

}  // namespace ic
