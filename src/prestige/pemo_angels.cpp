// The Pemo Angels panel: the prestige row, the angels earned, the panel's two faces.
#include "prestige/pemo_angels.h"

#include <cmath>
#include <string>

#include "runtime/world.h"
#include "state/game_state.h"
#include "state/tables.h"
#include "ui/amount_text.h"
#include "ui/depths.h"

namespace ic {

namespace {
constexpr Color kNote{74, 70, 88};  // the panel's captions, softer than the counts
// The widths its texts may take, in the panel's pixels: a count inside its white pill, a note
// beside it to the panel's edge, a line of the question across the panel, a caption between
// its icon and the count's pill.
constexpr double kCountRoom = 70, kNoteRoom = 110, kLineRoom = 330, kCaptionRoom = 80;

std::string angels_text(double n, Notation k) { return plain_amount_text(n, k) + (n == 1 ? " angel" : " angels"); }
std::string factor_text(double f, Notation k) { return "\u00d7" + plain_amount_text(f, k); }
}  // namespace

double next_angel_threshold(const PermaURow& row) { return 1000000 * std::pow(row.growth_base, row.unclaimed); }

void PemoAngels::on_create() {
  fill_perma_u_array(state());
  anim_speed = 0;
  frame = 0;
  depth = depth::kPanel;
  show_info();
}

// One angel a frame at most: a balance past several thresholds earns them frame by frame.
void PemoAngels::on_step() {
  GameState& s = state();
  if (s.PermaUArray.empty()) return;
  PermaURow& row = s.PermaUArray[0];
  if (s.money >= next_angel_threshold(row)) {
    row.growth_base += 1;
    row.unclaimed += 1;
  }
}

void PemoAngels::on_draw() const {
  if (asking()) draw_question();
  else draw_info();
}

void PemoAngels::draw_info() const {
  Draw& d = draw();
  const GameState& s = state();
  d.set_alpha(1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_self();
  if (s.PermaUArray.empty()) return;
  const PermaURow& row = s.PermaUArray[0];
  d.set_font(Font::font1);
  const double k = std::abs(xscale);
  d.text(x, at_y(-10), plain_amount_text(row.unclaimed, s.settings.notation), kCountRoom * k);
  d.text(x, at_y(32), plain_amount_text(row.claimed, s.settings.notation), kCountRoom * k);
  // Beside the counts: what the next angel asks, and what the claimed ones pay.
  d.set_colour(kNote);
  d.set_halign(HAlign::left);
  double next = next_angel_threshold(row);
  if (std::isfinite(next))
    d.text(at_x(52), at_y(-10), "next: " + amount_text(next, amounts::kGui, Compare::at_least, s.settings.notation),
           kNoteRoom * k);
  d.text(at_x(52), at_y(32), "income " + factor_text(s.prestige_factor(), s.settings.notation), kNoteRoom * k);
  // The captions, right-aligned short of the count's pill, in 12 pixels of the panel's bold (the
  // bold font's 14 scaled down), as large as the player's text size makes them.
  d.set_font(Font::font3);
  d.set_halign(HAlign::right);
  d.set_text_size(d.text_size() * 12.0 / 14 * std::abs(yscale));
  d.text(at_x(-56), at_y(-10), "Unclaimed", kCaptionRoom * k);
  d.text(at_x(-56), at_y(32), "Claimed", kCaptionRoom * k);
}

// The question face: the sprite asks, the lines say what a yes does.
void PemoAngels::draw_question() const {
  Draw& d = draw();
  const GameState& s = state();
  d.set_alpha(1);
  draw_self();
  if (s.PermaUArray.empty()) return;
  d.set_font(Font::font1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x, at_y(-10), ascension_claim_text(s), kLineRoom * std::abs(xscale));
  d.set_colour(kNote);
  d.text(x, at_y(10), kAscensionResets, kLineRoom * std::abs(xscale));
  d.text(x, at_y(28), kAscensionKeeps, kLineRoom * std::abs(xscale));
}

std::string ascension_claim_text(const GameState& s) {
  if (s.PermaUArray.empty()) return "";
  const PermaURow& row = s.PermaUArray[0];
  if (!(row.unclaimed > 0)) return "No unclaimed angels: ascending gains nothing.";
  double before = s.prestige_factor();
  double after = GameState::prestige_factor_for(row.claimed + row.unclaimed);
  return "Claims " + angels_text(row.unclaimed, s.settings.notation) + ": income " +
         factor_text(before, s.settings.notation) + " \u2192 " + factor_text(after, s.settings.notation);
}

}  // namespace ic
