// The rasterising thread: SVG frames to surfaces ahead of need, handed back in order.
#include "runtime/sdl/raster_worker.h"

#include <SDL_image.h>

namespace ic {

SDL_Surface* rasterise_svg(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
    jobs_.clear();
  }
  cv_.notify_all();
  thread_.join();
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

std::vector<RasterWorker::Done> RasterWorker::take(size_t most) {
  std::lock_guard lock(m_);
  std::vector<Done> out;
  size_t n = std::min(most, done_.size());
  out.assign(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.begin() + static_cast<long>(n)));
  done_.erase(done_.begin(), done_.begin() + static_cast<long>(n));
  return out;
}

void RasterWorker::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_);
      cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    SDL_Surface* s = rasterise_svg(job.file, job.w, job.h);
    std::lock_guard lock(m_);
    if (stop_) {
      if (s) SDL_FreeSurface(s);
      return;
    }
    done_.push_back({std::move(job), s});
  }
}

}  // namespace ic
