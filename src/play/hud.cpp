// The HUD panels, the shops' balance and the statistics, drawn from the state.
#include "play/hud.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "ui/amount_text.h"
#include "runtime/world.h"
#include "state/capped.h"
#include "ui/depths.h"
#include "ui/kind_list.h"
#include "ui/palette.h"
#include "ui/speech.h"
#include "ui/text_outline.h"

namespace ic {

void Rates::update(const GameState& s) {
  double pf = s.prestige_factor();
  mpc_mod = capped(s.mpc * pf * s.video_boost);
  mps_mod = capped(s.mps * pf * s.video_boost);
  ofm_mod = capped(s.ofm * pf);
}

namespace {

// The widths the amounts may take, in world pixels: a rate inside its well, the balance inside
// its pill (the main screen's) or between a shop header's arrows, a statistic inside the card.
constexpr double kRateRoom = 90, kBalanceRoom = 250, kShopBalanceRoom = 190, kStatRoom = 135;

// The stats card's rows, from the card's middle, with their captions; the captions stand
// between the card's left edge and its middle line (kCaptionRoom of the card's own pixels).
struct StatRow {
  double y;
  const char* caption;
};
constexpr StatRow kStatRows[] = {{-51, "Gains earned"}, {-34, "Gains this run"}, {-16, "Taps this run"},
                                 {1, "Taps in total"},  {18, "Groceries"},       {35, "Equipment"},
                                 {53, "Gym machines"}};
constexpr double kCaptionRoom = 172;
constexpr Color kStatCaption{74, 70, 88};

void rates_vars(const Rates& r, Vars& out) {
  out.emplace_back("mpc_mod", r.mpc_mod);
  out.emplace_back("mps_mod", r.mps_mod);
  out.emplace_back("ofm_mod", r.ofm_mod);
}

// The labels and the three rates at their fixed places at the top of the main screen.
void draw_rates(Draw& d, const GameState& s, const Rates& r, std::span<const AmountRow> gpc_rows,
                std::span<const AmountRow> ofg_rows) {
  constexpr double kX[3] = {890, 1000, 1110};  // the three wells, inside the narrowest views
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  // Below the top 24 pixels, where a status bar or a notch may stand.
  d.text(kX[0], 745, "GPC");
  d.text(kX[1], 745, "GPS");
  d.text(kX[2], 745, "OFG");
  d.text(kX[0], 770, amount_text(s.mpc, r.mpc_mod, gpc_rows, Compare::greater, s.settings.notation), kRateRoom);
  d.text(kX[1], 770, amount_text(s.mps, r.mps_mod, gpc_rows, Compare::greater, s.settings.notation), kRateRoom);
  d.text(kX[2], 770, amount_text(s.ofm, r.ofm_mod, ofg_rows, Compare::greater, s.settings.notation), kRateRoom);
}

// The main screen's balance line: its pill in the panel, and the place it moves to, just under
// the panel, while an achievement's banner covers the pill (the banner rests over the whole
// panel for six seconds, and a queue of them for longer).
constexpr double kBalanceDy = 110, kBalanceMovedDy = 175, kBalanceHalfW = 125, kBalanceHalfH = 15;

bool balance_covered(World& w, double bx, double by) {
  for (Entity* e : all_of(w, Kind::ach_display)) {
    Rect r;
    if (!e->visible || e->alpha <= 0 || !e->area(r)) continue;
    if (r.left < bx + kBalanceHalfW && r.right > bx - kBalanceHalfW && r.top < by + kBalanceHalfH &&
        r.bottom > by - kBalanceHalfH)
      return true;
  }
  return false;
}

// Alignment is left alone, so callers set it themselves before drawing text.
void neon_text(Draw& d) {
  d.set_alpha(1);
  d.set_font(Font::font2);
  d.set_colour(kNeon);
}

}  // namespace

bool Gui::on_key(Key k) {
  if (k != Key::balance) return false;
  say(world(), balance_words(world()));
  return true;
}

void Gui::on_create() {
  rates = {};
  depth = depth::kHiddenHud;  // under main_top's panel, which shows the same totals
}

void Gui::vars(Vars& out) const { rates_vars(rates, out); }

void Gui::on_draw() const {
  Draw& d = draw();
  const GameState& s = state();
  neon_text(d);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x, 830, amount_text(s.money, amounts::kGui, Compare::greater, s.settings.notation) + " Gains", kBalanceRoom);
  draw_rates(d, s, rates, amounts::kGui, amounts::kGuiOfg);
}

