// The save notice: it shows the state's notice text while there is one.
#include "play/save_notice.h"

#include "runtime/world.h"
#include "state/save_file.h"
#include "ui/depths.h"
#include "ui/screen_frame.h"
#include "ui/input_gate.h"

namespace ic {

namespace {
constexpr double kBelowTop = 200;   // under the main screen's top panel, so the HUD stays readable
constexpr double kTextWidth = 262;  // between the icon and the frame
}  // namespace

void SaveNotice::on_create() {
  depth = depth::kNotice;
  anim_speed = 0;
  set_sprite("spr_ui_save_notice");
  follow_view();
}

void SaveNotice::follow_view() {
  const View& v = world().view();
  x = v.x;
  y = v.y - screen::kHeight / 2 + kBelowTop;
}

void SaveNotice::on_step() {
  if (state().save_notice.empty()) {
    destroy();  // a later save went through
    return;
  }
  follow_view();
}

void SaveNotice::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  // A notice of news (the backup was loaded) is read once; one of a reason that stays
  // (saves blocked, a write failing) comes back with the next save.
  if (!s.saves_blocked && s.save_notice != kNoticeWriteFailed && s.save_notice != kNoticeReadOnly)
    s.save_notice.clear();
  destroy();
}

void SaveNotice::on_draw() const {
  const View& v = world().view();
  double cx = v.x, cy = v.y - screen::kHeight / 2 + kBelowTop;  // where the view is now, so it never lags a camera move
  Draw& d = draw();
  d.sprite(sprite(), 0, cx, cy);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font3);
  d.text(cx + 39, cy, state().save_notice, kTextWidth);
}

}  // namespace ic
