// The mixer's side of the audio platform: channels chosen by priority, gains per sound.
#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ic {

namespace {
int volume_of(double gain) {
  double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 0.0;
  return static_cast<int>(std::lround(g * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(std::vector<Pcm> sounds)
    : sounds_(std::move(sounds)), chunks_(sounds_.size(), nullptr), gains_(sounds_.size(), 1.0) {
  open_device();
  if (!open_) return;
  // The mixer runs at exactly our format, so it can play our samples as they are.
  for (size_t k = 0; k < sounds_.size(); ++k) ready_chunk(k);
}

SdlAudio::SdlAudio(size_t count, std::function<Pcm(size_t)> make, const std::vector<size_t>& order)
    : sounds_(count), chunks_(count, nullptr), gains_(count, 1.0), made_(new std::atomic<bool>[count]) {
  for (size_t k = 0; k < count; ++k) made_[k] = false;
  open_device();
  if (!open_ || count == 0) return;
  all_in_ = false;
  std::vector<size_t> queue;
  std::vector<bool> queued(count);
  for (size_t k : order)
    if (k < count && !queued[k]) queue.push_back(k), queued[k] = true;
  for (size_t k = 0; k < count; ++k)
    if (!queued[k]) queue.push_back(k);
  maker_ = std::thread([this, make = std::move(make), queue = std::move(queue)] {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);  // behind the first frames, which wait for no sound
    for (size_t k : queue) {
      if (quit_) return;
      sounds_[k] = make(k);
      made_[k].store(true, std::memory_order_release);
    }
  });
}

void SdlAudio::open_device() {
  // SDL counts subsystem users: this one is ours until the destructor.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  // No changes allowed: SDL converts to whatever the device wants, so our 44.1 kHz stereo
  // sounds play at their pitch everywhere.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return;
  open_ = true;
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  quit_ = true;
  if (maker_.joinable()) maker_.join();
  if (open_) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ready_chunk(size_t k) {
  if (chunks_[k] || !open_) return chunks_[k];
  if (made_ && !made_[k].load(std::memory_order_acquire)) return nullptr;
  std::vector<std::int16_t>& s = sounds_[k].samples;
  if (!s.empty()) chunks_[k] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.data()), static_cast<Uint32>(s.size() * 2));
  return chunks_[k];
}

bool SdlAudio::update() {
  if (all_in_) return true;
  bool all = true;
  for (size_t k = 0; k < chunks_.size(); ++k)
    if (!chunks_[k] && !made_[k].load(std::memory_order_acquire)) all = false;
  // In the order they were asked for: a later request may take an earlier one's channel.
  std::vector<Asked> asked;
  asked.swap(waiting_);
  for (const Asked& w : asked) {
    if (made_[w.sound].load(std::memory_order_acquire)) start(w.sound, w.priority, w.loop);
    else waiting_.push_back(w);
  }
  all_in_ = all;
  if (all && maker_.joinable()) maker_.join();
  return all;
}

void SdlAudio::apply_volume(int ch) {
  const Slot& s = slots_[static_cast<size_t>(ch)];
  if (s.sound >= 0) Mix_Volume(ch, volume_of(gains_[static_cast<size_t>(s.sound)]));
}

void SdlAudio::play(SoundId s, int priority, bool loop) {
  auto k = static_cast<size_t>(s.index);
  if (!open_ || s.index < 0 || k >= chunks_.size()) return;
  if (!ready_chunk(k)) {
    if (made_ && !made_[k].load(std::memory_order_acquire)) waiting_.push_back({k, priority, loop});
    return;  // not made yet: played once it is; or a silent sound
  }
  start(k, priority, loop);
}

void SdlAudio::start(size_t k, int priority, bool loop) {
  if (!ready_chunk(k)) return;
  int ch = -1;
  for (int c = 0; c < kChannels && ch < 0; ++c)
    if (!Mix_Playing(c)) ch = c;
  if (ch < 0) {
    int low = 0;
    for (int c = 1; c < kChannels; ++c)
      if (slots_[static_cast<size_t>(c)].priority < slots_[static_cast<size_t>(low)].priority) low = c;
    if (slots_[static_cast<size_t>(low)].priority > priority) return;  // everything playing matters more
    Mix_HaltChannel(low);
    ch = low;
  }
  slots_[static_cast<size_t>(ch)] = {static_cast<int>(k), priority};
  apply_volume(ch);
  Mix_PlayChannel(ch, chunks_[k], loop ? -1 : 0);
}

void SdlAudio::set_gain(SoundId s, double gain) {
  auto k = static_cast<size_t>(s.index);
  if (s.index < 0 || k >= gains_.size()) return;
  gains_[k] = gain;
  if (!open_) return;
  for (int c = 0; c < kChannels; ++c)
    if (slots_[static_cast<size_t>(c)].sound == static_cast<int>(k) && Mix_Playing(c)) apply_volume(c);
}

void SdlAudio::stop_all() {
  waiting_.clear();
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::set_master_gain(double gain) {
  master_ = gain;
  if (open_) Mix_MasterVolume(volume_of(gain));
}

}  // namespace ic