void MainTop::on_create() {
  rates = {};
  depth = depth::kPanel;
  anim_speed = 0;
  set_sprite("spr_main_top");
}

void MainTop::vars(Vars& out) const { rates_vars(rates, out); }

void MainTop::on_draw() const {
  Draw& d = draw();
  const GameState& s = state();
  neon_text(d);
  draw_self();
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  double by = y + kBalanceDy;
  if (balance_covered(world(), x + 200, by)) {
    by = y + kBalanceMovedDy;
    d.sprite(world().sprites().find("spr_balance_tag"), 0, x + 200, by);
  }
  d.text(x + 200, by, amount_text(s.money, amounts::kMainTopMoney, Compare::greater, s.settings.notation) + " Gains",
         kBalanceRoom);
  draw_rates(d, s, rates, amounts::kMainTopRate, amounts::kMainTopRate);
  // While a streak pays more per tap, the screen says so: the shake alone would leave the
  // player guessing. It stands on the bare wall under the window, clear of the television,
  // the posters and the biceps in every room, and of the fist of the biggest biceps.
  if (s.fast_multiplier > 1) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "\u00d7%.1f streak", s.fast_multiplier);
    d.set_font(Font::font2);
    draw_text_outline(d, x + 118, y + 320, factor);
  }
}

void ShopHeader::on_create() {
  depth = depth::kShopEdge;
  anim_speed = 0;
  set_sprite("spr_grocery_top");
}

void ShopHeader::on_draw() const {
  Draw& d = draw();
  neon_text(d);
  draw_self();
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const GameState& s = state();
  d.text(x + 200, y + 99, amount_text(s.money, amounts::kGroceryTop, Compare::greater, s.settings.notation) + " Gains",
         kShopBalanceRoom);
}

void Stats::on_create() {
  depth = depth::kPanel;
  anim_speed = 0;
  set_sprite("spr_stats");
}

void Stats::on_draw() const {
  Draw& d = draw();
  const GameState& s = state();
  d.set_alpha(1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  draw_self();
  const Notation n = s.settings.notation;
  const std::string values[] = {amount_text(s.lifetime_earning, amounts::kStats, Compare::at_least, n),
                                amount_text(s.session_earning, amounts::kStats, Compare::at_least, n),
                                amount_text(s.number_of_taps, amounts::kStatsTaps, Compare::at_least, n),
                                amount_text(s.lifetime_number_of_taps, amounts::kStats, Compare::at_least, n),
                                plain_amount_text(s.groceries, n),
                                plain_amount_text(s.equipement, n),
                                plain_amount_text(s.gym_items, n)};
  const double room = kStatRoom * std::abs(xscale);
  d.set_font(Font::font1);
  for (size_t k = 0; k < std::size(kStatRows); ++k) d.text(at_x(25), at_y(kStatRows[k].y), values[k], room);
  // The captions, right-aligned on the card's middle line, in 12 pixels of the card's bold
  // (the bold font's 14 scaled down), as large as the player's text size makes them.
  d.set_font(Font::font3);
  d.set_colour(kStatCaption);
  d.set_halign(HAlign::right);
  d.set_text_size(d.text_size() * 12.0 / 14 * std::abs(yscale));
  for (const StatRow& row : kStatRows) d.text(at_x(15), at_y(row.y), row.caption, kCaptionRoom * std::abs(xscale));
}

void Room::on_create() {
  depth = depth::kRoom;
  anim_speed = 0;
  set_sprite("spr_room_01");
}

void Room::on_step() {
  const auto& items = state().MpcItems;
  // A row missing from a short or empty table counts as not owned.
  auto owned = [&](size_t row) { return row < items.size() && items[row].times_bought >= 1; };
  // Row 7 is tested first and decides alone, whether or not row 4 is owned. Checking in every step
  // lets a purchase or a load show without any notice to the room.
  set_sprite(owned(7) ? "spr_room_03" : owned(4) ? "spr_room_02" : "spr_room_01");
}

}  // namespace ic
