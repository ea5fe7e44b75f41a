// Draws a frame's DrawList onto an SDL_Renderer: the view letterboxed into the output,
// sprites from the sprite cache, text from a glyph cache, health bars. The window and the
// screenshot both draw through this one class.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/draw_layout.h"
#include "runtime/sdl/sprite_cache.h"

namespace ic {

class Renderer {
 public:
  // Draws into `r`, which the caller owns and keeps alive longer than this, with the game's
  // fonts (a face that cannot be opened draws no text). `output_format`: the pixel format of
  // what a software renderer draws into, where it cannot tell (a surface's); a window's is
  // its own.
  Renderer(SDL_Renderer* r, FontSet fonts, Uint32 output_format = SDL_PIXELFORMAT_UNKNOWN);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole output to black and draws the frame into its letterboxed port. With
  // `only`, it clears and draws just that rectangle of the output and leaves the rest as it is;
  // with `parts`, each of those rectangles (none: the whole output). What lies wholly outside
  // the part being drawn is not drawn at all.
  void draw(const DrawList& frame, const SDL_Rect* only = nullptr);
  void draw(const DrawList& frame, const std::vector<SDL_Rect>& parts);
  // Draws the items as `v` and `fit` place them into the current target, whatever its size,
  // in each of `parts` (target pixels), cleared to black first if `clear`; `reach` is the part of
  // the world the target holds. No port and no surround: a picture larger than the window, for
  // one, or items laid over what a target already shows.
  void draw_placed(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach,
                   const std::vector<SDL_Rect>& parts, bool clear = true);

  // How a text of the last frame drawn stands: its width and size as drawn, in world pixels.
  TextExtent extent(const DrawText& d);

  // The output pixels an item of the frame covers (at least), for redrawing only what changed.
  SDL_Rect bounds(const DrawItem& item, const View& v, int out_w, int out_h);
  // The same, placed by `fit` into an output of out_w x out_h pixels.
  SDL_Rect bounds(const DrawItem& item, const View& v, const Fit& fit, int out_w, int out_h);

  // Whether an item is drawn the same, pixel for pixel, when only part of it is redrawn: a
  // copy at a texture's own size is; a scaled, turned or mirrored copy on a software renderer
  // samples its texture differently once clipped.
  // A scaled sprite drawn from a kept copy (below) is cut as such a copy is.
  bool copies_exactly(const DrawItem& item, const View& v, int out_w, int out_h);

  // Texture pixels per world pixel, chosen on the first frame from the output scale. On a
  // graphics card it is a whole step (1, 2 or 3) and changes when the scale reaches another
  // step. A software renderer rasterises at the output scale itself (at most 3), because its
  // copies are several times cheaper than its scaled copies; after a resize it keeps the old
  // textures, scaled, until the new scale has held for half a second. In the window the new
  // size is then rasterised on the helper thread while the old textures go on being drawn,
  // so a resize never stalls the frame loop.
  double supersample() const { return s_; }
  bool exact() const { return exact_; }
  // A new output scale is waiting to hold before the sprites are made again at it: until then
  // every frame must be drawn, even one that shows nothing new.
  bool settling() const { return exact_ && s_ != 0 && settled_ > 0; }
  // Sprite frames kept as textures, and as packed pixels.
  size_t sprite_textures() const { return sprites_.textures(); }
  size_t packed_sprites() const { return sprites_.packed(); }
  size_t solid_sprites() const { return sprites_.solid_textures(); }
  size_t sprite_strips() const { return sprites_.strips(); }
  size_t sprite_boxes() const { return sprites_.boxes(); }  // sprites kept as the sliver that shows

  // Outlined texts kept composed as textures, and their pixels.
  size_t outlined_textures() const { return outlined_.size(); }
  size_t outlined_pixels() const { return outlined_pixels_; }

  // Sprites drawn scaled, upright and whole, kept stretched to their drawn size, and sprites
  // blended at their own size sent as their visible box only (the window and the screenshot;
  // off only to compare with SDL's own copies of the whole sprite).
  void keep_scaled_copies(bool on) {
    keep_scaled_ = on;
    if (!on) scaled_.clear();
  }
  size_t scaled_copies() const { return scaled_.size(); }
  size_t scaled_pixels() const { return scaled_.pixels(); }

  // The sprite textures the last draw did not have on the view are let go (after a glide).
  void let_go_unseen_sprites() { sprites_.let_go_unseen(); }

