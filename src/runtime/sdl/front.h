// The SDL front end: the window with its loop, and the screenshot of a recorded frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/house_ads.h"
#include "runtime/pcm.h"
#include "runtime/platform.h"
#include "runtime/service_settings.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"

namespace ic {

struct WindowOptions {
  const SpriteBank* sprites = nullptr;
  const PathBank* paths = nullptr;
  SaveStore* saves = nullptr;
  SaveStore* settings = nullptr;  // the player's settings files; null: beside the save
  Clock* clock = nullptr;         // null: the device's clock
  World::Config world;
  std::string title;        // the window's title
  std::string app_id;       // the window's class, the desktop entry's name
  std::string icon_file;    // the window's icon, an SVG file
  std::string notices;      // the notices file the credits name; empty: "NOTICES"
  std::vector<Pcm> sounds;  // the game's sounds, by index
  // Or sound_count sounds made on a helper thread while the window opens, sound k by
  // make_sound(k), those in sound_order first: the first frame need not wait for them.
  std::function<Pcm(size_t)> make_sound;
  size_t sound_count = 0;
  std::vector<size_t> sound_order;
  FontSet fonts;
  int width = 405, height = 720;  // the window's first size, in screen points
  ServiceSettings services;       // advertisements and portal
  std::string portal_file;        // the portal's file as a path; empty: no portal
  HouseAdCard ad_card;            // what the house advertisements show
  Speech* speech = nullptr;       // who hears the game's lines (--speak); null: nobody
};

// Opens the window and plays until the game ends or the window is closed. Returns the
// process exit status. The sounds are handed on to the mixer, not copied.
int run_window(WindowOptions options);

// Renders recorded frames as the display shows them (letterboxed to the display's size) and
// writes them as PNG, with the same drawing code as the window. It keeps its rasterised
// sprites and glyphs from picture to picture while the size stays the same.
class ScreenshotWriter {
 public:
  explicit ScreenshotWriter(FontSet fonts);
  ~ScreenshotWriter();
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  bool write(const DrawList& frame, const Display& display, const std::string& file);
  // Each text of the frame as it stands drawn on the display, in the frame's order.
  std::vector<TextExtent> measure(const DrawList& frame, const Display& display);

 private:
  struct Offscreen;
  bool drawn(const DrawList& frame, const Display& display);
  FontSet fonts_;
  std::unique_ptr<Offscreen> cache_;
};

}  // namespace ic
