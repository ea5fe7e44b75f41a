// One frame's drawing, as the game asked for it: the view and the ordered commands.
// The window renders it, the headless front end keeps it for `texts` and `screenshot`.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace ic {

struct Sprite;

enum class Font { font1 = 1, font2, font3, font4 };
// The face each font is drawn in: a font file and its size in world pixels.
struct FontSpec {
  std::string path;
  int size = 0;
};
using FontSet = std::array<FontSpec, 4>;  // font1 .. font4
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// The part of the world shown: centre and size in world pixels.
struct View {
  double x = 200, y = 360, w = 405, h = 720;
  double left() const { return x - w / 2; }
  double top() const { return y - h / 2; }
  bool operator==(const View&) const = default;
};

struct DrawSprite {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
  // The same picture: frames that show the same file count as one.
  bool operator==(const DrawSprite& o) const;
};

struct DrawText {
  double x = 0, y = 0;
  std::string text;  // "#" starts a new line
  Font font = Font::font1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Color color = kWhite;
  double alpha = 1;
  // Outlined: a one-pixel ring in `outline` around the face. Face and ring are composed at
  // full opacity and then faded together, so a fading text keeps its colours.
  bool outlined = false;
  Color outline = kBlack;
  // The widest the text may stand, in world pixels: a wider one is drawn in a smaller size of
  // its font, the largest that fits, but never below kSmallestFitShare of its own size, which
  // stays readable. 0: as wide as it comes.
  double fit = 0;
  // The size it is drawn in, as a share of its font's own: above 1 for the player's larger
  // text. A `fit` shrinks it toward the font's own size first, then as far as it would have
  // shrunk the font's own size (kSmallestFitShare of it), never further.
  double size = 1;
  bool operator==(const DrawText&) const = default;
};

inline constexpr double kSmallestFitShare = 0.6;
// The larger text's size, as a share of the normal.
inline constexpr double kLargeText = 1.3;

// How a text stands as drawn: its width and its font's size, in world pixels.
struct TextExtent {
  double width = 0, size = 0, own_size = 0;
};

// A bar from (x1, y1) to (x2, y2) filled from the left to `amount` percent, its colour
// blended from `mincol` at 0 to `maxcol` at 100.
struct DrawBar {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, amount = 0;
  Color back = kBlack, mincol = kBlack, maxcol = kBlack;
  bool show_back = true, show_border = true;
  double alpha = 1;
  bool operator==(const DrawBar&) const = default;
};

// Whether every value is a number a renderer can place (no NaN, no infinity).
inline bool all_finite(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

// The rectangles a bar is drawn as, in world pixels and in drawing order: its back, the part
// its amount fills (in the colour between mincol and maxcol that the amount gives) and a
// one-pixel border. Calls fill(x1, y1, x2, y2, colour) for each; a bar that cannot be drawn
// (fully transparent, or a corner that is not a number) calls nothing.
template <class Fill>
void bar_rects(const DrawBar& d, Fill&& fill) {
  if (d.alpha <= 0 || !all_finite({d.x1, d.y1, d.x2, d.y2})) return;
  const double l = std::min(d.x1, d.x2), r = std::max(d.x1, d.x2);
  const double t = std::min(d.y1, d.y2), b = std::max(d.y1, d.y2);
  if (d.show_back) fill(l, t, r, b, d.back);
  const double f = std::isfinite(d.amount) ? std::clamp(d.amount, 0.0, 100.0) / 100 : 0;
  auto mix = [f](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * f)); };
  fill(l, t, l + (r - l) * f, b,
       Color{mix(d.mincol.r, d.maxcol.r), mix(d.mincol.g, d.maxcol.g), mix(d.mincol.b, d.maxcol.b)});
  if (d.show_border) {
    const double px = 1;  // one world pixel
    fill(l, t, r, t + px, kBlack);
    fill(l, b - px, r, b, kBlack);
    fill(l, t, l + px, b, kBlack);
    fill(r - px, t, r, b, kBlack);
  }
}

struct DrawItem {
  std::string_view kind;  // the kind of the entity that drew it
  std::variant<DrawSprite, DrawText, DrawBar> cmd;
  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  View view;
  std::vector<DrawItem> items;
  // Drawn only where the display shows more than the view (the letterbox bars of a window
  // or page whose shape changed after the start), in the same world coordinates: our frame.
  std::vector<DrawItem> surround = {};
  // Two frames that draw the same show the same picture: the window presents only a change.
  bool operator==(const DrawList&) const = default;
};

}  // namespace ic
