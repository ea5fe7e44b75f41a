// The window's presenter: which items of two frames pair up, how changed boxes join into a few
// parts, and the game's own frames put together from changed parts, pixel for pixel the
// frames drawn whole; and the window's frames, which leave out what it cannot show, pixel for
// pixel the frames with everything in.
#include "runtime/sdl/presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game_world.h"
#include "runtime/draw_layout.h"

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
  Uint32* at(int x, int y) const {
    return static_cast<Uint32*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch / 4) + x;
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

void play_and_compare(bool culled);

// The game played a while (taps with their "+N" rising, an achievement's notice, a glide to
// the next screen and back, then to the one below and back, until the camera stops): every frame the presenter puts together
// from its changed parts is exactly the frame drawn whole through the view it shows, and every
// frame of a glide is exactly the glide's picture drawn whole where the window shows it. The
// view shown is the frame's own whenever the view stands; while it moves, one within half an
// output pixel of it.
TEST(Presenter, FramesPutTogetherFromTheirChangedPartsAreTheFramesDrawnWhole) {
  for (bool culled : {false, true}) {  // as the window has them: without what it cannot show
    SCOPED_TRACE(culled ? "culled" : "everything");
    play_and_compare(culled);
  }
}

void play_and_compare(bool culled) {
  const Display display{405, 720, 6};
  test::GameWorld g(display);
  std::array<double, 4> sizes{};
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = game_fonts()[i].size;
  g.world->draw().set_culling(culled, sizes);
  g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
  g.start();
  Canvas window(display.width, display.height), whole(display.width, display.height);
  ASSERT_TRUE(window.draw && whole.draw);
  Presenter presenter(window.renderer, *window.draw, window.surface->format->format);
  int presented = 0, glided = 0;
  std::unique_ptr<Canvas> picture;  // the glide's picture, drawn whole
  View before;
  bool stands = false;
  auto check = [&](int frame) {
    const DrawList& f = g.world->last_frame();
    const bool anew = frame == 0;
    stands = frame > 0 && f.view == before;
    before = f.view;
    if (presenter.show(f, anew)) ++presented;
    const View& at = presenter.placed_view();
    const double s = fit_view(f.view, display.width, display.height).scale;
    ASSERT_LE(std::fabs(at.x - f.view.x) * s, 0.5) << "frame " << frame;
    ASSERT_LE(std::fabs(at.y - f.view.y) * s, 0.5) << "frame " << frame;
    if (stands) {
      ASSERT_TRUE(at == f.view) << "frame " << frame;
      ASSERT_FALSE(presenter.gliding()) << "frame " << frame << ": the glide's picture is let go";
    }
    if (presenter.gliding()) {
      ++glided;
      const Presenter::GlidePlacement p = presenter.glide_placement();
      if (!picture || picture->surface->w != p.w || picture->surface->h != p.h)
        picture = std::make_unique<Canvas>(p.w, p.h);
      const std::span<const DrawItem> items(f.items), under = items.first(items.size() - p.over);
      picture->draw->draw_placed(under, p.anchor, p.fit, p.reach, {SDL_Rect{0, 0, p.w, p.h}});
      for (int y = 0; y < display.height; ++y)
        std::memcpy(whole.at(0, y), picture->at(p.from_x, y + p.from_y), size_t{4} * display.width);
      const SDL_Rect all{0, 0, display.width, display.height};
      whole.draw->draw_placed(items.last(p.over), f.view, fit_view(f.view, display.width, display.height), f.view,
                              {all}, false);
      ASSERT_EQ(window.first_difference(whole), -1) << "frame " << frame;
      return;
    }
    DrawList drawn = f;
    drawn.view = at;
    whole.draw->draw(drawn);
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
  for (Nav nav : {Nav::right, Nav::left, Nav::down, Nav::up}) {
    InputFrame in;
    in.nav = nav;
    g.world->frame(in);
    check(n++);
    for (int k = 0; k < 50; ++k) {
      g.frames(1);
      check(n++);
    }
  }
  // The camera creeps toward its goal long after the glide looks done, then stops.
  for (int k = 0; k < 1200 && !(stands && k > 0); ++k) {
    g.frames(1);
    check(n++);
  }
  EXPECT_TRUE(stands) << "the camera stopped";
  EXPECT_GT(glided, 60) << "the glide was put together from its picture";
  EXPECT_GT(presented, 30) << "the frames that changed were presented";
}

// The window's frames leave out the texts and bars off the view and the sprites far from it.
// Played side by side with a game that records everything (taps, a notice, a glide to each
// screen next to the main one and back), every frame draws the same pixels, and the window's
// frames hold far fewer items.
TEST(WindowFrames, WhatTheWindowLeavesOutIsNothingItWouldShow) {
  for (const Display display : {Display{405, 720, 6}, Display{600, 800, 6}}) {
    SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
    test::GameWorld all(display), window(display);
    std::array<double, 4> sizes{};
    const FontSet fonts = game_fonts();
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = fonts[i].size;
    window.world->draw().set_culling(true, sizes);
    for (test::GameWorld* g : {&all, &window}) {
      g->saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
      g->start();
    }
    Canvas drawn_all(display.width, display.height), drawn_window(display.width, display.height);
    ASSERT_TRUE(drawn_all.draw && drawn_window.draw);
    size_t items_all = 0, items_window = 0;
    int n = 0;
    auto both = [&](const InputFrame& in) {
      all.world->frame(in);
      window.world->frame(in);
      const DrawList &a = all.world->last_frame(), &w = window.world->last_frame();
      items_all += a.items.size();
      items_window += w.items.size();
      drawn_all.draw->draw(a);
      drawn_window.draw->draw(w);
      ASSERT_EQ(drawn_window.first_difference(drawn_all), -1) << "frame " << n;
      // Each item left out puts no pixel on the view (a text or bar by the box the renderer
      // gives it), or is a sprite too far from it to be kept ready; the rest come in order.
      const Fit fit = fit_view(a.view, display.width, display.height);
      const SDL_Rect port{static_cast<int>(fit.ox), static_cast<int>(fit.oy),
                          static_cast<int>(std::ceil(a.view.w * fit.scale)),
                          static_cast<int>(std::ceil(a.view.h * fit.scale))};
      size_t j = 0;
      for (const DrawItem& item : a.items) {
        if (j < w.items.size() && w.items[j] == item) {
          ++j;
          continue;
        }
        if (const auto* d = std::get_if<DrawSprite>(&item.cmd)) {
          EXPECT_EQ(reach_of(*d, a.view), Reach::far) << "frame " << n << ": a sprite of " << item.kind;
        } else {
          const SDL_Rect b = drawn_all.draw->bounds(item, a.view, display.width, display.height);
          EXPECT_FALSE(SDL_HasIntersection(&b, &port)) << "frame " << n << ": an item of " << item.kind;
        }
      }
      EXPECT_EQ(j, w.items.size()) << "frame " << n << ": the window's items come in the game's order";
      EXPECT_EQ(w.surround, a.surround);
      ++n;
    };
    auto frames = [&](int k) {
      while (k-- > 0) both(InputFrame{});
    };
    frames(2);
    for (int tap = 0; tap < 6; ++tap) {
      InputFrame in;
      all.world->world_to_display(1000, 1110, in.x, in.y);
      in.pressed = in.released = true;
      both(in);
      frames(3);
    }
    for (Nav there : {Nav::right, Nav::left, Nav::up, Nav::down}) {
      for (Nav nav : {there, there == Nav::right ? Nav::left : there == Nav::left ? Nav::right
                             : there == Nav::up  ? Nav::down : Nav::up}) {
        InputFrame in;
        in.nav = nav;
        both(in);
        frames(45);
      }
    }
    EXPECT_LT(items_window * 2, items_all) << "most of what the game draws lies off the view";
  }
}

}  // namespace
}  // namespace ic
