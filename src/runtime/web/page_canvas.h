// Draws a frame's DrawList on the page's canvas: the view fitted into the canvas with black
// bars (our frame in them where the frame reaches), sprites from their SVG files, text in the DejaVu fonts, health
// bars.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/sprite_bank.h"

namespace ic {

class PageCanvas {
 public:
  // Hands every sprite frame of the bank to the browser to decode, and the fonts to load,
  // before the first frame. A font is served with the page under its file's own name.
  PageCanvas(const SpriteBank& sprites, const FontSet& fonts);
  bool ready() const;
  // Draws into a canvas of out_w x out_h pixels.
  void draw(const DrawList& frame, int out_w, int out_h);

 private:
  int file_id(const Sprite& s, int frame);
  void sprite(const DrawSprite& d, const View& v, const View& on, double k, double ox, double oy);
  void text(const DrawText& d, const View& v, double k, double ox, double oy);
  void bar(const DrawBar& d, const View& v, double k, double ox, double oy);

  std::unordered_map<std::string, int> ids_;
  FontSet fonts_;
};

}  // namespace ic
