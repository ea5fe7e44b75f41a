// Swipes: the stroke from press to release, and the table of bands that turns it into a move.
#include "navigation/swipe_control.h"

#include <cmath>
#include <optional>
#include <numbers>

#include "navigation/camera.h"
#include "ui/scroll_request.h"
#include "runtime/world.h"
#include "ui/kind_list.h"

namespace ic {

namespace {

enum class Band { right, up, left, down };  // where the stroke goes
enum class Travel { across, along };        // |dx| or |dy| must reach MouseMove

struct SwipeRule {
  Band band;
  double x_lo, x_hi, y_lo, y_hi;  // camera position, both ends excluded
  Travel travel;
  double dx, dy;             // a screen change of the camera target, or
  std::optional<Kind> list;  // a scroll request to this list's container
  ScrollDirection scroll;
};

constexpr ScrollDirection kLater = ScrollDirection::later_rows;
constexpr ScrollDirection kEarlier = ScrollDirection::earlier_rows;

// The content follows the finger: a stroke toward the right shows the screen on the left, an
// upward stroke the screen below, an upward stroke on a list its later rows.
constexpr SwipeRule kRules[] = {
    {Band::right, 800, 2000, 720, 1440, Travel::across, -400, 0, std::nullopt, kLater},
    {Band::up, 800, 1200, 0, 1440, Travel::along, 0, 720, std::nullopt, kLater},
    {Band::left, 400, 1600, 720, 1440, Travel::across, 400, 0, std::nullopt, kLater},
    {Band::down, 800, 1200, 720, 2160, Travel::along, 0, -720, std::nullopt, kLater},
    {Band::up, 1200, 1600, 720, 1440, Travel::along, 0, 0, Kind::mps_cont, kLater},
    {Band::down, 1200, 1600, 720, 1440, Travel::along, 0, 0, Kind::mps_cont, kEarlier},
    {Band::up, 1600, 2000, 720, 1440, Travel::along, 0, 0, Kind::mpc_cont, kLater},
    {Band::down, 1600, 2000, 720, 1440, Travel::along, 0, 0, Kind::mpc_cont, kEarlier},
    {Band::up, 400, 800, 720, 1440, Travel::along, 0, 0, Kind::ofm_cont, kLater},
    {Band::down, 400, 800, 720, 1440, Travel::along, 0, 0, Kind::ofm_cont, kEarlier},
};

bool in_band(Band b, double pd) {
  switch (b) {
    case Band::right: return (pd >= 0 && pd < 45) || pd > 315;
    case Band::up: return pd > 45 && pd < 135;
    case Band::left: return pd > 135 && pd < 225;
    case Band::down: return pd > 225 && pd < 315;
  }
  return false;
}

bool within(double v, double lo, double hi) { return v > lo && v < hi; }

}  // namespace

double stroke_direction(double dx, double dy) {
  double ux = dx, uy = -dy;  // y grows downward; directions count counter-clockwise
  if (uy == 0) return ux < 0 ? 180 : 0;
  if (ux == 0) return uy > 0 ? 90 : 270;
  if (std::abs(ux) == std::abs(uy)) return ux > 0 ? (uy > 0 ? 45 : 315) : (uy > 0 ? 135 : 225);
  double d = std::atan2(uy, ux) * 180 / std::numbers::pi;
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

void SwipeControl::on_create() {
  Swipe = MouseXStart = MouseYStart = MouseX = MouseY = SwipeTime = PD = SwipeSpeed = 0;
  MouseMove = 180;
  Speed = 6;
  visible = false;
}

void SwipeControl::on_step() {
  track_pointer();
  take_key();
}

void SwipeControl::track_pointer() {
  const Pointer& p = world().pointer();
  if (p.pressed) {
    Swipe = 1;
    MouseXStart = p.x;
    MouseYStart = p.y;
    start_view_x_ = p.view_x;
    start_view_y_ = p.view_y;
  }
  if (Swipe != 1) return;
  // The stroke is the finger's travel over the display, so a still finger stays still while
  // the camera glides or shakes under it: the world point under the press plus that travel.
  MouseX = MouseXStart + (p.view_x - start_view_x_);
  MouseY = MouseYStart + (p.view_y - start_view_y_);
  SwipeTime += 1;
  double dx = MouseX - MouseXStart, dy = MouseY - MouseYStart;
  PD = stroke_direction(dx, dy);
  if (!p.released) return;
  Swipe = 0;
  SwipeSpeed = std::hypot(dx, dy) / SwipeTime;
  SwipeTime = 0;
  apply({PD, dx, dy, SwipeSpeed});
}

// An arrow key is a quick stroke of exactly MouseMove pixels: "right" shows the screen to the
// right, as a stroke toward the left would.
void SwipeControl::take_key() {
  double m = MouseMove;
  switch (world().pointer().nav) {
    case Nav::none: return;
    case Nav::left: apply({0, m, 0, m}); return;
    case Nav::right: apply({180, -m, 0, m}); return;
    case Nav::up: apply({270, 0, m, m}); return;
    case Nav::down: apply({90, 0, -m, m}); return;
  }
}

bool SwipeControl::apply(const Stroke& s) {
  if (!(s.speed > Speed)) return false;
  Camera* cam = find_camera(world());
  if (!cam) return false;
  for (const SwipeRule& r : kRules) {
    if (!in_band(r.band, s.pd) || !within(cam->x, r.x_lo, r.x_hi) || !within(cam->y, r.y_lo, r.y_hi)) continue;
    if (std::abs(r.travel == Travel::across ? s.dx : s.dy) < MouseMove) continue;
    if (!r.list) {
      change_screen(world(), r.dx, r.dy, true);
    } else {
      for (Entity* e : all_of(world(), *r.list))
        if (auto* t = dynamic_cast<ScrollTarget*>(e)) {
          t->scroll_request(r.scroll);
          break;
        }
    }
    return true;
  }
  return false;
}

void SwipeControl::vars(Vars& out) const {
  out.emplace_back("Swipe", Swipe);
  out.emplace_back("MouseXStart", MouseXStart);
  out.emplace_back("MouseYStart", MouseYStart);
  out.emplace_back("MouseX", MouseX);
  out.emplace_back("MouseY", MouseY);
  out.emplace_back("SwipeTime", SwipeTime);
  out.emplace_back("PD", PD);
  out.emplace_back("SwipeSpeed", SwipeSpeed);
  out.emplace_back("MouseMove", MouseMove);
  out.emplace_back("Speed", Speed);
}

}  // namespace ic
