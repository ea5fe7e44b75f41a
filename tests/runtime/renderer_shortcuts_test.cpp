// What the software renderer spares itself, with the picture unchanged: a sprite drawn from its
// kept scaled copy shows the very pixels SDL's own scaled copy gives, on the window's pixel
// format and the screenshot's, and the copies stay within their bound and go when no longer
// drawn; opaque sprites kept in the window's pixel format show as before; a sprite's bounds hug
// its visible pixels; a part that an opaque sprite covers is not cleared first, and every other
// part is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_world.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sprite_bank.h"

namespace ic {
namespace {

// A software renderer over a surface of the given format, with its own Renderer.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;
  // `output_format`: told to the Renderer, as a window's is, so that it may keep opaque sprites
  // in it.
  Canvas(int w, int h, Uint32 format, bool copies, Uint32 output_format = SDL_PIXELFORMAT_UNKNOWN) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) draw = std::make_unique<Renderer>(renderer, game_fonts(), output_format);
    if (draw) draw->keep_scaled_copies(copies);
  }
  ~Canvas() {
    draw.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void show(const DrawList& f) {
    draw->draw(f);
    SDL_RenderPresent(renderer);
  }
  // Shows the frame here and on `o`: whether the two pictures are the same.
  bool shows_like(Canvas& o, const DrawList& f) {
    show(f);
    o.show(f);
    return first_difference(o) == -1;
  }
  // The first row whose colours differ from another canvas's, or -1. The window's format
  // has a byte nobody shows; it is left out.
  int first_difference(const Canvas& o) const {
    const Uint32 shown = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask |
                         surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
      const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch);
      for (int x = 0; x < surface->w; ++x)
        if ((a[x] & shown) != (b[x] & shown)) return y;
    }
    return -1;
  }
};

const Sprite& game_sprite(const std::string& name) {
  const Sprite* s = test::game_assets().sprites.find(name);
  EXPECT_NE(s, nullptr) << name;
  return *s;
}

// The game played on the window's format and the screenshot's, at the window's first size and
// a phone's: taps squash the arm through its sizes and frames, the television stands at half
// size, the view's frame is stretched past the view's edges. Every frame, drawn with the kept
// copies, is the frame SDL's own scaled copies draw.
TEST(ScaledCopies, TheGameDrawnFromKeptCopiesIsTheGameAsSdlScalesIt) {
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
    for (Display display : {Display{405, 720, 6}, Display{1080, 1920, 6}}) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " " + std::to_string(display.width));
      test::GameWorld g(display);
      g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
      g.start();
      Canvas kept(display.width, display.height, format, true), own(display.width, display.height, format, false);
      ASSERT_TRUE(kept.draw && own.draw);
      size_t most = 0;
      for (int frame = 0; frame < 60; ++frame) {
        if (frame % 6 == 0) g.press(1000, 1110, true);
        else g.frames(1);
        kept.show(g.world->last_frame());
        own.show(g.world->last_frame());
        ASSERT_EQ(kept.first_difference(own), -1) << "frame " << frame;
        most = std::max(most, kept.draw->scaled_copies());
      }
      EXPECT_GT(most, 4u) << "the arm's squash and the television are drawn from kept copies";
      EXPECT_EQ(own.draw->scaled_copies(), 0u);
    }
  }
}

// Sprites of their own, on a display with bars above and below the view: faded, mirrored, an
// opaque one drawn without blending, one cut by the view's edge (which SDL samples from where
// the edge cuts it: drawn by SDL itself), and sizes past what the copies may hold. Each picture
// is SDL's own.
TEST(ScaledCopies, FadedOpaqueCutAndOversizedSpritesAreDrawnAsSdlDrawsThem) {
  const Sprite& spark = game_sprite("spr_spark");
  const Sprite& room = game_sprite("spr_room_01");
  struct Case {
    const char* what;
    const Sprite* sprite;
    double x, y, xs, ys, alpha;
  } cases[] = {
      {"squashed", &spark, 100, 100, 1.3, 0.7, 1},
      {"half size", &spark, 300, 300, 0.5, 0.5, 1},
      {"faded", &spark, 120, 500, 2, 2, 0.4},
      {"mirrored", &spark, 200, 200, -1.5, 1.5, 1},
      {"cut by the view's top", &spark, 150, 3, 3, 3, 1},
      {"opaque, unblended", &room, 200, 360, 0.9, 0.8, 1},
      {"opaque, faded", &room, 200, 360, 0.5, 0.5, 0.5},
      {"larger than the copies may hold", &room, 200, 360, 1.6, 1.6, 1},
  };
  const View v{200, 360, 405, 720};
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
    Canvas kept(405, 800, format, true), own(405, 800, format, false);
    ASSERT_TRUE(kept.draw && own.draw);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " " + c.what);
      // Over a background, so that blending shows; twice, the second from the kept copy.
      DrawSprite back{&room, 0, 200, 360};
      DrawSprite d{c.sprite, 0, c.x, c.y, c.xs, c.ys, 0, c.alpha};
      DrawList f{v, {{"k", back}, {"k", d}}};
      for (int twice = 0; twice < 2; ++twice) {
        kept.show(f);
        own.show(f);
        ASSERT_EQ(kept.first_difference(own), -1);
      }
    }
    EXPECT_LE(kept.draw->scaled_pixels(), ScaledCopies::kMostPixels);
  }
}

