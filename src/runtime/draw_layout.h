// The arithmetic of drawing, kept free of SDL so it can be checked on its own: the
// supersample factor, where a sprite lies from the view, UTF-8 decoding and the placement of
// glyphs.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/port.h"  // Fit, fit_view

namespace ic {

// How many texture pixels per world pixel sprites and glyphs are rasterised at for an output
// scale: ceil(scale), between 1 and 3.
int supersample_for(double scale);

// The world rectangle a sprite covers at most: its box, scaled and mirrored, when it is not
// turned, else the square around the circle that holds it at any angle.
Rect sprite_extent(const DrawSprite& d);

// Where a sprite lies from the view: in it, off it but within one view's size of it (on a
// screen next to this one, where the camera may go next), or farther.
enum class Reach { on, near, far };
Reach reach_of(const DrawSprite& d, const View& v);

// The world rectangle a text drawn in a font of `size` world pixels covers at most, whatever
// the face's own widths: each character no wider than kWidestGlyph sizes, each line
// kTallestLine sizes high, and a size more all round for its ring and overhanging glyphs.
inline constexpr double kWidestGlyph = 1.5, kTallestLine = 1.5;
Rect text_reach(const DrawText& d, double size);
Rect text_reach(double x, double y, std::string_view text, HAlign h, VAlign v, double size);

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on after it.
std::u32string decode_utf8(std::string_view s);

// Glyph metrics as the layout needs them, in the font's pixels.
struct GlyphMetrics {
  std::function<double(char32_t)> advance;
  std::function<double(char32_t prev, char32_t cur)> kerning;  // may be empty
};

struct PlacedGlyph {
  char32_t cp;
  double x, y;  // the pen: left of the glyph's advance box, top of its line
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // line breaks are not glyphs
  double width = 0, height = 0;     // the widest line; lines x line height
};

// Lays a text out around its anchor at (0, 0): "#" and '\n' start a new line; each line is
// aligned on its own horizontally, the block as a whole vertically.
TextLayout layout_text(std::string_view utf8, const GlyphMetrics& m, double line_height, HAlign h, VAlign v);

}  // namespace ic
