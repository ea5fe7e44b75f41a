// The popup's phases: slide in over 20 frames, 350 frames at rest, a 25-frame fading exit.
#include "achievements/ach_display.h"

#include "achievements/ach_badge.h"
#include "ui/input_gate.h"
#include "runtime/draw.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "state/game_state.h"

namespace ic {

namespace {
// Widths the banner's lines may take, so that the larger text shrinks the longest of them
// rather than running past the card: the panel from the lines' left edge to its rim, and the
// title's share left of the tag that counts the banners waiting.
constexpr double kTitleFit = 188;
constexpr double kLineFit = 228;
const AchRow* row_of(const GameState& s, int r) {
  if (r < 0 || r >= static_cast<int>(s.AchArray.size())) return nullptr;
  return &s.AchArray[static_cast<size_t>(r)];
}
}  // namespace

void AchDisplay::on_create() {
  not_moving = 1;
  distance = 400;
  distance_moved = 0;
  fading = 0;
  alpha = 1;
  anim_speed = 0;
  frame = 0;
  depth = depth::kNotice;
  // Another popup that has not begun to leave holds the corner: wait, unseen and untouchable,
  // until it does. Otherwise slide in at once.
  for (AchDisplay* other : world().all<AchDisplay>())
    if (other != this && other->fading == 0) waiting_ = 1;
  if (waiting_) {
    visible = false;
    AchBadge::ensure(world());
  } else {
    begin_slide();
  }
}

void AchDisplay::announce(int row) {
  row_ = row;
  if (const AchRow* r = row_of(state(), row)) set_sprite(r->popup_sprite);
}

void AchDisplay::begin_slide() {
  waiting_ = 0;
  visible = true;
  set_timer(0, 1);
}

void AchDisplay::on_timer(int index) {
  switch (index) {
    case 0:
      if (distance_moved < distance && not_moving == 1) {
        x += kStep;
        distance_moved += kStep;
        set_timer(0, 1);
      }
      break;
    case 1: leave(); break;
    case 2: destroy(); break;
  }
}

void AchDisplay::leave() {
  bool first_time = fading == 0;
  not_moving = 1;
  set_timer(0, 1);
  set_timer(2, kExit);
  fading = 1;
  if (!first_time) return;
  // The corner is free from now on: the oldest waiting popup follows this one in.
  for (AchDisplay* other : world().all<AchDisplay>()) {
    if (other->waiting()) {
      other->begin_slide();
      break;
    }
  }
}

void AchDisplay::on_step() {
  if (distance_moved >= distance) {
    not_moving = 0;
    distance_moved = 0;
    set_timer(1, kStay);
  }
  if (fading == 1) alpha -= 0.02;
}

// Holding the banner sends it on its way in the next frame.
void AchDisplay::on_held() {
  if (waiting() || !pass_gate(state())) return;
  set_timer(1, 1);
}

// A tap whose press found the gate closed still sends the banner away on its release. A
// banner that is already leaving keeps its exit: a release does not start it again.
void AchDisplay::on_released() {
  if (waiting() || fading != 0 || !pass_gate(state())) return;
  set_timer(1, 1);
}

void AchDisplay::on_draw() const {
  const AchRow* r = row_of(state(), row_);
  if (!r) return;
  Draw& d = draw();
  d.sprite(world().sprites().find(r->popup_sprite), 0, x, y, 1, 1, 0, alpha);
  d.set_alpha(alpha);
  d.set_colour(kBlack);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  d.set_font(Font::font1);
  d.text(x + 122, y + 50, r->title, kTitleFit);
  d.text(x + 122, y + 70, r->reward, kLineFit);
  d.text(x + 122, y + 90, r->requirement, kLineFit);
}

bool AchDisplay::area(Rect& r) const {
  if (!Entity::area(r)) return false;
  // The card stands within x 39..361 and below y 24 of the 400 x 130 sprite.
  constexpr double kCardLeft = 39, kCardRight = 361, kCardTop = 24;
  r = {x + kCardLeft, y + kCardTop, x + kCardRight, r.bottom};
  return true;
}

void AchDisplay::vars(Vars& out) const {
  out.emplace_back("not_moving", not_moving);
  out.emplace_back("distance", distance);
  out.emplace_back("distance_moved", distance_moved);
  out.emplace_back("fading", fading);
  out.emplace_back("alpha", alpha);
  out.emplace_back("ach_row", static_cast<double>(row_));
  out.emplace_back("waiting", waiting_);
}

}  // namespace ic
