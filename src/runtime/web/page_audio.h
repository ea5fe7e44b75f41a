// Sound through Web Audio: the game's sounds on 16 voices, with priorities and gains, as the
// window plays them. The browser keeps it silent until the first touch, so the page makes its
// audio context only then, and a sound's buffer only when the sound first plays: until then
// the samples stay here, in the game's own memory.
#pragma once
#include <vector>

#include "runtime/pcm.h"
#include "runtime/platform.h"

namespace ic {

class PageAudio : public Audio {
 public:
  static constexpr int kChannels = 16;

  // Keeps the sounds and tells the browser where each one is, by index.
  explicit PageAudio(std::vector<Pcm> sounds);
  void play(SoundId s, int priority, bool loop) override;
  void set_gain(SoundId s, double gain) override;
  void stop_all() override;
  double master_gain() const override { return master_; }
  void set_master_gain(double gain) override;

 private:
  bool known(SoundId s) const { return s.index >= 0 && s.index < count_; }
  std::vector<Pcm> sounds_;  // read by the browser whenever it makes a buffer
  int count_ = 0;
  double master_ = 1;
};

}  // namespace ic
