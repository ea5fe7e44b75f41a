// The whole game in-process, with the shop lists at hand: their buttons by slot, taps that
// pass the input gate, and the camera put on a shop screen for swipes.
#pragma once
#include <gtest/gtest.h>

#include "game_world.h"
#include "navigation/camera.h"
#include "shop/shop_kinds.h"

namespace ic::test {

struct ShopWorld : GameWorld {
  ShopWorld() { start(); }

  ListItem* slot(ShopList l, int k) {
    return dynamic_cast<ListItem*>(world->find((s().*list_traits(l).state).rows.slot[k]));
  }
  int row(ShopList l, int k) { return slot(l, k)->row(); }
  Entity* arrow(ShopList l, ScrollDirection d) { return world->all_of(list_traits(l).arrow(d).kind).at(0); }
  Entity* first(std::string_view kind) {
    auto all = world->all_of(kind);
    return all.empty() ? nullptr : all.front();
  }

  static void centre(const Entity& e, double& x, double& y) {
    Rect r;
    EXPECT_TRUE(e.area(r)) << e.kind() << " has no pointer area";
    x = (r.left + r.right) / 2;
    y = (r.top + r.bottom) / 2;
  }
  void press_on(const Entity& e) {
    double x, y;
    centre(e, x, y);
    press(x, y);
  }
  void release_on(const Entity& e) {
    double x, y;
    centre(e, x, y);
    release(x, y);
  }
  // Press, a frame, release, a frame: the release passes the gate, and the next action may
  // come in the frame after this.
  void tap(const Entity& e) {
    press_on(e);
    frames(1);
    release_on(e);
    frames(1);
  }
  // A tap on an arrow and the frames until the list rests and both arrows are ready again.
  void scroll(ShopList l, ScrollDirection d) {
    tap(*arrow(l, d));
    frames(30);
  }
  // The slide out at start, money for the gym, the purchase, and the slide back in.
  void unlock_gym() {
    frames(40);
    s().money = 15000;
    tap(*first("buy_gym"));
    frames(40);
  }
  // The camera at rest on the screen centred at (x, y).
  void look_at(double x, double y) {
    Camera* c = find_camera(*world);
    ASSERT_NE(c, nullptr);
    c->x = c->xTo = x;
    c->y = c->yTo = y;
    frames(1);
  }
  // A quick stroke from (x, y0) to (x, y1): pressed in one frame, released in the next.
  void stroke(double x, double y0, double y1) {
    press(x, y0);
    release(x, y1);
  }
};

}  // namespace ic::test
