// The mixer's side of sound: buffers mixed as SDL_mixer mixed them, our sounds played as they
// are, priorities when every channel is busy, gains, no device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/sdl/sdl_audio.h"
#include "ui/synth.h"

namespace ic {
namespace {

// Three short sounds on channels 0-2 (the first looping), at volumes and a master volume,
// and the first six frames of the mix. The expected mixes are what SDL_mixer 2.6 gave for the
// same sounds and volumes: each sample scaled by master × volume / 128, then by that / 128,
// both rounded toward zero, and the sum clipped at every channel it takes in (so 30000 +
// 30000 - 30000 is 2767, not 30000).
TEST(SoundMixer, MixesBufferForBufferAsSdlMixerDid) {
  const std::vector<std::int16_t> sounds[3] = {
      {30000, -3, 32767, -32768, 1000, 3, -1000, 7},
      {30000, -3, 30000, -32768, 1000, -1, 500, -7},
      {-30000, 5, -30000, 100, 1, 1, 1, 1},
  };
  struct Case {
    int volumes[3];  // -1: the channel stays silent
    int master;
    std::vector<std::int16_t> mix;
  };
  const Case cases[] = {
      {{128, -1, -1}, 128, {30000, -3, 32767, -32768, 1000, 3, -1000, 7, 30000, -3, 32767, -32768}},
      {{64, -1, -1}, 128, {15000, -1, 16383, -16384, 500, 1, -500, 3, 15000, -1, 16383, -16384}},
      {{1, -1, -1}, 128, {234, 0, 255, -256, 7, 0, -7, 0, 234, 0, 255, -256}},
      {{77, -1, -1}, 83, {11484, -1, 12543, -12544, 382, 1, -382, 2, 11484, -1, 12543, -12544}},
      {{128, 128, 128}, 128, {2767, -1, 2767, -32668, 2001, 3, -499, 1, 30000, -3, 32767, -32768}},
      {{128, 128, -1}, 128, {32767, -6, 32767, -32768, 2000, 2, -500, 0, 30000, -3, 32767, -32768}},
      {{100, 90, 80}, 70, {14062, -1, 15229, -26335, 803, 1, -230, 0, 12656, -1, 13823, -13824}},
  };
  const PackedSound packed[3] = {PackedSound(Pcm{sounds[0]}), PackedSound(Pcm{sounds[1]}), PackedSound(Pcm{sounds[2]})};
  for (const Case& c : cases) {
    SoundMixer m;
    m.set_master(c.master);
    for (int k = 0; k < 3; ++k) {
      if (c.volumes[k] < 0) continue;
      m.set_volume(k, c.volumes[k]);
      m.play(k, &packed[k], k, k == 0);
    }
    std::vector<std::int16_t> out(12, 99);
    m.mix(out.data(), 6);
    EXPECT_EQ(out, c.mix) << "volumes " << c.volumes[0] << " " << c.volumes[1] << " " << c.volumes[2] << ", master "
                          << c.master;
    // The one-shots have ended and freed their channels; the loop goes round again.
    EXPECT_FALSE(m.playing(1));
    EXPECT_FALSE(m.playing(2));
    EXPECT_EQ(m.playing(0), c.volumes[0] >= 0);
  }
}

// A one-shot ends inside a buffer and leaves silence after it; a loop runs on seamlessly
// from buffer to buffer; a halted channel is silent at once; volumes stay with a channel.
TEST(SoundMixer, SoundsEndLoopAndStopAtTheirSamples) {
  const PackedSound once(Pcm{{100, -100, 200, -200, 300, -300}});
  const PackedSound loop(Pcm{{1, 2, 3, 4}});
  SoundMixer m;
  m.play(0, &once, 7, false);
  m.play(1, &loop, 8, true);
  EXPECT_EQ(m.playing_sound(0), 7);
  std::vector<std::int16_t> out(10);
  m.mix(out.data(), 5);
  EXPECT_EQ(out, (std::vector<std::int16_t>{101, -98, 203, -196, 301, -298, 3, 4, 1, 2}));
  EXPECT_FALSE(m.playing(0));
  EXPECT_EQ(m.playing_sound(0), -1);
  m.mix(out.data(), 3);
  EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 6), (std::vector<std::int16_t>{3, 4, 1, 2, 3, 4}));
  m.set_volume(1, 300);  // clamped
  EXPECT_EQ(m.volume(1), SoundMixer::kMaxVolume);
  m.halt(1);
  m.mix(out.data(), 2);
  EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 4), (std::vector<std::int16_t>(4, 0)));
  const PackedSound nothing;
  m.play(1, &nothing, 9, true);  // nothing to play: the channel stays silent
  EXPECT_FALSE(m.playing(1));
}

