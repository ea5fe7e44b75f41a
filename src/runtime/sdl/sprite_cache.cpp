// The sprite cache: textures for what shows, packed pixels for what is near, the rest forgotten.
#include "runtime/sdl/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace ic {

namespace {

int raster_px(double world, double s) { return std::max(1, static_cast<int>(std::lround(world * s))); }

// The mark of a texture with no transparent pixel (its user data).
char opaque_mark;

// Whether no pixel of the surface lets what is under it show.
bool fully_opaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

// The box of the surface's pixels that are not fully transparent (w 0: none).
SDL_Rect visible_box(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  const SDL_Rect all{0, 0, s->w, s->h};
  if (f->Amask == 0 || f->BytesPerPixel != 4) return all;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return all;
  int l = s->w, t = s->h, r = -1, b = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int x = 0;
    while (x < s->w && !(row[x] & f->Amask)) ++x;
    if (x == s->w) continue;
    int e = s->w - 1;
    while (!(row[e] & f->Amask)) --e;
    l = std::min(l, x), r = std::max(r, e), t = std::min(t, y), b = y;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return r < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{l, t, r - l + 1, b - t + 1};
}

// A texture drawn blended and smoothly scaled; the surface stays the caller's.
SDL_Texture* make_texture(SDL_Renderer* r, SDL_Surface* surf) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, surf);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (fully_opaque(surf)) SDL_SetTextureUserData(t, &opaque_mark);
  }
  return t;
}

// The surface's pixels converted as SDL converts each pixel of a copy without blending into
// the output, as a texture in the output's format copied without blending; the surface stays
// the caller's. Null if it cannot be made.
SDL_Texture* output_texture(SDL_Renderer* r, SDL_Surface* made, Uint32 output_format) {
  SDL_Surface* out = made ? SDL_ConvertSurfaceFormat(made, output_format, 0) : nullptr;
  SDL_Texture* t = nullptr;
  if (out) {
    t = SDL_CreateTexture(r, output_format, SDL_TEXTUREACCESS_STATIC, out->w, out->h);
    if (t && SDL_UpdateTexture(t, nullptr, out->pixels, out->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
    SDL_FreeSurface(out);
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureUserData(t, &opaque_mark);
  }
  return t;
}

// The rectangle `part` of the surface, in its format; null if it cannot be made.
SDL_Surface* cut_surface(SDL_Surface* s, const SDL_Rect& part) {
  SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, s->format->BitsPerPixel, s->format->format);
  if (!cut) return nullptr;
  const int bpp = s->format->BytesPerPixel;
  for (int y = 0; y < part.h; ++y)
    std::memcpy(static_cast<Uint8*>(cut->pixels) + y * cut->pitch,
                static_cast<const Uint8*>(s->pixels) + (part.y + y) * s->pitch + part.x * bpp,
                static_cast<size_t>(part.w * bpp));
  return cut;
}

// The part of a packed frame that lies in its raster (`keep`), cut out and given to
// make(whole, cut) for its texture; null if nothing of it can be made.
template <class Make>
SDL_Texture* cut_texture(const PackedPixels& pixels, const SDL_Rect& part, SDL_Rect& keep, Make make) {
  SDL_Surface* made = unpack_surface(pixels);
  const SDL_Rect all{0, 0, made ? made->w : 0, made ? made->h : 0};
  SDL_Texture* t = nullptr;
  if (made && SDL_IntersectRect(&part, &all, &keep)) {
    SDL_Surface* cut = cut_surface(made, keep);
    if (cut) t = make(made, cut);
    SDL_FreeSurface(cut);
  }
  SDL_FreeSurface(made);
  return t;
}

}  // namespace

bool opaque_texture(SDL_Texture* t) { return t && SDL_GetTextureUserData(t) == &opaque_mark; }

SDL_Texture* texture_from(SDL_Renderer* r, SDL_Surface* surf) {
  if (!surf) return nullptr;
  SDL_Texture* t = make_texture(r, surf);
  SDL_FreeSurface(surf);
  return t;
}

SpriteCache::~SpriteCache() {
  worker_.reset();  // before the textures go: it may still hand surfaces back
  clear(rasters_);
  clear(next_);
}

