// The renderer through the screenshot: what a recorded frame looks like once drawn, with no
// window. Sprites land where the view says, mirrored and turned the game's way; text and bars
// show; the bars of the letterbox stay black; missing files draw nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <memory>

#include "game.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sprite_bank.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

struct Rgba {
  int r, g, b, a;
};

// A PNG read back as RGBA pixels.
class Image {
 public:
  explicit Image(const std::string& file) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      surf_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  explicit Image(SDL_Surface* s) : surf_(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {}
  ~Image() {
    if (surf_) SDL_FreeSurface(surf_);
  }
  bool ok() const { return surf_ != nullptr; }
  int w() const { return surf_->w; }
  int h() const { return surf_->h; }
  Rgba at(int x, int y) const {
    auto* p = static_cast<const Uint8*>(surf_->pixels) + y * surf_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  bool dark(int x, int y) const {
    Rgba c = at(x, y);
    return c.r < 8 && c.g < 8 && c.b < 8;
  }
  // The box of every pixel brighter than `level` inside [x0, x1) x [y0, y1); w = 0 when none.
  SDL_Rect lit_box(int x0, int y0, int x1, int y1, int level = 128) const {
    int l = x1, t = y1, r = -1, b = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Rgba c = at(x, y);
        if (std::max({c.r, c.g, c.b}) > level) {
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
      }
    return r < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{l, t, r - l + 1, b - t + 1};
  }

 private:
  SDL_Surface* surf_ = nullptr;
};

class SdlScreenshot : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ic_shot_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    halves_.name = "spr_halves";  // 40 x 20, red left half, blue right half, origin (10, 10)
    halves_.files = {std::string(IRONCLICK_SOURCE_DIR) + "/tests/data/sdl_halves.svg"};
    ASSERT_TRUE(read_svg_header(halves_.files[0], halves_.width, halves_.height, halves_.xorig, halves_.yorig));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<Image> shoot(const DrawList& frame, int w, int h) {
    std::string file = (dir_ / ("shot" + std::to_string(++n_) + ".png")).string();
    EXPECT_TRUE(shots_.write(frame, Display{w, h, 6}, file));
    auto img = std::make_unique<Image>(file);
    EXPECT_TRUE(img->ok());
    return img;
  }

  fs::path dir_;
  Sprite halves_;
  int n_ = 0;
  ScreenshotWriter shots_{game_fonts()};
};

DrawList frame_of(View v, std::vector<DrawItem> items) { return DrawList{v, std::move(items)}; }

TEST_F(SdlScreenshot, ShowsSpriteAndTextAtTheDisplaySizeLetterboxed) {
  // A square view on a tall display: scale 1.5, black bars of 100 above and below.
  View v{200, 200, 400, 400};
  DrawText t;
  t.x = 250, t.y = 300, t.text = "Gains", t.font = Font::font4;
  DrawSprite s{&halves_, 0, 100, 100};
  DrawSprite outside{&halves_, 0, 200, -5};  // reaches into the top bar: clipped
  auto img = shoot(frame_of(v, {{"k", s}, {"k", t}, {"k", outside}}), 600, 800);
  ASSERT_EQ(img->w(), 600);
  ASSERT_EQ(img->h(), 800);

  // The sprite: red around world (100, 100) -> (150, 250), blue to its right.
  Rgba red = img->at(145, 250), blue = img->at(180, 250);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.b, 40);
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 40);
  EXPECT_TRUE(img->dark(125, 250));  // left of the sprite
  // The text: lit pixels inside the box where it starts, (375, 550) on.
  SDL_Rect box = img->lit_box(300, 500, 600, 700);
  EXPECT_GT(box.w, 80);
  EXPECT_NEAR(box.x, 377, 4);
  EXPECT_NEAR(box.y, 550 + 8, 8);  // a capital's top lies below the line's top
  EXPECT_LT(box.h, 40);
  // The bars and the rest of the port stay black.
  for (int x = 0; x < 600; x += 7) {
    EXPECT_TRUE(img->dark(x, 95)) << x;
    EXPECT_TRUE(img->dark(x, 705)) << x;
  }
  EXPECT_TRUE(img->dark(300, 400));
}

