// Every sound's gain from the two volumes.
#include "ui/volume.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace ic {

namespace {
// A NaN or infinite volume counts as full volume; std::clamp alone would let NaN through to the
// gain.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0; }
}  // namespace

double tap_gain(const GameState& s) { return 0.1 * clamp01(s.settings.effects_volume); }

void apply_volumes(World& w, const GameState& s) {
  for (int k = 0; k < kSoundCount; ++k) {
    auto sound = static_cast<Sound>(k);
    double g = is_music(sound) ? clamp01(s.settings.music_volume) : clamp01(s.settings.effects_volume);
    // The tap ignores g: at effects volume 0.5 it gets 0.05, the other effects 0.5.
    w.set_sound_gain(sound, sound == Sound::snd_tap ? tap_gain(s) : g);
  }
}

}  // namespace ic
