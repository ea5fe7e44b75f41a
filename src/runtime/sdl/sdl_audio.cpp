// The game's mixer on SDL's audio device: channels chosen by priority, gains per sound.
#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ic {

namespace {
// Maps a gain to SDL's 0-128 scale: 0.5 gives 64 and 1.7 gives 128. NaN and both infinities give
// 0, since a clamp alone would let NaN through to lround.
int volume_of(double gain) {
  double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 0.0;
  return static_cast<int>(std::lround(g * SoundMixer::kMaxVolume));
}

// Holds the device's lock, so that its thread does not mix while the channels change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) {
    // Device 0 means none was opened, so there is nothing to lock.
    if (d_) SDL_LockAudioDevice(d_);
  }
  ~DeviceLock() {
    if (d_) SDL_UnlockAudioDevice(d_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID d_;
};
}  // namespace

void SoundMixer::play(int channel, const PackedSound* samples, int sound, bool loop) {
  Channel& c = ch_[static_cast<size_t>(channel)];
  // An empty sound must not reach mix: looping, it would add nothing at each pass and the loop
  // there would never end.
  if (!samples || samples->empty()) {
    halt(channel);
    return;
  }
  c.samples = PackedSound::Reader(*samples);
  c.sound = sound;
  c.loop = loop;
}

void SoundMixer::halt(int channel) {
  Channel& c = ch_[static_cast<size_t>(channel)];
  c.samples = {};
  c.sound = -1;
  c.loop = false;
}

void SoundMixer::halt_all() {
  for (int c = 0; c < kChannels; ++c) halt(c);
}

void SoundMixer::set_volume(int channel, int volume) {
  ch_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

void SoundMixer::set_master(int volume) { master_ = std::clamp(volume, 0, kMaxVolume); }

// Works in samples, two to a frame, so out must hold frames * 2 of them.
void SoundMixer::mix(std::int16_t* out, size_t frames) {
  const size_t len = frames * 2;
  // SDL_MixAudioFormat adds to what the buffer already holds, so it has to start as silence.
  std::fill(out, out + len, std::int16_t{0});
  for (int k = 0; k < kChannels; ++k) {
    Channel& c = ch_[static_cast<size_t>(k)];
    if (c.sound < 0) continue;
    // Whole-number division rounds down: master 64 and channel 64 give 32, while master 1 and
    // channel 100 give 0.
    const int volume = master_ * c.volume / kMaxVolume;
    for (size_t index = 0; index < len && c.sound >= 0;) {
      // The reader counts in frames, hence the halving and doubling. A sound with 300 frames left
      // gives n = 600, and the next pass goes on from there.
      const size_t n = c.samples.read(unpacked_.data(), std::min(len - index, unpacked_.size()) / 2) * 2;
      SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + index), reinterpret_cast<const Uint8*>(unpacked_.data()),
                         AUDIO_S16SYS, static_cast<Uint32>(n * 2), volume);
      index += n;
      if (c.samples.left() == 0) {
        // Rewound inside the buffer, so a loop repeats without a gap; otherwise halt sets c.sound
        // to -1, which ends the inner loop.
        if (c.loop) c.samples.rewind();
        else halt(k);
      }
    }
  }
}

SdlAudio::SdlAudio(std::vector<Pcm> sounds)
    : sounds_(sounds.size()), in_(sounds.size(), false), gains_(sounds.size(), 1.0) {
  // Each raw buffer is let go as soon as it is packed, so the raw and packed forms of all sounds
  // are never held together.
  for (size_t k = 0; k < sounds.size(); ++k) sounds_[k] = PackedSound(std::exchange(sounds[k], {}));
  open_device();
  if (!open_) return;
  for (size_t k = 0; k < sounds_.size(); ++k) ready(k);
}

SdlAudio::SdlAudio(size_t count, std::function<Pcm(size_t)> make, const std::vector<size_t>& order)
    : sounds_(count), in_(count, false), gains_(count, 1.0), made_(new std::atomic<bool>[count]) {
  for (size_t k = 0; k < count; ++k) made_[k] = false;
  open_device();
  if (!open_ || count == 0) return;
  all_in_ = false;
  std::vector<size_t> queue;
  std::vector<bool> queued(count);
  // Indexes out of range and repeats are skipped: with a count of 4, the order 2, 9, 2, 0 makes
  // the queue 2, 0, 1, 3.
  for (size_t k : order)
    if (k < count && !queued[k]) queue.push_back(k), queued[k] = true;
  for (size_t k = 0; k < count; ++k)
    if (!queued[k]) queue.push_back(k);
  maker_ = std::thread([this, make = std::move(make), queue = std::move(queue)] {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);  // behind the first frames, which wait for no sound
    for (size_t k : queue) {
      // Looked at between sounds only, so the destructor may wait for one make to finish.
      if (quit_) return;
      sounds_[k] = PackedSound(make(k));
      // The release pairs with the acquire loads on the game's side: whoever sees the flag set
      // also sees the finished sound.
      made_[k].store(true, std::memory_order_release);
    }
  });
}

