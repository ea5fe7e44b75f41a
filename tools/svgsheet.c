/* Contact sheet of SVG sprites, rasterised exactly as the game does (SDL_image's SVG
   loader), so art can be judged as the player will see it.
   Build: cc tools/svgsheet.c -o /tmp/svgsheet $(sdl2-config --cflags --libs) -lSDL2_image
   Use:   /tmp/svgsheet out.png SCALE file.svg [file.svg ...]                         */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Returns 1 only if both sizes are above zero. Only the first 4095 bytes are looked at, so the
   root tag and its sizes must be within them. */
static int svg_size(const char *path, int *w, int *h) {
  FILE *f = fopen(path, "rb");
  if (!f) return 0;
  char buf[4096];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  /* strstr needs the terminator; the read left one byte free for it. */
  buf[n] = 0;
  char *svg = strstr(buf, "<svg");
  if (!svg) return 0;
  /* The leading blank keeps stroke-width from matching. The offsets 8 and 9 skip the matched text
     up to the first digit, and atoi stops at a unit, so "64px" gives 64. */
  char *pw = strstr(svg, " width=\""), *ph = strstr(svg, " height=\"");
  if (!pw || !ph) return 0;
  *w = atoi(pw + 8);
  *h = atoi(ph + 9);
  return *w > 0 && *h > 0;
}

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s out.png SCALE file.svg...\n", argv[0]);
    return 2;
  }
  double scale = atof(argv[2]);
  int n = argc - 3, cols = n < 6 ? n : 6, pad = 8;
  /* Zeroed, so a file that fails below stays NULL and its cell is left empty while the others keep
     their places. */
  SDL_Surface **img = calloc(n, sizeof *img);
  int cellw = 0, cellh = 0;
  for (int i = 0; i < n; i++) {
    int w, h;
    if (!svg_size(argv[i + 3], &w, &h)) {
      fprintf(stderr, "%s: no width/height\n", argv[i + 3]);
      continue;
    }
    SDL_RWops *rw = SDL_RWFromFile(argv[i + 3], "rb");
    img[i] = rw ? IMG_LoadSizedSVG_RW(rw, (int)(w * scale), (int)(h * scale)) : NULL;
    /* The loader leaves the stream open, so it is closed here whether or not the drawing worked. */
    if (rw) SDL_RWclose(rw);
    if (!img[i]) {
      fprintf(stderr, "%s: %s\n", argv[i + 3], IMG_GetError());
      continue;
    }
    if (img[i]->w > cellw) cellw = img[i]->w;
    if (img[i]->h > cellh) cellh = img[i]->h;
  }
  /* Rounds up: 7 files in 6 columns give (7 + 5) / 6 = 2 rows. */
  int rows = (n + cols - 1) / cols;
  SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cellw + pad) + pad, rows * (cellh + pad) + pad, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, 120, 120, 130, 255));
  for (int i = 0; i < n; i++) {
    if (!img[i]) continue;
    SDL_Rect r = {pad + (i % cols) * (cellw + pad), pad + (i / cols) * (cellh + pad), img[i]->w, img[i]->h};
    SDL_Rect bg = {r.x, r.y, cellw, cellh};
    /* Row plus column alternates the shade both ways; by index alone, six columns would give
       vertical stripes. */
    SDL_FillRect(sheet, &bg,
                 ((i / cols + i % cols) % 2) ? SDL_MapRGBA(sheet->format, 200, 200, 205, 255)
                                             : SDL_MapRGBA(sheet->format, 170, 170, 178, 255));
    SDL_BlitSurface(img[i], NULL, sheet, &r);
  }
  if (IMG_SavePNG(sheet, argv[1]) != 0) {
    fprintf(stderr, "save: %s\n", IMG_GetError());
    return 1;
  }
  return 0;
}
