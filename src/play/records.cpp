// The records pill, the records card and its chart.
#include "play/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/world.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/palette.h"

namespace ic {

namespace {
constexpr int kCardDepth = -90;  // over the settings screen's buttons, as the credits are
constexpr Color kCaption{214, 208, 228};
constexpr Color kGrid{58, 54, 80};
constexpr Color kEarlier{141, 136, 168};
constexpr Color kMark{242, 194, 48};
constexpr double kRowTop = 92, kRowStep = 19;  // the card's bands
constexpr Rect kChart{58, 292, 342, 500};      // the well, from the card's corner

std::string amount(double v, Notation n) { return amount_text(v, amounts::kStats, Compare::at_least, n); }
std::string count(double v, Notation n) { return plain_amount_text(std::floor(v), n); }
// The chart's time labels, short: "40 min", "12 h", "3 d".
std::string axis_time(double seconds) {
  char out[32];
  if (seconds < 3600) std::snprintf(out, sizeof out, "%.0f min", std::floor(seconds / 60));
  else if (seconds < 4 * 86400) std::snprintf(out, sizeof out, "%.0f h", std::floor(seconds / 3600));
  else std::snprintf(out, sizeof out, "%.0f d", std::floor(seconds / 86400));
  return out;
}

void fill(Draw& d, double x1, double y1, double x2, double y2, Color c) {
  d.healthbar(x1, y1, x2, y2, 100, c, c, c, false, false);
}
}  // namespace

void StatsMore::on_create() {
  set_sprite("spr_stats_more");
  anim_speed = 0;
  frame = 0;
  depth = depth::kPanel - 1;  // on the statistics card's footer
}

void StatsMore::on_pressed() {
  if (pass_gate(state())) frame = 1;
}

void StatsMore::on_released() {
  if (!pass_gate(state())) return;
  frame = 0;
  if (world().all<RecordsShow>().empty()) world().create<RecordsShow>(800, 0);  // the screen's corner
}

void RecordsShow::on_create() {
  set_sprite("spr_records_show");
  anim_speed = 0;
  depth = kCardDepth;
}

void RecordsShow::on_pressed() { pass_gate(state()); }

void RecordsShow::on_released() {
  if (pass_gate(state())) destroy();
}

std::vector<RecordLine> record_lines(const PlayerStats& p, Notation n) {
  std::string streak = p.best_streak_taps > 0 ? count(p.best_streak_taps, n) + " taps" : "none yet";
  if (p.best_streak_factor > 1) {
    char f[24];
    std::snprintf(f, sizeof f, "\u00d7%.1f, ", p.best_streak_factor);
    streak = f + streak;
  }
  std::string best =
      p.best_run_gains > 0 ? amount(p.best_run_gains, n) + " in " + duration_text(p.best_run_seconds) : "none yet";
  std::string since = p.first_year > 0 ? date_text(static_cast<int>(p.first_year), p.first_second) : "today";
  return {{"Time played", duration_text(p.played_total)},
          {"This run", duration_text(p.played_run)},
          {"Ascensions", count(p.ascensions, n)},
          {"Best run", best},
          {"Best streak", streak},
          {"Fights won / lost", count(p.fights_won, n) + " / " + count(p.fights_lost, n)},
          {"Bonus angels caught", count(p.angels_caught, n)},
          {"Boosts watched", count(p.boosts_watched, n)},
          {"Largest offline gain", amount(p.largest_offline_gain, n)},
          {"Playing since", since}};
}

void RecordsShow::on_draw() const {
  Draw& d = draw();
  const GameState& s = state();
  draw_self();
  d.set_alpha(1);
  d.set_font(Font::font1);
  d.set_valign(VAlign::middle);
  double row = y + kRowTop + 0.5;
  for (const RecordLine& l : record_lines(s.records, s.settings.notation)) {
    d.set_colour(kCaption);
    d.set_halign(HAlign::left);
    // Each of the two may take what the other leaves of the row, 276 wide (font1 is about
    // 6.6 px a letter at its own size); the caption 150 to 200 of it.
    const double letter = 6.6 * d.text_size();
    const double caption_room = std::clamp(268 - letter * static_cast<double>(l.value.size()), 150.0, 200.0);
    d.text(x + 62, row, l.caption, caption_room);
    d.set_colour(kNeon);
    d.set_halign(HAlign::right);
    d.text(x + 338, row, l.value, 266 - std::min(caption_room, letter * std::strlen(l.caption)));
    row += kRowStep;
  }
  d.set_halign(HAlign::center);
  d.set_colour(kCaption);
  // A larger text stands a little higher, clear of the chart's top amount.
  d.text(x + 200, y + kChart.top + 11 - 3 * (d.text_size() - 1) / (kLargeText - 1),
         "Gains earned in all, over time played", 276);
  draw_records_chart(d, s.records, s.lifetime_earning, s.session_earning, s.settings.notation,
                     Rect{x + kChart.left, y + kChart.top + 20, x + kChart.right, y + kChart.bottom});
  // The legend beside the keys the card draws.
  d.set_valign(VAlign::middle);
  d.set_colour(kCaption);
  d.set_halign(HAlign::left);
  d.text(x + 80, y + 518, "this run", 64);
  d.text(x + 166, y + 518, "earlier", 64);
  d.text(x + 250, y + 518, "ascension", 92);
}

void draw_records_chart(Draw& d, const PlayerStats& p, double lifetime_now, double run_now, Notation n, Rect a) {
  std::vector<HistorySample> pts = p.history;
  pts.push_back({p.played_total, lifetime_now, run_now, 0, p.ascended});
  double lo = INFINITY, hi = -INFINITY;
  for (const HistorySample& h : pts)
    if (h.lifetime >= 1 && std::isfinite(h.lifetime)) {
      lo = std::min(lo, std::log10(h.lifetime));
      hi = std::max(hi, std::log10(h.lifetime));
    }
  d.set_font(Font::font1);
  d.set_valign(VAlign::middle);
  if (!(lo <= hi)) {
    d.set_halign(HAlign::center);
    d.set_colour(kEarlier);
    d.text((a.left + a.right) / 2, (a.top + a.bottom) / 2, "Play a while: your Gains draw here.", a.right - a.left - 8);
    return;
  }
  const double dlo = std::floor(lo), dhi = std::max(std::ceil(hi), dlo + 1);
  const Rect plot{a.left + 44, a.top + 6, a.right - 8, a.bottom - 20};
  const double w = plot.right - plot.left, h = plot.bottom - plot.top;
  auto ypos = [&](double v) { return plot.bottom - h * (std::log10(std::max(v, 1.0)) - dlo) / (dhi - dlo); };

  // A line for each decade (every few, where there are many) with its amount.
  const double step = std::ceil((dhi - dlo) / 5);
  d.set_halign(HAlign::right);
  for (double k = dlo; k <= dhi + 1e-9; k += step) {
    double yy = ypos(std::pow(10.0, k));
    fill(d, plot.left, yy - 0.5, plot.right, yy + 0.5, kGrid);
    d.set_colour(kEarlier);
    d.text(plot.left - 4, yy, amount(std::pow(10.0, k), n), 42);
  }

  // One column for each slice of time played: the most the lifetime held in it, or the slice
  // before's where no sample fell.
  const double tmax = std::max(p.played_total, kSampleSeconds);
  const int columns = std::max(1, static_cast<int>(w / 2));
  const double run_start = p.played_total - p.played_run;
  std::size_t k = 0;
  double held = 0;
  for (int c = 0; c < columns; ++c) {
    const double t1 = tmax * (c + 1) / columns;
    while (k < pts.size() && pts[k].played <= t1 + 1e-9) held = std::max(held, pts[k++].lifetime);
    if (held < 1) continue;
    const double x1 = plot.left + w * c / columns;
    fill(d, x1, ypos(held), x1 + w / columns - 0.4, plot.bottom, t1 > run_start ? kNeon : kEarlier);
  }
  for (const HistorySample& s : pts)
    if (s.ascension) {
      double xx = plot.left + w * std::min(s.played, tmax) / tmax;
      fill(d, xx - 0.8, plot.top, xx + 0.8, plot.bottom, kMark);
    }
  fill(d, plot.left, plot.bottom, plot.right, plot.bottom + 1, kCaption);

  // Time played along the bottom.
  d.set_colour(kEarlier);
  d.set_valign(VAlign::top);
  d.set_halign(HAlign::left);
  d.text(plot.left, plot.bottom + 4, "0", 30);
  d.set_halign(HAlign::center);
  d.text(plot.left + w / 2, plot.bottom + 4, axis_time(tmax / 2), 80);
  d.set_halign(HAlign::right);
  d.text(plot.right, plot.bottom + 4, axis_time(tmax), 80);
}

}  // namespace ic
