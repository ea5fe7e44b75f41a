// The text size: read from the settings file (only 1 is large; anything else, or nothing, is
// normal), turned by its switch on the stats card, which writes it at once and says it, the
// HUD's texts drawn at its size; and, measured as the program draws them, every text of the
// screens 1.3 times its normal size where its box holds it, never smaller than normal.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game_world.h"
#include "support.h"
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
    EXPECT_EQ(g.s().settings.large_text, c.large);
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
    EXPECT_EQ(g.s().settings.large_text, large);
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
    EXPECT_EQ(next.s().settings.large_text, large);
    EXPECT_DOUBLE_EQ(next.drawn_size(), large ? kLargeText : 1.0);
    g.release(g.button().x, g.button().y);
    g.frames(2);
  }
}

// The texts of each stop of a tour through the driver (the main screen, the stats, the
// records, the grocery and equipment shops, the achievements, the card of keys), one line of
// `texts` each, at one text size.
std::vector<nlohmann::json> tour_texts(const std::string& display, bool large) {
  test::TempDir dir("textsize");
  std::ofstream(dir / "Save.sav") << "[save1]\ntutorial=1\nofm=0\nmoney=123456789\nlifetime=2500000000\n"
                                     "session=120000\ngym_unlocked=1\n";
  std::ofstream(dir / "settings.ini") << "[settings]\ntext_size=" << (large ? 1 : 0) << "\n";
  const std::string script =
      "frames 2\ntexts\n"
      "key up\nframes 120\ntexts\n"
      "release-on stats_more\nframes 30\ntexts\n"
      "restart\nkey right\nframes 120\ntexts\nkey right\nframes 120\ntexts\n"
      "restart\nkey down\nframes 120\ntexts\n"
      "restart\nkey help\nframes 3\ntexts\n"
      // The first of the achievements the save has earned at rest, "+2" on its tag.
      "restart\nframes 25\ntexts\nquit\n";
  test::ProgramRun r = test::run_program(
      {"--headless", "--save-dir", dir.path().string(), "--display", display, "--clock", "0"}, script);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> stops;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) stops.push_back(nlohmann::json::parse(line, nullptr, false));
  return stops;
}

TEST(TextSize, LargeDrawsEveryTextOneAndAThirdAsBigWhereItsBoxHoldsItAndNeverSmaller) {
  for (const auto& [display, scale] : {std::pair{"1080x1920", 1920 / 720.0}, std::pair{"1080x2340", 2340 / 720.0}}) {
    SCOPED_TRACE(display);
    const std::vector<nlohmann::json> normal = tour_texts(display, false), large = tour_texts(display, true);
    ASSERT_EQ(normal.size(), 8u);
    ASSERT_EQ(large.size(), normal.size());
    // Sizes are whole display pixels: a pixel of slack.
    const double px = 1 / scale;
    std::set<std::string> grown;
    for (size_t stop = 0; stop < normal.size(); ++stop) {
      const nlohmann::json &n = normal[stop], &l = large[stop];
      ASSERT_TRUE(n.is_array() && l.is_array()) << stop;
      ASSERT_EQ(n.size(), l.size()) << "stop " << stop << ": the same texts at both sizes";
      for (size_t k = 0; k < n.size(); ++k) {
        const nlohmann::json &a = n[k], &b = l[k];
        ASSERT_EQ(a["text"], b["text"]) << "stop " << stop;
        // The settings icons' labels keep their size in the gaps between the rows.
        if (b["kind"] == "settings_labels") continue;
        // The banner's "+N" stands clear of its tag's rounded ends: no wider than 26 of its 38.
        if (b["kind"] == "ach_badge") {
          EXPECT_LE(b["width"].get<double>(), 26 + 0.5) << b.dump();
        }
        const double was = a["size"], is = b["size"];
        const std::string what = "stop " + std::to_string(stop) + " " + b.dump();
        EXPECT_GE(is, was - px) << what << ": never smaller than normal";
        if (is >= kLargeText * was - px) {
          grown.insert(b["kind"].get<std::string>());
          continue;
        }
        // Smaller than 1.3 times: only a text that fills its box (nine tenths of it at the
        // least: glyphs hinted to whole pixels widen by steps).
        ASSERT_TRUE(b.contains("fit")) << what << ": shrunk with no box to fit";
        const double width = b["width"], fit = b["fit"];
        EXPECT_LE(width, fit + 0.5) << what;
        EXPECT_GE(width, 0.9 * fit) << what << ": it had room to be larger";
      }
    }
    // The informational texts of every screen grew: the stats, the records, the shops' cards,
    // the HUD, the achievements and their count, the keys.
    for (const char* kind : {"stats", "records_show", "upgrade_mpc", "upgrade_mps", "main_top", "ach",
                             "ach_top", "keys_card"})
      EXPECT_TRUE(grown.contains(kind)) << kind;
  }
}

}  // namespace
}  // namespace ic
