// The text size: read from the settings file (only 1 is large; anything else, or nothing, is
// normal), turned by its switch on the stats card, which writes it at once and says it, and
// the HUD's texts drawn at its size.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"
#include "runtime/draw_list.h"
#include "state/settings_file.h"
#include "ui/sound.h"

namespace ic {
namespace {

using test::GameWorld;

struct TextWorld : GameWorld {
  explicit TextWorld(const char* settings) {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\nsound=1\n";
    if (settings) saves.files[kSettingsFile] = settings;
    start();
    frames(2);
  }
  Entity& button() { return *world->all_of("text_size").at(0); }
  // The size the HUD's texts of the last frame were drawn at: the one size, or -1 if they
  // differ.
  double drawn_size() {
    double size = 0;
    for (const DrawItem& item : world->last_frame().items)
      if (const auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "main_top") {
        if (size == 0) size = t->size;
        else if (t->size != size) return -1;
      }
    return size;
  }
};

TEST(TextSize, OnlyOneInTheFileIsLargeAndEveryTextFollows) {
  const struct {
    const char* file;
    bool large;
  } cases[] = {
      {nullptr, false},
      {"[settings]\ntext_size=1\n", true},
      {"[settings]\nreduce_motion=1\ntext_size=1\nnotation=2\n", true},
      {"[settings]\ntext_size=0\n", false},
      {"[settings]\ntext_size=2\n", false},
      {"[settings]\ntext_size=large\n", false},
      {"[settings]\ntext_size=nan\n", false},
      {"[settings]\ntext_size=-1\n", false},
      {"\xff\xfe garbage \x01\n=", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    TextWorld g(c.file);
    EXPECT_EQ(g.s().large_text, c.large);
    EXPECT_EQ(g.button().frame, c.large ? 1 : 0) << "the switch shows the setting";
    EXPECT_DOUBLE_EQ(g.drawn_size(), c.large ? kLargeText : 1.0);
  }
}

TEST(TextSize, TheSwitchTurnsItWritesTheFileAndSaysSo) {
  TextWorld g(nullptr);
  for (bool large : {true, false}) {
    SCOPED_TRACE(large ? "to large" : "to normal");
    g.device.speech.lines.clear();
    g.audio.plays.clear();
    g.press(g.button().x, g.button().y);
    g.frames(2);
    EXPECT_EQ(g.s().large_text, large);
    EXPECT_EQ(g.button().frame, large ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.drawn_size(), large ? kLargeText : 1.0);
    ASSERT_FALSE(g.device.speech.lines.empty());
    EXPECT_EQ(g.device.speech.lines.back().text, large ? "Text size: large." : "Text size: normal.");
    ASSERT_FALSE(g.audio.plays.empty());
    EXPECT_EQ(g.audio.plays.back().sound, SoundId(Sound::snd_card));
    // Written at once, beside the other settings, and read back by the next start.
    const std::string file = g.saves.files[kSettingsFile];
    EXPECT_NE(file.find(large ? "text_size=1" : "text_size=0"), std::string::npos) << file;
    EXPECT_NE(file.find("reduce_motion="), std::string::npos) << file;
    TextWorld next(file.c_str());
    EXPECT_EQ(next.s().large_text, large);
    EXPECT_DOUBLE_EQ(next.drawn_size(), large ? kLargeText : 1.0);
    g.release(g.button().x, g.button().y);
    g.frames(2);
  }
}

}  // namespace
}  // namespace ic
