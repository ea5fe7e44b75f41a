// The game's four sounds, synthesised at start: no sound files ship with the game.
// Plain arithmetic on sample buffers, no SDL, so the shapes can be checked on their own.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/platform.h"

namespace ic {

inline constexpr int kSampleRate = 44100;

// 16-bit stereo, interleaved left, right.
struct Pcm {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

// snd_tap: a short thump with a click on top. snd_move: a soft whoosh. snd_buy: a bright
// two-note "ka-ching". snd_music: a calm groove whose end runs seamlessly into its start.
Pcm synthesise(Sound s);

// The same as a RIFF/WAVE file in memory, for the mixer to load and convert.
std::vector<std::uint8_t> wav_bytes(const Pcm& pcm);

}  // namespace ic
