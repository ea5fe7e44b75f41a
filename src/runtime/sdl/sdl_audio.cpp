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
  // SDL counts subsystem users: this one is ours until the destructor.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  // No changes allowed: SDL converts to whatever the device wants, so our 44.1 kHz stereo
  // sounds play at their pitch everywhere.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return;
  open_ = true;
  Mix_AllocateChannels(kChannels);
  // The mixer runs at exactly our format, so it can play our samples as they are.
  for (size_t k = 0; k < sounds_.size(); ++k) {
    std::vector<std::int16_t>& s = sounds_[k].samples;
    if (!s.empty())
      chunks_[k] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.data()), static_cast<Uint32>(s.size() * 2));
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::apply_volume(int ch) {
  const Slot& s = slots_[static_cast<size_t>(ch)];
  if (s.sound >= 0) Mix_Volume(ch, volume_of(gains_[static_cast<size_t>(s.sound)]));
}

void SdlAudio::play(SoundId s, int priority, bool loop) {
  auto k = static_cast<size_t>(s.index);
  if (!open_ || s.index < 0 || k >= chunks_.size() || !chunks_[k]) return;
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
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::set_master_gain(double gain) {
  master_ = gain;
  if (open_) Mix_MasterVolume(volume_of(gain));
}

}  // namespace ic
