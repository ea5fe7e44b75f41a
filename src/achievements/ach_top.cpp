// The header bar of the achievements screen and its "12/31" count.
#include "achievements/ach_top.h"

#include <string>

#include "achievements/ach_tracker.h"
#include "runtime/draw.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/palette.h"

namespace ic {

// Recounts the held achievements from the shared game state at each draw, so the header keeps no
// tally that could fall out of step with the tracker's grants.
void AchTop::on_create() {
  anim_speed = 0;
  depth = depth::kPanel;
  set_sprite("spr_ach_top");
}

void AchTop::on_draw() const {
  draw_self();
  const GameState& s = state();
  int held = 0;
  // Stops at the table's end as well, so a table that is still empty counts as 0 held.
  for (int r = kFirstAch; r <= kLastAch && r < static_cast<int>(s.AchArray.size()); ++r)
    if (s.AchArray[static_cast<size_t>(r)].achieved == 1) ++held;
  Draw& d = draw();
  d.set_alpha(1);
  d.set_colour(kNeon);
  d.set_font(Font::font2);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  const Notation n = state().settings.notation;
  // Both ends of the range count, hence the + 1.
  d.text(x + 86, y + 40, plain_amount_text(held, n) + "/" + plain_amount_text(kLastAch - kFirstAch + 1, n));
}

}  // namespace ic