TEST_F(SdlScreenshot, MirrorsAndTurnsAroundTheOrigin) {
  // Scale 1; the sprite's origin at (100, 100). Angles turn counter-clockwise.
  View v{200, 200, 400, 400};
  enum Col { black, red, blue };
  struct Probe {
    int x, y;
    Col c;
  };
  struct Case {
    double xs, ys, angle;
    std::vector<Probe> probes;
  } cases[] = {
      {1, 1, 0, {{95, 100, red}, {120, 100, blue}, {85, 100, black}}},
      {-1, 1, 0, {{105, 100, red}, {80, 100, blue}, {120, 100, black}}},
      {1, 1, 90, {{100, 80, blue}, {100, 105, red}, {100, 120, black}}},
      {-1, 1, 90, {{100, 120, blue}, {100, 95, red}, {100, 80, black}}},
      {1, 1, -90, {{100, 120, blue}, {100, 95, red}}},
      {2, 1, 0, {{85, 100, red}, {150, 100, blue}, {165, 100, black}}},
      {1, 2, 0, {{95, 117, red}, {95, 125, black}}},
      {1, -2, 0, {{95, 117, red}, {95, 83, red}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "xscale " << c.xs << " yscale " << c.ys << " angle " << c.angle);
    auto img = shoot(frame_of(v, {{"k", DrawSprite{&halves_, 0, 100, 100, c.xs, c.ys, c.angle, 1}}}), 400, 400);
    for (const Probe& p : c.probes) {
      Rgba px = img->at(p.x, p.y);
      Col got = px.r > 150 && px.b < 80 ? red : px.b > 150 && px.r < 80 ? blue : img->dark(p.x, p.y) ? black : Col(-1);
      EXPECT_EQ(got, p.c) << "at " << p.x << "," << p.y << " rgb " << px.r << "," << px.g << "," << px.b;
    }
  }
  // Half opacity: half as bright over black.
  auto half = shoot(frame_of(v, {{"k", DrawSprite{&halves_, 0, 100, 100, 1, 1, 0, 0.5}}}), 400, 400);
  EXPECT_NEAR(half->at(95, 100).r, 128, 6);
}

TEST_F(SdlScreenshot, TextTakesItsColourOpacityAndAlignment) {
  View v{200, 200, 400, 400};
  auto text = [](double x, double y, HAlign h, Color c, double alpha) {
    DrawText t;
    t.x = x, t.y = y, t.text = "Buy#Buy more", t.font = Font::font2, t.halign = h, t.color = c, t.alpha = alpha;
    return t;
  };
  auto img = shoot(frame_of(v, {{"k", text(200, 20, HAlign::right, Color{255, 0, 0}, 1)},
                                {"k", text(200, 200, HAlign::center, Color{0, 255, 0}, 1)},
                                {"k", text(200, 300, HAlign::left, kWhite, 0)}}),
                   400, 400);
  // Right-aligned: everything left of x; two lines, the second longer.
  SDL_Rect r = img->lit_box(0, 0, 400, 150);
  ASSERT_GT(r.w, 0);
  EXPECT_LE(r.x + r.w, 202);
  EXPECT_GT(r.h, 30);  // two lines of an 18-pixel font
  int most_r = 0, most_gb = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      Rgba c = img->at(x, y);
      most_r = std::max(most_r, c.r);
      most_gb = std::max({most_gb, c.g, c.b});
    }
  EXPECT_GT(most_r, 200);
  EXPECT_EQ(most_gb, 0);  // red, only red
  // Centred: around x.
  SDL_Rect m = img->lit_box(0, 150, 400, 280);
  ASSERT_GT(m.w, 0);
  EXPECT_NEAR(m.x + m.w / 2.0, 200, 3);
  // Opacity 0 draws nothing.
  EXPECT_EQ(img->lit_box(0, 290, 400, 400, 8).w, 0);
}

