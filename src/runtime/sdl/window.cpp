#include "runtime/sdl/front.h"

#include <cstdio>

namespace ic {
// Placeholder until the SDL front end lands.
int run_window(const WindowOptions&) {
  std::fputs("the window is not built yet\n", stderr);
  return 1;
}
bool write_screenshot(const DrawList&, const Display&, const std::string&) { return false; }
}  // namespace ic
