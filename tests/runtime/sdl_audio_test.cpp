// The mixer's side of sound: our buffers played as they are, priorities when every channel
// is busy, gains, no device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "runtime/sdl/sdl_audio.h"
#include "ui/synth.h"

namespace ic {
namespace {

// Which channels play a sound's chunk.
int playing(const SdlAudio& a, Sound s) {
  int n = 0;
  for (int c = 0; c < SdlAudio::kChannels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == a.chunk(s)) ++n;
  return n;
}

TEST(SdlMixer, BusyChannelsGiveWayOnlyToEqualOrHigherPriority) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio a(synthesise_all());
  ASSERT_TRUE(a.open());
  // Loaded as made: the device runs at our rate and format.
  ASSERT_NE(a.chunk(Sound::snd_music), nullptr);
  EXPECT_EQ(a.chunk(Sound::snd_music)->alen, synthesise(Sound::snd_music).samples.size() * 2);

  for (int k = 0; k < SdlAudio::kChannels; ++k) a.play(Sound::snd_music, 5, true);
  EXPECT_EQ(playing(a, Sound::snd_music), 16);
  a.play(Sound::snd_tap, 4, false);  // everything playing matters more: dropped
  EXPECT_EQ(playing(a, Sound::snd_tap), 0);
  a.play(Sound::snd_move, 5, false);  // as much: takes a channel
  EXPECT_EQ(playing(a, Sound::snd_move), 1);
  EXPECT_EQ(playing(a, Sound::snd_music), 15);

  // Gains: a sound's own, on what plays now and what plays later.
  a.set_gain(Sound::snd_music, 0.5);
  a.set_gain(Sound::snd_buy, 0);
  a.play(Sound::snd_buy, 9, false);
  for (int c = 0; c < SdlAudio::kChannels; ++c) {
    if (!Mix_Playing(c)) continue;
    Mix_Chunk* ch = Mix_GetChunk(c);
    int want = ch == a.chunk(Sound::snd_music) ? 64 : ch == a.chunk(Sound::snd_buy) ? 0 : 128;
    EXPECT_EQ(Mix_Volume(c, -1), want) << "channel " << c;
  }
  a.set_master_gain(0.25);
  EXPECT_EQ(Mix_MasterVolume(-1), 32);
  EXPECT_EQ(a.master_gain(), 0.25);
  a.set_master_gain(7);  // kept as given, played at full volume
  EXPECT_EQ(a.master_gain(), 7);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

  a.stop_all();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Sounds made on a helper thread while the game starts: one asked for before it is made plays
// once it is; one asked for and then stopped does not.
TEST(SdlMixer, ASoundAskedForBeforeItIsMadePlaysOnceItIs) {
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
  EXPECT_EQ(a.chunk(Sound::snd_music), nullptr);
  EXPECT_FALSE(a.update()) << "the music is not made yet";
  EXPECT_EQ(Mix_Playing(-1), 0);
  {
    std::lock_guard lock(m);
    go = true;
  }
  cv.notify_all();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!a.update() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_NE(a.chunk(Sound::snd_music), nullptr);
  EXPECT_EQ(playing(a, Sound::snd_music), 1);
  EXPECT_EQ(playing(a, Sound::snd_buy), 0);
  for (int c = 0; c < SdlAudio::kChannels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == a.chunk(Sound::snd_music)) {
      EXPECT_EQ(Mix_GetChunk(c)->alen, synthesise(Sound::snd_music).samples.size() * 2);
    }
  a.play(Sound::snd_tap, 2, false);  // made by now: plays at once
  EXPECT_EQ(playing(a, Sound::snd_tap), 1);
  a.stop_all();
}

TEST(SdlMixer, WithoutADeviceEverythingQuietlyDoesNothing) {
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
