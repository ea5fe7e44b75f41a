// Every screen on every display shape we support: what a player must press stands wholly in
// the safe area of its screen (so inside the narrowest view), and the strips beside the middle
// screen width show only the frame fixed to the view, the same on every screen, never a
// neighbour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game_world.h"
#include "navigation/camera.h"
#include "runtime/sdl/front.h"
#include "ui/screen_frame.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

struct Screen {
  const char* name;
  double cx, cy;
};
constexpr Screen kScreens[] = {{"main", 1000, 1080},  {"gym", 600, 1080},    {"grocery", 1400, 1080},
                               {"equipment", 1800, 1080}, {"stats", 1000, 360}, {"achievements", 1000, 1800},
                               {"fight", 200, 1080},  {"challenge", 1800, 1800}};
constexpr Display kDisplays[] = {{1080, 1920, 6}, {1080, 2340, 6}, {1536, 2048, 6}, {720, 1280, 6}};

// A world that has seen the tutorial, the camera at rest on a screen.
struct ShapeWorld {
  explicit ShapeWorld(Display d) : g(d) {
    g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
    g.frames(2);
  }
  void look_at(const Screen& s) {
    Camera* c = find_camera(*g.world);
    ASSERT_NE(c, nullptr);
    c->x = c->xTo = s.cx;
    c->y = c->yTo = s.cy;
    g.frames(2);
  }
  test::GameWorld g;
};

// The entity a press at (x, y) reaches first: lowest depth, then the latest created.
const Entity* topmost_at(const World& world, double x, double y) {
  const Entity* top = nullptr;
  for (const auto& e : world.entities()) {
    Rect r;
    if (e->destroyed() || !e->active() || !e->area(r) || !r.contains(x, y)) continue;
    if (!top || e->depth <= top->depth) top = e.get();
  }
  return top;
}

std::string shape(const Display& d) { return std::to_string(d.width) + "x" + std::to_string(d.height); }

TEST(ScreenFit, EverythingToPressStandsInTheSafeAreaOfItsScreen) {
  for (const Display& d : kDisplays) {
    ShapeWorld w(d);
    for (const Screen& s : kScreens) {
      w.look_at(s);
      // A sprite keeps a few pixels of room around its art (outlines, shadows): that much of
      // its rectangle may pass the bound.
      constexpr double kRoom = 4;
      const double left = s.cx - screen::kSafeWidth / 2 - kRoom, right = s.cx + screen::kSafeWidth / 2 + kRoom;
      const double top = s.cy - screen::kHeight / 2 + screen::kSafeTop - kRoom, bottom = s.cy + screen::kHeight / 2 + kRoom;
      const View& v = w.g.world->view();
      for (const auto& e : w.g.world->entities()) {
        Rect r;
        if (e->destroyed() || !e->active() || !e->visible || e->alpha <= 0 || !e->area(r)) continue;
        // Only what stands on this screen; a cover as wide as the screen is no button.
        double mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
        if (std::abs(mx - s.cx) >= screen::kWidth / 2 || std::abs(my - s.cy) >= screen::kHeight / 2) continue;
        if (r.right - r.left >= screen::kWidth) continue;
        // Only what a press at its middle reaches first: a row slid under a header is not
        // for pressing.
        if (topmost_at(*w.g.world, mx, my) != e.get()) continue;
        const std::string what = shape(d) + " " + s.name + " " + std::string(e->kind());
        EXPECT_GE(r.left, left) << what;
        EXPECT_LE(r.right, right) << what;
        EXPECT_GE(r.top, top) << what;
        EXPECT_LE(r.bottom, bottom) << what;
        EXPECT_GE(r.left, v.left() - kRoom) << what;
        EXPECT_LE(r.right, v.left() + v.w + kRoom) << what;
      }
    }
  }
}

// One tap, as a finger makes it: down at a display point, held a frame, up, and a frame for
// the gate to reopen after anything it woke.
void tap_display(test::GameWorld& g, double dx, double dy) {
  InputFrame in;
  in.x = dx, in.y = dy;
  in.pressed = in.down = true;
  g.world->frame(in);
  in.pressed = false;
  g.world->frame(in);
  in.down = false, in.released = true;
  g.world->frame(in);
  g.frames(2);
}

