// The rasterising thread: SVG frames to surfaces and packed pixels ahead of need, handed back
// in order.
#include "runtime/sdl/raster_worker.h"

#include <SDL_image.h>
#include <zlib.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ic {

SDL_Surface* rasterise_svg(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  // The loader leaves the stream open, so it is closed below whether or not a surface came back.
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

PackedPixels pack_surface(const SDL_Surface* s) {
  PackedPixels p;
  if (!s || !s->pixels || s->pitch <= 0 || s->h <= 0) return p;
  // Whole rows are packed, padding included: a pitch of 400 and 50 rows make 20000 bytes.
  auto n = static_cast<uLong>(s->pitch) * static_cast<uLong>(s->h);
  // The worst-case length, so compress2 cannot run out of room; it then sets `size` to the length
  // really used.
  uLongf size = compressBound(n);
  p.bytes.resize(size);
  if (compress2(p.bytes.data(), &size, static_cast<const Bytef*>(s->pixels), n, Z_BEST_SPEED) != Z_OK) return {};
  p.bytes.resize(size);
  p.bytes.shrink_to_fit();
  p.w = s->w, p.h = s->h, p.pitch = s->pitch, p.format = s->format->format;
  return p;
}

SDL_Surface* unpack_surface(const PackedPixels& p) {
  if (p.empty()) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, SDL_BITSPERPIXEL(p.format), p.format);
  if (!s) return nullptr;
  auto n = static_cast<uLongf>(p.pitch) * static_cast<uLongf>(p.h);
  uLongf size = n;
  // Rows were packed with their padding, so a surface with another pitch would take them skewed; a
  // short result is refused too.
  if (s->pitch != p.pitch ||
      uncompress(static_cast<Bytef*>(s->pixels), &size, p.bytes.data(), static_cast<uLong>(p.bytes.size())) != Z_OK ||
      size != n) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

void return_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void map_large_blocks_alone() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

// `thread_` is declared last, so the lock, queues and flags that run() uses exist before it
// starts.
RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(m_);
    // Set under the lock, or the worker could miss the wake-up between testing its condition and
    // going to sleep.
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
  for (Job& j : jobs_)
    if (j.given) SDL_FreeSurface(j.given);
  for (Done& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
}

void RasterWorker::request(Job job) {
  {
    std::lock_guard lock(m_);
    jobs_.push_back(std::move(job));
  }
  cv_.notify_one();
}

// Never waits; hands over the oldest first. With 5 done and `most` 3, 2 stay for the next call.
std::vector<RasterWorker::Done> RasterWorker::take(size_t most) {
  std::lock_guard lock(m_);
  std::vector<Done> out;
  size_t n = std::min(most, done_.size());
  out.assign(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.begin() + static_cast<long>(n)));
  done_.erase(done_.begin(), done_.begin() + static_cast<long>(n));
  return out;
}

bool RasterWorker::idle() {
  std::lock_guard lock(m_);
  return jobs_.empty() && done_.empty() && !busy_;
}

void RasterWorker::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_);
      cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      // Tested before the queue, so jobs still waiting are left for the destructor to free.
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock as the pop, so idle() never misses a job between the two queues.
      busy_ = true;
    }
    SDL_Surface* s = job.given ? job.given : rasterise_svg(job.file, job.w, job.h);
    // The surface is handed on or freed below, so the job must not keep a second pointer to it.
    job.given = nullptr;
    Done d;
    d.job = std::move(job);
    d.failed = s == nullptr;
    d.packed = pack_surface(s);
    if (s && d.job.surface_back) d.surface = s;
    else if (s) SDL_FreeSurface(s);
    std::lock_guard lock(m_);
    busy_ = false;
    if (stop_) {
      // Not yet in `done_`, so the destructor would not find it.
      if (d.surface) SDL_FreeSurface(d.surface);
      return;
    }
    done_.push_back(std::move(d));
  }
}

}  // namespace ic
