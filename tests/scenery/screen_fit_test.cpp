// Every screen on every display shape we support: what a player must press stands wholly in
// the safe area of its screen (so inside the narrowest view), the strips beside the middle
// screen width (and above and below it on the tallest phones) show only the frame fixed to
// the view, the same on every screen, never a
// neighbour, and the texts written into small boxes stay inside them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "achievements/ach_display.h"
#include "achievements/ach_list.h"
#include "fight/fight.h"
#include "game_world.h"
#include "navigation/camera.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"
#include "ui/screen_frame.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

struct Screen {
  const char* name;
  double cx, cy;
};
constexpr Screen kScreens[] = {{"main", 1000, 1080},      {"gym", 600, 1080},       {"grocery", 1400, 1080},
                               {"equipment", 1800, 1080}, {"stats", 1000, 360},     {"achievements", 1000, 1800},
                               {"fight", 200, 1080},      {"challenge", 1800, 1800}};
constexpr Display kDisplays[] = {{1080, 1920, 6}, {1080, 2340, 6}, {1536, 2048, 6}, {720, 1280, 6}, {1080, 2520, 6}};

// A world that has seen the tutorial, the camera at rest on a screen; with `settings`, the
// player's settings file.
struct ShapeWorld {
  explicit ShapeWorld(Display d, const char* save = "[save1]\ntutorial=1\nofm=0\n", const char* settings = nullptr)
      : g(d) {
    g.saves.files["Save.sav"] = save;
    if (settings) g.saves.files["settings.ini"] = settings;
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
      const double top = s.cy - screen::kHeight / 2 + screen::kSafeTop - kRoom,
                   bottom = s.cy + screen::kHeight / 2 + kRoom;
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
// strips beside the middle 400 world pixels, and above and below the screen on a view taller
// than it, reach nothing at all: no handler closes the gate,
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
      for (int y = 0; y < d.height; y += 29) {
        // The screen itself (the middle 400 x 720) is not a strip.
        const double wy = v.top() + (y + 0.5) / scale;
        if (std::abs(wx - v.x) <= screen::kWidth / 2 && std::abs(wy - v.y) <= screen::kHeight / 2) continue;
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
    for (const World::SoundStart& s : g.world->take_sound_log())
      EXPECT_NE(g.world->sound_name(s.sound), "snd_buy") << shape(d);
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

TEST(ScreenFit, TheStripsAroundTheScreenShowTheSameFrameOnEveryScreen) {
  const fs::path dir = fs::temp_directory_path() / ("ic_fit_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ScreenshotWriter shots(game_fonts());
  for (const Display& d : kDisplays) {
    ShapeWorld w(d);
    const View& v = w.g.world->view();
    const double scale = d.height / v.h;
    // Display pixels that lie beyond the screen (beside it, or above and below a view taller
    // than it), with a pixel spare, on a grid.
    std::vector<std::pair<int, int>> strip;
    auto beyond = [&](int at, int size, double half) {
      return std::min(std::abs(at - size / 2.0), std::abs(at + 1 - size / 2.0)) / scale > half + 1;
    };
    for (int y = 0; y < d.height; y += 3)
      for (int x = 0; x < d.width; ++x)
        if (beyond(x, d.width, screen::kWidth / 2) || beyond(y, d.height, screen::kHeight / 2))
          strip.emplace_back(x, y);
    if (strip.empty()) continue;  // the view shows the screen alone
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
      for (auto [x, y] : strip) {
        const Uint8 *a = pictures[0]->at(x, y), *b = pictures[k]->at(x, y);
        if (std::abs(a[0] - b[0]) > 6 || std::abs(a[1] - b[1]) > 6 || std::abs(a[2] - b[2]) > 6) ++differ;
      }
      EXPECT_EQ(differ, 0) << shape(d) << ": the strips of " << kScreens[k].name << " differ from the main screen's";
    }
  }
  fs::remove_all(dir);
}

// The texts written into small boxes, measured as the window draws them on every display
// shape, at both text sizes, with the longest texts each box meets: a shop card's price on its
// cream badge and its name, gain and count on its cream panel; in an achievement entry the
// title short of the tick badge, the requirement and the flavour short of the bay, the reward
// short of the card's edge and a locked entry's count inside the bay; the HUD's rates and
// their names in their wells and the balance in its pill; the stats' values and captions on
// either side of the card's middle line; the note under a fight's bar inside its panel; an
// achievement banner's title short of the tag that counts the banners waiting, its reward and
// requirement inside its panel.
TEST(ScreenFit, TextsWrittenIntoSmallBoxesStayInsideThem) {
  // Where each text may reach, from its anchor, in world pixels, a few pixels clear of the
  // edges: the price is centred on its badge (35 pixels each way inside the outline), the
  // card's lines on its panel (48 each way inside, at the cards' scale); an entry's lines start
  // 64 left of its position, the tick badge stands from x + 137, the bay from x + 150 and the
  // card's face ends at x + 216; the count is centred in the bay, 32 pixels each way inside.
  // The HUD's wells are 47 each way inside, their names clear of the icon 31 left of their
  // middle, the balance's pill 133; the stats' values run from the middle line to 124 right
  // of their anchor, the captions from 160 left of theirs.
  struct Box {
    double left, right;
  };
  const Box price{-33, 33}, card_line{-48, 48}, title{-1, 64 + 133}, line{-1, 64 + 146}, reward{-1, 64 + 212},
      count{-31, 31}, rate_name{-30, 30}, rate{-47, 47}, balance{-130, 130}, stat{-1, 124}, caption{-160, 1},
      fight_note{-150, 150}, banner_title{-1, 192}, banner_line{-1, 231};
  const Box banner[] = {banner_title, banner_line, banner_line};
  const Box entry[] = {title, line, line, reward, count};
  // With the half-size phone of the docs' pictures, whose font sizes round up.
  std::vector<Display> displays(std::begin(kDisplays), std::end(kDisplays));
  displays.push_back({540, 960, 6});
  for (const Display& d : displays)
    for (const char* settings : {"[settings]\ntext_size=0\n", "[settings]\ntext_size=1\n"}) {
      SCOPED_TRACE(settings);
      ShapeWorld w(d, "[save1]\ntutorial=1\nofm=0\ngym_unlocked=1\n", settings);
      GameState& s = w.g.s();
      s.MpcItems[1].price = 888.88e15;   // "888.88 Q"
      s.MPSArray[1].price = 1234.56e15;  // "1234.56 Q"; rows 3 and 5 read "408.49 K" and "667.45 M"
      s.GymArray[1].price = 999e15;      // "999 Qua"
      s.session_earning = 120000;        // row 4 locked at "120K/200K"
      // Each shop's longest name on its first card in sight (row 1), with a long gain and
      // count; long rates, a long balance and long statistics.
      auto longest_first = [](auto& table) {
        for (auto& row : table)
          if (row.name.size() > table[1].name.size()) std::swap(row.name, table[1].name);
        table[1].effect = 1234.56e15;
        table[1].times_bought = 888888;
      };
      longest_first(s.MpcItems);
      longest_first(s.MPSArray);
      longest_first(s.GymArray);
      s.money = s.mpc = s.mps = s.ofm = 888.88e15;
      s.lifetime_earning = s.lifetime_number_of_taps = s.number_of_taps = 1234.56e15;
      // A fight under way, for the note under its bar.
      s.fight_start = 1;
      w.g.world->create<Fight>(200, 1080);
      // A banner resting in its corner with the longest title, reward and requirement there
      // are, and another waiting behind it, so that its tag shows.
      for (AchRow& row : s.AchArray)
        if (row.reward == "+ 100% GPC and GPS Gain")
          row.title = "You are gonna be Big", row.requirement = "Buy 100 Gym Machines";
      for (int i = 0; i < static_cast<int>(s.AchArray.size()); ++i)
        if (s.AchArray[static_cast<size_t>(i)].reward == "+ 100% GPC and GPS Gain") {
          auto& shown = w.g.world->create<AchDisplay>(800, 720);
          shown.distance = 0;  // rests where it stands
          shown.announce(i);
          w.g.world->create<AchDisplay>(400, 720).announce(i);
        }
      w.g.frames(2);
      // The longest flavour, reward and title, and two counts.
      const int rows[] = {2, 30, 4, 20, 5};
      int k = 0;
      for (Ach* a : w.g.world->all<Ach>())
        if (a->y >= a->top && k < 5) a->show_row(rows[k++]);
      const View& v = w.g.world->view();
      const double scale = d.height / v.h;
      // The window's renderer, on a software one over a surface of the display's size.
      SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_RGBA32);
      ASSERT_NE(surf, nullptr);
      SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
      ASSERT_NE(sdl, nullptr);
      auto renderer = std::make_unique<Renderer>(sdl, game_fonts());
      auto lit = [&](int x, int y) { return static_cast<const Uint8*>(surf->pixels)[y * surf->pitch + x * 4] > 96; };
      for (const Screen& screen :
           {kScreens[0], kScreens[1], kScreens[2], kScreens[3], kScreens[4], kScreens[5], kScreens[6]}) {
        w.look_at(screen);
        // Drawn in passes of texts that cannot touch, each white on black, alone.
        std::map<int, std::vector<std::pair<DrawText, Box>>> passes;
        int role = 0, card_role = 3, banner_role = 0;
        for (const DrawItem& item : w.g.world->last_frame().items) {
          const auto* t = std::get_if<DrawText>(&item.cmd);
          if (item.kind == Ach::kKind) {
            if (!t) role = 0;
            else if (role < 5) passes[role].emplace_back(*t, entry[role]), ++role;
          } else if (t && item.kind.substr(0, 8) == "upgrade_" && t->font == Font::font3 && !t->outlined) {
            passes[0].emplace_back(*t, price);
            card_role = 0;  // the name, the gain and the count follow
          } else if (t && item.kind.substr(0, 8) == "upgrade_" && t->font == Font::font1 && card_role < 3) {
            passes[1 + card_role++].emplace_back(*t, card_line);
          } else if (t && item.kind == "main_top") {
            if (t->fit == 0) passes[0].emplace_back(*t, rate_name);
            else passes[t->fit < 200 ? 1 : 2].emplace_back(*t, t->fit < 200 ? rate : balance);
          } else if (t && item.kind == "stats") {
            if (t->font == Font::font1) passes[0].emplace_back(*t, stat);
            else passes[1].emplace_back(*t, caption);
          } else if (t && item.kind == AchDisplay::kKind && banner_role < 3) {
            passes[10 + banner_role].emplace_back(*t, banner[banner_role]);  // passes of their own: they cover the HUD
            ++banner_role;
          } else if (t && item.kind == Fight::kKind && t->valign == VAlign::top) {
            passes[0].emplace_back(*t, fight_note);
          }
        }
        ASSERT_FALSE(passes.empty()) << screen.name;
        for (auto& [n, texts] : passes) {
          DrawList alone{v, {}};
          for (auto& [t, box] : texts) {
            t.color = kWhite;
            alone.items.push_back({"", t});
          }
          renderer->draw(alone);
          SDL_RenderPresent(sdl);
          for (const auto& [t, box] : texts) {
            // Only what this screen shows: not a row waiting above or below, nor a neighbour.
            if (t.y < v.top() || t.y > v.top() + v.h || std::abs(t.x - screen.cx) > screen::kWidth / 2 ||
                std::abs(t.y - screen.cy) > screen::kHeight / 2)
              continue;
            // The pixels around the box, 12 wider each way (a text that passes its box runs on to
            // that edge; the neighbours stand further off), from a line above to a line below.
            const int x0 = std::max(0, static_cast<int>((t.x - v.left() + box.left - 12) * scale));
            const int x1 = std::min(d.width, static_cast<int>((t.x - v.left() + box.right + 12) * scale));
            const int y0 = std::max(0, static_cast<int>((t.y - v.top() - 20) * scale));
            const int y1 = std::min(d.height, static_cast<int>((t.y - v.top() + 30) * scale));
            int l = x1, r = -1;
            for (int y = y0; y < y1; ++y)
              for (int x = x0; x < x1; ++x)
                if (lit(x, y)) l = std::min(l, x), r = std::max(r, x + 1);
            const std::string what = shape(d) + " " + screen.name + " \"" + t.text + "\"";
            ASSERT_GE(r, 0) << what << " shows";
            EXPECT_GE(v.left() + l / scale, t.x + box.left) << what;
            EXPECT_LE(v.left() + r / scale, t.x + box.right) << what;
          }
        }
      }
      renderer.reset();
      SDL_DestroyRenderer(sdl);
      SDL_FreeSurface(surf);
    }
}

}  // namespace
}  // namespace ic