TEST_F(SdlScreenshot, GlyphsSitWhereTheFontsOwnStringRenderingPutsThem) {
  // The glyph cache must place each glyph as SDL_ttf places it in a whole string.
  View v{200, 200, 400, 400};
  DrawText t;
  t.x = 50, t.y = 100, t.text = "Gains jQ", t.font = Font::font4;
  auto img = shoot(frame_of(v, {{"k", t}}), 400, 400);  // scale 1: the font at 24 pixels
  SDL_Rect ours = img->lit_box(0, 0, 400, 400);

  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* f = TTF_OpenFont(game_fonts()[3].path.c_str(), 24);
  ASSERT_NE(f, nullptr);
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, "Gains jQ", SDL_Color{255, 255, 255, 255});
  ASSERT_NE(s, nullptr);
  Image ref(s);
  SDL_Rect theirs{0, 0, 0, 0};
  {
    // Lit by alpha here: the reference is white on transparent.
    int l = s->w, tp = s->h, r = -1, b = -1;
    for (int y = 0; y < ref.h(); ++y)
      for (int x = 0; x < ref.w(); ++x)
        if (ref.at(x, y).a > 128) l = std::min(l, x), tp = std::min(tp, y), r = std::max(r, x), b = std::max(b, y);
    theirs = {l + 50, tp + 100, r - l + 1, b - tp + 1};
  }
  SDL_FreeSurface(s);
  TTF_CloseFont(f);
  TTF_Quit();
  EXPECT_NEAR(ours.x, theirs.x, 1);
  EXPECT_NEAR(ours.y, theirs.y, 1);
  EXPECT_NEAR(ours.w, theirs.w, 3);
  EXPECT_NEAR(ours.h, theirs.h, 1);
}

TEST_F(SdlScreenshot, HealthBarFillsBlendsAndBorders) {
  View v{200, 200, 400, 400};
  DrawBar bar{50, 300, 250, 320, 25, Color{40, 40, 40}, Color{255, 0, 0}, Color{0, 255, 0}, true, true, 1};
  DrawBar bare = bar;
  bare.y1 = 340, bare.y2 = 360, bare.show_back = false, bare.show_border = false;
  auto img = shoot(frame_of(v, {{"k", bar}, {"k", bare}}), 400, 400);
  Rgba fill = img->at(80, 310), back = img->at(200, 310);
  EXPECT_NEAR(fill.r, 191, 2);  // a quarter of the way from red to green
  EXPECT_NEAR(fill.g, 64, 2);
  EXPECT_NEAR(back.r, 40, 1);
  EXPECT_TRUE(img->dark(200, 300));    // the border's top row
  EXPECT_TRUE(img->dark(249, 310));    // and its right column
  EXPECT_EQ(img->at(200, 301).r, 40);  // inside it, the back
  // No back, no border: the fill on black.
  EXPECT_NEAR(img->at(80, 340).r, 191, 2);
  EXPECT_TRUE(img->dark(200, 350));
}

