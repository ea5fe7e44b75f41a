// The volume switch: its steps, its look and its caption.
#include "settings/volume.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "runtime/sprite_bank.h"
#include "runtime/world.h"
#include "settings/looks.h"
#include "state/settings_file.h"
#include "ui/palette.h"
#include "ui/text_outline.h"
#include "ui/volume.h"

namespace ic {

int VolumeSwitch::nearest_mix(const GameState& s) {
  int best = 0;
  double best_d = 1e9;
  for (int k = 0; k < static_cast<int>(std::size(kMixes)); ++k) {
    double d =
        std::fabs(kMixes[k].music - s.settings.music_volume) + std::fabs(kMixes[k].effects - s.settings.effects_volume);
    if (d < best_d) best = k, best_d = d;
  }
  return best;
}

std::string VolumeSwitch::caption(const GameState& s) {
  auto pct = [](double v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; };
  return "Music " + pct(s.settings.music_volume) + " \xC2\xB7 Effects " + pct(s.settings.effects_volume);
}

void VolumeSwitch::on_create() { settings::button_look(*this, "spr_ui_volume", settings::kSettingsButton); }

// The settings file is read by the motion switch at every start; the gains follow it here.
void VolumeSwitch::on_game_start() {
  apply_volumes(world(), state());
  frame = nearest_mix(state());
}

void VolumeSwitch::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  const Mix& next = kMixes[(nearest_mix(s) + 1) % static_cast<int>(std::size(kMixes))];
  s.settings.music_volume = next.music;
  s.settings.effects_volume = next.effects;
  save_settings(s, world().platform().settings_store());
  apply_volumes(world(), s);
  world().play_sound(Sound::snd_card, 2, false);  // heard at the new effects volume
  caption_left_ = kCaptionFrames;
}

void VolumeSwitch::on_step() {
  frame = nearest_mix(state());
  if (caption_left_ > 0) --caption_left_;
  // While its caption shows, the switch draws over the icons' labels, which the caption crosses.
  depth = caption_left_ > 0 ? settings::kVolumeCaption : settings::kSettingsButton;
}

void VolumeSwitch::on_draw() const {
  Draw& d = draw();
  d.set_alpha(alpha);
  d.sprite(sprite(), frame, x, y, xscale, yscale, angle);
  if (caption_left_ <= 0) return;
  // Centred over the row above, between it and Exit, over whatever stands there for the moment:
  // on a dark pill of its own, so that the labels under it never run through its words.
  const double fade = std::min(1.0, caption_left_ / 20.0), cy = y - 38;
  d.sprite(world().sprites().find("spr_balance_tag"), 0, 1000, cy, 1, 0.8, 0, fade);
  d.set_alpha(fade);
  d.set_font(Font::font1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(kNeon);
  draw_text_outline(d, 1000, cy, caption(state()), kBlack, kCaptionRoom);
  d.set_alpha(1);
}

void VolumeSwitch::vars(Vars& out) const {
  out.emplace_back("music_volume", state().settings.music_volume);
  out.emplace_back("effects_volume", state().settings.effects_volume);
}

}  // namespace ic
