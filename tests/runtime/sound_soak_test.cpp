// The game as the window runs it, over a long session: sounds play through the mixer for
// 100000 frames, the world keeps no log of them, and the process's memory stays flat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "game.h"
#include "game_world.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "ui/synth.h"

namespace ic {
namespace {

// The resident memory of this process, in bytes.
long resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // freed memory waits in quarantine: resident size says nothing
#else
constexpr bool kSanitized = false;
#endif

TEST(SoundSoak, AWindowSessionOf100000FramesKeepsNoSoundLogAndStaysFlat) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(synthesise_all());
  MemorySaveStore saves;
  saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
  FrameClock clock(0);
  AdService ads;
  Portal portal;
  Platform platform{audio, saves, clock, Display{1080, 1920, 6}, ads, portal};
  GameState state;
  // The window's configuration: game_config as it comes, with no sound log.
  World world(platform, test::game_assets().sprites, test::game_assets().paths, game_config(state, 1));
  world.start();

  InputFrame tap;
  world.world_to_display(1000, 1110, tap.x, tap.y);
  tap.pressed = tap.released = true;
  long at_start = 0;
  double taps_before = state.number_of_taps;
  for (long f = 0; f < 100000; ++f) {
    world.frame(f % 4 == 0 ? tap : InputFrame{});  // a tap, and a sound, every four frames
    if (f == 10000) at_start = resident_bytes();
  }
  EXPECT_GE(state.number_of_taps - taps_before, 20000) << "the taps played their sounds";
  EXPECT_TRUE(world.take_sound_log().empty()) << "nothing reads a log in the window";
  long grown = resident_bytes() - at_start;
  RecordProperty("resident_growth_bytes", std::to_string(grown));
  if (!kSanitized) {
    EXPECT_LT(grown, 4L << 20) << "memory grew by " << grown << " bytes over 90000 frames";
  }
}

}  // namespace
}  // namespace ic