TEST_F(SdlScreenshot, MissingFilesAndBadSizesAreHarmless) {
  View v{200, 200, 400, 400};
  Sprite gone = halves_;
  gone.files = {(dir_ / "no_such_sprite.svg").string()};
  DrawText t;
  t.x = 100, t.y = 100, t.text = "Hello", t.font = Font::font1;
  DrawList frame = frame_of(v, {{"k", DrawSprite{&gone, 0, 200, 200}}, {"k", t}});

  auto img = shoot(frame, 400, 400);
  EXPECT_EQ(img->lit_box(150, 150, 250, 250, 8).w, 0);  // no sprite, the text still shows
  EXPECT_GT(img->lit_box(0, 0, 400, 400).w, 0);

  // Without fonts: nothing drawn, nothing broken.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  ASSERT_NE(r, nullptr);
  {
    Renderer draw(r, FontSet{});
    draw.draw(frame);
    draw.draw(frame);
  }
  SDL_RenderPresent(r);
  EXPECT_EQ(Image(surf).lit_box(0, 0, 400, 400, 8).w, 0);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);

  // Values that are not numbers draw nothing, and a broken view shows black.
  double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  DrawText lost = t;
  lost.x = inf;
  DrawBar bar{0, 0, 100, 10, nan, kWhite, kWhite, kWhite, true, true, 1};
  DrawList broken = frame_of(v, {{"k", DrawSprite{&halves_, 0, nan, 100}},
                                 {"k", DrawSprite{&halves_, 0, 100, 100, inf}},
                                 {"k", lost},
                                 {"k", bar}});
  auto b = shoot(broken, 400, 400);
  EXPECT_EQ(b->lit_box(0, 20, 400, 400, 8).w, 0);
  EXPECT_GT(b->lit_box(0, 0, 400, 20, 8).w, 0);  // the bar's back, which needs no amount
  broken.view.x = nan;
  EXPECT_EQ(shoot(broken, 400, 400)->lit_box(0, 0, 400, 400, 8).w, 0);

  EXPECT_FALSE(shots_.write(frame, Display{0, 100, 6}, (dir_ / "a.png").string()));
  EXPECT_FALSE(shots_.write(frame, Display{400, 400, 6}, (dir_ / "no_dir" / "a.png").string()));
  // Sizes alternating in one process: each file has its own size.
  EXPECT_EQ(shoot(frame, 300, 200)->w(), 300);
  EXPECT_EQ(shoot(frame, 400, 400)->h(), 400);
  EXPECT_EQ(shoot(frame, 300, 200)->h(), 200);
}

// Sprites on the next screen are made and packed beforehand, and drawn from their packed
// pixels when the camera comes; farther ones are never made; what the camera leaves behind is
// let go, the texture first, the packed pixels once it is far.
TEST_F(SdlScreenshot, SpritesNearTheViewAreMadeBeforehandAndFarOnesLetGo) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  ASSERT_NE(r, nullptr);
  Sprite far = halves_;
  far.files = {(dir_ / "far.svg").string()};
  fs::copy_file(halves_.files[0], far.files[0]);
  {
    Renderer draw(r, game_fonts());
    draw.prefetch_offscreen();
    // One on the next screen to the right, one three screens away.
    std::vector<DrawItem> items{{"k", DrawSprite{&halves_, 0, 600, 200}}, {"k", DrawSprite{&far, 0, 1400, 200}}};
    auto at = [&](double x) { return frame_of(View{x, 200, 400, 400}, items); };
    for (int k = 0; k < 400 && draw.packed_sprites() == 0; ++k) {
      draw.draw(at(200));
      SDL_Delay(5);
    }
    EXPECT_EQ(draw.packed_sprites(), 1u);
    EXPECT_EQ(draw.sprite_textures(), 0u);

    draw.draw(at(600));  // the camera arrives
    SDL_RenderPresent(r);
    Image img(surf);
    EXPECT_GT(img.at(195, 200).r, 200);
    EXPECT_GT(img.at(220, 200).b, 200);
    EXPECT_TRUE(img.dark(185, 200));
    EXPECT_EQ(draw.sprite_textures(), 1u);
    EXPECT_EQ(draw.packed_sprites(), 1u);

    for (long k = 0; k <= SpriteCache::kShowDraws + 30; ++k) draw.draw(at(200));
    EXPECT_EQ(draw.sprite_textures(), 0u);
    EXPECT_EQ(draw.packed_sprites(), 1u);
    for (long k = 0; k <= SpriteCache::kKeepDraws + 30; ++k) draw.draw(at(5000));
    EXPECT_EQ(draw.packed_sprites(), 0u);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
}

}  // namespace
}  // namespace ic

