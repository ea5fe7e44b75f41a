// The slide-and-lock scroller of a list seen through five slots: six row entities (one above
// the window, then slots 1 to 5), laid out by the list's container, and two arrows that slide
// them one row at a time and then hand every entity the neighbouring row. The three shop
// lists and the achievement list are rows of ListTraits; nothing else differs between them.
#pragma once
#include "runtime/world.h"
#include "state/game_state.h"
#include "ui/game_entity.h"
#include "ui/scroll_request.h"

namespace ic {

// What the scroller knows of a row entity: where it stands, its frame and the row it shows.
class ListItem : public GameEntity {
 public:
  int row() const { return row_; }
  virtual void show_row(int r) { row_ = r; }

 private:
  int row_ = 0;
};

struct ArrowTraits {
  const char* kind;
  int cooling;  // frames from a step's completion to the flag's return
};

// A list that stands aside at times (the gym's, while its machines are slid out of view).
struct ListAside {
  bool (*refuses)(const GameState&);  // no scroll is granted
  bool (*asleep)(const GameState&);   // its arrows and rows take no taps
  bool (*away)(const GameState&);     // its arrows and rows are not drawn
};

struct ListTraits {
  const char* container;
  const char* item;
  ListState GameState::*state;      // its rows' handles and its arrows' slides
  ArrowTraits up, down;             // toward earlier rows, toward later rows
  int last_row;                     // the highest row slot 5 may show
  double spacing;                   // pixels between slots
  double& (*distance)(GameState&);  // a step's length as the state holds it; none: the spacing
  double& (*step)(GameState&);      // pixels slid a frame
  const ListAside* aside;           // none for a list always in view
  bool shows_end;                   // the arrows fade at the list's end, and the dump says so
  constexpr const ArrowTraits& arrow(ScrollDirection d) const { return d == ScrollDirection::earlier_rows ? up : down; }
};

// The slide of the list's arrow that way, as the state holds it.
inline ArrowSlide& arrow_slide(GameState& s, const ListTraits& l, ScrollDirection d) {
  ListScroll& scroll = (s.*l.state).scroll;
  return d == ScrollDirection::earlier_rows ? scroll.up : scroll.down;
}

bool list_asleep(const GameState& s, const ListTraits& l);
bool list_away(const GameState& s, const ListTraits& l);

// The one way a one-row scroll starts, for the arrows and the swipes alike. Granted when the
// window may move that way (and the list is not aside) and no slide the other way is under
// way; it then starts in the next frame. True when granted.
bool scroll_request(World& w, const ListTraits& l, ScrollDirection d);
// Whether the list's window can move no further that way (or the list is not built).
bool list_at_end(World& w, const ListTraits& l, ScrollDirection d);

// The entity in slot 0..5 (0: the one above the window); none for a handle that names no row
// entity of the list (a driver may set the handles to anything).
ListItem* list_slot(World& w, const ListTraits& l, int slot);
// The row shown in slot 0..5; -1 when the list is not built.
int list_row(World& w, const ListTraits& l, int slot);

// Lays the list out from the container's place: six entities made by make(x, y), the one
// above the window first, rows 0 to 5, their handles kept.
template <class Make>
void lay_out_list(GameEntity& container, const ListTraits& l, Make make) {
  GameState& s = container.state();
  for (int k = 0; k < 6; ++k) {
    ListItem& item = make(container.x, container.y + (k - 1) * l.spacing);
    (s.*l.state).rows.slot[k] = item.id();
    item.show_row(k);
  }
}

// An arrow: asks for a scroll on release, slides the rows by the list's step a frame on its
// timer 0, and completes the step in its step handler.
class ListArrowBase : public GameEntity {
 public:
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override;

 protected:
  ListArrowBase(const ListTraits& l, ScrollDirection d) : list_(l), way_(d) {}

 private:
  static constexpr double kSpentAlpha = 0.35;
  const ArrowTraits& traits() const { return list_.arrow(way_); }
  bool earlier() const { return way_ == ScrollDirection::earlier_rows; }
  double distance();
  ArrowSlide& slide();
  const ListTraits& list_;
  ScrollDirection way_;
};

template <const ListTraits& L, ScrollDirection D>
class ListArrow : public ListArrowBase {
 public:
  static constexpr const char* kKind = L.arrow(D).kind;
  ListArrow() : ListArrowBase(L, D) {}
};

}  // namespace ic
