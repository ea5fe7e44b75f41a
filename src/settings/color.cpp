// The colour picker and its three choices.
#include "settings/color.h"

#include "runtime/world.h"
#include "settings/credits.h"
#include "settings/full_restart.h"
#include "settings/looks.h"
#include "settings/save_transfer.h"
#include "ui/keys.h"

namespace ic {

namespace {
// Where each choice opens, from the picker, and after how many frames the others fade when
// one is chosen: {white, black, yellow}; 0 is the chosen one itself, destroyed at once.
struct ChoiceRow {
  double dx, dy;
  int fade_after[3];
};
constexpr ChoiceRow kChoices[3] = {
    {-170, -160, {0, 5, 5}},  // white
    {0, -170, {1, 0, 30}},    // black
    {-170, 0, {1, 30, 0}},    // yellow
};

// Timer 0 of every choice of a kind, `frames` from now.
template <class T>
void fade_all(World& w, int frames) {
  for (T* c : w.all<T>()) c->set_timer(0, frames);
}

// The credits overlay and the reset question lie over the picker: it takes no taps while
// either is open (it does not use the gate, so the gate alone would not keep it still). One
// closed by this same release still counts: it is destroyed but not yet gone.
bool covered(World& w) {
  for (const auto& e : w.entities())
    if (e->kind() == CreditsShow::kKind || e->kind() == ResetCard::kKind || e->kind() == SaveCard::kKind) return true;
  return false;
}
}  // namespace

void ColorPicker::on_create() {
  GameState& s = state();
  s.biceps_color = 1;
  s.color_pick = 0;
  set_sprite("spr_ui_color");
  anim_speed = 0;
  depth = settings::kSettingsButton;
}

// A look only: the picker acts on the release and never uses the gate.
void ColorPicker::on_pressed() {
  if (!covered(world())) frame = 1;
}

void ColorPicker::on_released() {
  frame = 0;
  if (covered(world())) return;
  GameState& s = state();
  if (s.color_pick == 0) {
    s.color_pick = 1;
    world().create<ColorBlack>(x + kChoices[1].dx, y + kChoices[1].dy);
    world().create<ColorWhite>(x + kChoices[0].dx, y + kChoices[0].dy);
    world().create<ColorYellow>(x + kChoices[2].dx, y + kChoices[2].dy);
  } else {
    s.color_pick = 0;
    fade_all<ColorWhite>(world(), 1);
    fade_all<ColorBlack>(world(), 1);
    fade_all<ColorYellow>(world(), 1);
  }
}

bool ColorPicker::on_key(Key k) {
  GameState& s = state();
  if (k != Key::escape || s.color_pick == 0) return false;
  if (!pass_gate(s)) return true;
  s.color_pick = 0;
  fade_all<ColorWhite>(world(), 1);
  fade_all<ColorBlack>(world(), 1);
  fade_all<ColorYellow>(world(), 1);
  return true;
}

void ColorChoice::setup(int value, const char* sprite, const char* name) {
  value_ = value;
  name_ = name;
  fade = 0;
  alpha = 1;
  set_sprite(sprite);
  anim_speed = 0;
  depth = settings::kColorChoice;
}

void ColorChoice::on_released() {
  if (fade != 0) return;
  GameState& s = state();
  if (!pass_gate(s)) return;
  s.biceps_color = value_;
  const int* after = kChoices[value_ - 1].fade_after;
  if (after[0] > 0) fade_all<ColorWhite>(world(), after[0]);
  if (after[1] > 0) fade_all<ColorBlack>(world(), after[1]);
  if (after[2] > 0) fade_all<ColorYellow>(world(), after[2]);
  s.color_pick = 0;
  destroy();
}

void ColorChoice::on_timer(int index) {
  if (index == 0) {
    fade = 1;
    set_timer(1, 60);
  } else if (index == 1) {
    destroy();
  }
}

void ColorChoice::on_step() {
  if (fade == 1) alpha -= 0.02;
}

void ColorChoice::on_draw() const {
  Draw& d = draw();
  d.sprite(sprite(), 0, x, y, xscale, yscale, angle, alpha);
  d.set_alpha(alpha);
  d.set_font(Font::font3);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(Color{246, 241, 227});
  d.outlined_text(x, y + 30 * yscale, name_, kBlack, 60 * xscale);
}

void ColorYellow::on_pressed() { pass_gate(state()); }

}  // namespace ic
