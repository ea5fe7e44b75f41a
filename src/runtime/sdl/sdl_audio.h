// Sound on SDL_mixer: the game's sounds on 16 channels, with priorities and gains.
// Without an audio device every call quietly does nothing; master_gain still answers.
// The sounds may be made on a helper thread while the game starts: a sound asked for before
// it is made plays as soon as it is.
#pragma once
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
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
  // The same with `count` sounds made on a helper thread, sound k by make(k), in `order` (the
  // rest after it, by index). Nothing is made without a device.
  SdlAudio(size_t count, std::function<Pcm(size_t)> make, const std::vector<size_t>& order);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  // The mixer's copy of a sound (tests look at which channel plays what); null until it is made.
  Mix_Chunk* chunk(SoundId s) const {
    return s.index >= 0 && static_cast<size_t>(s.index) < chunks_.size() ? chunks_[static_cast<size_t>(s.index)]
                                                                         : nullptr;
  }
  // Takes in the sounds made since, and plays what was asked for while they were being made.
  // The window calls it every turn of its loop. True once every sound is in.
  bool update();

  // A free channel, else the one of lowest priority if it is at most this one's; else the
  // sound is dropped.
  void play(SoundId s, int priority, bool loop) override;
  void set_gain(SoundId s, double gain) override;
  void stop_all() override;
  double master_gain() const override { return master_; }
  void set_master_gain(double gain) override;

 private:
  void open_device();
  void apply_volume(int channel);
  // The sound's chunk, taking it in if it has been made since; null while it is not.
  Mix_Chunk* ready_chunk(size_t k);
  void start(size_t k, int priority, bool loop);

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
  // Sounds being made: sounds_[k] is written by the helper, then made_[k] set.
  std::unique_ptr<std::atomic<bool>[]> made_;
  std::atomic<bool> quit_{false};
  std::thread maker_;
  bool all_in_ = true;
  struct Asked {
    size_t sound;
    int priority;
    bool loop;
  };
  std::vector<Asked> waiting_;  // asked for before they were made
};

}  // namespace ic
