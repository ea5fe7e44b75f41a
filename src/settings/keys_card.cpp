// The keys card.
#include "settings/keys_card.h"

#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/palette.h"

namespace ic {

namespace {
// The card's art: 324 x 470 around its centre, the first keycap well 72 pixels below its top
// edge and one every 34, the well 112 wide at the card's left.
constexpr double kHalfW = 162, kHalfH = 252, kFirstRow = 72 + 13, kRowPitch = 34;
constexpr Color kCream{246, 241, 227};
}  // namespace

void KeysCard::on_create() {
  set_sprite("spr_keys_card");
  anim_speed = 0;
  depth = depth::kTutorial - 10;  // over every screen's cards and the tutorial
  visible = false;
  open = false;
}

// Open, the card takes a tap anywhere in the view.
bool KeysCard::area(Rect& out) const {
  if (!open) return false;
  const View& v = world().view();
  out = {v.left(), v.top(), v.left() + v.w, v.top() + v.h};
  return true;
}

void KeysCard::on_pressed() { pass_gate(state()); }

void KeysCard::on_released() {
  if (pass_gate(state())) open = false;
}

bool KeysCard::on_key(Key k) {
  if (!open) {
    if (k != Key::help) return false;
    if (pass_gate(state())) open = true;
    return true;
  }
  if ((k == Key::escape || k == Key::enter || k == Key::space || k == Key::help) && pass_gate(state())) open = false;
  return true;
}

// The card stands at the centre of whatever the view shows.
void KeysCard::on_step() {
  visible = open;
  x = world().view().x;
  y = world().view().y;
}

void KeysCard::on_draw() const {
  if (!open) return;
  draw_self();
  Draw& d = draw();
  const double top = y - kHalfH, left = x - kHalfW;
  d.set_alpha(1);
  d.set_valign(VAlign::middle);
  d.set_halign(HAlign::center);
  d.set_font(Font::font2);
  d.set_colour(kNeon);
  d.text(x, top + 32, kKeysTitle);
  for (size_t k = 0; k < std::size(kKeyLines); ++k) {
    const double row_y = top + kFirstRow + kRowPitch * static_cast<double>(k);
    d.set_halign(HAlign::center);
    d.set_font(Font::font3);
    d.set_colour(kNeon);
    d.text(left + 76, row_y, kKeyLines[k].keys, 104);
    d.set_halign(HAlign::left);
    d.set_font(Font::font1);
    d.set_colour(kCream);
    d.text(left + 144, row_y, kKeyLines[k].does, 154);
  }
  d.set_halign(HAlign::center);
  d.set_font(Font::font3);
  d.set_colour(kNeon);
  d.text(x, y + kHalfH - 30, kKeysClose);
}

}  // namespace ic
