// The card that marks an ascension as the game starts again.
#include "prestige/ascend_card.h"

#include "runtime/draw.h"
#include "runtime/world.h"
#include "state/world_state.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/kind_list.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/sound.h"
#include "ui/text_outline.h"

namespace ic {

namespace {
constexpr double kHalfWidth = 150, kHalfHeight = 32;
}  // namespace

void show_ascension_card_at_start(World& w) {
  GameState& s = state_of(w);
  if (!s.ascension_moment) return;
  s.ascension_moment = false;
  for (Entity* arm : all_of(w, Kind::biceps)) {
    create_kind(w, Kind::ascend_card, arm->x, arm->y - 250);  // on the tutorial's picture
    return;
  }
}

void AscendCard::on_create() {
  anim_speed = 0;
  depth = depth::kTutorial - 50;  // over the tutorial's first card, which opens under it
  factor = state().prestige_factor();
  set_timer(0, kLife);
  world().play_sound(Sound::snd_ascend, 2, false);
}

void AscendCard::on_timer(int) { destroy(); }

// Any tap sends the card away; the tap itself goes on to whatever it was for.
void AscendCard::on_step() {
  if (world().pointer().pressed) destroy();
}

void AscendCard::on_draw() const {
  Draw& d = draw();
  d.set_alpha(0.95);
  edged_panel(d, x - kHalfWidth, y - kHalfHeight, x + kHalfWidth, y + kHalfHeight, kCardNight, kCardGold, 5);
  d.set_alpha(1);
  d.set_font(Font::font4);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(kCardGold);
  draw_text_outline(d, x, y, "Ascended: income \u00d7" + plain_amount_text(factor, state().settings.notation), kBlack,
                    2 * kHalfWidth - 20);
}

}  // namespace ic
