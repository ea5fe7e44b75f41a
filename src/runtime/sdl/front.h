// The SDL front end: the window with its loop, and the screenshot of a recorded frame.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/platform.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"

namespace ic {

struct WindowOptions {
  const SpriteBank* sprites = nullptr;
  const PathBank* paths = nullptr;
  SaveStore* saves = nullptr;
  Clock* clock = nullptr;           // null: the device's clock
  World::Config world;
  int width = 405, height = 720;    // the window's first size, in screen points
};

// Opens the window and plays until the game ends or the window is closed. Returns the
// process exit status.
int run_window(const WindowOptions& options);

// Renders a recorded frame as the display shows it (letterboxed to the display's size) and
// writes it as a PNG. The same drawing code as the window.
bool write_screenshot(const DrawList& frame, const Display& display, const std::string& file);

}  // namespace ic
