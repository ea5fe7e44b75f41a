// The gym's opening moment: its room and machines over the sliding list, then a fade.
#include "shop/gym_opening.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "shop/gym_decorations.h"
#include "ui/depths.h"
#include "ui/gym_scene.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/speech.h"
#include "ui/text_outline.h"

namespace ic {

namespace {
constexpr Color kCream{246, 241, 227};
constexpr double kRoomLeft = 400, kRoomTop = 720;  // the gym backdrop's corner
// Narrow enough for the narrowest view (322 wide, as every screen is drawn for).
constexpr double kCardY = 880, kCardHalfWidth = 148, kCardHalfHeight = 46;
constexpr double kGhost = 0.7;  // machines not yet bought stand faintly

const char* decoration_sprite(std::string_view kind) {
  for (const DecorationRow& d : kGymDecorations)
    if (kind == d.kind) return d.sprite;
  return nullptr;
}

struct Standing {
  const char* sprite;
  double x, y;
  bool owned;
};

// Every machine the room holds, at its place, back to front.
std::vector<Standing> room_machines(const GameState& s) {
  std::vector<Standing> out;
  for (size_t r = 1; r <= 7 && r < s.GymArray.size(); ++r) {
    const GymItem& row = s.GymArray[r];
    const bool owned = row.times_bought >= 1;
    if (const char* sp = decoration_sprite(row.decoration)) out.push_back({sp, row.deco_x, row.deco_y, owned});
    if (r == 1) out.push_back({decoration_sprite("gym_weight_right"), kWeightRightX, kWeightRightY, owned});
  }
  std::stable_sort(out.begin(), out.end(), [](const Standing& a, const Standing& b) { return a.y < b.y; });
  return out;
}
}  // namespace

double gym_opening_scale(int k, double age, bool reduce_motion) {
  if (reduce_motion) return 1;
  const double t = (age - k * GymOpening::kStagger) / GymOpening::kPop;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Out past full size and back: an ease-out with a little overshoot.
  constexpr double c = 1.70158;
  const double u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

void GymOpening::on_create() {
  anim_speed = 0;
  depth = depth::kVeil;  // where the veil was: over the list, under the gym's header
  set_timer(0, kLife);
  say(world(), std::string(kTitle) + "#" + kLine);
}

void GymOpening::on_timer(int) { destroy(); }

void GymOpening::on_step() {
  if (world().pointer().pressed) {
    destroy();
    return;
  }
  age += 1;
  alpha = age <= kLife - kFade ? 1.0 : std::max(0.0, (kLife - age) / kFade);
}

void GymOpening::on_draw() const {
  const GameState& s = state();
  Draw& d = draw();
  if (const Sprite* room = world().sprites().find("spr_bg_gym")) d.sprite(room, 0, kRoomLeft, kRoomTop, 1, 1, 0, alpha);
  const std::vector<Standing> machines = room_machines(s);
  for (size_t k = 0; k < machines.size(); ++k) {
    const double scale = gym_opening_scale(static_cast<int>(k), age, s.settings.reduce_motion);
    if (scale <= 0) continue;
    if (const Sprite* sp = world().sprites().find(machines[k].sprite))
      d.sprite(sp, 0, machines[k].x, machines[k].y, scale, scale, 0, alpha * (machines[k].owned ? 1 : kGhost));
  }
  d.set_alpha(alpha * 0.95);
  edged_panel(d, x - kCardHalfWidth, kCardY - kCardHalfHeight, x + kCardHalfWidth, kCardY + kCardHalfHeight, kCardNight,
              kCardGold, 5);
  d.set_alpha(alpha);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font4);
  d.set_colour(kCardGold);
  draw_text_outline(d, x, kCardY - 16, kTitle, kBlack, 2 * kCardHalfWidth - 20);
  d.set_font(Font::font1);
  d.set_colour(kCream);
  d.text(x, kCardY + 22, kLine, 2 * kCardHalfWidth - 20);
  d.set_alpha(1);
}

}  // namespace ic
