// The entity: an object of the world with a position, a sprite, three frame timers, motion,
// and the handlers the frame loop calls. A kind derives from Entity, names itself in kKind,
// and overrides only the handlers it answers.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/input.h"

namespace ic {

class World;
class Draw;
struct Sprite;
struct Path;

// Instance values a kind shows in the driver's dump.
using VarValue = std::variant<double, std::string>;
using Vars = std::vector<std::pair<std::string, VarValue>>;

class Entity;

// A value that decides how an entity moves or animates (its speed, animation speed, frame).
// It reads and writes as a double; a write tells the world to look at the entity's motion
// again, so the frame's motion pass visits only the entities that move or animate.
class MotionValue {
 public:
  MotionValue(Entity* owner, double v) : owner_(owner), v_(v) {}
  MotionValue(const MotionValue&) = delete;
  operator double() const { return v_; }
  MotionValue& operator=(double v) {
    v_ = v;
    touched();
    return *this;
  }
  MotionValue& operator=(const MotionValue& o) { return *this = o.v_; }
  MotionValue& operator+=(double d) { return *this = v_ + d; }
  MotionValue& operator-=(double d) { return *this = v_ - d; }
  MotionValue& operator*=(double d) { return *this = v_ * d; }
  MotionValue& operator/=(double d) { return *this = v_ / d; }

 private:
  friend class World;
  void touched();
  Entity* owner_;
  double v_;
};

class Entity {
 public:
  virtual ~Entity() = default;

  std::string_view kind() const { return kind_; }
  // Kind names are mostly the same static strings, so the pointers are compared first, and
  // names of the same length by their first letter before the whole.
  bool is_kind(std::string_view k) const {
    if (k.size() != kind_.size()) return false;
    return k.data() == kind_.data() || k.empty() || (k.front() == kind_.front() && k == kind_);
  }
  int id() const { return id_; }
  World& world() const { return *world_; }

  double x = 0, y = 0;
  MotionValue frame{this, 0};       // sprite frame index, grows by anim_speed each frame
  MotionValue anim_speed{this, 1};  // sprite frames per game frame; 0 keeps the frame handlers set
  double xscale = 1, yscale = 1, angle = 0, alpha = 1;
  // A point of the sprite's art, given unscaled from the origin, where the scaled sprite draws it.
  double at_x(double dx) const { return x + dx * xscale; }
  double at_y(double dy) const { return y + dy * yscale; }
  bool visible = true;
  int depth = 0;               // higher is further back
  MotionValue speed{this, 0};  // pixels per frame
  double direction = 0;        // degrees counter-clockwise, y down

  void set_sprite(std::string_view name);
  void set_sprite(const Sprite* s);
  const Sprite* sprite() const { return sprite_; }
  std::string_view sprite_name() const;

  // Timer i (0..2) fires exactly `frames` frames from now; frames <= 0 disarms it.
  void set_timer(int i, int frames);
  // Frames left on timer i, or -1 when it is not armed.
  int timer(int i) const;

  // Runs the destroy handler at once; the entity gets nothing more and leaves the world at
  // the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }
  bool active() const { return active_; }

  // Follows a stored path at `pixels_per_frame`, placed with its start here, and stops
  // at its end. An unknown path does nothing.
  void path_start(std::string_view path, double pixels_per_frame);
  bool on_path() const { return path_ != nullptr; }

  // The pointer area in world coordinates: the sprite's rectangle around its origin, times the
  // scale. Kinds may define their own. No sprite, no area.
  virtual bool area(Rect& out) const;
  virtual void vars(Vars& /*out*/) const {}

  virtual void on_create() {}
  virtual void on_game_start() {}
  // The begin-step and step handlers that a kind leaves as they are mark the entity as
  // lacking them the first time they run, and the frame loop calls them no more. An override
  // never calls these defaults.
  virtual void on_begin_step() { lacks_ |= kLacksBeginStep; }
  virtual void on_timer(int /*index*/) {}
  virtual void on_back_key() {}
  // A game key: true when the entity takes it, and no entity under it is offered it.
  virtual bool on_key(Key /*k*/) { return false; }
  // Like the step handlers, the pointer handlers a kind leaves as they are mark the entity;
  // one that lacks all three is no longer looked for under the pointer.
  virtual void on_pressed() { lacks_ |= kLacksPressed; }
  virtual void on_held() { lacks_ |= kLacksHeld; }
  virtual void on_released() { lacks_ |= kLacksReleased; }
  virtual void on_step() { lacks_ |= kLacksStep; }
  virtual void on_draw() const { draw_self(); }
  virtual void on_game_end() {}
  // The app leaves the player's sight: its window lost the focus, was minimised or hidden,
  // or the system sends it to the background. Run at once, between frames.
  virtual void on_suspend() {}
  virtual void on_destroy() {}

 protected:
  void draw_self() const;
  Draw& draw() const;

 private:
  friend class World;
  friend class MotionValue;
  void follow_path();
  // Puts the entity on the world's list of entities that may move or animate.
  void motion_touched();
  static constexpr unsigned char kLacksBeginStep = 1, kLacksStep = 2, kLacksPressed = 4, kLacksHeld = 8,
                                 kLacksReleased = 16, kLacksPointer = kLacksPressed | kLacksHeld | kLacksReleased;

  World* world_ = nullptr;
  std::string_view kind_;
  int id_ = 0;
  const Sprite* sprite_ = nullptr;
  long fire_at_[3] = {-1, -1, -1};  // absolute frame, or -1
  long paused_left_[3] = {-1, -1, -1};
  bool destroyed_ = false;
  bool active_ = true;
  unsigned char lacks_ = 0;  // kLacks… bits: handlers the kind does not have
  bool mover_listed_ = false;
  bool timer_listed_ = false;  // on the world's list of entities whose timers may be armed  // on the world's list of
                               // entities that may move or animate
  const Path* path_ = nullptr;
  double heading_ = 0, heading_cos_ = 1, heading_sin_ = 0;  // direction's cosine and sine, cached
  double path_speed_ = 0, path_pos_ = 0, path_x0_ = 0, path_y0_ = 0;
};

inline void MotionValue::touched() {
  if (!owner_->mover_listed_) owner_->motion_touched();
}

}  // namespace ic
