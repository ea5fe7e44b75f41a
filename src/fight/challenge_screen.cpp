// The challenge screen's fight card and its buttons.
#include "fight/challenge_screen.h"

#include <string>

#include "fight/fight_rules.h"
#include "ui/amount_text.h"
#include "ui/palette.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

// Sets up the fight card and draws the record board beside it. The board keeps no figures of its
// own: each draw takes the win count from the state and puts it through the fight rules. With no
// wins yet the prize line shows 30 * 1 = 30, which is what Fight::end pays, since it raises the
// count before working out the reward.
void StartFight::on_create() {
  set_sprite("spr_start_fight");
  anim_speed = 0;
  depth = depth::kScenery;
}

void FightRecord::on_create() {
  set_sprite("spr_fight_record");
  anim_speed = 0;
  depth = depth::kScenery;
}

void FightRecord::on_draw() const {
  draw_self();
  const GameState& s = state();
  Draw& d = draw();
  d.set_alpha(1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(Color{246, 241, 227});
  d.set_font(Font::font2);
  d.text(x, y - 34, "Fight record");
  d.set_font(Font::font3);
  constexpr double kRoom = 290;  // inside the record's board
  const Notation n = s.settings.notation;
  d.text(x, y - 9, "Fights won: " + plain_amount_text(s.fights_won, n), kRoom);
  // The Ready button tests this same threshold: 1000 * 1.07 = 1070 before the first win, 1144.9
  // after it.
  d.text(x, y + 11,
         "Next fight from: " + amount_text(fight::threshold(s), amounts::kGui, Compare::at_least, n) + " Gains", kRoom);
  // The prize of the next win counts that win.
  d.text(
      x, y + 31,
      "A win pays: " + amount_text(fight::reward_at(s.fights_won + 1), amounts::kGui, Compare::at_least, n) + " Gains",
      kRoom);
  d.set_colour(kNeon);
  d.text(x, y + 53, "The ring: tap \"Ring\" above");
}

}  // namespace ic
