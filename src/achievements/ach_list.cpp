// The achievement list: its layout, what each entry draws, and the one-row scroll of its
// two buttons (a 140-pixel step at 7 pixels a frame; locks of 10 frames after up, 1 after down).
#include "achievements/ach_list.h"

#include <algorithm>
#include <cmath>

#include "ui/input_gate.h"
#include "achievements/ach_tracker.h"
#include "runtime/draw.h"
#include "runtime/world.h"
#include "state/world_state.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/palette.h"

namespace ic {

namespace {

constexpr double GameState::*kSlots[6] = {&GameState::ach_butD, &GameState::ach_but1, &GameState::ach_but2,
                                          &GameState::ach_but3, &GameState::ach_but4, &GameState::ach_but5};
constexpr int kLastRow = 32;  // the filler that closes the list, always locked

struct ArrowTraits {
  double GameState::*moved;  // pixels slid in the running step, 0 to 140
  double GameState::*ready;  // 1 may move, 0 locked
  int lock;                  // frames from a step's completion to the flag's return
  const char* sprite;
  const char* pressed;
};
constexpr ArrowTraits kUp{&GameState::movedup_ach, &GameState::not_moving_up_ach, 10, "spr_up", "spr_up_pressed"};
constexpr ArrowTraits kDown{&GameState::moved_ach, &GameState::not_moving_ach, 1, "spr_down", "spr_down_pressed"};
const ArrowTraits& traits(AchWay w) { return w == AchWay::earlier ? kUp : kDown; }

// The entry a slot's handle names; none for a handle that names no entry (a driver may set
// the handles to anything).
Ach* slot(World& w, int k) {
  const double id = state_of(w).*kSlots[k];
  if (!(id >= 0 && id <= 2e9)) return nullptr;
  Entity* e = w.find(static_cast<int>(id));
  return e && e->kind() == Ach::kKind ? static_cast<Ach*>(e) : nullptr;
}

// A slide that way is asked for or under way. After a completion the chain's last timer
// firing finds the flag down and ends, so an armed timer with the flag down is no slide.
bool sliding(World& w, AchWay way) {
  const GameState& s = state_of(w);
  const ArrowTraits& t = traits(way);
  Entity* arrow = nullptr;
  for (Entity* e : w.all_of(way == AchWay::earlier ? AchUp::kKind : AchDown::kKind)) arrow = e;
  return s.*t.moved > 0 || (arrow && arrow->timer(0) >= 1 && s.*t.ready == 1);
}

// A whole number with at most one decimal, cut toward zero: 2.57 -> "2.5", 742 -> "742".
std::string tenths_text(double v) {
  const double whole = std::floor(v);
  const int tenth = static_cast<int>(std::floor((v - whole) * 10 + 1e-9));
  std::string out = number_text(whole);
  if (tenth > 0) {
    out.push_back('.');
    out.append(std::to_string(tenth));
  }
  return out;
}

// 4999 -> "4999", 742512 -> "742K", 2500000 -> "2.5M": short enough for the lock's column.
std::string compact(double v) {
  if (!std::isfinite(v) || v < 0) v = 0;
  struct Unit {
    double size;
    const char* suffix;
  };
  static constexpr Unit kUnits[] = {{1e15, "Q"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e4, "K"}};
  for (const Unit& u : kUnits) {
    if (v < u.size) continue;
    const double unit = u.size == 1e4 ? 1e3 : u.size;  // thousands from 10000 on
    const double q = v / unit;
    std::string out = q < 10 ? tenths_text(q) : number_text(std::floor(q));
    out.append(std::string_view(u.suffix));
    return out;
  }
  return number_text(std::floor(v));
}

}  // namespace

std::string ach_progress_text(double have, double need) { return compact(have) + "/" + compact(need); }

double ach_progress(double have, double need) {
  if (!(need > 0) || !std::isfinite(have)) return 0;
  return std::clamp(have / need, 0.0, 1.0);
}

int ach_slot_row(GameEntity& any, int k) {
  if (k < 0 || k > 5) return -1;
  Ach* a = slot(any.world(), k);
  return a ? static_cast<int>(a->ach_array) : -1;
}

// ---- the container -----------------------------------------------------------------------

void AchievementCont::on_create() {
  GameState& s = state();
  s.j = 1;
  visible = false;
  for (int k = 0; k < 6; ++k) {
    Ach& a = world().create<Ach>(x, y + (k - 1) * kSpacing);
    a.ach_array = s.j + k - 1;
    a.top = y - kSlotOneBelowTop;
    s.*kSlots[k] = a.id();
  }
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
  const int r = static_cast<int>(ach_array);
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
  d.text(x - 64, y - 45, row.title, kTitleRoom);
  d.text(x - 64, y - 15, row.requirement, kLineRoom);
  d.text(x - 64, y, row.flavour, kLineRoom);
  d.text(x - 64, y + 30, "Reward: " + row.reward, kRewardRoom);
  if (got || r < kFirstAch || r > kLastAch) return;
  // How far the player has come, under the lock in the card's bay: the count and a thin bar.
  const double have = ach_quantity(s, r);
  d.set_font(Font::font1);
  d.set_colour(kNeon);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x + 183, y + 11, ach_progress_text(have, row.threshold), kCountRoom);
  d.healthbar(x + 156, y + 19, x + 210, y + 24, 100 * ach_progress(have, row.threshold), Color{38, 35, 58}, kNeon,
              kNeon, true, false);
}

