// The scrolling lists of the three shops: six item buttons seen through a window of five
// slots, a container that builds them, and two arrows that slide them one row at a time and
// then hand every button the neighbouring row. One table below says what differs per list.
#pragma once
#include "ui/scroll_request.h"
#include "ui/game_entity.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace ic {

enum class ShopList { equipment, grocery, gym };

// What the list knows of an item button: where it stands, its frame and the row it shows.
class ListItem : public GameEntity {
 public:
  int row() const { return row_; }
  virtual void show_row(int r) { row_ = r; }

 private:
  int row_ = 0;
};

struct ArrowTraits {
  const char* kind;
  double GameState::*moved;  // distance moved in the running step, 0 to 133
  double GameState::*ready;  // 1 may move, 0 cooling down
  int cooling;               // frames from a step's completion to the flag's return
};

struct ListTraits {
  const char* container;
  const char* item;
  double GameState::*handles[6];  // the button above the window, then slots 1 to 5
  ArrowTraits up, down;             // toward earlier rows, toward later rows
  int last_row;                   // the highest row slot 5 may show
  bool needs_overview_in;         // the gym list scrolls only while its machines are in view
  constexpr const ArrowTraits& arrow(ScrollDirection d) const {
    return d == ScrollDirection::earlier_rows ? up : down;
  }
};

inline constexpr ListTraits kLists[] = {
    {"mpc_cont",
     "upgrade_mpc",
     {&GameState::buttonDg, &GameState::button1g, &GameState::button2g, &GameState::button3g, &GameState::button4g,
      &GameState::button5g},
     {"mpc_up", &GameState::movedup_mpc, &GameState::not_moving_up_mpc, 10},
     {"mpc_down", &GameState::moved_mpc, &GameState::not_moving_mpc, 1},
     10,
     false},
    {"mps_cont",
     "upgrade_mps",
     {&GameState::buttonD, &GameState::button1, &GameState::button2, &GameState::button3, &GameState::button4,
      &GameState::button5},
     {"mps_up", &GameState::movedup, &GameState::not_moving_up, 10},
     {"mps_down", &GameState::moved, &GameState::not_moving, 1},
     10,
     false},
    {"ofm_cont",
     "upgrade_ofm",
     {&GameState::buttonDo, &GameState::button1o, &GameState::button2o, &GameState::button3o, &GameState::button4o,
      &GameState::button5o},
     {"ofm_up", &GameState::movedup_ofm, &GameState::not_moving_up_ofm, 10},
     {"ofm_down", &GameState::moved_ofm, &GameState::not_moving_ofm, 1},
     8,
     true},
};

constexpr const ListTraits& list_traits(ShopList l) { return kLists[static_cast<int>(l)]; }

// The gym's list while its machines are slid out of view (or on their way out): its arrows
// and buttons take no taps. At rest out of view its buttons are not drawn either, since
// the button above the window would otherwise peek over the screen's bottom edge.
bool list_asleep(const GameState& s, ShopList l);
bool list_away(const GameState& s, ShopList l);

// The one way a one-row scroll starts, for the arrows and the swipes alike. Granted when the
// window may move that way (and, for the gym, its machines are in view) and no slide the
// other way is under way; it then starts in the next frame. True when granted.
bool scroll_request(World& w, ShopList l, ScrollDirection d);
// Whether the list's window can move no further that way (or the list is not built).
bool list_at_end(World& w, ShopList l, ScrollDirection d);

// The row shown in slot 1..5 (0: the button above the window); -1 when the list is not built.
int list_row(World& w, ShopList l, int slot);

// Builds the list when created: six buttons, the one above the window first, rows 0 to 5.
// Swipes reach the list through it.
class ListContainerBase : public GameEntity, public ScrollTarget {
 public:
  bool area(Rect&) const override { return false; }
  bool scroll_request(ScrollDirection d) override { return ic::scroll_request(world(), list_, d); }

 protected:
  explicit ListContainerBase(ShopList l) : list_(l) {}
  void on_create() override;
  virtual ListItem& make_item(double at_x, double at_y) = 0;

 private:
  ShopList list_;
};

template <ShopList L, class Item>
class ListContainer : public ListContainerBase {
 public:
  static constexpr const char* kKind = list_traits(L).container;
  ListContainer() : ListContainerBase(L) {}

 private:
  ListItem& make_item(double at_x, double at_y) override { return world().template create<Item>(at_x, at_y); }
};

// An arrow: asks for a scroll on release, slides the buttons 7 pixels a frame on its timer 0,
// and completes the step in its step handler.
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
  ListArrowBase(ShopList l, ScrollDirection d) : list_(l), way_(d) {}

 private:
  static constexpr double kSpentAlpha = 0.35;
  const ArrowTraits& traits() const { return list_traits(list_).arrow(way_); }
  bool earlier() const { return way_ == ScrollDirection::earlier_rows; }
  ShopList list_;
  ScrollDirection way_;
};

template <ShopList L, ScrollDirection D>
class ListArrow : public ListArrowBase {
 public:
  static constexpr const char* kKind = list_traits(L).arrow(D).kind;
  ListArrow() : ListArrowBase(L, D) {}
};

}  // namespace ic
