// Web Audio voices for the game's sounds, with priorities and gains.
#include "runtime/web/page_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/web/page_js.h"

namespace ic {

namespace {
// A NaN or infinite gain becomes 0, since std::clamp alone would let NaN through; 1.7 becomes 1.
double clamp_gain(double g) { return std::isfinite(g) ? std::clamp(g, 0.0, 1.0) : 0.0; }
}  // namespace

// count_ may read sounds_ after the move because sounds_ is declared first, so it is already
// filled.
PageAudio::PageAudio(std::vector<Pcm> sounds) : sounds_(std::move(sounds)), count_(static_cast<int>(sounds_.size())) {
  for (int k = 0; k < count_; ++k) {
    const Pcm& pcm = sounds_[static_cast<size_t>(k)];
    // Only a pointer crosses over, so sounds_ must not be changed afterwards.
    page_audio_load(k, pcm.samples.data(), static_cast<int>(pcm.frames()), kSampleRate);
  }
}

void PageAudio::play(SoundId s, int priority, bool loop) {
  if (known(s)) page_audio_play(s.index, priority, loop ? 1 : 0, kChannels);
}

void PageAudio::set_gain(SoundId s, double gain) {
  if (known(s)) page_audio_gain(s.index, clamp_gain(gain));
}

void PageAudio::stop_all() { page_audio_stop_all(); }

void PageAudio::set_master_gain(double gain) {
  // Kept unclamped: after 1.5, master_gain() returns 1.5 while the page plays at 1.
  master_ = gain;
  page_audio_master(clamp_gain(gain));
}

}  // namespace ic
