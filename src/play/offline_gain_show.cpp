// The offline earnings notice: its text, its stay and its fade.
#include "play/offline_gain_show.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/amount_text.h"
#include "runtime/world.h"
#include "state/save_file.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/speech.h"

namespace ic {

namespace {
// A time away as a player reads it: "40 s", "12 min", "2 h 05 min", "3 days 4 h".
std::string away_length(double seconds) {
  if (seconds < 60) return fmt::format("{} s", std::max(1.0, std::ceil(seconds)));
  const long long minutes = static_cast<long long>(std::min(seconds, 1e12) / 60);  // 32-bit long in the browser
  if (minutes < 60) return fmt::format("{} min", minutes);
  if (minutes < 48 * 60) return fmt::format("{} h {:02} min", minutes / 60, minutes % 60);
  return fmt::format("{} days {} h", minutes / (24 * 60), minutes / 60 % 24);
}

std::string notice_line(const GameState& s) { return away_line(s.time_away, s.time_passed); }

constexpr Color kTab{38, 36, 52};
constexpr Color kTabText{246, 241, 227};
constexpr double kTabHalfWidth = 156, kTabTop = 80, kTabBottom = 106;  // under the card, from its centre
}  // namespace

std::string away_line(double away, double paid) {
  if (!(away >= 0) || !(paid > 0)) return "";
  if (away <= paid) return "away " + away_length(away) + " \u00b7 paid in full";
  // The cap is a whole hour: "paid 1 h".
  const std::string cap = std::fmod(paid, 3600) == 0 ? fmt::format("{} h", paid / 3600) : away_length(paid);
  return "away " + away_length(away) + " \u00b7 paid " + cap + ", the gym's limit";
}

std::string offline_gain_text(double a, Notation n) {
  return "While you weren't lifitng# your gym earned#" + amount_text(a, amounts::kOffline, Compare::greater, n) +
         " Gains";
}

void OfflineGainShow::on_create() {
  fading = 0;
  set_timer(0, 300);
  alpha = 1;
  anim_speed = 0;
  depth = depth::kNotice;
  set_sprite("spr_ui_gym_earn");
  const GameState& s = state();
  // Said with a comma where the tab shows a dot, which a screen reader would name.
  std::string line = notice_line(s);
  if (const size_t dot = line.find(" \u00b7 "); dot != std::string::npos) line.replace(dot, 4, ", ");
  say(world(), offline_gain_text(s.time_passed * s.ofm * s.prestige_factor(), s.settings.notation) +
                   (line.empty() ? "" : "#" + line));
}

void OfflineGainShow::on_timer(int index) {
  if (index == 0) {
    fading = 1;
    set_timer(1, 50);
  } else if (index == 1) {
    destroy();
  }
}

void OfflineGainShow::on_step() {
  if (fading == 1) alpha -= 0.02;
}

// One press starts the fade. A fading notice takes no press: it reaches the biceps beneath, so
// a player tapping on loses no tap after the first (pressed again, the fade would restart and
// the notice would take every tap while it lasts).
void OfflineGainShow::on_pressed() {
  if (fading == 1) return;
  if (!pass_gate(state())) return;
  set_timer(0, 1);  // the fade begins next frame
}

void OfflineGainShow::on_draw() const {
  const GameState& s = state();
  Draw& d = draw();
  d.set_alpha(alpha);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.sprite(sprite(), 0, x, y, 1, 1, 0, alpha);
  d.set_font(Font::font2);
  // Inside the card, clear of its corners.
  d.text(x, y, offline_gain_text(s.time_passed * s.ofm * s.prestige_factor(), s.settings.notation), 268);
  const std::string line = notice_line(s);
  if (!line.empty()) {
    edged_panel(d, x - kTabHalfWidth, y + kTabTop, x + kTabHalfWidth, y + kTabBottom, kTab, kNeon, 2);
    d.set_font(Font::font1);
    d.set_colour(kTabText);
    d.text(x, y + (kTabTop + kTabBottom) / 2, line, 2 * kTabHalfWidth - 12);
  }
  d.set_alpha(1);
}

}  // namespace ic
