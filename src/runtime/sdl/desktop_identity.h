// How the desktop knows the window: its class (X11) or app id (Wayland), which ties it to the
// desktop entry of the same name, and its icon.
#pragma once
#include <string>

struct SDL_Window;

namespace ic {

// Before SDL starts: the window's class and app id are `app_id`, unless the environment
// already names one (SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS).
void set_window_class(const std::string& app_id);

// The window's icon, drawn from the SVG file; a missing or unreadable file leaves SDL's.
void set_window_icon(SDL_Window* window, const std::string& svg_file);

}  // namespace ic