void SpriteCache::use_helper() {
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
}

void SpriteCache::clear(Rasters& m) {
  for (auto& [file, r] : m) {
    for (SDL_Texture* t : {r.tex, r.solid, r.strip, r.box})
      if (t) SDL_DestroyTexture(t);
  }
  m.clear();
}

void SpriteCache::reset(double scale) {
  clear(rasters_);
  drop_next_size();
  now_gen_ = ++generations_;
  s_ = scale;
}

// Drops the frames being made at a new size; whatever the helper still makes for it is
// dropped too when it comes.
void SpriteCache::drop_next_size() {
  clear(next_);
  next_s_ = 0;
  next_gen_ = -1;
}

void SpriteCache::resize(double scale) {
  if (scale == s_) {
    if (next_s_ != 0) drop_next_size();  // back to the size it has: the one being made is not wanted
    return;
  }
  if (!worker_) return reset(scale);
  if (scale == next_s_) return;
  drop_next_size();
  next_s_ = scale;
  next_gen_ = ++generations_;
  // Every frame kept is made again at the new size; those that show come back ready to draw.
  for (const auto& [file, r] : rasters_) {
    if (r.broken) continue;
    Raster& n = next_[file];
    n.w = r.w, n.h = r.h, n.pending = true, n.shown = r.shown, n.wanted = r.wanted;
    worker_->request({file, raster_px(r.w, scale), raster_px(r.h, scale), next_gen_, r.tex || r.solid});
  }
  if (next_.empty()) finish_resize();
}

void SpriteCache::finish_resize() {
  clear(rasters_);
  rasters_ = std::move(next_);
  next_.clear();
  for (auto& [file, r] : rasters_) r.shown = r.wanted = draws_;
  s_ = next_s_;
  now_gen_ = next_gen_;
  next_s_ = 0;
  next_gen_ = -1;
}

void SpriteCache::begin_draw() {
  ++draws_;
  take_done();
}

void SpriteCache::take_done() {
  if (!worker_) return;
  for (RasterWorker::Done& d : worker_->take(8)) {
    trim_due_ = true;
    Rasters* into = d.job.generation == now_gen_ ? &rasters_ : d.job.generation == next_gen_ ? &next_ : nullptr;
    auto it = into ? into->find(d.job.file) : rasters_.end();
    // Made for a size no longer kept, or for a frame forgotten since: dropped.
    if (!into || it == into->end()) {
      if (d.surface) SDL_FreeSurface(d.surface);
      continue;
    }
    Raster& r = it->second;
    r.pending = false;
    if (d.failed && !r.tex) r.broken = true;
    if (r.pixels.empty()) r.pixels = std::move(d.packed);
    if (d.surface) {
      if (!r.tex) made(r, d.surface);
      SDL_FreeSurface(d.surface);
    }
  }
  if (next_s_ != 0 && std::none_of(next_.begin(), next_.end(), [](const auto& e) { return e.second.pending; }))
    finish_resize();
}

void SpriteCache::let_go_unseen() {
  if (next_s_ != 0) return;
  for (auto& [file, r] : rasters_)
    if (r.shown != draws_)
      for (SDL_Texture** t : {&r.tex, &r.solid})
        if (*t) {
          SDL_DestroyTexture(*t);
          *t = nullptr;
          trim_due_ = true;
        }
  if (trim_due_ && (!worker_ || worker_->idle())) {
    return_free_memory();
    trim_due_ = false;
  }
}

