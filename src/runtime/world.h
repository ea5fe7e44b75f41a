// The World: the entities, the platform, and the frame loop that runs them. It knows no game:
// the game it runs lives behind an opaque slot that the game fills and its entities read.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/draw.h"
#include "runtime/draw_list.h"
#include "runtime/entity.h"
#include "runtime/input.h"
#include "runtime/path_bank.h"
#include "runtime/platform.h"
#include "runtime/port.h"
#include "runtime/random.h"
#include "runtime/sprite_bank.h"

namespace ic {

class World {
 public:
  using Placer = std::function<void(World&)>;
  // Returns the new entity and its kind's name (a string of static storage), or null.
  using Factory = std::function<std::pair<std::unique_ptr<Entity>, std::string_view>(std::string_view kind)>;

  struct Config {
    Placer place;     // creates the world's placed entities, in order
    Factory factory;  // makes an entity of a kind named at run time
    // Whether a name is one of the game's kinds (built or still to come). A kind named in a
    // creation or a lookup that is not one is a fault in the code: every build but Release
    // stops there with the name.
    std::function<bool(std::string_view kind)> known_kind;
    std::vector<std::string_view> sound_names;  // the game's sounds, by index
    void* game = nullptr;                       // the game's own data, owned by the game; the world only holds it
    // Keep a log of the sounds started, for a reader that takes it (the headless driver's
    // dump). Off in the window, where nothing reads it and it would grow for ever.
    bool keep_sound_log = false;
    std::uint64_t seed = 1;
    // The middle of the view, in world pixels, that takes the pointer; presses on the strips
    // beside it (or above and below it) reach no entity (0: the whole width or height).
    double pointer_band = 0;
    double pointer_band_height = 0;
    // How far, in world pixels of the view, a press may wander and still be a tap.
    double tap_slop = 0;
  };

  World(Platform& platform, const SpriteBank& sprites, const PathBank& paths, Config config);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void* game() const { return config_.game; }
  Platform& platform() { return platform_; }
  Random& random() { return random_; }
  const SpriteBank& sprites() const { return sprites_; }
  const PathBank& paths() const { return paths_; }
  Draw& draw() { return draw_; }
  // The size every entity's texts are drawn in, as a share of their fonts' own (the player's
  // text size); each entity's drawing starts at it.
  void set_text_size(double k) { text_size_ = std::isfinite(k) && k > 0 ? k : 1; }
  double text_size() const { return text_size_; }

  // Creation runs the create handler at once; the entity takes part from the next phase.
  template <class T>
  T& create(double x, double y) {
    auto owned = std::make_unique<T>();
    T& e = *owned;
    adopt(std::move(owned), T::kKind, x, y);
    return e;
  }
  // A kind named at run time (world layout, table cells, the driver); null if unknown.
  Entity* create_kind(std::string_view kind, double x, double y);
  // Whether a name is one of the game's kinds (any name, where the game gave no list).
  bool knows_kind(std::string_view kind) const { return !config_.known_kind || config_.known_kind(kind); }

