// The streak meter and the factor it calls out.
#include "play/streak_meter.h"

#include <algorithm>
#include <cstdio>

#include "play/tap.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/text_outline.h"

namespace ic {

namespace {
// Shows the tap area's streak without changing it. StreakMeter's step watches the state's factor
// and creates a StreakPop when a new bonus appears, while its draw reads the tap count and timer
// straight from TapGainInvisible. The pop then rises, fades and destroys itself on its own timer.
constexpr Color kGold{255, 196, 46};
constexpr Color kMissed{232, 84, 70};  // 40 to 44 taps: past ×1.2, short of ×1.4
constexpr double kTrackLeft = -75, kTrackTop = -6, kTrackBottom = 6;
}  // namespace

std::string factor_text(double factor) {
  char out[16];
  std::snprintf(out, sizeof out, "\u00d7%.1f", factor);
  return out;
}

void StreakMeter::on_create() {
  set_sprite("spr_streak_meter");
  anim_speed = 0;
  depth = depth::kPanel + 1;  // on the wall, under the HUD
  last_factor_ = 1;
}

void StreakMeter::on_step() {
  double f = state().fast_multiplier;
  // A bonus renewed at the same factor makes no second pop; going from 1.2 to 1.4 does.
  if (f > 1 && f != last_factor_) world().create<StreakPop>(x, y - 22).start(f);
  last_factor_ = f;
}

void StreakMeter::on_draw() const {
  const TapGainInvisible* tap = world().first<TapGainInvisible>();
  if (!tap || tap->alarm_on != 1) return;
  Draw& d = draw();
  const Sprite* spr = sprite();
  d.sprite(spr, 0, x, y);
  // Capped at the track's end: 50 taps fill 150 pixels, and 60 draw no further.
  double taps = std::clamp(tap->tap_counter, 0.0, double(kTrackTaps));
  if (taps > 0) {
    Color c = taps >= 45 ? kGold : taps >= 40 ? kMissed : taps >= 32 ? kNeon : Color{150, 170, 120};
    d.set_alpha(1);
    d.healthbar(x + kTrackLeft, y + kTrackTop, x + kTrackLeft + taps * kTapPixels, y + kTrackBottom, 100, kBlack, c, c,
                false, false);
  }
  // The window's time left, a thin line under the track.
  double window = state().fast_multiplier > 1 ? 400 : 600;
  // The 400 and 600 repeat the lengths TapGainInvisible gives its timer 0, so change them
  // together. With 100 of 400 steps left the line is 37.5 pixels long.
  double left = std::clamp(tap->timer(0) / window, 0.0, 1.0);
  d.set_alpha(0.8);
  d.healthbar(x + kTrackLeft, y + kTrackBottom + 4, x + kTrackLeft + 150 * left, y + kTrackBottom + 6, 100, kBlack,
              kWhite, kWhite, false, false);
  d.set_alpha(1);
  d.sprite(spr, 1, x, y);
}

void StreakMeter::vars(Vars& out) const {
  const TapGainInvisible* tap = world().first<TapGainInvisible>();
  out.emplace_back("shown", tap && tap->alarm_on == 1 ? 1.0 : 0.0);
}

void StreakPop::on_create() {
  anim_speed = 0;
  depth = depth::kFloatingText;
  set_timer(0, kLife);
}

void StreakPop::start(double f) {
  factor = f;
  if (!state().settings.reduce_motion) {
    speed = 0.6;
    direction = 90;
  }
}

void StreakPop::on_timer(int) { destroy(); }

void StreakPop::on_step() {
  ++age_;
  // Opaque until the last 20 steps, then a linear fade: at age 65 alpha is 0.5.
  alpha = age_ < kLife - 20 ? 1.0 : std::max(0.0, (kLife - age_) / 20.0);
}

void StreakPop::on_draw() const {
  Draw& d = draw();
  d.set_alpha(alpha);
  d.set_font(Font::font4);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(factor >= 1.4 ? kGold : kNeon);
  draw_text_outline(d, x, y, factor_text(factor));
  d.set_alpha(1);
}

}  // namespace ic