void SpriteCache::end_draw() {
  constexpr long kSweepEvery = 30;
  static_assert(kSweepEvery % kSteadyDraws == 0);
  if (next_s_ != 0 || draws_ % kSteadyDraws != 0) return;
  const bool sweep = draws_ % kSweepEvery == 0;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    Raster& r = it->second;
    if (r.broken) {
      ++it;
      continue;
    }
    // A frame standing as a sliver keeps no whole texture: its strip is made from the packed
    // pixels when it is drawn next, though the sliver itself may not be drawn again for long.
    const bool unseen = sweep && draws_ - r.shown > kShowDraws;
    const bool steady = !r.pixels.empty() && draws_ - r.whole_drawn >= kSteadyDraws;
    // So does one drawn from its kept copies, or one that could be drawn from its box alone,
    // once its whole texture has not been drawn for a while.
    const bool boxed = !r.no_box && boxable(r);
    const bool whole_gone =
        unseen || (steady && (r.sliver || ((r.copied || boxed) && SDL_GetTicks() - r.whole_at >= kCopiedMs)));
    for (SDL_Texture** t : {&r.tex, &r.solid, &r.strip, &r.box})
      if (*t && (t == &r.strip || t == &r.box ? unseen : whole_gone)) {
        SDL_DestroyTexture(*t);
        *t = nullptr;
        trim_due_ = true;
      }
    if (!sweep) {
      ++it;
      continue;
    }
    bool nothing = !r.tex && !r.solid && !r.strip && !r.box && r.pixels.empty() && !r.pending;
    if (nothing || draws_ - r.wanted > kKeepDraws) {
      for (SDL_Texture* t : {r.tex, r.solid, r.strip, r.box})
        if (t) SDL_DestroyTexture(t);
      it = rasters_.erase(it);
      trim_due_ = true;
      continue;
    }
    ++it;
  }
  // Once the helper is done, the memory its rasters passed through is handed back too.
  if (trim_due_ && (!worker_ || worker_->idle())) {
    return_free_memory();
    trim_due_ = false;
  }
}

void SpriteCache::ask(const std::string& file, double w, double h) {
  bool resizing = next_s_ != 0;
  double s = resizing ? next_s_ : s_;
  Raster& r = (resizing ? next_ : rasters_)[file];
  r.w = w, r.h = h, r.pending = true, r.wanted = draws_;
  worker_->request({file, raster_px(w, s), raster_px(h, s), resizing ? next_gen_ : now_gen_});
}

void SpriteCache::want(const std::string& file, double w, double h, bool on_view) {
  for (Rasters* m : {&rasters_, &next_}) {
    if (auto it = m->find(file); it != m->end()) {
      it->second.wanted = draws_;
      if (on_view) it->second.shown = draws_;
    }
  }
  const Rasters& now = next_s_ != 0 ? next_ : rasters_;
  if (!on_view && worker_ && s_ != 0 && now.count(file) == 0) ask(file, w, h);
}

SDL_Texture* SpriteCache::texture(const std::string& file, double w, double h) {
  if (next_s_ != 0) {
    // During a resize: the new texture if it is in, else the old one drawn scaled; a frame
    // never seen before is made at the new size at once.
    if (auto it = next_.find(file); it != next_.end() && !it->second.pending)
      return texture_of(file, it->second, next_s_, next_gen_);
    if (auto it = rasters_.find(file); it != rasters_.end() && (it->second.tex || !it->second.pixels.empty()))
      return texture_of(file, it->second, s_, now_gen_);
    Raster& r = next_[file];
    r.w = w, r.h = h;
    return texture_of(file, r, next_s_, next_gen_);
  }
  Raster& r = rasters_[file];
  r.w = w, r.h = h;
  r.sliver = r.copied = false;
  return texture_of(file, r, s_, now_gen_);
}

SDL_Texture* SpriteCache::peek(const std::string& file, SDL_Rect* shows) const {
  if (next_s_ != 0) return nullptr;  // which size it is drawn at is not settled
  auto it = rasters_.find(file);
  if (it == rasters_.end()) return nullptr;
  if (shows) *shows = it->second.shows;
  return it->second.tex ? it->second.tex : it->second.solid;
}

