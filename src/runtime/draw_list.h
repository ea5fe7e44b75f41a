// One frame's drawing, as the game asked for it: the view and the ordered commands.
// The window renders it, the headless front end keeps it for `texts` and `screenshot`.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace ic {

struct Sprite;

enum class Font { font1 = 1, font2, font3, font4 };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// The part of the world shown: centre and size in world pixels.
struct View {
  double x = 200, y = 360, w = 405, h = 720;
  double left() const { return x - w / 2; }
  double top() const { return y - h / 2; }
};

struct DrawSprite {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
};

struct DrawText {
  double x = 0, y = 0;
  std::string text;  // "#" starts a new line
  Font font = Font::font1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Color color = kWhite;
  double alpha = 1;
};

// A bar from (x1, y1) to (x2, y2) filled from the left to `amount` percent, its colour
// blended from `mincol` at 0 to `maxcol` at 100.
struct DrawBar {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, amount = 0;
  Color back = kBlack, mincol = kBlack, maxcol = kBlack;
  bool show_back = true, show_border = true;
  double alpha = 1;
};

struct DrawItem {
  std::string_view kind;  // the kind of the entity that drew it
  std::variant<DrawSprite, DrawText, DrawBar> cmd;
};

struct DrawList {
  View view;
  std::vector<DrawItem> items;
};

}  // namespace ic
