// The World: the entities, the game state, the platform, and the frame loop that runs them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/draw.h"
#include "runtime/draw_list.h"
#include "runtime/entity.h"
#include "runtime/input.h"
#include "runtime/path_bank.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/sprite_bank.h"
#include "state/game_state.h"

namespace ic {

class World {
 public:
  using Placer = std::function<void(World&)>;
  // Returns the new entity and its kind's name (a string of static storage), or null.
  using Factory = std::function<std::pair<std::unique_ptr<Entity>, std::string_view>(std::string_view kind)>;

  struct Config {
    Placer place;             // creates the world's placed entities, in order
    Factory factory;          // makes an entity of a kind named at run time
    std::uint64_t seed = 1;
  };

  World(Platform& platform, const SpriteBank& sprites, const PathBank& paths, Config config);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameState& state() { return state_; }
  Platform& platform() { return platform_; }
  Random& random() { return random_; }
  const SpriteBank& sprites() const { return sprites_; }
  const PathBank& paths() const { return paths_; }
  Draw& draw() { return draw_; }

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

  // Live, active entities of a kind, in creation order.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (auto& e : entities_)
      if (!e->destroyed_ && e->active_ && e->kind_ == std::string_view(T::kKind)) out.push_back(static_cast<T*>(e.get()));
    return out;
  }
  template <class T>
  T* first() {
    for (auto& e : entities_)
      if (!e->destroyed_ && e->active_ && e->kind_ == std::string_view(T::kKind)) return static_cast<T*>(e.get());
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

  View& view() { return view_; }
  const View& view() const { return view_; }
  void follow(const Entity& e) { follow_id_ = e.id(); }  // the view centres on it before drawing
  void display_to_world(double dx, double dy, double& wx, double& wy) const;
  void world_to_display(double wx, double wy, double& dx, double& dy) const;

  struct SoundStart {
    Sound sound;
    int priority;
    bool loop;
  };
  void play_sound(Sound s, int priority, bool loop);
  void set_sound_gain(Sound s, double gain) { platform_.audio.set_gain(s, gain); }
  std::vector<SoundStart> take_sound_log();

  void request_restart() { restart_requested_ = true; }
  void request_end();
  bool ended() const { return ended_; }

  // The start sequence: placed entities (create), then game-start handlers.
  void start();
  // One frame, in the order the loop promises (see world.cpp).
  void frame(const InputFrame& in);
  // Ends the game now (quit, window closed): game-end handlers, then the world is over.
  void end_game();
  // Restarts now, between frames (the driver's `restart`); inside a frame use request_restart.
  void restart_now() { restart(); }

  long frame_count() const { return frame_; }
  const DrawList& last_frame() const { return drawn_; }

 private:
  friend class Entity;
  void adopt(std::unique_ptr<Entity> e, std::string_view kind, double x, double y);
  template <class F>
  void each_live(F f);
  void update_pointer(const InputFrame& in);
  void run_timers();
  void pointer_events();
  void move_and_animate();
  void draw_frame();
  void finish_frame();
  void run_game_end();
  void restart();

  Platform& platform_;
  const SpriteBank& sprites_;
  const PathBank& paths_;
  Config config_;
  GameState state_;
  Random random_;
  Draw draw_;
  DrawList drawn_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<SoundStart> sound_log_;
  Pointer pointer_;
  View view_;
  int follow_id_ = -1;
  int next_id_ = 100000;
  long frame_ = 0;
  bool restart_requested_ = false, end_requested_ = false, restarting_ = false, ended_ = false;
};

}  // namespace ic
