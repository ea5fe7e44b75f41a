// A helper thread that rasterises SVG sprite frames ahead of need, so that the first sight of
// a screen does not stall the frame that shows it. It only makes surfaces; the renderer turns
// them into textures on its own thread.
#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ic {

// An SVG file at a size in pixels, as IMG_LoadSizedSVG_RW makes it; null if it will not load.
SDL_Surface* rasterise_svg(const std::string& file, int w, int h);

class RasterWorker {
 public:
  struct Job {
    std::string file;
    int w = 0, h = 0;
    int generation = 0;  // the renderer's raster size at the time of asking
  };
  struct Done {
    Job job;
    SDL_Surface* surface = nullptr;  // the taker frees it
  };

  RasterWorker();
  ~RasterWorker();  // drops what is queued, waits for the job under way
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void request(Job job);
  // Finished surfaces, at most `most` of them.
  std::vector<Done> take(size_t most);

 private:
  void run();

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace ic
