// The achievement list: its layout and what each entry draws.
#include "achievements/ach_list.h"

#include <algorithm>
#include <cmath>

#include "achievements/ach_tracker.h"
#include "runtime/draw.h"
#include "runtime/world.h"
#include "state/world_state.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/palette.h"

namespace ic {

std::string ach_progress_text(double have, double need, Notation n) {
  return short_amount_text(have, n) + "/" + short_amount_text(need, n);
}

double ach_progress(double have, double need) {
  if (!(need > 0) || !std::isfinite(have)) return 0;
  return std::clamp(have / need, 0.0, 1.0);
}

// ---- the container -----------------------------------------------------------------------

void AchievementCont::on_create() {
  GameState& s = state();
  s.ach_scroll.first_row = 1;
  visible = false;
  lay_out_list(*this, kAchList, [&](double at_x, double at_y) -> ListItem& {
    Ach& a = world().create<Ach>(at_x, at_y);
    a.top = y - kSlotOneBelowTop;
    return a;
  });
}

// ---- one entry ---------------------------------------------------------------------------

namespace {
// How wide each text of an entry may stand, from x - 64 where the lines begin: the title
// stops 8 pixels short of the tick badge (from x + 137), the two lines under it short of the
// bay (from x + 150), the reward, under the bay, short of the card's right edge (x + 216).
// The count is centred in the bay, whose inside is 64 pixels wide.
constexpr double kTitleRoom = 64 + 137 - 8, kLineRoom = 64 + 150 - 8, kRewardRoom = 64 + 216 - 8, kCountRoom = 58;
}  // namespace

void Ach::on_create() {
  anim_speed = 0;
  frame = 0;
  depth = depth::kListItem;
  set_sprite("spr_ach_row");
}

void Ach::on_draw() const {
  if (y < top) return;  // the slot above the window, out of sight behind the header
  const GameState& s = state();
  const int r = row();
  if (r < 0 || r >= static_cast<int>(s.AchArray.size())) return;
  const AchRow& row = s.AchArray[static_cast<size_t>(r)];
  const bool got = row.achieved == 1;
  const SpriteBank& sprites = world().sprites();
  Draw& d = draw();
  d.sprite(sprites.find(got ? "spr_ach_row" : "spr_ach_row_locked"), 0, x, y);
  d.sprite(sprites.find(got ? row.list_icon : "spr_ach_list_lock"), 0, x, y);
  d.set_alpha(1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  d.set_font(Font::font3);
  // Larger lines stand further apart, so that none touches another; the reward stands over
  // the card's lower shade at either size, clear of the bay above it.
  const double spread = std::clamp((d.text_size() - 1) / (kLargeText - 1), 0.0, 1.0);
  d.text(x - 64, y - 45, row.title, kTitleRoom);
  d.text(x - 64, y - 15 - 4 * spread, row.requirement, kLineRoom);
  d.text(x - 64, y + 2 * spread, row.flavour, kLineRoom);
  d.text(x - 64, y + 26 - 1 * spread, "Reward: " + row.reward, kRewardRoom);
  if (got || r < kFirstAch || r > kLastAch) return;
  // How far the player has come, under the lock in the card's bay: the count and a thin bar.
  const double have = ach_quantity(s, r);
  d.set_font(Font::font1);
  d.set_colour(kNeon);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x + 183, y + 11, ach_progress_text(have, row.threshold, s.settings.notation), kCountRoom);
  d.healthbar(x + 156, y + 19, x + 210, y + 24, 100 * ach_progress(have, row.threshold), Color{38, 35, 58}, kNeon,
              kNeon, true, false);
}

}  // namespace ic
