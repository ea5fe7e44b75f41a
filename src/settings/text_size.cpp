// The text size switch: its two looks (frame 0 normal, 1 large), its press, and the world's
// text size kept to the setting.
#include "settings/text_size.h"

#include "runtime/world.h"
#include "settings/looks.h"
#include "state/settings_file.h"
#include "ui/depths.h"
#include "ui/sound.h"
#include "ui/speech.h"

namespace ic {

// On the statistics card's footer with the records' pill: the records card covers both.
void TextSizeSwitch::on_create() { settings::button_look(*this, "spr_ui_text_size", depth::kPanel - 1); }

// The setting is read with the others at every start (by the motion switch, made before).
void TextSizeSwitch::on_game_start() { follow_setting(); }

void TextSizeSwitch::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  s.settings.large_text = !s.settings.large_text;
  save_settings(s, world().platform().settings_store());
  follow_setting();
  world().play_sound(Sound::snd_card, 2, false);
  say(world(), s.settings.large_text ? "Text size: large." : "Text size: normal.");
}

void TextSizeSwitch::on_step() { follow_setting(); }

void TextSizeSwitch::follow_setting() {
  frame = state().settings.large_text ? 1 : 0;
  world().set_text_size(state().settings.large_text ? kLargeText : 1);
}

}  // namespace ic
