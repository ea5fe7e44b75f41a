// A helper thread that rasterises SVG sprite frames ahead of need, so that the first sight of
// a screen does not stall the frame that shows it, and packs their pixels small for keeping.
// It only makes surfaces and packed pixels; the renderer turns them into textures on its own
// thread.
#pragma once
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ic {

// An SVG file at a size in pixels, as IMG_LoadSizedSVG_RW makes it; null if it will not load.
SDL_Surface* rasterise_svg(const std::string& file, int w, int h);

// A surface's pixels deflated: sprite art, mostly flat colour and empty space, packs to a
// tenth of its size or less and unpacks in a millisecond or two.
struct PackedPixels {
  std::vector<std::uint8_t> bytes;  // empty: nothing kept
  int w = 0, h = 0, pitch = 0;
  Uint32 format = 0;
  bool empty() const { return bytes.empty(); }
};
PackedPixels pack_surface(const SDL_Surface* s);
// The surface back; null if it cannot be made or the bytes do not fit it.
SDL_Surface* unpack_surface(const PackedPixels& p);

// Hands back to the system the memory the allocator keeps free (glibc keeps the freed blocks
// of every thread's arena resident until asked); elsewhere it does nothing.
void return_free_memory();
// From now on every block of 4 MB or more (a large raster's pixels) gets a mapping of its own,
// handed back whole when it is freed. glibc otherwise raises that size as large blocks come
// and go, and the freed pixels then stay resident in the arena of the thread that made them.
// Smaller blocks come from the heap, which return_free_memory trims: the scratch surface SDL's
// software renderer makes for every scaled copy would otherwise be mapped, faulted in page by
// page and unmapped again each frame.
void map_large_blocks_alone();

class RasterWorker {
 public:
  struct Job {
    std::string file;
    int w = 0, h = 0;
    int generation = 0;            // the renderer's raster size at the time of asking
    bool surface_back = false;     // the surface is wanted too, to be drawn at once
    SDL_Surface* given = nullptr;  // rasterised already: only to be packed (the worker frees it)
  };
  struct Done {
    Job job;                         // its `given` is gone
    bool failed = false;             // the file would not load
    SDL_Surface* surface = nullptr;  // when asked for; the taker frees it
    PackedPixels packed;
  };

  RasterWorker();
  ~RasterWorker();  // drops what is queued, waits for the job under way
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void request(Job job);
  // Finished work, at most `most` of it.
  std::vector<Done> take(size_t most);
  // Nothing asked for is still queued, being made or waiting to be taken.
  bool idle();

 private:
  void run();

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stop_ = false;
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace ic
