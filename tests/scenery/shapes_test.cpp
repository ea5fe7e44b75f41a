// Every screen and every card a player opens, on the display shapes of today's phones, tablets
// and windows: each pressable entity (as the dump gives its area) and each text (as the window
// draws its pixels) lies wholly inside the view and a margin inside it, below the status bar.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_world.h"
#include "runtime/sdl/renderer.h"
#include "ui/screen_frame.h"

namespace ic {
namespace {

constexpr Display kShapes[] = {{1080, 1920, 6}, {1080, 2340, 6}, {1080, 2400, 6}, {1440, 3200, 6}, {1080, 2520, 6},
                               {720, 1280, 6},  {1536, 2048, 6}, {2048, 1536, 6}, {1920, 1080, 6}};

const char* const kSeen = "[save1]\ntutorial=1\nofm=0\n";
const char* const kAngels = "[save1]\ntutorial=1\nofm=0\nunclaimedangels=3\nclaimedangels=2\nsession=500000\n";
// Away long enough for the gym to have earned: the notice over the main screen.
const char* const kAway = "[save1]\ntutorial=1\nofm=50\ngym_unlocked=1\ntime=-90000\n";

#define TAP(kind) "press-on " kind "\nframes 2\nrelease-on " kind "\nframes 3\n"
#define STATS "key up\nframes 120\n"
#define EQUIPMENT "key right\nframes 120\nkey right\nframes 120\n"
#define PAGE "press 1000 1080\nframes 2\nrelease 1000 1080\nframes 2\n"

struct Scene {
  const char* name;
  const char* save;  // "" starts without a save: the tutorial opens
  const char* script;
  double cx, cy;  // the screen it ends on
};
const Scene kScenes[] = {
    {"main", kSeen, "frames 2\n", 1000, 1080},
    {"gym", kSeen, "key left\nframes 120\n", 600, 1080},
    {"grocery", kSeen, "key right\nframes 120\n", 1400, 1080},
    {"equipment", kSeen, EQUIPMENT, 1800, 1080},
    {"stats", kAngels, STATS, 1000, 360},
    {"achievements", kSeen, "key down\nframes 120\n", 1000, 1800},
    {"fight", kSeen, "key left\nframes 1\nkey left\nframes 150\n", 200, 1080},
    {"challenge", kSeen, EQUIPMENT "set lifetime_earning 10000\nframes 2\npress-on challange\nframes 120\n", 1800,
     1800},
    {"colour picker", kSeen, STATS TAP("color"), 1000, 360},
    {"reset question", kSeen, STATS TAP("full_restart"), 1000, 360},
    {"ascension question", kAngels, STATS TAP("angel_ascend"), 1000, 360},
    {"credits", kSeen, STATS TAP("credits") "frames 40\n", 1000, 360},
    {"export message", kSeen, STATS TAP("save_export"), 1000, 360},
    {"import question", kSeen, STATS TAP("save_export") "frames 400\n" TAP("save_import"), 1000, 360},
    {"achievement banner", kSeen, "frames 1\nset session_earning 120000\nframes 40\n", 1000, 1080},
    {"ad card", kSeen, "frames 221\n" TAP("TEST_INTERSTITIAL") "frames 60\n", 1000, 1080},
    {"ad card, closable", kSeen, "frames 221\n" TAP("TEST_INTERSTITIAL") "frames 400\n", 1000, 1080},
    {"away notice", kAway, "frames 2\n", 1000, 1080},
    {"tutorial page 1", "", "frames 2\n", 1000, 1080},
    {"tutorial page 2", "", "frames 2\n" PAGE, 1000, 1080},
    {"tutorial page 3", "", "frames 2\n" PAGE PAGE, 1000, 1080},
    {"tutorial page 4", "", "frames 2\n" PAGE PAGE PAGE, 1000, 1080},
    {"tutorial page 5", "", "frames 2\n" PAGE PAGE PAGE PAGE, 1000, 1080},
    {"tutorial page 6", "", "frames 2\n" PAGE PAGE PAGE PAGE PAGE, 1000, 1080},
    {"tutorial page 7", "", "frames 2\n" PAGE PAGE PAGE PAGE PAGE PAGE, 1000, 1080},
    {"tutorial page 8", "", "frames 2\n" PAGE PAGE PAGE PAGE PAGE PAGE PAGE, 1000, 1080},
};

// Where what a player reads or presses may stand: the middle of the screen, a margin inside
// the narrowest view, below the status bar; and inside this view, a margin inside its sides.
Rect safe_rect(const View& v, const Scene& s) {
  return {std::max(s.cx - screen::kSafeWidth / 2, v.left() + screen::kSafeMargin),
          std::max(s.cy - screen::kHeight / 2 + screen::kSafeTop, v.top()),
          std::min(s.cx + screen::kSafeWidth / 2, v.left() + v.w - screen::kSafeMargin),
          std::min(s.cy + screen::kHeight / 2, v.top() + v.h)};
}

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

// The window's renderer on a software surface as large as the view with a wide border
// around it, at the display's scale: a text that runs past the view's edge shows there.
struct TextPicture {
  static constexpr double kBorder = 60;  // world pixels
  TextPicture(const View& v, double display_scale) : view(v), scale(display_scale) {
    view.w += 2 * kBorder;
    view.h += 2 * kBorder;
    surf = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(view.w * scale), static_cast<int>(view.h * scale), 32,
                                          SDL_PIXELFORMAT_RGBA32);
    if (surf) sdl = SDL_CreateSoftwareRenderer(surf);
    if (sdl) renderer = std::make_unique<Renderer>(sdl, game_fonts());
  }
  ~TextPicture() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surf) SDL_FreeSurface(surf);
  }
  // Draws the texts white on black; the world rectangle their lit pixels cover (empty: none).
  Rect lit(const std::vector<DrawText>& texts) {
    DrawList list{view, {}};
    for (DrawText t : texts) {
      t.color = kWhite;
      t.outlined = false;
      list.items.push_back({"", t});
    }
    renderer->draw(list);
    SDL_RenderPresent(sdl);
    int l = surf->w, t = surf->h, r = -1, b = -1;
    for (int y = 0; y < surf->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(surf->pixels) + y * surf->pitch;
      for (int x = 0; x < surf->w; ++x)
        if (row[x * 4] > 96) l = std::min(l, x), r = std::max(r, x + 1), t = std::min(t, y), b = std::max(b, y + 1);
    }
    if (r < 0) return {0, 0, 0, 0};
    return {view.left() + l / scale, view.top() + t / scale, view.left() + r / scale, view.top() + b / scale};
  }
  View view;
  double scale = 1;
  SDL_Surface* surf = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
};

