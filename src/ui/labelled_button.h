// A button with a word on it: its sprite, then the word in font1, black, centred on it and
// no wider than its face.
#pragma once
#include "runtime/draw.h"
#include "runtime/entity.h"

namespace ic {

// The entity's sprite at `frame`, drawn with `alpha`, and the label over it at the same alpha.
void draw_labelled_button(const Entity& e, Draw& d, const char* label, double frame, double alpha);
inline void draw_labelled_button(const Entity& e, Draw& d, const char* label) {
  draw_labelled_button(e, d, label, e.frame, e.alpha);
}

}  // namespace ic