namespace ic {
namespace {

// An outlined text fades as one piece: on a white ground, its face is the face colour blended
// with white at the text's opacity, never darkened by the ring beneath it.
TEST_F(SdlScreenshot, AnOutlinedTextFadesAsOnePiece) {
  const Color neon{189, 233, 15};
  View v{200, 200, 400, 400};
  DrawBar ground;
  ground.x1 = 0, ground.y1 = 0, ground.x2 = 400, ground.y2 = 400;
  ground.back = kWhite, ground.mincol = ground.maxcol = kWhite, ground.show_border = false;
  ground.amount = 100;
  for (double alpha : {1.0, 0.6, 0.25}) {
    SCOPED_TRACE(alpha);
    DrawText t;
    t.x = 200, t.y = 200, t.text = "+ 12.10", t.font = Font::font4;
    t.halign = HAlign::center, t.valign = VAlign::middle;
    t.color = neon, t.alpha = alpha, t.outlined = true, t.outline = kBlack;
    auto img = shoot(frame_of(v, {{"k", ground}, {"k", t}}), 400, 400);
    auto blend = [&](int face) { return face * alpha + 255 * (1 - alpha); };
    // The face: the greenest pixel no bluer than the faded face; the ring's edges are darker.
    Rgba best{0, 0, 0, 255};
    bool ringed = false;
    for (int y = 150; y < 250; ++y)
      for (int x = 60; x < 340; ++x) {
        Rgba c = img->at(x, y);
        if (c.b <= blend(neon.b) + 12 && c.g > best.g) best = c;
        ringed = ringed || std::max({c.r, c.g, c.b}) < 255 * (1 - alpha) + 30;
      }
    EXPECT_NEAR(best.r, blend(neon.r), 14);
    EXPECT_NEAR(best.g, blend(neon.g), 14);
    EXPECT_NEAR(best.b, blend(neon.b), 14);
    EXPECT_TRUE(ringed) << "the dark ring shows";
  }
}

// A text wider than its fit is drawn in the largest smaller size of its font that fits, about
// its anchor, at every output scale; one that fits is drawn as it comes.
TEST_F(SdlScreenshot, ATextWiderThanItsFitTakesTheLargestSizeThatFits) {
  View v{200, 200, 400, 400};
  for (int side : {400, 1067, 1300}) {  // output scales 1, 2.67 (a 1920 phone) and 3.25 (2340)
    const double scale = side / 400.0;
    SCOPED_TRACE(side);
    auto drawn = [&](double fit, HAlign h) {
      DrawText t;
      t.x = 200, t.y = 200, t.text = "667.45 M", t.font = Font::font3, t.halign = h, t.valign = VAlign::middle;
      t.fit = fit;
      SDL_Rect box = shoot(frame_of(v, {{"k", t}}), side, side)->lit_box(0, 0, side, side, 64);
      return std::array<double, 3>{box.x / scale, (box.x + box.w) / scale, box.h / scale};
    };
    const auto free = drawn(0, HAlign::left);
    ASSERT_GT(free[1] - free[0], 66) << "the price is wider than the fits below";
    EXPECT_EQ(drawn(200, HAlign::left), free) << "a fit it keeps changes nothing";
    for (double fit : {66.0, 50.0}) {
      const auto left = drawn(fit, HAlign::left), centred = drawn(fit, HAlign::center);
      EXPECT_LE(left[1] - left[0], fit) << fit;
      EXPECT_GT(left[1] - left[0], fit * 0.85) << fit << ": the largest size that fits, not any";
      EXPECT_LT(left[2], free[2]) << fit << ": smaller all over, not squeezed";
      EXPECT_NEAR(left[0], free[0], 1.5) << fit;
      EXPECT_NEAR((centred[0] + centred[1]) / 2, 200, 1.5) << fit;
    }
  }
}

}  // namespace
}  // namespace ic
