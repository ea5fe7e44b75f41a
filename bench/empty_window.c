/* The floor for the window benchmark: an empty SDL2 window of the game's size that clears and
   presents at 60 frames a second, and does nothing else. By default it draws with SDL's first
   accelerated renderer (OpenGL, on a virtual display Mesa's llvmpipe); with "software" as a
   third argument it draws as the game does when OpenGL is drawn by the processor: SDL's
   software renderer on the window system's own framebuffer. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
  int w = argc > 2 ? atoi(argv[1]) : 405, h = argc > 2 ? atoi(argv[2]) : 720;
  int software = argc > 3 && strcmp(argv[3], "software") == 0;
  if (w < 1 || h < 1) return 2;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* win = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) return 1;
  SDL_Renderer* r = software ? NULL : SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 1;
  /* With IRONCLICK_FRAME_STATS set: the wall-clock time of the first present, as the game says it. */
  const char* stats = getenv("IRONCLICK_FRAME_STATS");
  int first = stats && *stats;
  Uint64 freq = SDL_GetPerformanceFrequency(), next = SDL_GetPerformanceCounter();
  for (int quit = 0; !quit;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = 1;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (first) {
      struct timespec t;
      clock_gettime(CLOCK_REALTIME, &t);
      fprintf(stderr, "first present %lld.%06ld\n", (long long)t.tv_sec, t.tv_nsec / 1000);
      first = 0;
    }
    next += freq / 60;
    Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay((Uint32)((next - now) * 1000 / freq));
    else next = now;
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