SDL_Texture* SpriteCache::solid_texture(const std::string& file, double w, double h) {
  if (output_format_ == SDL_PIXELFORMAT_UNKNOWN || next_s_ != 0) return texture(file, w, h);
  if (auto it = rasters_.find(file); it != rasters_.end() && it->second.solid) {
    it->second.shown = it->second.wanted = it->second.whole_drawn = draws_;
    it->second.whole_at = SDL_GetTicks();
    it->second.sliver = it->second.copied = false;
    return it->second.solid;
  }
  SDL_Texture* tex = texture(file, w, h);
  Raster& r = rasters_[file];
  Uint32 format = 0;
  if (!opaque_texture(tex) || r.pixels.empty() || SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0 ||
      format == output_format_)
    return tex;
  SDL_Surface* made = unpack_surface(r.pixels);
  SDL_Texture* solid = output_texture(r_, made, output_format_);
  SDL_FreeSurface(made);
  if (!solid) return tex;
  r.solid = solid;
  SDL_DestroyTexture(r.tex);
  r.tex = nullptr;
  trim_due_ = true;
  return solid;
}

void SpriteCache::made(Raster& r, SDL_Surface* surf) {
  r.tex = make_texture(r_, surf);
  r.shows = visible_box(surf);
}

void SpriteCache::drawn_from_copy(const std::string& file) {
  if (auto it = rasters_.find(file); it != rasters_.end()) {
    it->second.copied = true;
    it->second.shown = it->second.wanted = draws_;
  }
}

bool SpriteCache::boxable(const Raster& r) const {
  const long whole = long{raster_px(r.w, s_)} * raster_px(r.h, s_);
  return r.shows.w > 0 && r.shows.h > 0 && long{r.shows.w} * r.shows.h * 4 <= whole * 3;
}

SDL_Texture* SpriteCache::box(const std::string& file, SDL_Rect& at) {
  if (next_s_ != 0 || !worker_) return nullptr;
  auto it = rasters_.find(file);
  if (it == rasters_.end()) return nullptr;
  Raster& r = it->second;
  if (!r.box) {
    if (r.broken || r.no_box || r.pixels.empty() || !boxable(r)) return nullptr;
    SDL_Rect keep{};
    // Made as the whole texture is, so that it blends the same; only a box wholly in the raster.
    r.box = cut_texture(r.pixels, r.shows, keep, [&](SDL_Surface*, SDL_Surface* cut) {
      return SDL_RectEquals(&keep, &r.shows) ? make_texture(r_, cut) : nullptr;
    });
    if (!r.box) {
      r.no_box = true;
      return nullptr;
    }
    trim_due_ = true;
  }
  r.copied = true;
  r.shown = r.wanted = draws_;
  at = r.shows;
  return r.box;
}

size_t SpriteCache::boxes() const {
  return count([](const Raster& r) { return r.box; });
}

SDL_Point SpriteCache::raster_size(double w, double h) const { return SDL_Point{raster_px(w, s_), raster_px(h, s_)}; }

SDL_Texture* SpriteCache::strip(const std::string& file, double w, double h, const SDL_Rect& part, SDL_Rect& at) {
  auto whole = [&] {
    SDL_Texture* t = solid_texture(file, w, h);
    at = SDL_Rect{0, 0, 0, 0};
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &at.w, &at.h);
    return t;
  };
  if (output_format_ == SDL_PIXELFORMAT_UNKNOWN || next_s_ != 0 || !worker_) return whole();
  Raster& r = rasters_[file];
  if (!SDL_RectEquals(&part, &r.asked)) r.asked = part, r.asked_since = draws_;
  r.w = w, r.h = h;
  if (r.strip && part.x >= r.strip_at.x && part.y >= r.strip_at.y && part.x + part.w <= r.strip_at.x + r.strip_at.w &&
      part.y + part.h <= r.strip_at.y + r.strip_at.h) {
    r.shown = r.wanted = draws_;
    r.sliver = true;
    at = r.strip_at;
    return r.strip;
  }
  // Drawn whole while the part moves; the whole texture goes once it has stood a while.
  auto drawn_whole = [&] {
    SDL_Texture* t = whole();
    r.sliver = true;
    return t;
  };
  const bool moved = r.strip != nullptr;
  if (r.strip) {
    SDL_DestroyTexture(r.strip);
    r.strip = nullptr;
    trim_due_ = true;
  }
  const bool whole_kept = r.tex || r.solid;
  if (moved || r.no_strip || r.broken || r.pixels.empty() || (whole_kept && draws_ - r.asked_since < kSteadyDraws))
    return drawn_whole();
  SDL_Rect keep{};
  SDL_Texture* t = cut_texture(r.pixels, part, keep, [&](SDL_Surface* made, SDL_Surface* cut) -> SDL_Texture* {
    if (fully_opaque(made)) return output_texture(r_, cut, output_format_);
    r.no_strip = true;
    return nullptr;
  });
  if (!t) return drawn_whole();
  for (SDL_Texture** old : {&r.tex, &r.solid})
    if (*old) {
      SDL_DestroyTexture(*old);
      *old = nullptr;
    }
  r.strip = t;
  r.strip_at = keep;
  r.sliver = true;
  r.shown = r.wanted = draws_;
  trim_due_ = true;
  at = keep;
  return t;
}

