// The list scroller: its slots, the bounds of its window, the arrows' steps and locks.
#include "ui/list_scroller.h"

#include "runtime/draw.h"
#include "state/world_state.h"
#include "ui/depths.h"
#include "ui/input_gate.h"

namespace ic {

namespace {

constexpr double kStep = 7;  // pixels a frame

Entity* arrow_of(World& w, const ArrowTraits& a) {
  auto arrows = w.all_of(a.kind);
  return arrows.empty() ? nullptr : arrows.front();
}

// A slide that way is asked for or under way. After its completion the chain's last timer
// firing finds the flag down and ends, so an armed timer with the flag down is no slide.
bool sliding(World& w, const ListTraits& l, ScrollDirection d) {
  ArrowSlide& a = arrow_slide(state_of(w), l, d);
  Entity* e = arrow_of(w, l.arrow(d));
  return a.moved > 0 || (e && e->timer(0) >= 1 && a.ready == 1);
}

template <class F>
void each_item(World& w, const ListTraits& l, F f) {
  for (Entity* e : w.all_of(l.item)) f(static_cast<ListItem&>(*e));
}

}  // namespace

bool list_asleep(const GameState& s, const ListTraits& l) { return l.aside && l.aside->asleep(s); }

bool list_away(const GameState& s, const ListTraits& l) { return l.aside && l.aside->away(s); }

ListItem* list_slot(World& w, const ListTraits& l, int slot) {
  if (slot < 0 || slot > 5) return nullptr;
  Entity* e = w.find((state_of(w).*l.state).rows.slot[slot]);
  return e && e->kind() == l.item ? static_cast<ListItem*>(e) : nullptr;
}

int list_row(World& w, const ListTraits& l, int slot) {
  ListItem* item = list_slot(w, l, slot);
  return item ? item->row() : -1;
}

bool list_at_end(World& w, const ListTraits& l, ScrollDirection d) {
  int first = list_row(w, l, 1), last = list_row(w, l, 5);
  if (first < 0 || last < 0) return true;
  bool later = d == ScrollDirection::later_rows;
  return !(later ? first >= 1 && last < l.last_row : first > 1 && last <= l.last_row);
}

bool scroll_request(World& w, const ListTraits& l, ScrollDirection d) {
  if (l.aside && l.aside->refuses(state_of(w))) return false;
  if (list_at_end(w, l, d)) return false;
  bool later = d == ScrollDirection::later_rows;
  // Deliberately stricter than letting both slides run: the two would cancel frame by frame
  // and the rows would shift one way and back, so the other way waits until the list rests.
  auto other = later ? ScrollDirection::earlier_rows : ScrollDirection::later_rows;
  if (sliding(w, l, other)) return false;
  Entity* arrow = arrow_of(w, l.arrow(d));
  if (!arrow) return false;
  arrow->set_timer(0, 1);
  return true;
}

double ListArrowBase::distance() { return list_.distance ? list_.distance(state()) : list_.spacing; }

ArrowSlide& ListArrowBase::slide() { return arrow_slide(state(), list_, way_); }

void ListArrowBase::on_create() {
  GameState& s = state();
  if (list_.distance) list_.distance(s) = list_.spacing;
  list_.step(s) = kStep;
  // Every start begins at rest: a restart in the middle of a scroll leaves no half-done step
  // or lock whose timer is gone.
  slide() = ArrowSlide{};
  anim_speed = 0;
  depth = depth::kButton;
  set_sprite(earlier() ? "spr_up" : "spr_down");
}

// At the end of its list the arrow looks spent (where the list shows its end); while the list
// stands aside the arrow stands aside with it.
void ListArrowBase::on_draw() const {
  if (!list_.shows_end) return Entity::on_draw();
  if (list_away(state(), list_)) return;
  bool spent = list_asleep(state(), list_) || list_at_end(world(), list_, way_);
  draw().sprite(sprite(), frame, x, y, xscale, yscale, angle, spent ? kSpentAlpha * alpha : alpha);
}

void ListArrowBase::vars(Vars& out) const {
  if (list_.shows_end) out.emplace_back("at_end", list_at_end(world(), list_, way_) ? 1.0 : 0.0);
}

void ListArrowBase::on_pressed() {
  if (list_asleep(state(), list_) || !pass_gate(state())) return;
  set_sprite(earlier() ? "spr_up_pressed" : "spr_down_pressed");
}

void ListArrowBase::on_released() {
  if (list_asleep(state(), list_) || !pass_gate(state())) return;
  scroll_request(world(), list_, way_);  // a refused request changes nothing more
  set_sprite(earlier() ? "spr_up" : "spr_down");
}

void ListArrowBase::on_timer(int index) {
  ArrowSlide& a = slide();
  if (index == 0) {
    if (!(a.moved < distance() && a.ready == 1)) return;  // the chain ends
    double step = list_.step(state());
    double dy = earlier() ? step : -step;
    each_item(world(), list_, [&](ListItem& item) {
      item.y += dy;
      item.frame = 0;
    });
    a.moved += step;
    set_timer(0, 1);
  } else if (index == 1) {
    a.ready = 1;
  }
}

// The step completes in the frame of the last movement: the rows jump back to the slots
// they left and take the neighbouring rows, so the list never rests between slots.
void ListArrowBase::on_step() {
  ArrowSlide& a = slide();
  if (a.moved < distance()) return;
  a.moved = 0;
  a.ready = 0;
  set_timer(1, traits().cooling);
  double dy = earlier() ? -distance() : distance();
  int rows = earlier() ? -1 : 1;
  each_item(world(), list_, [&](ListItem& item) {
    item.y += dy;
    item.show_row(item.row() + rows);
  });
}

}  // namespace ic
