/* Draws an SVG at a square size as PNG, with SDL_image's SVG loader (the game's own), for the
   desktop's icon sizes. Use: icon_png in.svg out.png SIZE */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  if (argc != 4 || atoi(argv[3]) < 1) {
    fputs("usage: icon_png in.svg out.png SIZE\n", stderr);
    return 2;
  }
  int size = atoi(argv[3]);
  SDL_RWops *in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface *s = in ? IMG_LoadSizedSVG_RW(in, size, size) : NULL;
  if (in) SDL_RWclose(in);
  if (!s || s->w != size || s->h != size) {
    fprintf(stderr, "icon_png: cannot draw %s at %d: %s\n", argv[1], size, SDL_GetError());
    return 1;
  }
  int ok = IMG_SavePNG(s, argv[2]) == 0;
  SDL_FreeSurface(s);
  if (!ok) fprintf(stderr, "icon_png: cannot write %s: %s\n", argv[2], SDL_GetError());
  return ok ? 0 : 1;
}