SDL_Texture* SpriteCache::texture_of(const std::string& file, Raster& r, double s, int generation) {
  r.shown = r.wanted = r.whole_drawn = draws_;
  r.whole_at = SDL_GetTicks();
  if (r.tex || r.broken) return r.tex;
  if (SDL_Surface* back = unpack_surface(r.pixels)) {
    made(r, back);
    SDL_FreeSurface(back);
    if (r.tex) return r.tex;
  }
  return take_surface(file, r, rasterise_svg(file, raster_px(r.w, s), raster_px(r.h, s)), generation);
}

SDL_Texture* SpriteCache::take_surface(const std::string& file, Raster& r, SDL_Surface* surf, int generation) {
  if (!surf) {
    r.broken = true;  // not tried again
    return nullptr;
  }
  made(r, surf);
  // Packed beside the game, so that the texture can be let go and made again quickly.
  if (worker_ && r.pixels.empty() && !r.pending) {
    r.pending = true;
    worker_->request({file, surf->w, surf->h, generation, false, surf});
  } else {
    SDL_FreeSurface(surf);
  }
  return r.tex;
}

void SpriteCache::make_now(const std::vector<Wanted>& frames) {
  if (s_ == 0 || next_s_ != 0) return;  // during a resize the old textures are drawn meanwhile
  struct Job {
    const std::string* file;
    Raster* r;
    int w, h;
    SDL_Surface* surf = nullptr;
  };
  std::vector<Job> jobs;
  for (const Wanted& f : frames) {
    Raster& r = rasters_[*f.file];
    if (r.tex || r.broken || !r.pixels.empty()) continue;
    if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.r == &r; })) continue;
    r.w = f.w, r.h = f.h;
    jobs.push_back({f.file, &r, raster_px(f.w, s_), raster_px(f.h, s_)});
  }
  if (jobs.size() < 2) return;  // one is made as it is drawn
  const size_t threads = std::min<size_t>({jobs.size(), 4, std::max(1u, std::thread::hardware_concurrency())});
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) jobs[i].surf = rasterise_svg(*jobs[i].file, jobs[i].w, jobs[i].h);
  };
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < threads; ++k) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  for (Job& j : jobs) {
    j.r->shown = j.r->wanted = draws_;
    take_surface(*j.file, *j.r, j.surf, now_gen_);
  }
}

size_t SpriteCache::textures() const {
  return count([](const Raster& r) { return r.tex || r.solid; });
}

size_t SpriteCache::solid_textures() const {
  return count([](const Raster& r) { return r.solid; });
}

size_t SpriteCache::packed() const {
  return count([](const Raster& r) { return !r.pixels.empty(); });
}

size_t SpriteCache::strips() const {
  return count([](const Raster& r) { return r.strip; });
}

std::string ScaledCopies::key_of(const std::string& file, int sw, int sh, int w, int h) {
  // The frame's raster size goes in the key: the same file made at another scale is another
  // texture, which stretches differently.
  std::string key = file;
  for (int v : {sw, sh, w, h}) key.append(reinterpret_cast<const char*>(&v), sizeof v);
  return key;
}

bool ScaledCopies::reuse(const std::string& file, int sw, int sh, int w, int h, Piece& piece) {
  auto it = copies_.find(key_of(file, sw, sh, w, h));
  if (it == copies_.end() || it->second.refused) return false;
  it->second.drawn = draws_;
  piece = it->second.piece;
  return true;
}