  // Live, active entities of a kind, in creation order.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (auto& e : entities_)
      if (!e->destroyed_ && e->active_ && e->is_kind(T::kKind)) out.push_back(static_cast<T*>(e.get()));
    return out;
  }
  template <class T>
  T* first() {
    for (auto& e : entities_)
      if (!e->destroyed_ && e->active_ && e->is_kind(T::kKind)) return static_cast<T*>(e.get());
    return nullptr;
  }
  std::vector<Entity*> all_of(std::string_view kind, bool include_inactive = false);
  Entity* find(int id);  // a live entity, active or not
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }

  void deactivate(Entity& e);
  void activate(Entity& e);
  void deactivate_kind(std::string_view kind);
  void activate_kind(std::string_view kind);  // the one call that reaches inactive entities

  const Pointer& pointer() const { return pointer_; }
  // Whether a world point lies on the strips beside, above or below the view's pointer band.
  bool off_band(double wx, double wy) const;
  // Whether a display position lies on the display.
  bool on_display(double dx, double dy) const;

  View& view() { return view_; }
  const View& view() const { return view_; }
  void follow(const Entity& e) { follow_id_ = e.id(); }  // the view centres on it before drawing
  void display_to_world(double dx, double dy, double& wx, double& wy) const;
  void world_to_display(double wx, double wy, double& dx, double& dy) const;
  Port port() const;  // the view as the display shows it

  struct SoundStart {
    SoundId sound;
    int priority;
    bool loop;
  };
  void play_sound(SoundId s, int priority, bool loop);
  // The sound's name in the game's list, or "" for none.
  std::string_view sound_name(SoundId s) const;
  void set_sound_gain(SoundId s, double gain) { platform_.audio.set_gain(s, gain); }
  std::vector<SoundStart> take_sound_log();

  void request_restart() { restart_requested_ = true; }
  void request_end();
  bool ended() const { return ended_; }

  // The start sequence: placed entities (create), then game-start handlers.
  void start();
  // One frame, in the order the loop promises (see runtime/world.cpp).
  void frame(const InputFrame& in);
  // Ends the game now (quit, window closed): game-end handlers, then the world is over.
  void end_game();
  // The app leaves the player's sight (focus lost, minimised, hidden, sent to the background):
  // every live entity's suspend handler runs now, between frames.
  void suspend();
  // Restarts now, between frames (the driver's `restart`); inside a frame use request_restart.
  void restart_now() { restart(); }

  long frame_count() const { return frame_; }
  // The last frame's picture, built now if that frame left it to be built when read.
  const DrawList& last_frame() const {
    settle_picture();
    return drawn_;
  }
  // Whether frames build their drawing at once (on unless a front end that reads only some
  // frames' pictures turns it off); off, the last frame's picture is built when it is first
  // read. The view follows the camera either way.
  void set_drawing(bool on) { drawing_ = on; }
  // Builds a picture left to be built when read. Drawing reads the world as the frame left
  // it, so a front end calls this before it changes the world between frames.
  void settle_picture() const;

 private:
  friend class Entity;
  void adopt(std::unique_ptr<Entity> e, std::string_view kind, double x, double y);
  void check_kind(std::string_view kind) const;
  template <class F>
  void each_live(F f);
  // Like each_live, over the entities of a handler list that still have the handler.
  template <class F>
  void each_listed(std::vector<Entity*>& list, unsigned char lacks, F f);
  // Puts an entity whose motion may have changed on the list the motion pass visits.
  void list_mover(Entity& e) {
    e.mover_listed_ = true;
    movers_.push_back(&e);
  }
  // A timer of `e` was armed to fire in frame `at`: no timer fires before the bound, and the
  // timer phase visits `e`.
  void timer_armed(Entity& e, long at) {
    next_timer_ = std::min(next_timer_, at);
    if (!e.timer_listed_) list_timed(e);
  }
  void list_timed(Entity& e);
  void update_pointer(const InputFrame& in);
  template <class Pick>
  std::vector<Entity*> topmost_first(Pick pick) const;
  // Offers the frame's game key to the entities, topmost first; whether one took it.
  bool offer_key(Key k);
  void run_timers();
  void pointer_events();
  void move_and_animate();
  void centre_view();
  void draw_frame() const;
  void draw_picture() const;
  void finish_frame();
  void run_game_end();
  void restart();

  Platform& platform_;
  const SpriteBank& sprites_;
  const PathBank& paths_;
  Config config_;
  Random random_;
  // Built when a picture is, which may be when it is first read.
  mutable Draw draw_;
  mutable DrawList drawn_;
  // The entities drawn, with their depths, in creation order; the same when the order was last
  // sorted; and that order (see draw_frame).
  mutable std::vector<std::pair<Entity*, int>> drawable_, sorted_from_;
  mutable std::vector<Entity*> draw_order_;
  std::vector<std::unique_ptr<Entity>> entities_;
  // The entities that may have a begin-step or a step handler, in creation order: every new
  // entity, until its kind shows that it has none (see Entity::on_step).
  std::vector<Entity*> begin_steppers_, steppers_;
  // The entities that may move, follow a path or animate, in no order (each moves on its own):
  // an entity joins when a value its motion depends on is set, and leaves once it stands still.
  std::vector<Entity*> movers_;
  bool prune_lists_ = false;  // a listed entity turned out to lack its list's handler
  bool removals_ = false;     // an entity was destroyed this frame
  static constexpr int kNoId = 0x7fffffff;
  int first_destroyed_ = kNoId;  // the lowest id among them
  void note_destroyed(const Entity& e) {
    removals_ = true;
    first_destroyed_ = std::min(first_destroyed_, e.id_);
  }
  // No timer fires before this frame (a bound: a disarmed timer may leave it early), so the
  // timer phase of the frames before it has nothing to visit.
  static constexpr long kNever = std::numeric_limits<long>::max();  // long is 32 bits on the page
  long next_timer_ = kNever;
  // The entities that may have a timer armed, in creation order, and the one the timer phase
  // is at while it runs (an entity listed before it moves it along).
  std::vector<Entity*> timed_;
  size_t timer_cursor_ = kNoCursor;
  static constexpr size_t kNoCursor = static_cast<size_t>(-1);
  std::vector<SoundStart> sound_log_;
  Pointer pointer_;
  double press_vx_ = 0, press_vy_ = 0;  // where, in the view, the pointer went down
  bool pointer_on_display_ = false;
  bool stroke_ = false;  // between a press and its release
  View view_;
  int follow_id_ = -1;
  double text_size_ = 1;
  bool drawing_ = true;
  mutable bool picture_owed_ = false;  // the last frame's picture is still to be built
  int next_id_ = 100000;
  long frame_ = 0;
  bool restart_requested_ = false, end_requested_ = false, restarting_ = false, ended_ = false;
};

}  // namespace ic
