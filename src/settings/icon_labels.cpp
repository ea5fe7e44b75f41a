// The settings icons' labels, drawn under whichever of the icons stand on the screen.
#include "settings/icon_labels.h"

#include <cmath>
#include <vector>

#include "runtime/world.h"
#include "ui/kind_list.h"

namespace ic {

namespace {
constexpr Color kCream{246, 241, 227};
constexpr double kBelow = 29;  // from an icon's centre to the gap under it
constexpr double kRoom = 64;   // a label wider than this is drawn smaller

// The colour picker's swatches open over the top row: a label they cover is not drawn, so
// that none peeks out beside them.
std::vector<Entity*> swatches(World& w) {
  std::vector<Entity*> out;
  for (const char* kind : {"color_white", "color_black", "color_yellow"})
    for (Entity* e : w.all_of(kind)) out.push_back(e);
  return out;
}
bool under_swatch(const std::vector<Entity*>& swatches, double x, double y) {
  for (Entity* e : swatches)
    if (std::abs(e->x - x) < 80 && std::abs(e->y - y) < 60) return true;
  return false;
}
}  // namespace

void SettingsLabels::on_create() { depth = -1; }

void SettingsLabels::on_draw() const {
  // A card over the band (the credits, the records) hides the icons; their labels would peek
  // out under its edge.
  if (!all_of(world(), Kind::credits_show).empty() || !all_of(world(), Kind::records_show).empty()) return;
  Draw& d = draw();
  d.set_alpha(1);
  d.set_font(Font::font3);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(kCream);
  // The gaps between the rows of icons hold no taller line: the labels keep their size with
  // the larger text.
  d.set_text_size(1);
  const std::vector<Entity*> open_swatches = swatches(world());
  for (const IconLabel& l : kIconLabels)
    for (Entity* e : world().all_of(l.kind))
      if (e->active() && e->visible && !under_swatch(open_swatches, e->x, e->y + kBelow))
        d.outlined_text(e->x, e->y + kBelow, l.label, kBlack, kRoom);
}

}  // namespace ic