  // Drops every texture and font; they are made again when next used.
  void forget_textures() { flush(); }

  // From now on, sprites off the view but within a view's size of it are rasterised on a
  // helper thread, so they are ready when the camera comes to them (the window; a screenshot
  // has no later frame).
  void prefetch_offscreen() { sprites_.use_helper(); }

 private:
  struct Glyph {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;        // texture size
    int xoff = 0, yoff = 0;  // where the texture sits from the pen and the line top
    double advance = 0;
  };
  struct FontFace {
    TTF_Font* font = nullptr;
    bool tried = false;
    int line_skip = 0;
    int ascent = 0;
    int size = 0;  // in font pixels
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  void choose_supersample(double scale);
  void flush();
  void flush_fonts();
  // Whether a sprite shows in the view; one near it is made beforehand.
  bool wanted_on_view(const DrawSprite& d, const View& v);
  // The face of font f (1 to 4) at `pt` pixels; null when it cannot be opened.
  FontFace* face(int f, int pt);
  // The face a text is drawn in, and the text laid out in it: its font at the raster size, or
  // for a text wider than its fit, the largest smaller size of that font that fits.
  FontFace* face_for(const DrawText& d, TextLayout& lay);
  FontFace* lay_out(const DrawText& d, TextLayout& lay);  // the same, not from the cache
  const Glyph& glyph(FontFace& face, char32_t cp);

  // A sprite item that can be drawn at all: a known frame, finite values, some size, some opacity.
  static bool drawable(const DrawSprite& d);
  // Items placed through the view `v` and its fit, clipped to `clip`; `reach` is the part of
  // the world being drawn (the view, or the whole output for the surround).
  // `boxes` are the items' output bounds.
  void draw_items(std::span<const DrawItem> items, const std::vector<SDL_Rect>& boxes, const View& v,
                  const Fit& fit, const View& reach, const SDL_Rect& clip);
  // The frame's surround, in the bars around the port.
  void surround(const DrawList& frame, const Fit& fit, const SDL_Rect& port, int ow, int oh, const SDL_Rect* only);
  // Every item's output bounds, into `boxes`.
  void all_bounds(std::span<const DrawItem> items, const View& v, const Fit& fit, int ow, int oh,
                  std::vector<SDL_Rect>& boxes);
  // A draw's start: the sprites' size chosen, every item's bounds taken, the sprites about to
  // be drawn in `reach` made, and the parts cleared (none: everything) if `clear`, but for a
  // part inside `port` that an opaque sprite covers. False: a view that cannot be placed,
  // which shows black.
  bool begin_items(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach, int ow, int oh,
                   const SDL_Rect& port, const std::vector<SDL_Rect>& parts, bool clear = true);
  // The texture a sprite is drawn from: for a copy at its own size without blending, the one
  // kept in the output's pixel format.
  SDL_Texture* texture_for(const DrawSprite& d, const Fit& fit);
  // Where a sprite drawn from `tex` lands on the output, and the point it turns about.
  struct Placed {
    SDL_FRect dst;
    SDL_FPoint centre;
    bool own_size = false;  // copied at the texture's own size, pixel for pixel
    // The destination in whole output pixels, as SDL takes it.
    SDL_Rect rect() const {
      return SDL_Rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    }
  };
  // Drawn upright and unmirrored while the raster scale stands: what kept scaled copies and
  // visible boxes serve.
  bool upright_settled(const DrawSprite& d) const {
    return !(d.angle != 0 || d.xscale < 0 || d.yscale < 0 || sprites_.next_scale() != 0 || s_ == 0);
  }
  Placed placed(const DrawSprite& d, SDL_Texture* tex, const View& v, const Fit& fit) const;
  // Whether an opaque sprite of `items` in `reach`, copied at its own size without blending,
  // covers all of `part` (inside the port, where the items are drawn): every pixel of the part
  // is then written, and it needs no clearing first.
  bool covers(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach, const SDL_Rect& port,
              const SDL_Rect& part);
  void sprite(const DrawSprite& d, const View& v, const Fit& fit, const View& reach);
  // Whether a sprite is copied at its own size without blending with only a sliver of it
  // showing in what is drawn (the edge of a screen beside the view): `at` is where the whole
  // lands on the output, `part` the rectangle of its raster that shows.
  bool sliver_of(const DrawSprite& d, const View& v, const Fit& fit, SDL_Rect& at, SDL_Rect& part) const;
  // Draws such a sprite from the strip that shows (SpriteCache::strip); false if it is not one.
  bool sliver(const DrawSprite& d, const View& v, const Fit& fit);
  // Draws a scaled sprite from its kept scaled copy, without asking for its whole texture,
  // which then goes (SpriteCache::drawn_from_copy); false if no copy is kept.
  bool from_kept_copy(const DrawSprite& d, const View& v, const Fit& fit);
  // Draws a sprite blended at its own size from its visible box alone (SpriteCache::box);
  // false if none is kept.
  bool from_box(const DrawSprite& d, const View& v, const Fit& fit);
  void text(const DrawText& d, const View& v, const Fit& fit);
  // Draws the glyphs of a laid-out text with their pen at output (ax, ay).
  void glyphs(FontFace& ff, const TextLayout& lay, double ax, double ay, double k, Color c, Uint8 a);
  void bar(const DrawBar& d, const View& v, const Fit& fit);
  // Where the pixels a sprite changes lie, when that is known closer than its rectangle: a copy
  // at its own size, or from a kept scaled copy, leaves what is under its fully transparent
  // pixels as it is (sprite art is mostly empty space: the arm fills a fifth of its frame).
  bool shows(const DrawSprite& d, const View& v, const Fit& fit, int out_w, int out_h, SDL_Rect& box);
  // The output rectangle the view is drawn in.
  static SDL_Rect port_of(const View& v, const Fit& fit);
  // Whether a scaled copy to the output rectangle `at`, drawn with the clip `whole` when the
  // frame is drawn whole, is drawn from its kept copy: SDL's own scaled copy then shows the
  // same pixels, in a part as in the whole.
  static bool drawn_from_kept(const SDL_Rect& at, const SDL_Rect& whole, int out_w, int out_h);
  // The sprite texture `tex` of `file` stretched to the snapped output rectangle `at`, when it
  // is drawn scaled and whole, or past the output's edge (false: drawn by SDL's own scaled
  // copy); the piece's place is made an output rectangle.
  bool scaled_copy(SDL_Texture* tex, const std::string& file, const SDL_Rect& at, ScaledCopies::Piece& piece);

