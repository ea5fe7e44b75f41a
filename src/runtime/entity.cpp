// Entity behaviour the runtime gives every kind: sprites, timers, paths, the pointer area.
#include "runtime/entity.h"

#include <cmath>

#include "runtime/world.h"

namespace ic {

// Keeps an entity's sprite, timer and path state and reports to the world what its frame loop must
// look at: a changed sprite or a started path lists the entity as a mover, an armed timer is
// announced, a destruction is noted. Sprites and paths are looked up by name in the world's stores
// and held as pointers.
Draw& Entity::draw() const { return world_->draw(); }

// Handlers set their sprite every step; the same name again needs no look-up.
void Entity::set_sprite(std::string_view name) {
  if (sprite_ && sprite_->name == name) return;
  set_sprite(world_->sprites().find(name));
}

void Entity::set_sprite(const Sprite* s) {
  if (s == sprite_) return;
  sprite_ = s;
  if (!mover_listed_) motion_touched();
}

void Entity::motion_touched() {
  // Until the entity is in a world there is no list to join, so a write to a motion value is only
  // stored.
  if (world_) world_->list_mover(*this);
}

std::string_view Entity::sprite_name() const { return sprite_ ? std::string_view(sprite_->name) : std::string_view(); }

void Entity::set_timer(int i, int frames) {
  if (i < 0 || i > 2) return;
  if (!active_) {
    // An inactive entity keeps the frames left, not a due frame, so the world's frame count does
    // not use them up.
    paused_left_[i] = frames >= 1 ? frames : -1;
    return;
  }
  // Armed for 5 at frame 100, the timer is due at 105, and timer() counts down from 5.
  fire_at_[i] = frames >= 1 ? world_->frame_ + frames : -1;
  if (frames >= 1) world_->timer_armed(*this, fire_at_[i]);
}

int Entity::timer(int i) const {
  if (i < 0 || i > 2) return -1;
  if (!active_) return static_cast<int>(paused_left_[i]);
  return fire_at_[i] < 0 ? -1 : static_cast<int>(fire_at_[i] - world_->frame_);
}

void Entity::destroy() {
  if (destroyed_) return;
  // Set before the handler runs, so a destroy() called from on_destroy() returns at once.
  destroyed_ = true;
  if (world_) world_->note_destroyed(*this);
  on_destroy();
}

void Entity::path_start(std::string_view name, double pixels_per_frame) {
  path_ = world_->paths().find(name);
  if (!path_) return;
  if (!mover_listed_) motion_touched();
  path_speed_ = pixels_per_frame;
  path_pos_ = 0;
  // The offset that puts the path's first point where the entity stands now.
  path_x0_ = x - path_->points.front().x;
  path_y0_ = y - path_->points.front().y;
}

void Entity::follow_path() {
  // Needs path_ set. Position is recomputed from the distance travelled: on points (0,0), (10,0),
  // (10,10), distance 13 uses up the first segment and lands 3 into the second, at (10,3) plus the
  // offset.
  path_pos_ += path_speed_;
  const auto& pts = path_->points;
  double left = path_pos_;
  for (size_t k = 1; k < pts.size(); ++k) {
    double dx = pts[k].x - pts[k - 1].x, dy = pts[k].y - pts[k - 1].y;
    double len = std::hypot(dx, dy);
    if (left < len && len > 0) {  // exactly at the end counts as arrived
      x = path_x0_ + pts[k - 1].x + dx * left / len;
      y = path_y0_ + pts[k - 1].y + dy * left / len;
      return;
    }
    left -= len;
  }
  x = path_x0_ + pts.back().x;  // the end of the path: stop there
  y = path_y0_ + pts.back().y;
  path_ = nullptr;
}

bool Entity::area(Rect& out) const {
  if (!sprite_) return false;
  double l = x - sprite_->xorig * xscale, r = x + (sprite_->width - sprite_->xorig) * xscale;
  double t = y - sprite_->yorig * yscale, b = y + (sprite_->height - sprite_->yorig) * yscale;
  // A negative scale swaps the edges: x 100, origin 10, width 40, xscale -1 give l 110 and r 70,
  // stored as 70 to 110.
  out = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
  return true;
}

void Entity::draw_self() const {
  if (sprite_) draw().sprite(sprite_, frame, x, y, xscale, yscale, angle, alpha);
}

}  // namespace ic
