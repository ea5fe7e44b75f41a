// The scrolling lists of the three shops: six item buttons seen through a window of five
// slots, a container that builds them, and two arrows that slide them one row at a time and
// then hand every button the neighbouring row. One table below says what differs per list.
#pragma once
#include "ui/game_entity.h"
#include "ui/list_scroller.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace ic {

enum class ShopList { equipment, grocery, gym };

// The gym's list stands aside while its machines are slid out of view (or on their way out).
bool gym_list_refuses(const GameState& s);
bool gym_list_asleep(const GameState& s);
bool gym_list_away(const GameState& s);
inline constexpr ListAside kGymAside{gym_list_refuses, gym_list_asleep, gym_list_away};

// The shops' step, shared by the three lists: its length and the pixels slid a frame.
inline double& shop_step_length(GameState& s) { return s.shop_scroll.y_difference; }
inline double& shop_step(GameState& s) { return s.shop_scroll.move_by; }

// container, item, rows and slides, up and down arrows, last row, spacing, step's length, step,
// standing aside, spent arrows.
inline constexpr ListTraits kEquipmentList{
    "mpc_cont", "upgrade_mpc", &GameState::equipment_list, {"mpc_up", 10}, {"mpc_down", 1},
    10,         133,           shop_step_length,           shop_step,      nullptr,
    true};
inline constexpr ListTraits kGroceryList{
    "mps_cont", "upgrade_mps", &GameState::grocery_list, {"mps_up", 10}, {"mps_down", 1},
    10,         133,           shop_step_length,         shop_step,      nullptr,
    true};
inline constexpr ListTraits kGymList{"ofm_cont", "upgrade_ofm", &GameState::gym_list, {"ofm_up", 10}, {"ofm_down", 1},
                                     8,          133,           shop_step_length,     shop_step,      &kGymAside,
                                     true};

constexpr const ListTraits& list_traits(ShopList l) {
  return l == ShopList::equipment ? kEquipmentList : l == ShopList::grocery ? kGroceryList : kGymList;
}

// The gym's list while its machines are slid out of view (or on their way out): its arrows
// and buttons take no taps. At rest out of view its buttons are not drawn either, since
// the button above the window would otherwise peek over the screen's bottom edge.
inline bool list_asleep(const GameState& s, ShopList l) { return list_asleep(s, list_traits(l)); }
inline bool list_away(const GameState& s, ShopList l) { return list_away(s, list_traits(l)); }

inline bool scroll_request(World& w, ShopList l, ScrollDirection d) { return scroll_request(w, list_traits(l), d); }
inline bool list_at_end(World& w, ShopList l, ScrollDirection d) { return list_at_end(w, list_traits(l), d); }
inline int list_row(World& w, ShopList l, int slot) { return list_row(w, list_traits(l), slot); }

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

template <ShopList L, ScrollDirection D>
using ShopArrow = ListArrow<list_traits(L), D>;

}  // namespace ic
