// The drawing context handlers use: a current font, colour, opacity and alignment, and
// calls that append to the frame's DrawList.
#pragma once
#include <array>
#include <cmath>
#include <string_view>

#include "runtime/draw_list.h"

namespace ic {

class Draw {
 public:
  void begin(DrawList* list, View view);
  void set_kind(std::string_view kind) { kind_ = kind; }
  // While on, what is drawn goes to the frame's surround: the display beyond the view.
  void set_surround(bool on) { surround_ = on; }
  // The window's frames leave out what the display cannot show: a text or a bar wholly off the
  // view, a sprite farther than a view's size from it (the renderer keeps the rasters of the
  // sprites near the view, for the screens the camera may go to next). `font_sizes` are the
  // fonts' own sizes in world pixels. Off (the default), everything drawn is recorded, as
  // `texts`, `dump` and the screenshot read it.
  void set_culling(bool on, std::array<double, 4> font_sizes = {}) {
    culling_ = on;
    font_sizes_ = font_sizes;
  }

  void set_font(Font f) { font_ = f; }
  void set_colour(Color c) { colour_ = c; }
  Color colour() const { return colour_; }
  void set_alpha(double a) { alpha_ = a; }
  double alpha() const { return alpha_; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  // The size texts are drawn in, as a share of their font's own (DrawText::size). The world
  // sets the player's before each entity draws; an entity may draw a text at another.
  void set_text_size(double k) { text_size_ = std::isfinite(k) && k > 0 ? k : 1; }
  double text_size() const { return text_size_; }

  // With `fit` > 0 the text is drawn no wider than that many world pixels (DrawText::fit).
  void text(double x, double y, std::string_view s, double fit = 0);
  // The same text ringed with a one-pixel outline, faded as one piece.
  void outlined_text(double x, double y, std::string_view s, Color outline, double fit = 0);
  void sprite(const Sprite* s, double frame, double x, double y, double xscale = 1, double yscale = 1, double angle = 0,
              double alpha = 1);
  void healthbar(double x1, double y1, double x2, double y2, double amount, Color back, Color mincol, Color maxcol,
                 bool show_back, bool show_border);

 private:
  std::vector<DrawItem>& out() { return surround_ ? list_->surround : list_->items; }
  // Whether an item covering at most this world rectangle is left out (see set_culling).
  bool off_view(const Rect& r) const;
  bool text_off_view(double x, double y, std::string_view s) const;

  DrawList* list_ = nullptr;
  std::string_view kind_;
  bool surround_ = false;
  Font font_ = Font::font1;
  Color colour_ = kWhite;
  double alpha_ = 1;
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
  double text_size_ = 1;
  bool culling_ = false;
  std::array<double, 4> font_sizes_{};
};

}  // namespace ic
