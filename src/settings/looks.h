// The settings screen's looks: its buttons at rest, the cards' title and the depths of the
// screen's layers (and the input gate, ui/input_gate.h, that every button passes).
#pragma once
#include <string_view>

#include "runtime/draw.h"
#include "runtime/entity.h"
#include "state/game_state.h"
#include "ui/input_gate.h"

namespace ic::settings {

// A button of the settings screen at rest: its sprite at frame 0, not animated, at `depth`.
inline void button_look(Entity& e, const char* sprite, int depth) {
  e.set_sprite(sprite);
  e.anim_speed = 0;
  e.frame = 0;
  e.depth = depth;
}

// A card's title, centred in font2 53 above its origin; leaves font1, centred and top-aligned,
// for the lines under it.
// How wide a line on a question card may be: the card's face, a margin each side; a longer
// line is drawn in a smaller size.
inline constexpr double kCardTextRoom = 296;

inline void card_title(Draw& d, double x, double y, std::string_view title, Color colour) {
  d.set_alpha(1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font2);
  d.set_colour(colour);
  d.text(x, y - 53, title);
  d.set_font(Font::font1);
  d.set_valign(VAlign::top);
}

// Drawing depths of the settings screen's layers, over its buttons (lower is nearer).
inline constexpr int kSettingsButton = 0;
inline constexpr int kVolumeCaption = -2;  // the volume's passing caption, over the icons' labels
inline constexpr int kResetQuestion = -30;  // the reset card, then its yes/no over it
inline constexpr int kResetAnswer = -31;
inline constexpr int kColorChoice = -40;  // the picker's swatches, over every button
inline constexpr int kCredits = -90;      // the credits overlay covers the whole band
inline constexpr int kCreditsPiece = -91;

}  // namespace ic::settings
