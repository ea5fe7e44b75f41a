// The synthesised sounds: shapes and loudness of every sound, heard through a WAV file as a
// player's ears would get them, and the seam of the music loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "ui/synth.h"

namespace ic {
namespace {

int peak(const Pcm& p, size_t from = 0, size_t to = SIZE_MAX) {
  int m = 0;
  for (size_t i = from * 2; i < std::min(to * 2, p.samples.size()); ++i) m = std::max(m, std::abs(int(p.samples[i])));
  return m;
}

// A canonical 16-bit stereo WAV, written and read back byte by byte.
void write_wav(const std::filesystem::path& file, const Pcm& p) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    for (int k = 0; k < 2; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xff));
  };
  auto data = static_cast<std::uint32_t>(p.samples.size() * 2);
  out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(kSampleRate),
      u32(kSampleRate * 4), u16(4), u16(16), out.write("data", 4), u32(data);
  for (std::int16_t v : p.samples) u16(static_cast<std::uint16_t>(v));
}

Pcm read_wav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Pcm p;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      bytes.compare(36, 4, "data") != 0)
    return p;
  std::uint32_t data = 0;
  std::memcpy(&data, bytes.data() + 40, 4);
  if (data > bytes.size() - 44) return p;
  p.samples.resize(data / 2);
  std::memcpy(p.samples.data(), bytes.data() + 44, data);
  return p;
}

double rms(const Pcm& p) {
  double sum = 0;
  for (std::int16_t v : p.samples) sum += double(v) * v;
  return p.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(p.samples.size()));
}

TEST(Synth, EverySoundHeardFromItsWavHasItsLengthAndLoudness) {
  struct Case {
    Sound s;
    double min_s, max_s;
    int min_peak, max_peak;
    double min_rms, max_rms;
  } cases[] = {
      {Sound::snd_tap, 0.06, 0.10, 16000, 32000, 1500, 9000},
      {Sound::snd_move, 0.12, 0.18, 8000, 24000, 1500, 8000},
      {Sound::snd_buy, 0.20, 0.30, 12000, 28000, 1000, 7000},
      {Sound::snd_music, 20, 40, 5000, 14000, 1000, 5000},  // quiet under the effects
      {Sound::snd_refuse, 0.15, 0.30, 10000, 24000, 1500, 10000},
      {Sound::snd_achievement, 0.5, 1.2, 12000, 26000, 1000, 7000},
      {Sound::snd_angel, 0.3, 0.9, 10000, 24000, 1000, 7000},
      {Sound::snd_punch, 0.08, 0.25, 16000, 30000, 2000, 10000},
      {Sound::snd_fight_won, 0.7, 1.5, 12000, 26000, 1500, 8000},
      {Sound::snd_fight_lost, 0.7, 1.5, 10000, 24000, 1500, 8000},
      {Sound::snd_boost_start, 0.4, 1.0, 12000, 26000, 1500, 8000},
      {Sound::snd_boost_end, 0.3, 0.9, 10000, 22000, 1000, 7000},
      {Sound::snd_ascend, 1.2, 3.0, 12000, 26000, 1500, 8000},
      {Sound::snd_gym, 0.6, 1.5, 12000, 26000, 1000, 7000},
      {Sound::snd_card, 0.1, 0.3, 6000, 16000, 500, 5000},  // a small sound for a small moment
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(kSoundCount));
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ironclick_wav_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    std::string name(kSoundNames[static_cast<size_t>(c.s)]);
    SCOPED_TRACE(name);
    write_wav(dir / (name + ".wav"), synthesise(c.s));
    Pcm p = read_wav(dir / (name + ".wav"));
    ASSERT_FALSE(p.samples.empty());
    ASSERT_EQ(p.samples.size() % 2, 0u);
    // No clipping: nothing reaches full scale.
    EXPECT_EQ(
        std::count_if(p.samples.begin(), p.samples.end(), [](std::int16_t v) { return v >= 32767 || v <= -32767; }), 0);
    EXPECT_GE(rms(p), c.min_rms);
    EXPECT_LE(rms(p), c.max_rms);
    EXPECT_GE(p.seconds(), c.min_s);
    EXPECT_LE(p.seconds(), c.max_s);
    EXPECT_GE(peak(p), c.min_peak);
    EXPECT_LE(peak(p), c.max_peak);
    if (c.s != Sound::snd_music) {
      // A one-shot starts and ends silent enough not to click.
      EXPECT_LT(peak(p, p.frames() - 8), 400);
      EXPECT_LT(std::abs(int(p.samples[0])), 2000);
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(Synth, TheMusicLoopHasNoSeam) {
  Pcm p = synthesise(Sound::snd_music);
  size_t n = p.frames();
  for (int ch = 0; ch < 2; ++ch) {
    auto at = [&](size_t i) { return int(p.samples[(i % n) * 2 + static_cast<size_t>(ch)]); };
    // The step from the last sample to the first is no bigger than the steps around it.
    int around = 1;
    for (size_t i = n - 200; i < n + 200; ++i)
      if (i != n - 1) around = std::max(around, std::abs(at(i + 1) - at(i)));
    EXPECT_LE(std::abs(at(0) - at(n - 1)), around) << "channel " << ch;
    // And the loop does not start on silence after a loud end, or the other way round.
    EXPECT_GT(peak(p, 0, 4410), 1000);
    EXPECT_GT(peak(p, n - 4410, n), 1000);
  }
}

}  // namespace
}  // namespace ic
