// Sound through SDL's own audio device: the game's sounds mixed on 16 channels, with
// priorities and gains. Without an audio device every call quietly does nothing; master_gain
// still answers. The sounds may be made on a helper thread while the game starts: a sound
// asked for before it is made plays as soon as it is.
#pragma once
#include <SDL_audio.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/pcm.h"
#include "runtime/platform.h"
#include "runtime/sdl/packed_sound.h"

namespace ic {

// The channels' mix, apart from any device so that it can be checked on its own. Each channel
// plays one sound's samples, once or looping, at a volume of 0-128 under a master volume of
// 0-128. A buffer is mixed as SDL_mixer mixes one, so the game sounds as it did on it: channel
// after channel, each scaled by SDL_MixAudioFormat at master × volume / 128 and added with
// the sum clipped to 16 bits at every channel.
class SoundMixer {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

  // Plays a sound (not copied: it must outlive the play) on a channel, from its start; `sound`
  // names it for playing_sound. Nothing plays an empty sound.
  void play(int channel, const PackedSound* samples, int sound, bool loop);
  void halt(int channel);
  void halt_all();
  bool playing(int channel) const { return ch_[static_cast<size_t>(channel)].sound >= 0; }
  int playing_sound(int channel) const { return ch_[static_cast<size_t>(channel)].sound; }
  // A volume stays with its channel from sound to sound; values outside 0-128 are clamped.
  void set_volume(int channel, int volume);
  int volume(int channel) const { return ch_[static_cast<size_t>(channel)].volume; }
  void set_master(int volume);
  int master() const { return master_; }
  // Writes the next `frames` stereo frames of every playing channel into out.
  void mix(std::int16_t* out, size_t frames);

 private:
  struct Channel {
    PackedSound::Reader samples;
    int sound = -1;  // -1: silent
    bool loop = false;
    int volume = kMaxVolume;
  };
  std::array<Channel, kChannels> ch_{};
  int master_ = kMaxVolume;
  std::array<std::int16_t, 2048> unpacked_{};  // a channel's next samples, as they are mixed
};

class SdlAudio : public Audio {
 public:
  static constexpr int kChannels = SoundMixer::kChannels;

  // Opens the default device at 44.1 kHz stereo and takes the game's sounds, by index, packed
  // (PackedSound): the buffers given are let go.
  explicit SdlAudio(std::vector<Pcm> sounds);
  // The same with `count` sounds made and packed on a helper thread, sound k by make(k), in
  // `order` (the rest after it, by index). Nothing is made without a device.
  SdlAudio(size_t count, std::function<Pcm(size_t)> make, const std::vector<size_t>& order);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  // Whether a sound is made and taken in (it plays from then on at once).
  bool made(SoundId s) const { return index_of(s) < sounds_.size() && in_[index_of(s)]; }
  // For tests: how many channels play a sound now, the volume (0-128) of each, the master's;
  // the memory the sounds are kept in.
  int playing(SoundId s) const;
  int channel_volume(int channel) const;
  int master_volume() const;
  size_t sample_bytes() const;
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
  static void fill(void* self, Uint8* stream, int len);
  static size_t index_of(SoundId s) { return s.index < 0 ? SIZE_MAX : static_cast<size_t>(s.index); }
  void open_device();
  void apply_volume(int channel);
  // Whether the sound is in, taking it in if it has been made since.
  bool ready(size_t k);
  void start(size_t k, int priority, bool loop);

  bool subsystem_ = false;
  bool open_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<PackedSound> sounds_;
  std::vector<bool> in_;  // taken in: the mixer may play it
  std::vector<double> gains_;
  std::array<int, kChannels> priority_{};
  SoundMixer mixer_;  // the device's thread mixes it; touched here only under the device's lock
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