// Copies no longer drawn are let go; the memory they hold is counted and bounded.
TEST(ScaledCopies, CopiesNotDrawnForAWhileAreLetGo) {
  const Sprite& spark = game_sprite("spr_spark");
  const View v{200, 360, 405, 720};
  Canvas c(405, 720, SDL_PIXELFORMAT_RGB888, true);
  ASSERT_TRUE(c.draw);
  for (int k = 1; k <= 5; ++k) c.show(DrawList{v, {{"k", DrawSprite{&spark, 0, 200, 300, 1.0 + k, 1.0 + k}}}});
  EXPECT_EQ(c.draw->scaled_copies(), 5u);
  EXPECT_GT(c.draw->scaled_pixels(), 0u);
  for (long k = 0; k <= ScaledCopies::kIdleDraws; ++k) c.show(DrawList{v, {}});
  EXPECT_EQ(c.draw->scaled_copies(), 0u);
  EXPECT_EQ(c.draw->scaled_pixels(), 0u);
}

// Sprites drawn only from their kept scaled copies (the television at half size), or blended at
// their own size from their visible box alone (the arm), let their whole textures go a while
// after; each picture stays SDL's own, faded too, and a new size brings the whole texture back
// from the packed pixels to make its copy.
TEST(ScaledCopies, ASpriteDrawnOnlyFromItsCopiesLetsItsWholeTextureGo) {
  const Sprite& room = game_sprite("spr_room_01");
  const Sprite& spark = game_sprite("spr_spark");
  const Sprite& arm = game_sprite("spr_white_01");
  const View v{200, 360, 405, 720};
  Canvas kept(405, 720, SDL_PIXELFORMAT_RGB888, true, SDL_PIXELFORMAT_RGB888);
  Canvas own(405, 720, SDL_PIXELFORMAT_RGB888, false);
  ASSERT_TRUE(kept.draw && own.draw);
  kept.draw->prefetch_offscreen();
  auto frame = [&](double room_scale, double alpha) {
    return DrawList{v,
                    {{"k", DrawSprite{&room, 0, 100, 200, room_scale, room_scale, 0, 1}},
                     {"k", DrawSprite{&spark, 0, 300, 500, 3, 3, 0, alpha}},
                     {"k", DrawSprite{&arm, 0, 200, 330, 1, 1, 0, alpha}}}};
  };
  auto same = [&](const DrawList& f) { return kept.shows_like(own, f); };
  ASSERT_TRUE(same(frame(0.5, 1)));
  ASSERT_EQ(kept.draw->sprite_textures(), 3u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (kept.draw->sprite_textures() != 0 && std::chrono::steady_clock::now() < deadline) {
    ASSERT_TRUE(same(frame(0.5, 1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(kept.draw->sprite_textures(), 0u);
  EXPECT_EQ(kept.draw->scaled_copies(), 2u);
  EXPECT_EQ(kept.draw->sprite_boxes(), 1u) << "the arm";
  for (auto [scale, alpha] : {std::pair{0.5, 0.4}, std::pair{0.6, 1.0}}) {
    SCOPED_TRACE(scale);
    EXPECT_TRUE(same(frame(scale, alpha)));
  }
  EXPECT_EQ(kept.draw->sprite_textures(), 1u) << "the room, made again for its new size";
}

// Opaque sprites copied at their own size are kept in the window's pixel format (RGB888, as
// under X), made from their packed pixels once the helper has packed them; drawn so, faded, or
// so again (the texture in the made format comes back from the packed pixels), each picture is
// the one drawn from the texture in the format the sprite is made in.
TEST(OpaqueSprites, KeptInTheWindowsPixelFormatTheyShowAsBefore) {
  const Sprite& room = game_sprite("spr_room_01");
  const Sprite& spark = game_sprite("spr_spark");
  const View v{200, 360, 405, 720};
  Canvas kept(405, 720, SDL_PIXELFORMAT_RGB888, true, SDL_PIXELFORMAT_RGB888);
  Canvas made(405, 720, SDL_PIXELFORMAT_RGB888, true);
  ASSERT_TRUE(kept.draw && made.draw);
  kept.draw->prefetch_offscreen();
  made.draw->prefetch_offscreen();
  auto frame = [&](double alpha) {
    return DrawList{v,
                    {{"k", DrawSprite{&room, 0, room.xorig, room.yorig, 1, 1, 0, alpha}},
                     {"k", DrawSprite{&spark, 0, 200, 300, 1, 1, 0, 1}}}};
  };
  auto same = [&](const DrawList& f) { return kept.shows_like(made, f); };
  // The packed pixels come from the helper thread: drawn until the room is kept so.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (kept.draw->solid_sprites() == 0 && std::chrono::steady_clock::now() < deadline) {
    ASSERT_TRUE(same(frame(1)));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(kept.draw->solid_sprites(), 1u) << "the room, not the spark, which lets what is under it show";
  EXPECT_EQ(made.draw->solid_sprites(), 0u);
  for (double alpha : {1.0, 0.6, 1.0}) {
    SCOPED_TRACE(alpha);
    EXPECT_TRUE(same(frame(alpha)));
  }
}

// The bounds of a sprite drawn at its own size, or from a kept scaled copy, are its visible
// pixels' box, not its whole rectangle (the arm fills a fifth of its frame), and still hold every
// pixel drawing it changes.
TEST(SpriteBounds, EveryPixelASpriteChangesLiesInsideItsBoundsWhichHugItsVisiblePixels) {
  const Sprite& arm = game_sprite("spr_white_01");
  const Sprite& spark = game_sprite("spr_spark");
  const Sprite& room = game_sprite("spr_room_01");
  struct Case {
    const char* what;
    const Sprite* sprite;
    int frame;
    double xs, ys, alpha;
    bool hugs;  // its bounds are well inside its rectangle
  } cases[] = {
      {"the arm at its own size", &arm, 0, 1, 1, 1, true},
      {"the arm squashed, from its kept copy", &arm, 2, 1.06, 0.94, 1, true},
      {"the arm a hair from its own size", &arm, 1, 1.0004, 0.9996, 1, true},
      {"the arm faded", &arm, 3, 1, 1, 0.5, true},
      {"a spark", &spark, 0, 1, 1, 1, false},
      {"the arm mirrored: its whole rectangle", &arm, 0, -1, 1, 1, false},
  };
  const View v{200, 360, 405, 720};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas with(405, 720, SDL_PIXELFORMAT_RGBA32, true), without(405, 720, SDL_PIXELFORMAT_RGBA32, true);
    ASSERT_TRUE(with.draw && without.draw);
    const DrawItem back{"k", DrawSprite{&room, 0, 0, 0}};
    const DrawItem item{"k", DrawSprite{c.sprite, c.frame, 200, 330, c.xs, c.ys, 0, c.alpha}};
    for (int twice = 0; twice < 2; ++twice) {  // the second time from what the first kept
      with.show(DrawList{v, {back, item}});
      without.show(DrawList{v, {back}});
    }
    const SDL_Rect b = with.draw->bounds(item, v, 405, 720);
    const Rect e = sprite_extent(std::get<DrawSprite>(item.cmd));
    if (c.hugs) {
      EXPECT_LT(b.w * b.h * 2, (e.right - e.left) * (e.bottom - e.top)) << b.w << "x" << b.h;
    }
    int changed = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 405; ++x) {
        const auto* p = static_cast<const Uint32*>(with.surface->pixels) + y * with.surface->pitch / 4 + x;
        const auto* q = static_cast<const Uint32*>(without.surface->pixels) + y * without.surface->pitch / 4 + x;
        if (*p == *q) continue;
        ++changed;
        ASSERT_TRUE(x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) << x << "," << y;
      }
    EXPECT_GT(changed, 100);
  }
}

// Rooms beside the view show a sliver at its edges (the view is 405 wide over screens 400
// apart): once they stand, each is kept as the strip that shows, its whole texture let go, and
// every picture is the one drawn from the whole textures, also when the camera moves so that
// more of a room shows (drawn whole again) and stands there, and in a part redrawn alone.
TEST(OpaqueSprites, AScreenBesideTheViewShowingASliverIsKeptAsThatSliver) {
  const Sprite& grocery = game_sprite("spr_bg_grocery");
  const Sprite& room = game_sprite("spr_room_01");
  const Sprite& gym = game_sprite("spr_bg_gym");
  Canvas kept(405, 720, SDL_PIXELFORMAT_RGB888, true, SDL_PIXELFORMAT_RGB888);
  Canvas made(405, 720, SDL_PIXELFORMAT_RGB888, true);
  ASSERT_TRUE(kept.draw && made.draw);
  kept.draw->prefetch_offscreen();
  made.draw->prefetch_offscreen();
  // The screens' top left corners at world x -400, 0 and 400.
  auto frame = [&](double view_x) {
    return DrawList{View{view_x, 360, 405, 720},
                    {{"k", DrawSprite{&grocery, 0, grocery.xorig - 400, grocery.yorig, 1, 1, 0, 1}},
                     {"k", DrawSprite{&room, 0, room.xorig, room.yorig, 1, 1, 0, 1}},
                     {"k", DrawSprite{&gym, 0, gym.xorig + 400, gym.yorig, 1, 1, 0, 1}}}};
  };
  auto same = [&](const DrawList& f, const std::vector<SDL_Rect>& parts = {}) {
    kept.draw->draw(f, parts);
    made.draw->draw(f, parts);
    SDL_RenderPresent(kept.renderer);
    SDL_RenderPresent(made.renderer);
    return kept.first_difference(made) == -1;
  };
  // Drawn standing long enough for the whole textures of the slivers to go, and until the
  // slivers are kept so (the packed pixels come from the helper thread).
  auto stand = [&](double view_x, size_t strips) {
    for (long k = 0; k < SpriteCache::kShowDraws + 40; ++k) ASSERT_TRUE(same(frame(view_x)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (kept.draw->sprite_strips() != strips && std::chrono::steady_clock::now() < deadline) {
      ASSERT_TRUE(same(frame(view_x)));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(kept.draw->sprite_strips(), strips);
    EXPECT_EQ(kept.draw->sprite_textures(), 1u) << "the screen on the view only";
  };
  {
    SCOPED_TRACE("standing at the room");
    stand(200, 2);
    EXPECT_EQ(made.draw->sprite_strips(), 0u);
  }
  {
    SCOPED_TRACE("a part at the right edge, then one through the middle");
    EXPECT_TRUE(same(frame(200), {SDL_Rect{395, 100, 10, 50}}));
    EXPECT_TRUE(same(frame(200), {SDL_Rect{100, 100, 50, 50}}));
  }
  {
    SCOPED_TRACE("gliding to the gym and standing there");
    for (double x = 200; x <= 600; x += 25) ASSERT_TRUE(same(frame(x)));
    stand(600, 1);  // the room
  }
  {
    SCOPED_TRACE("the camera creeping back a pixel at a time");
    for (double x = 600; x >= 590; --x) ASSERT_TRUE(same(frame(x)));
    stand(590, 1);
  }
}

// A part redrawn over what was there before (red) is the frame drawn whole, inside the part,
// whether an opaque sprite covers it (no clearing needed) or only seems to, and where it cuts
// through a scaled sprite drawn from its kept copy.
TEST(PartClearing, APartRedrawnOverOldPixelsIsTheFrameDrawnWhole) {
  const Sprite& room = game_sprite("spr_room_01");
  const Sprite& spark = game_sprite("spr_spark");
  // The room's top left corner at the world's (0, 0): the view's left edge is 2.5 further left.
  struct Case {
    const char* what;
    const Sprite* sprite;
    double x, y, xs, alpha;
    SDL_Rect part;
  } cases[] = {
      {"covered by the room", &room, 0, 0, 1, 1, {50, 100, 200, 300}},
      {"the room faded", &room, 0, 0, 1, 0.5, {50, 100, 200, 300}},
      {"the room scaled down, in a part that takes it whole", &room, 0, 0, 0.9, 1, {0, 40, 405, 720}},
      {"a sprite that lets the back show", &spark, 9, 9, 40, 1, {10, 60, 40, 40}},
      {"a scaled sprite cut by the part, drawn from its kept copy", &spark, 200, 300, 13.7, 1, {180, 300, 60, 50}},
      {"reaching past the room", &room, 0, 0, 1, 1, {350, 100, 55, 300}},
      {"reaching into the bar below", &room, 0, 0, 1, 1, {50, 700, 200, 100}},
  };
  const View v{200, 360, 405, 720};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bars of 40 above and below the view.
    Canvas part(405, 800, SDL_PIXELFORMAT_RGBA32, true), whole(405, 800, SDL_PIXELFORMAT_RGBA32, true);
    ASSERT_TRUE(part.draw && whole.draw);
    const DrawSprite d{c.sprite, 0, c.x, c.y, c.xs, c.xs, 0, c.alpha};
    DrawList f{v, {{"k", d}}};
    SDL_FillRect(part.surface, nullptr, SDL_MapRGBA(part.surface->format, 255, 0, 0, 255));
    part.draw->draw(f, std::vector<SDL_Rect>{c.part});
    SDL_RenderPresent(part.renderer);
    whole.show(f);
    for (int y = c.part.y; y < c.part.y + c.part.h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(part.surface->pixels) + y * part.surface->pitch + c.part.x * 4,
                            static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch + c.part.x * 4,
                            static_cast<size_t>(c.part.w) * 4),
                0)
          << "row " << y;
  }
}

}  // namespace
}  // namespace ic