  // An outlined text composed once, ring under face at full opacity, in a texture of its own;
  // `x`, `y` is its corner from the whole output pixel the text's pen is rounded to.
  struct Composed {
    SDL_Texture* tex = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The composed texture of an outlined text drawn with its anchor at output (ax, ay), from the
  // cache while its text, face, colours and ring stay; null `tex` when it cannot be made.
  Composed composed(const DrawText& d, FontFace& ff, const TextLayout& lay, double ax, double ay, double k,
                    double ring);
  void forget_composed();

  // The most composed texts and pixels kept; the least recently drawn go first.
  static constexpr size_t kComposedTexts = 256;
  static constexpr size_t kComposedPixels = 1u << 18;

  SDL_Renderer* r_;
  FontSet font_files_;
  bool ttf_ = false;
  bool exact_ = false;  // rasterise at the output scale (software renderer)
  double s_ = 0;        // 0 until the first frame
  double pending_ = 0;  // a software renderer's new scale, waiting to hold
  int settled_ = 0;     // frames it has held
  SpriteCache sprites_;
  ScaledCopies scaled_;
  bool keep_scaled_ = true;
  int out_w_ = 0, out_h_ = 0;  // the output's size in the draw under way
  std::map<std::pair<int, int>, FontFace> faces_;  // by font and size; a fitted text adds sizes
  // Texts laid out, by font, fit, alignment and text; emptied when it grows past kLayouts.
  struct Laid {
    FontFace* face;  // null: the text cannot be drawn
    TextLayout lay;
  };
  static constexpr size_t kLayouts = 2048;
  std::unordered_map<std::string, Laid> layouts_;
  std::vector<SpriteCache::Wanted> wanted_;
  std::vector<SDL_Rect> item_boxes_, surround_boxes_;  // this frame's, kept to spare allocations
  SDL_Rect port_{};                                // the frame's clip rectangle, put back after drawing into a texture
  // The clip the items now drawn have when the frame is drawn whole: the port for its items, a
  // bar for the surround's.
  SDL_Rect whole_clip_{};
  struct ComposedEntry {
    std::string key;
    Composed c;
  };
  std::list<ComposedEntry> outlined_;  // the most recently drawn first
  std::unordered_map<std::string, std::list<ComposedEntry>::iterator> outlined_by_key_;
  size_t outlined_pixels_ = 0;
};

}  // namespace ic
