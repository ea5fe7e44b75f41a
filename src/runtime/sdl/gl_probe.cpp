// The OpenGL probe: a forked child makes a hidden window with an accelerated renderer, says in
// one byte through a pipe what it got, and exits; the window's process never loads the driver
// unless it is a graphics card's.
#include "runtime/sdl/gl_probe.h"

#include <chrono>
#include <filesystem>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#define IC_GL_PROBE_CHILD 1
#endif

namespace ic {

bool software_opengl(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software Rasterizer") != n.npos;
}

#ifdef IC_GL_PROBE_CHILD

namespace {

// Whether the machine has a device node a graphics driver could draw through: without one,
// any OpenGL there is is drawn by the processor, and the probe need not ask.
bool graphics_device_node() {
  std::error_code ec;
  for (const char* n : {"/dev/nvidia0", "/dev/dxg"})
    if (std::filesystem::exists(n, ec)) return true;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("render", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
      return true;
  return false;
}

[[noreturn]] void probe_and_exit(int fd) {
  char answer = 'n';
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (r) answer = software_opengl(r) ? 's' : 'h';
  }
  while (write(fd, &answer, 1) < 0 && errno == EINTR) {
  }
  _exit(0);  // nothing of the parent's runs here: no exit handlers, no buffered output
}

}  // namespace

GlProbe::GlProbe() {
  if (!graphics_device_node()) {
    known_ = GlVerdict::software;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) return;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    probe_and_exit(fds[1]);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return;
  }
  pid_ = pid;
  fd_ = fds[0];
}

GlProbe::~GlProbe() { reap(); }

void GlProbe::reap() {
  if (pid_ < 0) return;
  // Its answer is in, or no longer wanted: it is ended either way, so it can never hold us up.
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  close(fd_);
  pid_ = fd_ = -1;
}

GlVerdict GlProbe::verdict(double seconds) {
  if (known_ != GlVerdict::unasked) return known_;
  if (pid_ < 0) return GlVerdict::unasked;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  char answer = 0;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    int n = poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ssize_t k = read(fd_, &answer, 1);
    if (k < 0 && errno == EINTR) continue;
    if (k != 1) answer = 0;  // closed without a word: the child died
    break;
  }
  reap();
  switch (answer) {
    case 'h': return GlVerdict::hardware;
    case 's': return GlVerdict::software;
    case 'n': return GlVerdict::none;
    default: return GlVerdict::failed;
  }
}

#else

GlProbe::GlProbe() = default;
GlProbe::~GlProbe() = default;
void GlProbe::reap() {}
GlVerdict GlProbe::verdict(double) { return GlVerdict::unasked; }

#endif

SDL_Renderer* make_window_renderer(SDL_Window* w, GlVerdict verdict) {
  if (verdict == GlVerdict::hardware || verdict == GlVerdict::unasked) {
    if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) {
      // An OpenGL drawn by the processor costs more for our small redraws than SDL's own
      // software renderer; with no child to ask, it is found out here.
      if (verdict == GlVerdict::hardware || !software_opengl(r)) return r;
      SDL_DestroyRenderer(r);
    }
  }
  // SDL would put the software renderer's pixels on the screen through a texture of an
  // accelerated renderer, which loads that same OpenGL after all: the window system's own
  // framebuffer takes them instead. The hint is read when the window's framebuffer is made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace ic
