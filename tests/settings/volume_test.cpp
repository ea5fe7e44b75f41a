// The two volumes: read from the settings file (a bad value falls back to full), given to every
// sound's gain under the sound switch's master gain, and stepped by the volume switch, which
// writes them at once and says the new mix.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game_world.h"
#include "settings/volume.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using test::GameWorld;

struct VolumeWorld : GameWorld {
  explicit VolumeWorld(const char* settings) {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\nsound=1\n";
    if (settings) saves.files[kSettingsFile] = settings;
    start();
  }
  double gain(Sound s) {
    auto k = static_cast<size_t>(s);
    return k < audio.gains.size() ? audio.gains[k] : 1.0;
  }
  Entity& volume() { return *world->all_of("volume").at(0); }
};

TEST(Volume, TheFileSetsEverySoundsGainAndABadValueIsFull) {
  const struct {
    const char* file;
    double music, effects;
  } cases[] = {
      {nullptr, 1, 1},
      {"[settings]\nmusic_volume=0.5\neffects_volume=0.25\n", 0.5, 0.25},
      {"[settings]\nmusic_volume=0\neffects_volume=1\n", 0, 1},
      {"[settings]\nmusic_volume=2\neffects_volume=-1\n", 1, 1},
      {"[settings]\nmusic_volume=nan\neffects_volume=loud\n", 1, 1},
      {"\xff\xfe garbage \x01\n=", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    VolumeWorld g(c.file);
    EXPECT_DOUBLE_EQ(g.s().settings.music_volume, c.music);
    EXPECT_DOUBLE_EQ(g.s().settings.effects_volume, c.effects);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_music), c.music);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_buy), c.effects);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_ascend), c.effects);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_tap), 0.1 * c.effects);
    EXPECT_EQ(g.audio.master, 1) << "the volumes leave the master gain to the sound switch";
    // A tap keeps the tap's tenth of the effects volume.
    g.press(1000, 1110, true);
    g.frames(2);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_tap), 0.1 * c.effects);
  }
}

TEST(Volume, TheSwitchStepsTheMixesWritesThemAndSaysSo) {
  VolumeWorld g(nullptr);
  const VolumeSwitch::Mix expected[] = {{0.5, 1}, {0, 1}, {0.5, 0.5}, {1, 1}};
  for (const auto& m : expected) {
    Entity& v = g.volume();
    g.audio.plays.clear();
    g.press(v.x, v.y);
    g.frames(2);
    EXPECT_DOUBLE_EQ(g.s().settings.music_volume, m.music);
    EXPECT_DOUBLE_EQ(g.s().settings.effects_volume, m.effects);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_music), m.music);
    EXPECT_DOUBLE_EQ(g.gain(Sound::snd_move), m.effects);
    ASSERT_FALSE(g.audio.plays.empty());
    EXPECT_EQ(g.audio.plays.back().sound, SoundId(Sound::snd_card)) << "the press answers at the new volume";
    // Its caption shows on its pill, drawn after (over) the icons' labels that it crosses.
    const auto& items = g.world->last_frame().items;
    std::ptrdiff_t caption = -1, last_label = -1;
    for (size_t k = 0; k < items.size(); ++k) {
      const auto* t = std::get_if<DrawText>(&items[k].cmd);
      if (t && t->text == VolumeSwitch::caption(g.s())) caption = static_cast<std::ptrdiff_t>(k);
      if (t && items[k].kind == "settings_labels") last_label = static_cast<std::ptrdiff_t>(k);
    }
    ASSERT_GE(caption, 0);
    EXPECT_GT(caption, last_label);
    // Written at once, and read back by the next start.
    VolumeWorld next(g.saves.files[kSettingsFile].c_str());
    EXPECT_DOUBLE_EQ(next.s().settings.music_volume, m.music);
    EXPECT_DOUBLE_EQ(next.s().settings.effects_volume, m.effects);
  }
  GameState half;
  half.settings.music_volume = 0.5;
  EXPECT_EQ(VolumeSwitch::caption(half), "Music 50% \xC2\xB7 Effects 100%");
  // A hand-edited mix steps on from the nearest one.
  half.settings.effects_volume = 0.6;
  EXPECT_EQ(VolumeSwitch::nearest_mix(half), 3);
}

TEST(Volume, MuteStillSilencesEverythingAndLeavesTheVolumes) {
  VolumeWorld g("[settings]\nmusic_volume=0.5\neffects_volume=1\n");
  Entity& mute = *g.world->all_of("mute").at(0);
  g.press(mute.x, mute.y);
  g.frames(2);
  EXPECT_EQ(g.audio.master, 0);
  EXPECT_EQ(g.s().is_sound_on, 0);
  EXPECT_DOUBLE_EQ(g.gain(Sound::snd_music), 0.5);
}

}  // namespace
}  // namespace ic
