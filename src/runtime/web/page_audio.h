// Sound through Web Audio: the game's sounds on 16 voices, with priorities and gains, as the
// window plays them. The browser keeps it silent until the first touch.
#pragma once
#include <vector>

#include "runtime/pcm.h"
#include "runtime/platform.h"

namespace ic {

class PageAudio : public Audio {
 public:
  static constexpr int kChannels = 16;

  // Hands the sounds, by index, to the browser.
  explicit PageAudio(const std::vector<Pcm>& sounds);
  void play(SoundId s, int priority, bool loop) override;
  void set_gain(SoundId s, double gain) override;
  void stop_all() override;
  double master_gain() const override { return master_; }
  void set_master_gain(double gain) override;

 private:
  bool known(SoundId s) const { return s.index >= 0 && s.index < count_; }
  int count_ = 0;
  double master_ = 1;
};

}  // namespace ic