bool ScaledCopies::kept(const std::string& file, int sw, int sh, int w, int h, Piece* piece) const {
  auto it = copies_.find(key_of(file, sw, sh, w, h));
  if (it == copies_.end() || it->second.refused) return false;
  if (piece) *piece = it->second.piece;
  return true;
}

SDL_Texture* ScaledCopies::stretch(SDL_Texture* src, Uint32 format, int w, int h, std::vector<Uint32>& pixels) {
  SDL_Texture* tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(r_);
  bool made = SDL_SetRenderTarget(r_, tex) == 0;
  if (made) {
    // A plain stretch, as SDL makes its scratch copy before it blends: no blending, no fading.
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(src, 255);
    const SDL_Rect whole{0, 0, w, h};
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    made = SDL_RenderCopy(r_, src, nullptr, &whole) == 0 &&
           SDL_RenderReadPixels(r_, nullptr, format, pixels.data(), w * 4) == 0;
  }
  SDL_SetRenderTarget(r_, target);
  if (!made) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  return tex;
}

bool ScaledCopies::copy(SDL_Texture* src, const std::string& file, int w, int h, Piece& out) {
  Uint32 format = 0;
  int sw = 0, sh = 0;
  if (!src || w <= 0 || h <= 0 || SDL_QueryTexture(src, &format, nullptr, &sw, &sh) != 0) return false;
  std::string key = key_of(file, sw, sh, w, h);
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.drawn = draws_;
    out = it->second.piece;
    return !it->second.refused;
  }
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &rm, &gm, &bm, &am) || bpp != 32 || w > 8192 || h > 8192) return false;
  // Remembered as one not kept, so that it is not made again every draw.
  auto refuse = [&] {
    Copy& c = copies_[std::move(key)];
    c.drawn = draws_;
    c.refused = true;
    return false;
  };
  std::vector<Uint32> px;
  SDL_Texture* whole = stretch(src, format, w, h, px);
  if (!whole) return refuse();
  int l = w, t = h, r = -1, b = -1;
  for (int y = 0; y < h; ++y) {
    const Uint32* row = px.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x)
      if (row[x] & am) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  }
  Piece piece;
  piece.opaque = opaque_texture(src);
  if (am == 0) {  // no alpha: all of it shows
    l = 0, t = 0, r = w - 1, b = h - 1;
  }
  const size_t kept = r >= l ? static_cast<size_t>(r - l + 1) * static_cast<size_t>(b - t + 1) : 0;
  if (pixels_ + kept > kMostPixels) {
    SDL_DestroyTexture(whole);
    return refuse();
  }
  if (r >= l) {
    piece.at = SDL_Rect{l, t, r - l + 1, b - t + 1};
    if (piece.at.w == w && piece.at.h == h) {
      piece.tex = whole;
      whole = nullptr;
    } else {
      piece.tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STATIC, piece.at.w, piece.at.h);
      const Uint32* first = px.data() + static_cast<size_t>(t) * static_cast<size_t>(w) + static_cast<size_t>(l);
      if (piece.tex && SDL_UpdateTexture(piece.tex, nullptr, first, w * 4) != 0) {
        SDL_DestroyTexture(piece.tex);
        piece.tex = nullptr;
      }
    }
    if (!piece.tex) {
      if (whole) SDL_DestroyTexture(whole);
      return refuse();
    }
  }
  if (whole) SDL_DestroyTexture(whole);
  copies_.emplace(std::move(key), Copy{piece, kept, draws_, false});
  pixels_ += kept;
  out = piece;
  return true;
}

void ScaledCopies::end_draw() {
  ++draws_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (draws_ - it->second.drawn <= kIdleDraws) {
      ++it;
      continue;
    }
    if (it->second.piece.tex) SDL_DestroyTexture(it->second.piece.tex);
    pixels_ -= it->second.pixels;
    it = copies_.erase(it);
  }
}

void ScaledCopies::clear() {
  for (auto& [key, c] : copies_)
    if (c.piece.tex) SDL_DestroyTexture(c.piece.tex);
  copies_.clear();
  pixels_ = 0;
}

}  // namespace ic