// ---- the two buttons ---------------------------------------------------------------------

void AchArrow::on_create() {
  GameState& s = state();
  s.move_by_ach = 7;
  // Every start begins at rest: a restart in the middle of a scroll leaves no half-done step
  // or lock whose timer is gone.
  s.*traits(way_).moved = 0;
  s.*traits(way_).ready = 1;
  anim_speed = 0;
  depth = depth::kButton;
  set_sprite(traits(way_).sprite);
}

bool AchArrow::request() {
  int first = ach_slot_row(*this, 1), last = ach_slot_row(*this, 5);
  if (first < 0 || last < 0) return false;
  bool allowed = earlier() ? first > 1 && last <= kLastRow : first >= 1 && last < kLastRow;
  if (!allowed) return false;
  // As in the shops: the other way waits until the list rests, so two slides never cancel.
  if (sliding(world(), earlier() ? AchWay::later : AchWay::earlier)) return false;
  set_timer(0, 1);
  return true;
}

void AchArrow::on_pressed() {
  if (pass_gate(state())) set_sprite(traits(way_).pressed);
}

void AchArrow::on_released() {
  if (!pass_gate(state())) return;
  request();  // a refused request changes nothing more
  set_sprite(traits(way_).sprite);
}

void AchArrow::on_timer(int index) {
  GameState& s = state();
  const ArrowTraits& t = traits(way_);
  if (index == 0) {
    if (!(s.*t.moved < AchievementCont::kSpacing && s.*t.ready == 1)) return;  // the chain ends
    const double dy = earlier() ? s.move_by_ach : -s.move_by_ach;
    for (Ach* a : world().all<Ach>()) a->y += dy;
    s.*t.moved += s.move_by_ach;
    set_timer(0, 1);
  } else if (index == 1) {
    s.*t.ready = 1;
  }
}

// The step completes in the frame of the last movement: the rows jump back to their slots
// and take the neighbouring rows, so the list never rests between slots.
void AchArrow::on_step() {
  GameState& s = state();
  const ArrowTraits& t = traits(way_);
  if (s.*t.moved < AchievementCont::kSpacing) return;
  s.*t.moved = 0;
  s.*t.ready = 0;
  set_timer(1, t.lock);
  const double dy = earlier() ? -AchievementCont::kSpacing : AchievementCont::kSpacing;
  const int shift = earlier() ? -1 : 1;
  for (Ach* a : world().all<Ach>()) {
    a->y += dy;
    a->ach_array += shift;
  }
}

}  // namespace ic
