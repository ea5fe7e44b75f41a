// The whole game in-process from a save that has seen the tutorial and earned nothing
// offline, with helpers for the achievement tests: the popups in creation order, and a
// quiet frame count where passive income pays nothing.
#pragma once
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "achievements/ach_display.h"
#include "achievements/ach_list.h"
#include "navigation/camera.h"
#include "game_world.h"

namespace ic::test {

struct AchWorld : GameWorld {
  explicit AchWorld(const std::string& save = "") {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n" + save;
    start();
    // The first frame pays passive income; the next nine do not, so rewards show alone.
    frames(1);
  }
  std::vector<AchDisplay*> popups() { return world->all<AchDisplay>(); }
  AchDisplay* popup(size_t k) {
    auto all = popups();
    return k < all.size() ? all[k] : nullptr;
  }
  AchRow& ach(int r) { return s().AchArray[static_cast<size_t>(r)]; }
  // Every achievement held, so that only the rows a test clears can be granted.
  void hold_all_but(std::initializer_list<int> rows) {
    for (int r = 1; r <= 31; ++r) ach(r).achieved = 1;
    for (int r : rows) ach(r).achieved = 0;
  }
  // Holds the pointer on world (x, y) for one frame.
  void hold(double x, double y) {
    InputFrame in;
    world->world_to_display(x, y, in.x, in.y);
    in.down = true;
    world->frame(in);
  }
  // The list: the entry in slot k (0 the one above the window) and the row it shows.
  Ach* slot(int k) { return dynamic_cast<Ach*>(world->find(s().ach_list.rows.slot[k])); }
  int row_in(int k) { return slot(k)->row(); }
  AchArrow& up() { return *world->first<AchUp>(); }
  AchArrow& down() { return *world->first<AchDown>(); }
  // The camera at rest on the screen centred at (x, y).
  void look_at(double x, double y) {
    Camera* c = find_camera(*world);
    c->x = c->xTo = x;
    c->y = c->yTo = y;
    frames(1);
  }
  void press_on(const Entity& e) {
    Rect r;
    if (e.area(r)) press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void release_on(const Entity& e) {
    Rect r;
    if (e.area(r)) release((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // A release on a scroll button and the frames until the list rests and both are ready.
  void scroll(AchArrow& a) {
    release_on(a);
    frames(31);
  }
  // The texts drawn in the last frame by entities of `kind`.
  std::vector<std::string> texts_of(std::string_view kind) {
    std::vector<std::string> out;
    for (const auto& item : world->last_frame().items)
      if (const auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == kind) out.push_back(t->text);
    return out;
  }
};

}  // namespace ic::test
