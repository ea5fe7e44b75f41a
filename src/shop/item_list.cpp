// The shop lists' containers and the gym list's standing aside; the scrolling itself is the
// list scroller's.
#include "shop/item_list.h"

namespace ic {

bool gym_list_refuses(const GameState& s) { return s.overview_on != 0; }

bool gym_list_asleep(const GameState& s) { return s.overview_on == 1; }

bool gym_list_away(const GameState& s) { return gym_list_asleep(s) && s.overview_slide.moved == 0; }

void ListContainerBase::on_create() {
  GameState& s = state();
  s.shop_scroll.spacing = list_traits(list_).spacing;
  lay_out_list(*this, list_traits(list_), [&](double at_x, double at_y) -> ListItem& { return make_item(at_x, at_y); });
}

}  // namespace ic
