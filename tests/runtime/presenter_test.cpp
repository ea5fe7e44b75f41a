// The window's presenter: which items of two frames pair up, how changed boxes join into a few
// parts, and the game's own frames put together from changed parts, pixel for pixel the
// frames drawn whole.
#include "runtime/sdl/presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game_world.h"

namespace ic {
namespace {

DrawItem text_item(const std::string& t, double x = 0) {
  DrawText d;
  d.text = t;
  d.x = x;
  return DrawItem{"k", d};
}

std::vector<DrawItem> items_of(const std::string& names) {
  std::vector<DrawItem> out;
  for (char c : names) out.push_back(text_item(std::string(1, c)));
  return out;
}

// A change touches only the items it changes: an item added, taken away or changed in its
// place is unmatched alone, and the rest pair up in order.
TEST(Presenter, OnlyTheItemsThatChangedAreUnmatched) {
  struct Case {
    const char* was;
    const char* now;
    std::vector<size_t> gone, added;
  } cases[] = {
      {"abcdef", "abcdef", {}, {}},
      {"abcdef", "abc+def", {}, {3}},          // a new "+N" among the others
      {"abcdef", "abdef", {2}, {}},            // one taken away
      {"abcdef", "abXdef", {2}, {2}},          // one changed in its place
      {"abcdef", "abdcef", {2}, {3}},          // two swapped: one of them moves
      {"", "abc", {}, {0, 1, 2}},              // from nothing
      {"abc", "", {0, 1, 2}, {}},              // to nothing
      {"abcdef", "++abcdef++", {}, {0, 1, 8, 9}},
      {"aaaa", "aaa", {3}, {}},  // equal items: the extra one goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.was) + " -> " + c.now);
    Unmatched u = unmatched_items(items_of(c.was), items_of(c.now));
    EXPECT_EQ(u.was, c.gone);
    EXPECT_EQ(u.now, c.added);
  }
}

// However the lists differ, the items left over pair up equal and in order: the picture
// outside the unmatched items' boxes is the same in both frames.
TEST(Presenter, WhatIsLeftPairsUpEqualAndInOrder) {
  std::vector<DrawItem> was, now;
  for (int k = 0; k < 200; ++k) was.push_back(text_item("i", k));
  now = was;
  now.erase(now.begin() + 10, now.begin() + 70);
  for (int k = 0; k < 60; ++k) now.insert(now.begin() + 100, text_item("+", k));
  now[150] = text_item("changed");
  std::swap(now[20], now[21]);
  Unmatched u = unmatched_items(was, now);
  std::vector<bool> gone(was.size()), added(now.size());
  for (size_t i : u.was) gone[i] = true;
  for (size_t j : u.now) added[j] = true;
  size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < was.size() && gone[i]) ++i;
    while (j < now.size() && added[j]) ++j;
    if (i == was.size() || j == now.size()) break;
    ASSERT_TRUE(was[i] == now[j]) << "pair " << i << ", " << j;
  }
  EXPECT_EQ(i, was.size());
  EXPECT_EQ(j, now.size());
  EXPECT_LT(u.was.size() + u.now.size(), 140u) << "the lists are mostly the same";
}

TEST(Presenter, ChangedBoxesJoinIntoAFewParts) {
  auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  // Overlapping boxes join; far ones stay apart; empty ones go.
  auto parts = merge_parts({{0, 0, 10, 10}, {5, 5, 10, 10}, {300, 300, 20, 20}, {50, 50, 0, 9}}, 8);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(same(parts[0], {0, 0, 15, 15}));
  EXPECT_TRUE(same(parts[1], {300, 300, 20, 20}));
  // A chain joins whole, whatever the order the links come in.
  parts = merge_parts({{0, 0, 10, 10}, {30, 0, 10, 10}, {8, 0, 24, 10}}, 8);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(same(parts[0], {0, 0, 40, 10}));
  // Too many parts: the closest join first until the most allowed are left.
  std::vector<SDL_Rect> many;
  for (int k = 0; k < 6; ++k) many.push_back({k * 100, 0, 10, 10});
  many.push_back({1000, 1000, 10, 10});
  parts = merge_parts(many, 3);
  ASSERT_EQ(parts.size(), 3u);
  int covered = 0;
  for (const SDL_Rect& p : parts)
    for (const SDL_Rect& m : many) covered += SDL_HasIntersection(&p, &m) ? 1 : 0;
  EXPECT_GE(covered, 7) << "every box still lies in a part";
}

// A software renderer over a surface, as the window's, with its own Renderer.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;
  Canvas(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) draw = std::make_unique<Renderer>(renderer, game_fonts());
  }
  ~Canvas() {
    draw.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  // The first row that differs from another canvas's, or -1.
  int first_difference(const Canvas& o) const {
    for (int y = 0; y < surface->h; ++y)
      if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                      static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch,
                      static_cast<size_t>(surface->w) * 4) != 0)
        return y;
    return -1;
  }
};

// The game played a while (taps with their "+N" rising, an achievement's notice, a glide to
// the next screen and back): every frame the presenter puts together from its changed parts
// is exactly the frame drawn whole.
TEST(Presenter, FramesPutTogetherFromTheirChangedPartsAreTheFramesDrawnWhole) {
  const Display display{405, 720, 6};
  test::GameWorld g(display);
  g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
  g.start();
  Canvas window(display.width, display.height), whole(display.width, display.height);
  ASSERT_TRUE(window.draw && whole.draw);
  Presenter presenter(window.renderer, *window.draw);
  int presented = 0;
  auto check = [&](int frame) {
    const DrawList& f = g.world->last_frame();
    const bool anew = frame == 0;
    if (presenter.show(f, anew)) ++presented;
    whole.draw->draw(f);
    ASSERT_EQ(window.first_difference(whole), -1) << "frame " << frame;
  };
  int n = 0;
  check(n++);
  for (int tap = 0; tap < 12; ++tap) {
    g.press(1000, 1110, true);
    check(n++);
    for (int k = 0; k < 4; ++k) {
      g.frames(1);
      check(n++);
    }
  }
  for (Nav nav : {Nav::right, Nav::left}) {
    InputFrame in;
    in.nav = nav;
    g.world->frame(in);
    check(n++);
    for (int k = 0; k < 50; ++k) {
      g.frames(1);
      check(n++);
    }
  }
  EXPECT_GT(presented, 30) << "the frames that changed were presented";
}

}  // namespace
}  // namespace ic
