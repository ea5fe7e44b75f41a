// The rasters of sprite frames, made from their SVG files once and kept only while they can be
// seen soon: a texture while the frame shows in the view, its pixels packed (deflated, a tenth
// of the size or less) while it is on the view or within a view's size of it, nothing farther
// away. With the helper thread, frames near the view are made and packed beforehand, and a new
// raster size is made beside the game while the old textures go on being drawn.
#pragma once
#include <SDL.h>

#include <algorithm>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/sdl/raster_worker.h"

namespace ic {

// A texture made from the surface, drawn blended and smoothly scaled; the surface is freed.
SDL_Texture* texture_from(SDL_Renderer* r, SDL_Surface* surf);
// Whether a texture made here has no transparent pixel: drawn upright and unfaded it can be
// copied without blending, much the cheaper for a full-screen background.
bool opaque_texture(SDL_Texture* t);

class SpriteCache {
 public:
  // A texture not drawn for this many draws is let go (its packed pixels stay while it is
  // near); a frame neither on nor near the view for kKeepDraws draws is forgotten.
  static constexpr long kShowDraws = 60;
  static constexpr long kKeepDraws = 300;

  // `output_format`: the pixel format `r` draws into, where opaque frames copied at their own
  // size are kept (SDL_PIXELFORMAT_UNKNOWN: the format they are made in).
  explicit SpriteCache(SDL_Renderer* r, Uint32 output_format = SDL_PIXELFORMAT_UNKNOWN)
      : r_(r), output_format_(output_format) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // From now on frames near the view are made beforehand on the helper thread.
  void use_helper();
  bool has_helper() const { return worker_ != nullptr; }

  // Texture pixels per world pixel; 0 before the first draw.
  double scale() const { return s_; }
  // Drops everything; later frames are made at `scale`.
  void reset(double scale);
  // A new raster size made on the helper thread while the old one is drawn; the cache's scale
  // changes when all of it is in. `scale` equal to the present one drops a resize under way.
  void resize(double scale);
  double next_scale() const { return next_s_; }

  // Each draw begins and ends here: finished rasters are taken in, old ones let go.
  void begin_draw();
  void end_draw();
  // The textures of the frames the last draw did not have on the view are let go now (their
  // packed pixels stay): after a glide, the screen it left.
  void let_go_unseen();

  // A sprite frame of the draw, of w x h world pixels: on the view (its texture is wanted now)
  // or near it (it is made beforehand). Marks the frame as wanted by this draw.
  void want(const std::string& file, double w, double h, bool on_view);
  // Frames about to be drawn that have no raster yet are made at once, side by side on a few
  // threads, rather than one after the other as each is drawn: the first sight of a screen,
  // above all the game's first frame, waits the less.
  struct Wanted {
    const std::string* file;
    double w, h;
  };
  void make_now(const std::vector<Wanted>& frames);
  // The frame's texture for drawing now, made at once if need be; null if the file will not load.
  SDL_Texture* texture(const std::string& file, double w, double h);
  // The same for a copy at the texture's own size without blending or fading. An opaque frame
  // is then kept in the output's own pixel format, which SDL copies row by row where it would
  // otherwise convert every pixel (the room behind the arm, redrawn with every squash); its
  // texture in the made format is let go, and made again from the packed pixels if the frame
  // is drawn otherwise. Only with the helper, which keeps the packed pixels.
  SDL_Texture* solid_texture(const std::string& file, double w, double h);
  // A copy at its own size without blending of which only `part` (raster pixels) shows: the
  // edge of a screen beside the view, a few pixels of a full-screen background. An opaque
  // frame that shows so without moving for kSteadyDraws draws is kept as a texture of that
  // part alone, in the output's pixel format, made from its packed pixels, and its whole
  // texture is let go (also when it is not drawn again: kSteadyDraws after it was last drawn
  // whole). Returns the texture to draw and, in `at`, where it lies in the frame's
  // raster: the whole frame's (as solid_texture gives it) while the part moves or grows, or
  // when the frame is not opaque; null if the file will not load.
  SDL_Texture* strip(const std::string& file, double w, double h, const SDL_Rect& part, SDL_Rect& at);
  static constexpr long kSteadyDraws = 10;
  // The frame was drawn from a kept scaled copy of its texture (ScaledCopies): its whole
  // texture goes once it has not been drawn for kCopiedMs and kSteadyDraws draws (the
  // television at half size needs it only to make its copies again).
  void drawn_from_copy(const std::string& file);
  static constexpr Uint32 kCopiedMs = 1000;
  // For a blended copy at its own size: a texture of the frame's visible box alone (the arm
  // fills a fifth of its frame), made from its packed pixels, and in `at` where that lies in
  // its raster; its whole texture then goes as for drawn_from_copy. Null when the box is most
  // of the frame, or nothing is packed yet.
  SDL_Texture* box(const std::string& file, SDL_Rect& at);
  // The raster size of a frame of w x h world pixels at the present scale.
  SDL_Point raster_size(double w, double h) const;
  // The frame's texture as it is now, in either format, or null: nothing is made. With
  // `shows`, the box of its pixels that are not fully transparent too.
  SDL_Texture* peek(const std::string& file, SDL_Rect* shows = nullptr) const;

  size_t textures() const;  // frames with a texture
  size_t solid_textures() const;  // frames kept in the output's pixel format
  size_t packed() const;    // frames with packed pixels
  size_t strips() const;    // frames kept as the strip that shows
  size_t boxes() const;     // frames kept as their visible box

