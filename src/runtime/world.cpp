// The frame loop and the world's bookkeeping: entities, kinds, the view, sounds, restarts.
#include "runtime/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <numbers>

namespace ic {

std::string_view World::sound_name(SoundId s) const {
  if (s.index < 0 || static_cast<size_t>(s.index) >= config_.sound_names.size()) return "";
  return config_.sound_names[static_cast<size_t>(s.index)];
}

World::World(Platform& platform, const SpriteBank& sprites, const PathBank& paths, Config config)
    : platform_(platform), sprites_(sprites), paths_(paths), config_(std::move(config)), random_(config_.seed) {}

World::~World() = default;

void World::adopt(std::unique_ptr<Entity> owned, std::string_view kind, double x, double y) {
  Entity& e = *owned;
  e.world_ = this;
  e.kind_ = kind;
  e.id_ = next_id_++;
  e.x = x;
  e.y = y;
  entities_.push_back(std::move(owned));
  begin_steppers_.push_back(&e);
  steppers_.push_back(&e);
  if (!e.mover_listed_) list_mover(e);
  e.on_create();
}

void World::check_kind([[maybe_unused]] std::string_view kind) const {
#ifdef IRONCLICK_CHECKS
  // A name that is no kind is a typo in the code; the shipped game makes nothing of it.
  if (config_.known_kind && !config_.known_kind(kind)) {
    std::fprintf(stderr, "kind \"%.*s\" is not in the game's kind list\n", static_cast<int>(kind.size()), kind.data());
    std::abort();
  }
#endif
}

Entity* World::create_kind(std::string_view kind, double x, double y) {
  check_kind(kind);
  if (!config_.factory) return nullptr;
  auto [owned, name] = config_.factory(kind);
  if (!owned) return nullptr;
  Entity* e = owned.get();
  adopt(std::move(owned), name, x, y);
  return e;
}

std::vector<Entity*> World::all_of(std::string_view kind, bool include_inactive) {
  check_kind(kind);
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (!e->destroyed_ && (e->active_ || include_inactive) && e->is_kind(kind)) out.push_back(e.get());
  return out;
}

namespace {
// Where an id stands in the entities, or would: ids grow with creation, and the list is in
// creation order.
template <class List>
auto id_position(List& list, int id) {
  return std::lower_bound(list.begin(), list.end(), id, [](const auto& e, int wanted) { return e->id() < wanted; });
}
}  // namespace

Entity* World::find(int id) {
  auto it = id_position(entities_, id);
  return it != entities_.end() && (*it)->id_ == id && !(*it)->destroyed_ ? it->get() : nullptr;
}

void World::deactivate(Entity& e) {
  if (!e.active_) return;
  // A timer due this very frame keeps 0 left: switched back on before the timer phase, it
  // still fires in it.
  for (int i = 0; i < 3; ++i) e.paused_left_[i] = e.fire_at_[i] < 0 ? -1 : std::max(0L, e.fire_at_[i] - frame_);
  e.active_ = false;
}

void World::activate(Entity& e) {
  if (e.active_) return;
  for (int i = 0; i < 3; ++i) {
    e.fire_at_[i] = e.paused_left_[i] < 0 ? -1 : frame_ + e.paused_left_[i];
    if (e.fire_at_[i] >= 0) timer_armed(e, e.fire_at_[i]);
  }
  e.active_ = true;
  if (!e.mover_listed_) list_mover(e);
}

void World::deactivate_kind(std::string_view kind) {
  for (auto* e : all_of(kind)) deactivate(*e);
}

void World::activate_kind(std::string_view kind) {
  for (auto* e : all_of(kind, true)) activate(*e);
}

namespace {
// The port (view-sized) fitted into the display with letterboxing: scale and offsets.
void fit(const View& v, const Display& d, double& scale, double& ox, double& oy) {
  Fit f = fit_view(v, d.width, d.height);
  scale = f.scale;
  ox = f.ox;
  oy = f.oy;
}
}  // namespace

void World::display_to_world(double dx, double dy, double& wx, double& wy) const {
  double s, ox, oy;
  fit(view_, platform_.display, s, ox, oy);
  wx = view_.left() + (dx - ox) / s;
  wy = view_.top() + (dy - oy) / s;
}

void World::world_to_display(double wx, double wy, double& dx, double& dy) const {
  double s, ox, oy;
  fit(view_, platform_.display, s, ox, oy);
  dx = ox + (wx - view_.left()) * s;
  dy = oy + (wy - view_.top()) * s;
}

void World::play_sound(SoundId s, int priority, bool loop) {
  if (config_.keep_sound_log) sound_log_.push_back({s, priority, loop});
  platform_.audio.play(s, priority, loop);
}

std::vector<World::SoundStart> World::take_sound_log() { return std::exchange(sound_log_, {}); }

void World::request_end() {
  if (!restarting_) end_requested_ = true;  // an end asked for during a restart is ignored
}

template <class F>
void World::each_live(F f) {
  // Entities created during the phase join from the next phase.
  size_t n = entities_.size();
  // Walks by index because a handler that creates an entity may reallocate the list, which would
  // break iterators.
  for (size_t k = 0; k < n; ++k) {
    Entity& e = *entities_[k];
    if (!e.destroyed_ && e.active_) f(e);
  }
}

template <class F>
void World::each_listed(std::vector<Entity*>& list, unsigned char lacks, F f) {
  size_t n = list.size();  // entities created during the phase join from the next phase
  for (size_t k = 0; k < n; ++k) {
    Entity& e = *list[k];
    if (e.destroyed_ || !e.active_ || (e.lacks_ & lacks)) continue;
    f(e);
    if (e.lacks_ & lacks) prune_lists_ = true;
  }
}

void World::start() {
  if (config_.place) config_.place(*this);
  each_live([](Entity& e) { e.on_game_start(); });
}

// One frame. The order is the game's contract:
//   begin step; timers 0, 1, 2 of each entity; the back key and the game keys; pointer
//   pressed, held, released;
//   step; motion, paths and animation; drawing; removal, restart or end.
Port World::port() const {
  Port p;
  p.view = view_;
  fit(view_, platform_.display, p.scale, p.ox, p.oy);
  return p;
}

void World::frame(const InputFrame& device_in) {
  if (ended_) return;
  ++frame_;
  // An advertisement shown over the game takes the pointer and the back key while it shows;
  // the game runs on underneath.
  InputFrame in = device_in;
  if (platform_.ads.over_game(device_in, port(), platform_.display)) {
    in = InputFrame{};
    in.x = device_in.x;
    in.y = device_in.y;
  }
  update_pointer(in);
  each_listed(begin_steppers_, Entity::kLacksBeginStep, [](Entity& e) { e.on_begin_step(); });
  run_timers();
  // An Escape that no open card or question takes is the back key.
  const bool key_taken = in.key != Key::none && offer_key(in.key);
  if (in.back || (in.key == Key::escape && !key_taken)) each_live([](Entity& e) { e.on_back_key(); });
  pointer_events();
  each_listed(steppers_, Entity::kLacksStep, [](Entity& e) { e.on_step(); });
  move_and_animate();
  centre_view();
  // Drawing changes nothing (its handlers are const), so a frame whose picture nobody will
  // look at may leave it out, and the last one may wait until it is read. A frame that
  // restarts or ends the game draws at once: afterwards its world is gone.
  picture_owed_ = !drawing_;
  if (drawing_ || restart_requested_ || end_requested_) draw_picture();
  finish_frame();
  platform_.clock.frame_passed();
}

void World::update_pointer(const InputFrame& in) {
  pointer_.pressed = in.pressed;
  pointer_.released = in.released;
  pointer_.held = in.down || in.pressed;
  pointer_.nav = in.nav;
  pointer_.copy = in.copy;
  pointer_.paste = in.paste;
  pointer_.key = in.key;
  pointer_.refused = in.refused;
  display_to_world(in.x, in.y, pointer_.x, pointer_.y);
  pointer_on_display_ = on_display(in.x, in.y);
  pointer_.view_x = pointer_.x - view_.left();
  pointer_.view_y = pointer_.y - view_.top();
  // Travel counts from a press to its release, measured in the view, not the world, so a
  // finger held still while the camera moves stays a tap. Once travelled, the stroke stays a
  // swipe to its release; a hold or a release seen without its press is no stroke.
  if (in.pressed) {
    press_vx_ = pointer_.view_x;
    press_vy_ = pointer_.view_y;
    stroke_ = true;
    pointer_.travelled = false;
  } else if (!stroke_) {
    pointer_.travelled = false;
  }
  if (stroke_ && (in.down || in.released) && config_.tap_slop > 0 &&
      std::hypot(pointer_.view_x - press_vx_, pointer_.view_y - press_vy_) > config_.tap_slop)
    pointer_.travelled = true;
  if (in.released) stroke_ = false;
}

bool World::off_band(double wx, double wy) const {
  if (config_.pointer_band > 0 && std::abs(wx - view_.x) > config_.pointer_band / 2) return true;
  return config_.pointer_band_height > 0 && std::abs(wy - view_.y) > config_.pointer_band_height / 2;
}

bool World::on_display(double dx, double dy) const {
  const Display& d = platform_.display;
  return dx >= 0 && dy >= 0 && dx < d.width && dy < d.height;
}

void World::list_timed(Entity& e) {
  e.timer_listed_ = true;
  // Ids grow with creation, so the list is kept in creation order by id.
  auto at = std::upper_bound(timed_.begin(), timed_.end(), e.id_, [](int id, const Entity* o) { return id < o->id_; });
  if (timer_cursor_ != kNoCursor && static_cast<size_t>(at - timed_.begin()) <= timer_cursor_) ++timer_cursor_;
  timed_.insert(at, &e);
}

void World::run_timers() {
  if (frame_ < next_timer_) return;
  // The pass finds the next bound as it goes; a timer armed during it lowers the bound itself.
  // An entity listed during the pass joins it where its creation puts it; one made during
  // the pass has no timer due yet.
  next_timer_ = kNever;
  for (timer_cursor_ = 0; timer_cursor_ < timed_.size(); ++timer_cursor_) {
    Entity& e = *timed_[timer_cursor_];
    for (int i = 0; i < 3; ++i) {
      if (e.destroyed_ || !e.active_) break;
      if (e.fire_at_[i] >= 0 && e.fire_at_[i] <= frame_) {
        e.fire_at_[i] = -1;
        e.on_timer(i);
      }
    }
    if (e.destroyed_ || !e.active_) continue;
    for (long at : e.fire_at_)
      if (at >= 0) next_timer_ = std::min(next_timer_, at);
  }
  timer_cursor_ = kNoCursor;
  // Entities with nothing armed leave; arming a timer, or reactivation, lists them again.
  std::erase_if(timed_, [](Entity* e) {
    bool armed = false;
    for (long at : e->fire_at_) armed = armed || at >= 0;
    bool stay = !e->destroyed_ && e->active_ && armed;
    if (!stay) e->timer_listed_ = false;
    return !stay;
  });
}

// The live, active entities that `pick` chooses, topmost first: lowest depth, then the most
// recently created.
template <class Pick>
std::vector<Entity*> World::topmost_first(Pick pick) const {
  std::vector<Entity*> out;
  for (size_t k = entities_.size(); k-- > 0;) {
    Entity& e = *entities_[k];
    if (!e.destroyed_ && e.active_ && pick(e)) out.push_back(&e);
  }
  std::stable_sort(out.begin(), out.end(), [](Entity* a, Entity* b) { return a->depth < b->depth; });
  return out;
}

bool World::offer_key(Key k) {
  for (Entity* e : topmost_first([](const Entity&) { return true; }))
    if (!e->destroyed_ && e->active_ && e->on_key(k)) return true;
  return false;
}

void World::pointer_events() {
  if (!pointer_.pressed && !pointer_.held && !pointer_.released) return;
  // The strips around the band (and the letterbox bars) show the view's frame, not a
  // neighbour to press. A position off the display is no finger's: only a script gives it,
  // to act on an entity of a screen out of view, and it reaches that entity.
  if (pointer_on_display_ && off_band(pointer_.x, pointer_.y)) return;
  std::vector<Entity*> hit = topmost_first([this](const Entity& e) {
    Rect r;
    return (e.lacks_ & Entity::kLacksPointer) != Entity::kLacksPointer && e.area(r) &&
           r.contains(pointer_.x, pointer_.y);
  });
  auto each = [&](void (Entity::*handler)()) {
    for (Entity* e : hit)
      if (!e->destroyed_ && e->active_) (e->*handler)();
  };
  if (pointer_.pressed) each(&Entity::on_pressed);
  // A swipe's finger holds and releases nothing: its end over a card buys nothing.
  if (pointer_.travelled) return;
  if (pointer_.held) each(&Entity::on_held);
  if (pointer_.released) each(&Entity::on_released);
}

namespace {
// Whether the motion pass would leave the entity as it is: no speed, no path, and no
// animation, or a one-frame sprite at frame 0 stepped by whole frames.
bool stands_still(const Entity& e) {
  if (e.speed != 0 || e.on_path()) return false;
  const Sprite* s = e.sprite();
  if (!s || e.anim_speed == 0) return true;
  const double a = e.anim_speed;
  return s->frames() == 1 && e.frame == 0 && std::isfinite(a) && a == std::floor(a);
}
}  // namespace

void World::move_and_animate() {
  // No handler runs in this pass, so the list stays as it is while it is walked.
  size_t kept = 0;
  for (Entity* p : movers_) {
    Entity& e = *p;
    if (e.destroyed_ || !e.active_) {  // reactivation lists it again
      e.mover_listed_ = false;
      continue;
    }
    if (e.speed != 0) {
      // Most movers keep their heading, so its sine and cosine are worked out once per heading.
      if (e.direction != e.heading_) {
        double rad = e.direction * std::numbers::pi / 180;
        e.heading_ = e.direction;
        e.heading_cos_ = std::cos(rad);
        e.heading_sin_ = std::sin(rad);
      }
      e.x += e.speed * e.heading_cos_;
      e.y -= e.speed * e.heading_sin_;
    }
    if (e.path_) e.follow_path();
    if (e.sprite_ && e.anim_speed != 0) {
      int n = e.sprite_->frames();
      double f = e.frame.v_ + e.anim_speed.v_;
      if (n > 0 && (f >= n || f < 0)) f = std::fmod(std::fmod(f, n) + n, n);
      e.frame.v_ = f;
    }
    if (stands_still(e)) e.mover_listed_ = false;
    else movers_[kept++] = p;
  }
  movers_.resize(kept);
}

void World::centre_view() {
  if (Entity* f = find(follow_id_)) {
    view_.x = f->x;
    view_.y = f->y;
  }
}

void World::draw_picture() const {
  picture_owed_ = false;
  draw_frame();
  draw_.set_kind("ads");
  draw_.set_text_size(text_size_);
  platform_.ads.draw_over(draw_, port(), platform_.display, sprites_);
}

void World::settle_picture() const {
  if (picture_owed_) draw_picture();
}

void World::draw_frame() const {
  draw_.begin(&drawn_, view_);
  // The drawing order changes only when an entity comes, goes, shows, hides or changes depth:
  // it is sorted again only then.
  drawable_.clear();
  for (auto& e : entities_)
    if (!e->destroyed_ && e->active_ && e->visible) drawable_.push_back({e.get(), e->depth});
  if (drawable_ != sorted_from_) {
    sorted_from_ = drawable_;
    draw_order_.clear();
    for (const auto& [e, depth] : drawable_) draw_order_.push_back(e);
    std::stable_sort(draw_order_.begin(), draw_order_.end(), [](Entity* a, Entity* b) { return a->depth > b->depth; });
  }
  for (Entity* e : draw_order_) {
    if (e->destroyed_) continue;
    draw_.set_kind(e->kind_);
    draw_.set_text_size(text_size_);
    e->on_draw();
  }
}

void World::finish_frame() {
  // The lists first: they point into the entities that are about to go. The lists in creation
  // order are walked from the oldest entity destroyed (mostly a new spark or text), or whole
  // where an entity turned out to lack a handler.
  auto prune = [this](auto& list, bool whole, auto gone) {
    auto from = whole ? list.begin() : id_position(list, first_destroyed_);
    list.erase(std::remove_if(from, list.end(), gone), list.end());
  };
  if (removals_ || prune_lists_) {
    auto gone = [](unsigned char lacks) { return [lacks](Entity* e) { return e->destroyed_ || (e->lacks_ & lacks); }; };
    prune(begin_steppers_, prune_lists_, gone(Entity::kLacksBeginStep));
    prune(steppers_, prune_lists_, gone(Entity::kLacksStep));
    prune_lists_ = false;
  }
  if (removals_) {
    auto dead = [](const auto& e) { return e->destroyed_; };
    std::erase_if(movers_, dead);  // in no order
    prune(timed_, false, dead);
    prune(entities_, false, dead);
    removals_ = false;
    first_destroyed_ = kNoId;
  }
  if (restart_requested_) {
    restart();
  } else if (end_requested_) {
    end_game();
  }
}

void World::run_game_end() {
  each_live([](Entity& e) { e.on_game_end(); });
}

void World::restart() {
  restart_requested_ = false;
  restarting_ = true;
  run_game_end();
  platform_.audio.stop_all();
  begin_steppers_.clear();
  steppers_.clear();
  movers_.clear();
  timed_.clear();
  entities_.clear();  // no destroy handlers
  removals_ = prune_lists_ = false;
  first_destroyed_ = kNoId;
  next_timer_ = kNever;
  follow_id_ = -1;
  start();
  restarting_ = false;
  end_requested_ = false;
}

void World::suspend() {
  if (ended_) return;
  each_live([](Entity& e) { e.on_suspend(); });
}

void World::end_game() {
  // Makes a second call harmless: the game-end handlers run once even if the window closes after
  // the game has ended.
  if (ended_) return;
  restarting_ = true;  // the end is under way: further end requests change nothing
  run_game_end();
  restarting_ = false;
  ended_ = true;
}

}  // namespace ic