void SdlAudio::open_device() {
  // SDL counts subsystem users: this one is ours until the destructor.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  // No changes allowed: SDL converts to whatever the device wants, so our 44.1 kHz stereo
  // sounds play at their pitch everywhere, and the mix is always of our own format.
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return;
  open_ = true;
  // SDL opens a device paused; the callback starts to run from here.
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::fill(void* self, Uint8* stream, int len) {
  // Four bytes a frame: two channels of 16 bits. SDL holds the device's lock around the callback,
  // so none is taken here.
  static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<std::int16_t*>(stream), static_cast<size_t>(len) / 4);
}

SdlAudio::~SdlAudio() {
  quit_ = true;
  // The helper writes sounds_ and made_, so it must end before the members go, and the device must
  // close before mixer_ does.
  if (maker_.joinable()) maker_.join();
  if (device_) SDL_CloseAudioDevice(device_);  // waits for the device's thread to stop
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ready(size_t k) {
  if (in_[k] || !open_) return in_[k];
  if (made_ && !made_[k].load(std::memory_order_acquire)) return false;
  // A sound made empty never counts as in, so nothing tries to play it.
  in_[k] = !sounds_[k].empty();
  return in_[k];
}

int SdlAudio::playing(SoundId s) const {
  DeviceLock lock(device_);
  int n = 0;
  for (int c = 0; c < kChannels; ++c)
    if (mixer_.playing(c) && mixer_.playing_sound(c) == s.index) ++n;
  return n;
}

int SdlAudio::channel_volume(int channel) const {
  DeviceLock lock(device_);
  return mixer_.volume(channel);
}

int SdlAudio::master_volume() const {
  DeviceLock lock(device_);
  return mixer_.master();
}

size_t SdlAudio::sample_bytes() const {
  size_t n = 0;
  for (size_t k = 0; k < sounds_.size(); ++k)
    if (in_[k]) n += sounds_[k].bytes();
  return n;
}

bool SdlAudio::update() {
  if (all_in_) return true;
  bool all = true;
  // Read before the requests are handled: if every flag is set here, no request below can be put
  // back, and it is right to stop looking afterwards.
  for (size_t k = 0; k < in_.size(); ++k)
    if (!in_[k] && !made_[k].load(std::memory_order_acquire)) all = false;
  // In the order they were asked for: a later request may take an earlier one's channel.
  std::vector<Asked> asked;
  asked.swap(waiting_);
  for (const Asked& w : asked) {
    if (made_[w.sound].load(std::memory_order_acquire)) start(w.sound, w.priority, w.loop);
    else waiting_.push_back(w);
  }
  for (size_t k = 0; k < in_.size(); ++k) ready(k);
  all_in_ = all;
  if (all && maker_.joinable()) maker_.join();
  return all;
}

// The caller holds the device's lock, and calls this after mixer_.play, as the gain is found by
// the channel's sound.
void SdlAudio::apply_volume(int ch) {
  const int s = mixer_.playing_sound(ch);
  if (s >= 0) mixer_.set_volume(ch, volume_of(gains_[static_cast<size_t>(s)]));
}

void SdlAudio::play(SoundId s, int priority, bool loop) {
  const size_t k = index_of(s);
  // A negative index becomes SIZE_MAX in index_of, so this one test refuses it too.
  if (!open_ || k >= sounds_.size()) return;
  if (!ready(k)) {
    if (made_ && !made_[k].load(std::memory_order_acquire)) waiting_.push_back({k, priority, loop});
    return;  // not made yet: played once it is; or a silent sound
  }
  start(k, priority, loop);
}

void SdlAudio::start(size_t k, int priority, bool loop) {
  if (!ready(k)) return;
  DeviceLock lock(device_);
  int ch = -1;
  for (int c = 0; c < kChannels && ch < 0; ++c)
    if (!mixer_.playing(c)) ch = c;
  if (ch < 0) {
    int low = 0;
    for (int c = 1; c < kChannels; ++c)
      if (priority_[static_cast<size_t>(c)] < priority_[static_cast<size_t>(low)]) low = c;
    // An equal priority still takes the channel: if the lowest is 3, a new 3 replaces it and a new
    // 2 is dropped.
    if (priority_[static_cast<size_t>(low)] > priority) return;  // everything playing matters more
    ch = low;
  }
  priority_[static_cast<size_t>(ch)] = priority;
  mixer_.play(ch, &sounds_[k], static_cast<int>(k), loop);
  // The channel still has its last sound's volume, so it is replaced before the lock is released.
  apply_volume(ch);
}

void SdlAudio::set_gain(SoundId s, double gain) {
  const size_t k = index_of(s);
  if (k >= gains_.size()) return;
  // Kept even when nothing plays it, since start reads it for later plays.
  gains_[k] = gain;
  if (!open_) return;
  DeviceLock lock(device_);
  for (int c = 0; c < kChannels; ++c)
    if (mixer_.playing(c) && mixer_.playing_sound(c) == static_cast<int>(k)) apply_volume(c);
}

void SdlAudio::stop_all() {
  // Otherwise a sound still being made would start at a later update, after the stop.
  waiting_.clear();
  if (!open_) return;
  DeviceLock lock(device_);
  mixer_.halt_all();
}

void SdlAudio::set_master_gain(double gain) {
  master_ = gain;
  if (!open_) return;
  DeviceLock lock(device_);
  mixer_.set_master(volume_of(gain));
}

}  // namespace ic