TEST(SdlAudio, BusyChannelsGiveWayOnlyToEqualOrHigherPriority) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio a(synthesise_all());
  ASSERT_TRUE(a.open());
  ASSERT_TRUE(a.made(Sound::snd_music));

  for (int k = 0; k < SdlAudio::kChannels; ++k) a.play(Sound::snd_music, 5, true);
  EXPECT_EQ(a.playing(Sound::snd_music), 16);
  a.play(Sound::snd_tap, 4, false);  // everything playing matters more: dropped
  EXPECT_EQ(a.playing(Sound::snd_tap), 0);
  a.play(Sound::snd_move, 5, false);  // as much: takes a channel
  EXPECT_EQ(a.playing(Sound::snd_move), 1);
  EXPECT_EQ(a.playing(Sound::snd_music), 15);

  // Gains: a sound's own, on what plays now and what plays later.
  a.set_gain(Sound::snd_music, 0.5);
  a.set_gain(Sound::snd_buy, 0);
  a.play(Sound::snd_buy, 9, false);
  EXPECT_EQ(a.playing(Sound::snd_buy), 1);
  int half = 0, silent = 0;
  for (int c = 0; c < SdlAudio::kChannels; ++c) {
    half += a.channel_volume(c) == 64;
    silent += a.channel_volume(c) == 0;
  }
  EXPECT_EQ(half, a.playing(Sound::snd_music)) << "the music's channels";
  EXPECT_EQ(silent, 1) << "the purchase's";
  a.set_master_gain(0.25);
  EXPECT_EQ(a.master_volume(), 32);
  EXPECT_EQ(a.master_gain(), 0.25);
  a.set_master_gain(7);  // kept as given, played at full volume
  EXPECT_EQ(a.master_gain(), 7);
  EXPECT_EQ(a.master_volume(), SoundMixer::kMaxVolume);

  a.stop_all();
  for (Sound s : {Sound::snd_music, Sound::snd_move, Sound::snd_buy}) EXPECT_EQ(a.playing(s), 0);
}

// What the device is given is our sound, sample for sample: SDL's disk driver writes the
// device's stream to a file, in which a tap played at full volume must appear whole.
TEST(SdlAudio, TheDeviceIsGivenTheSoundsSamplesAsTheyAre) {
  const std::string file = testing::TempDir() + "sdl_audio_device_stream.raw";
  std::remove(file.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  const Pcm tap = synthesise(Sound::snd_tap);
  std::vector<std::int16_t> stream;
  {
    SdlAudio a(synthesise_all());
    ASSERT_TRUE(a.open());
    a.play(Sound::snd_tap, 1, false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (a.playing(Sound::snd_tap) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(a.playing(Sound::snd_tap), 0) << "the tap has played to its end";
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    std::int16_t buf[4096];
    for (size_t n; (n = std::fread(buf, 2, 4096, f)) > 0;) stream.insert(stream.end(), buf, buf + n);
    std::fclose(f);
  }
  std::remove(file.c_str());
  // Silence, the tap, silence.
  auto first = std::find_if(stream.begin(), stream.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_NE(first, stream.end()) << "the device was given nothing but silence";
  const auto lead = std::find_if(tap.samples.begin(), tap.samples.end(), [](std::int16_t v) { return v != 0; });
  const auto at = first - (lead - tap.samples.begin());
  ASSERT_GE(at - stream.begin(), 0);
  ASSERT_GE(stream.end() - at, static_cast<std::ptrdiff_t>(tap.samples.size()));
  EXPECT_TRUE(std::equal(tap.samples.begin(), tap.samples.end(), at));
  EXPECT_TRUE(std::all_of(at + static_cast<std::ptrdiff_t>(tap.samples.size()), stream.end(),
                          [](std::int16_t v) { return v == 0; }));
}

// Sounds made on a helper thread while the game starts: one asked for before it is made plays
// once it is; one asked for and then stopped does not.
TEST(SdlAudio, ASoundAskedForBeforeItIsMadePlaysOnceItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::mutex m;
  std::condition_variable cv;
  bool go = false;
  auto make = [&](size_t k) {
    if (static_cast<Sound>(k) == Sound::snd_music || static_cast<Sound>(k) == Sound::snd_buy) {
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return go; });
    }
    return synthesise(static_cast<Sound>(k));
  };
  const std::vector<size_t> order{static_cast<size_t>(Sound::snd_music), static_cast<size_t>(Sound::snd_buy)};
  SdlAudio a(kSoundCount, make, order);
  ASSERT_TRUE(a.open());
  a.play(Sound::snd_music, 1, true);
  a.play(Sound::snd_buy, 3, false);
  a.stop_all();  // the purchase's sound is stopped before it is made: it never plays
  a.play(Sound::snd_music, 1, true);
  EXPECT_FALSE(a.made(Sound::snd_music));
  EXPECT_FALSE(a.update()) << "the music is not made yet";
  EXPECT_EQ(a.playing(Sound::snd_music), 0);
  {
    std::lock_guard lock(m);
    go = true;
  }
  cv.notify_all();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!a.update() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(a.made(Sound::snd_music));
  EXPECT_EQ(a.playing(Sound::snd_music), 1);
  EXPECT_EQ(a.playing(Sound::snd_buy), 0);
  a.play(Sound::snd_tap, 2, false);  // made by now: plays at once
  EXPECT_EQ(a.playing(Sound::snd_tap), 1);
  a.stop_all();
}

TEST(SdlAudio, WithoutADeviceEverythingQuietlyDoesNothing) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  SdlAudio a(synthesise_all());
  EXPECT_FALSE(a.open());
  a.play(Sound::snd_tap, 3, false);
  a.play(Sound::snd_music, 1, true);
  a.set_gain(Sound::snd_music, 0.3);
  a.stop_all();
  a.set_master_gain(0.5);
  EXPECT_EQ(a.master_gain(), 0.5);
}

}  // namespace
}  // namespace ic