// With 1000 Gains on the main screen (enough for Eggs and a Hand Grip next door), taps on the
// strips beside the middle 400 world pixels reach nothing at all: no handler closes the gate,
// nothing sounds, the camera stays, nothing is paid. And no tap anywhere on the display buys.
TEST(ScreenFit, NoTapOnTheMainScreenBuysAndTheStripsBesideItReachNothing) {
  for (const Display& d : kDisplays) {
    ShapeWorld w(d);
    test::GameWorld& g = w.g;
    Camera* cam = find_camera(*g.world);
    ASSERT_NE(cam, nullptr);
    const View& v = g.world->view();
    const double scale = d.height / v.h;
    g.s().money = 1000;
    g.world->take_sound_log();
    auto bought = [&] { return g.s().groceries + g.s().equipement + g.s().gym_items + g.s().gym_unlocked; };
    for (int x = 0; x < d.width; x += 3) {
      const double wx = v.left() + (x + 0.5) / scale;
      if (std::abs(wx - v.x) <= screen::kWidth / 2) continue;  // the middle 400: not a strip
      for (int y = 0; y < d.height; y += 29) {
        tap_display(g, x, y);
        const std::string at = shape(d) + " display " + std::to_string(x) + "," + std::to_string(y);
        ASSERT_EQ(g.s().limit_clicks, 0) << at << ": a press on the strip reached a handler";
        ASSERT_TRUE(g.world->take_sound_log().empty()) << at;
        ASSERT_EQ(cam->xTo, 1000) << at;
        ASSERT_EQ(cam->yTo, 1080) << at;
        ASSERT_EQ(g.s().money, 1000) << at;
      }
    }
    for (int x = 0; x < d.width; x += 37)
      for (int y = 0; y < d.height; y += 41) {
        tap_display(g, x, y);
        ASSERT_EQ(bought(), 0) << shape(d) << " display " << x << "," << y;
        w.look_at(kScreens[0]);  // back on the main screen after a button that leaves it
      }
    for (const World::SoundStart& s : g.world->take_sound_log()) EXPECT_NE(g.world->sound_name(s.sound), "snd_buy") << shape(d);
  }
}

// The pixels of a PNG, read back.
struct Picture {
  explicit Picture(const std::string& file) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      surf = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Picture() {
    if (surf) SDL_FreeSurface(surf);
  }
  const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(surf->pixels) + y * surf->pitch + x * 4; }
  SDL_Surface* surf = nullptr;
};

TEST(ScreenFit, TheStripsBesideTheScreenShowTheSameFrameOnEveryScreen) {
  const fs::path dir = fs::temp_directory_path() / ("ic_fit_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ScreenshotWriter shots(game_fonts());
  for (const Display& d : kDisplays) {
    ShapeWorld w(d);
    const View& v = w.g.world->view();
    const double scale = d.height / v.h;
    // Display columns whose every pixel lies beyond the middle screen width, with a pixel spare.
    std::vector<int> columns;
    for (int x = 0; x < d.width; ++x) {
      double off = std::min(std::abs(x - d.width / 2.0), std::abs(x + 1 - d.width / 2.0)) / scale;
      if (off > screen::kWidth / 2 + 1) columns.push_back(x);
    }
    if (columns.empty()) continue;  // the view is no wider than a screen
    std::vector<std::unique_ptr<Picture>> pictures;
    for (const Screen& s : kScreens) {
      w.look_at(s);
      std::string file = (dir / (shape(d) + "_" + s.name + ".png")).string();
      ASSERT_TRUE(shots.write(w.g.world->last_frame(), d, file));
      pictures.push_back(std::make_unique<Picture>(file));
      ASSERT_NE(pictures.back()->surf, nullptr);
    }
    for (size_t k = 1; k < pictures.size(); ++k) {
      int differ = 0;
      for (int y = 0; y < d.height; y += 3)
        for (int x : columns) {
          const Uint8 *a = pictures[0]->at(x, y), *b = pictures[k]->at(x, y);
          if (std::abs(a[0] - b[0]) > 6 || std::abs(a[1] - b[1]) > 6 || std::abs(a[2] - b[2]) > 6) ++differ;
        }
      EXPECT_EQ(differ, 0) << shape(d) << ": the strips of " << kScreens[k].name << " differ from the main screen's";
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ic
