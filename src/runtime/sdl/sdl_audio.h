// Sound on SDL_mixer: the game's sounds on 16 channels, with priorities and gains.
// Without an audio device every call quietly does nothing; master_gain still answers.
#pragma once
#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "runtime/pcm.h"
#include "runtime/platform.h"

namespace ic {

class SdlAudio : public Audio {
 public:
  static constexpr int kChannels = 16;

  // Opens the default device at 44.1 kHz stereo and takes the game's sounds, by index. The
  // mixer plays them from these buffers, without a copy of its own.
  explicit SdlAudio(std::vector<Pcm> sounds);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  // The mixer's copy of a sound (tests look at which channel plays what).
  Mix_Chunk* chunk(SoundId s) const {
    return s.index >= 0 && static_cast<size_t>(s.index) < chunks_.size() ? chunks_[static_cast<size_t>(s.index)]
                                                                         : nullptr;
  }

  // A free channel, else the one of lowest priority if it is at most this one's; else the
  // sound is dropped.
  void play(SoundId s, int priority, bool loop) override;
  void set_gain(SoundId s, double gain) override;
  void stop_all() override;
  double master_gain() const override { return master_; }
  void set_master_gain(double gain) override;

 private:
  void apply_volume(int channel);

  bool subsystem_ = false;
  bool open_ = false;
  std::vector<Pcm> sounds_;
  std::vector<Mix_Chunk*> chunks_;
  std::vector<double> gains_;
  struct Slot {
    int sound = -1;
    int priority = 0;
  };
  std::array<Slot, kChannels> slots_{};
  double master_ = 1;
};

}  // namespace ic
