// Whether this machine's OpenGL is drawn by the processor (Mesa's llvmpipe or softpipe), asked
// in a short-lived child process. Such a driver maps some sixty megabytes of code and heap into
// the process that asks, and they stay after its renderer is destroyed; the window then draws
// with SDL's own software renderer anyway, so only the child ever loads it.
#pragma once
#include <SDL.h>

namespace ic {

// Whether a renderer is OpenGL drawn by the processor.
bool software_opengl(SDL_Renderer* r);

enum class GlVerdict {
  hardware,  // OpenGL on a graphics card: the window uses it
  software,  // OpenGL drawn by the processor: the window uses SDL's software renderer
  none,      // no accelerated renderer at all
  failed,    // the child died or took too long: its driver is not one to load here either
  unasked,   // no child could be started: the window asks in its own process
};

class GlProbe {
 public:
  // Starts the child, unless the machine has no graphics device node at all (the verdict is
  // then software at once). Make it before SDL_Init and before any other thread starts: the child is
  // a copy of this process and must find SDL unstarted and no lock held.
  GlProbe();
  ~GlProbe();  // ends and reaps a child that is still running
  GlProbe(const GlProbe&) = delete;
  GlProbe& operator=(const GlProbe&) = delete;

  // The child's answer, waiting for it at most `seconds`. Asked once.
  GlVerdict verdict(double seconds);

 private:
  void reap();
  int pid_ = -1;
  int fd_ = -1;  // the reading end of the child's pipe
  GlVerdict known_ = GlVerdict::unasked;  // known without asking
};

// The window's renderer: OpenGL on a graphics card, else SDL's software renderer, as the
// verdict says; null if neither can be made.
SDL_Renderer* make_window_renderer(SDL_Window* w, GlVerdict verdict);

}  // namespace ic
