// Draws a frame's DrawList on the page's canvas: the view fitted into the canvas with black
// bars (our frame in them where the frame reaches), sprites from their SVG files, text in the DejaVu fonts, health
// bars. A frame that draws what the last one drew leaves the canvas as it is; what lies off
// the view is not drawn; the browser decodes only the sprites on the view or on a screen next
// to it, and lets go of the rest.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/port.h"
#include "runtime/sprite_bank.h"

namespace ic {

class PageCanvas {
 public:
  // Hands every sprite frame's file of the bank to the browser, to decode when it is first
  // near the view, and the fonts to load before the first frame. A font is served with the
  // page under its file's own name.
  PageCanvas(const SpriteBank& sprites, const FontSet& fonts);
  bool ready() const;
  // Draws into a canvas of out_w x out_h pixels. A picture whose sprites on the view are still
  // being decoded waits for them, a little while (the first one for as long as it takes), and
  // the canvas keeps the picture before it meanwhile.
  void draw(const DrawList& frame, int out_w, int out_h);

  static constexpr double kWaitMs = 1000;
  // A sprite with less than this share of its box on the view is drawn without a raster.
  static constexpr double kSliver = 0.1;
  static constexpr double kPartShare = 0.5;

 private:
  struct Files {
    std::vector<int> by_frame;  // file id of each frame
    std::vector<int> distinct;  // each file once
  };
  const Files* files_of(const Sprite* s) const;
  // Whether the item shows on `on` (the view, or the whole canvas for the surround).
  bool seen(const DrawItem& item, const View& on) const;
  void seen_part(const DrawList& frame, const View& outside, DrawList& out) const;
  bool same_picture(const Fit& fit, int out_w, int out_h) const;
  // Asks for the images of what the frame has on or near the view; false while a sprite on
  // the view is not decoded yet.
  bool want(const DrawList& frame, const View& outside);
  void paint(const DrawList& frame, int out_w, int out_h);
  // The world rectangle an item can cover; empty for one that draws nothing.
  Rect extent(const DrawItem& item) const;
  // Where the next picture differs from the one shown, when only a part does (the same size,
  // view, surround and number of items, and the differing items' boxes, old and new, cover
  // less than kPartShare of the view): that part is drawn again and the rest left as it is.
  bool changed_part(const Fit& fit, int out_w, int out_h, Rect& part) const;
  void paint_part(const DrawList& frame, const Rect& part, int out_w, int out_h);
  void sprite(const DrawSprite& d, const View& v, const View& on, double k, double ox, double oy);
  void text(const DrawText& d, const View& v, double k, double ox, double oy);
  void bar(const DrawBar& d, const View& v, const View& on, double k, double ox, double oy);

  std::unordered_map<const Sprite*, Files> files_;
  FontSet fonts_;
  DrawList shown_;  // what of its frame the canvas shows
  DrawList next_;   // what of this frame would be shown
  int shown_w_ = 0, shown_h_ = 0;
  bool painted_ = false;
  double waiting_since_ = -1;  // page time the present picture began to wait, or -1
};

}  // namespace ic