// With half a pixel for a camera that comes to rest by tenths.
bool inside(const Rect& r, const Rect& bound, double room = 0.5) {
  return r.left >= bound.left - room && r.right <= bound.right + room && r.top >= bound.top - room &&
         r.bottom <= bound.bottom + room;
}

std::string describe(const Rect& r) {
  return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + "]";
}

TEST(Shapes, EveryScreenAndCardStaysInsideTheViewAndItsMargins) {
  for (const Display& d : kShapes) {
    const std::string shape = std::to_string(d.width) + "x" + std::to_string(d.height);
    std::unique_ptr<TextPicture> picture;
    for (const Scene& scene : kScenes) {
      test::GameRun run(scene.save, d);
      run.script(std::string(scene.script) + "texts\n");
      ASSERT_EQ(run.status, 0) << shape << " " << scene.name << ": " << run.errors;
      const World& world = *run.g.world;
      const View& v = world.view();
      const Rect bound = safe_rect(v, scene);
      const std::string where = shape + " " + scene.name;

      // What a player presses: every entity that takes the first press at its middle, on
      // this screen, and is no cover over the whole screen.
      for (const auto& e : world.entities()) {
        Rect r;
        if (e->destroyed() || !e->active() || !e->visible || e->alpha <= 0 || !e->area(r)) continue;
        const double mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
        if (std::abs(mx - scene.cx) >= screen::kWidth / 2 || std::abs(my - scene.cy) >= screen::kHeight / 2) continue;
        if (r.right - r.left >= screen::kWidth - 1 || r.bottom - r.top >= screen::kHeight - 1) continue;
        if (topmost_at(world, mx, my) != e.get()) continue;
        // A sprite keeps a few pixels of room around its art (outlines, shadows).
        EXPECT_TRUE(inside(r, bound, 4.5))
            << where << ": " << e->kind() << " " << describe(r) << " outside " << describe(bound);
      }

      // What a player reads: every text anchored on this screen, drawn as the window draws it.
      const double scale = std::min(d.width / v.w, d.height / v.h);
      if (!picture || picture->scale != scale || picture->view.w != v.w + 2 * TextPicture::kBorder ||
          picture->view.h != v.h + 2 * TextPicture::kBorder)
        picture = std::make_unique<TextPicture>(v, scale);
      ASSERT_NE(picture->renderer, nullptr) << where;
      picture->view.x = v.x;
      picture->view.y = v.y;
      std::vector<DrawText> texts;
      for (const DrawItem& item : world.last_frame().items) {
        const auto* t = std::get_if<DrawText>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.empty()) continue;
        if (std::abs(t->x - scene.cx) >= screen::kWidth / 2 || std::abs(t->y - scene.cy) >= screen::kHeight / 2)
          continue;
        // A shop row slid up under the header (80 high, over it) is not for reading.
        if (item.kind.substr(0, 8) == "upgrade_" && t->y < scene.cy - screen::kHeight / 2 + 80) continue;
        texts.push_back(*t);
      }
      ASSERT_FALSE(texts.empty()) << where;
      // A card's own lines stay on its face, a few pixels inside its edges.
      for (const DrawItem& item : world.last_frame().items) {
        const auto* t = std::get_if<DrawText>(&item.cmd);
        if (!t || t->alpha <= 0 || t->text.empty()) continue;
        if (item.kind != "reset_card" && item.kind != "save_card" && item.kind != "ach_display") continue;
        // The card whose face holds the text's anchor (a banner waiting beside the screen
        // writes on its own).
        Rect face;
        bool found = false;
        for (const auto& e : world.entities())
          if (!e->destroyed() && e->kind() == item.kind && e->area(face) && face.contains(t->x, t->y)) {
            found = true;
            break;
          }
        ASSERT_TRUE(found) << where << " " << item.kind << " \"" << t->text << "\"";
        if (std::abs((face.left + face.right) / 2 - scene.cx) >= screen::kWidth / 2 ||
            std::abs((face.top + face.bottom) / 2 - scene.cy) >= screen::kHeight / 2)
          continue;
        face = {face.left + 4, face.top + 4, face.right - 4, face.bottom - 4};
        const Rect r = picture->lit({*t});
        EXPECT_TRUE(inside(r, face)) << where << ": \"" << t->text << "\" " << describe(r) << " off the card "
                                     << describe(face);
      }
      if (inside(picture->lit(texts), bound)) continue;
      // Which texts: each alone.
      for (const DrawText& t : texts) {
        Rect r = picture->lit({t});
        EXPECT_TRUE(r.right <= r.left || inside(r, bound))
            << where << ": \"" << t.text << "\" " << describe(r) << " outside " << describe(bound);
      }
    }
  }
}

}  // namespace
}  // namespace ic
