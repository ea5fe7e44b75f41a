// One frame's drawing, as the game asked for it: the view and the ordered commands.
// The window renders it, the headless front end keeps it for `texts` and `screenshot`.
#pragma once
#include <array>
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
  bool operator==(const DrawText&) const = default;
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

struct DrawItem {
  std::string_view kind;  // the kind of the entity that drew it
  std::variant<DrawSprite, DrawText, DrawBar> cmd;
  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  View view;
  std::vector<DrawItem> items;
  // Two frames that draw the same show the same picture: the window presents only a change.
  bool operator==(const DrawList&) const = default;
};

}  // namespace ic