 private:
  struct Raster {
    double w = 0, h = 0;         // world pixels
    SDL_Texture* tex = nullptr;  // while the frame shows
    SDL_Texture* solid = nullptr;  // the same in the output's format, while it shows so (opaque frames)
    SDL_Rect shows{};              // the box of its pixels that are not fully transparent
    PackedPixels pixels;         // while it is on or near the view, with the helper
    SDL_Texture* strip = nullptr;  // the part alone that shows, while it shows so
    SDL_Rect strip_at{};           // where that part lies in the raster
    SDL_Rect asked{};              // the part last asked for as a strip
    long asked_since = 0;          // the draw since which that part is asked for
    bool sliver = false;           // last drawn as a strip: its whole texture goes once not drawn
    bool copied = false;           // last drawn from a scaled copy or its box: the same, though later
    SDL_Texture* box = nullptr;    // its visible box alone, for blended copies at its own size
    bool no_box = false;           // that box could not be made: not tried again
    Uint32 whole_at = 0;           // SDL_GetTicks() when its whole texture was last drawn
    bool no_strip = false;         // not opaque: always drawn whole
    long whole_drawn = 0;          // the last draw that drew its whole texture
    bool broken = false;         // the file would not load: not tried again
    bool pending = false;        // the helper is making or packing it
    long shown = 0, wanted = 0;  // the last draw that drew it, and that had it on or near the view
  };
  using Rasters = std::unordered_map<std::string, Raster>;

  SDL_Texture* texture_of(const std::string& file, Raster& r, double s, int generation);
  // The frame's texture made from `surf` (which stays the caller's), and what of it shows.
  void made(Raster& r, SDL_Surface* surf);
  // The texture of a frame just rasterised (null: it would not load); its pixels are packed.
  SDL_Texture* take_surface(const std::string& file, Raster& r, SDL_Surface* surf, int generation);
  void ask(const std::string& file, double w, double h);
  void take_done();
  // Whether a frame's visible box spares a quarter of it or more.
  bool boxable(const Raster& r) const;
  void finish_resize();
  void drop_next_size();
  static void clear(Rasters& m);
  // Frames for which `has` holds.
  template <class Has>
  size_t count(Has has) const {
    return static_cast<size_t>(std::count_if(rasters_.begin(), rasters_.end(), [&](const auto& e) { return has(e.second); }));
  }

  SDL_Renderer* r_;
  Uint32 output_format_;
  double s_ = 0;
  Rasters rasters_;
  std::unique_ptr<RasterWorker> worker_;
  // Each raster size gets a number; the helper's work comes back under the number it was
  // asked for, and goes where that size is kept, or nowhere.
  int generations_ = 0;
  int now_gen_ = 0, next_gen_ = -1;
  double next_s_ = 0;  // the raster size being made beside the game, or 0
  Rasters next_;       // made at next_s_ so far
  long draws_ = 0;
  bool trim_due_ = false;  // memory passed through since it was last handed back
};

// Sprite textures stretched to a size they are drawn at again and again (the squashed biceps
// goes through the same few sizes tap after tap, the television stands at half size): SDL's
// software renderer stretches a scaled copy into a scratch surface every time it is drawn, then
// blends that. Here the stretch is made once, by SDL itself (the same copy into a texture of
// the drawn size), and blended 1:1 afterwards, which gives the very pixels of SDL's scaled
// copy wherever it is drawn whole. Only the copy's visible box is kept: blending a fully
// transparent pixel leaves what is under it as it is, and sprite art is mostly empty space
// (the arm fills a fifth of its frame).
class ScaledCopies {
 public:
  // The most pixels kept (4 bytes each): 2 MB, the arm's squash in all its frames and sizes at
  // 10 taps a second and the television's frames at the window's first size. A copy that does
  // not fit is not kept, so a cycle of sizes larger than the cache keeps the copies it has
  // rather than churning through them.
  static constexpr size_t kMostPixels = size_t{1} << 19;
  // A copy not drawn for this many draws is let go.
  static constexpr long kIdleDraws = 60;

  // A stretched copy: its texture (null: nothing in it shows) and where that lies inside the
  // drawn rectangle.
  struct Piece {
    SDL_Texture* tex = nullptr;
    SDL_Rect at{};
    bool opaque = false;  // stretched from an opaque texture
  };

  explicit ScaledCopies(SDL_Renderer* r) : r_(r) {}
  ~ScaledCopies() { clear(); }
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The texture of sprite frame `file`, `src`, stretched to w x h and cut to what shows;
  // false when it is not kept and cannot be made now (the caller then draws `src` scaled
  // itself). Leaves the render target as it was and the clip rectangle unset.
  bool copy(SDL_Texture* src, const std::string& file, int w, int h, Piece& out);
  // Each draw ends here: copies idle too long are let go.
  void end_draw();
  void clear();

  // Whether `file`'s raster of sw x sh, stretched to w x h, is kept; and if so, its piece.
  bool kept(const std::string& file, int sw, int sh, int w, int h, Piece* piece = nullptr) const;
  // The same, marked as drawn: false if it is not kept.
  bool reuse(const std::string& file, int sw, int sh, int w, int h, Piece& piece);
  size_t size() const { return copies_.size(); }  // refused ones too
  size_t pixels() const { return pixels_; }

 private:
  struct Copy {
    Piece piece;
    size_t pixels = 0;
    long drawn = 0;  // the last draw that drew it
    bool refused = false;  // found too large for what is left, or not made: not kept
  };
  static std::string key_of(const std::string& file, int sw, int sh, int w, int h);
  // `src` stretched to w x h by SDL into a texture of its own; the pixels are read back too.
  SDL_Texture* stretch(SDL_Texture* src, Uint32 format, int w, int h, std::vector<Uint32>& pixels);

  SDL_Renderer* r_;
  std::unordered_map<std::string, Copy> copies_;  // by frame file, its raster size and the size drawn
  size_t pixels_ = 0;
  long draws_ = 0;
};

}  // namespace ic
