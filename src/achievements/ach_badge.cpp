// The waiting banners' count on the resting banner.
#include "achievements/ach_badge.h"

#include <string>

#include "achievements/ach_display.h"
#include "runtime/draw.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

namespace {
double count_waiting(World& w) {
  double n = 0;
  for (AchDisplay* p : w.all<AchDisplay>())
    if (p->waiting()) n += 1;
  return n;
}
}  // namespace

void AchBadge::ensure(World& w) {
  if (w.all<AchBadge>().empty()) w.create<AchBadge>(0, 0);
}

void AchBadge::on_create() {
  depth = depth::kNotice - 1;  // over the banners
  anim_speed = 0;
  set_sprite("spr_ach_more");
  waiting = count_waiting(world());
}

// Counted after the grants of the frame's begin step; gone once no banner waits.
void AchBadge::on_step() {
  waiting = count_waiting(world());
  if (waiting == 0) destroy();
}

// The banner at rest in the corner: arrived, not yet leaving.
const AchDisplay* AchBadge::resting() const {
  for (AchDisplay* p : world().all<AchDisplay>())
    if (p->visible && !p->waiting() && p->fading == 0 && p->not_moving == 0) return p;
  return nullptr;
}

void AchBadge::on_draw() const {
  const AchDisplay* p = resting();
  if (!p || waiting < 1) return;
  Draw& d = draw();
  const double bx = p->x + kDx, by = p->y + kDy;
  d.sprite(sprite(), 0, bx, by);
  d.set_alpha(1);
  d.set_colour(Color{29, 27, 46});  // the art's outline ink
  d.set_font(Font::font3);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  // Appended, not "+" + text: GCC 12 warns falsely (-Wrestrict) on that in Release.
  std::string label = "+";
  label += std::to_string(static_cast<int>(waiting));
  d.text(bx, by, label, kLabelRoom);
}

}  // namespace ic
