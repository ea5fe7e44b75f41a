// The notation switch: it changes how amounts from 1000 on are written, in every text the
// game draws, and lives in the settings file through restarts, an ascension and the full reset.
#include <gtest/gtest.h>

#include "game_world.h"
#include "state/resets.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using test::GameWorld;

// Puts both files in place before start(), since the tests expect the loaded setting right after
// construction. Null settings leave the settings file out altogether, which is the first-run case.
struct NotationWorld : GameWorld {
  explicit NotationWorld(const char* settings) {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    if (settings) saves.files[kSettingsFile] = settings;
    start();
  }
  // Looks the switch up anew on each call, so it still works after restart_now(). A failed ASSERT
  // here leaves only this helper; the calling test runs on.
  void press_switch() {
    Entity* sw = world->all_of("notation").at(0);
    Rect r;
    ASSERT_TRUE(sw->area(r));
    press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frames(3);
  }
  // The balance as `kind` drew it in the last frame.
  std::string balance(std::string_view kind, double money) {
    // Money is set first and one frame run after it, because the text is read from the last drawn
    // frame.
    s().money = money;
    frames(1);
    for (const DrawItem& item : world->last_frame().items)
      if (const auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == kind && t->text.ends_with(" Gains"))
        return t->text;
    // No expected text is empty, so a balance that was not drawn fails the caller's comparison.
    return "";
  }
};

TEST(Notation, TheSwitchTurnsThroughTheThreeAndTheSettingOutlivesEveryReset) {
  NotationWorld g(nullptr);
  EXPECT_EQ(g.balance("main_top", 12345), "12.35K Gains") << "the game's own by default";
  EXPECT_EQ(g.balance("grocery_top", 2e15), "2000T Gains");
  g.press_switch();
  EXPECT_EQ(g.s().settings.notation, Notation::scientific);
  // The newlines on both sides match the whole line, so notation=10 would not pass.
  EXPECT_NE(g.saves.files[kSettingsFile].find("\nnotation=1\n"), std::string::npos) << "written at once";
  EXPECT_EQ(g.balance("main_top", 12345), "1.23e4 Gains");
  EXPECT_EQ(g.balance("gui", 3.74e46), "3.74e46 Gains");
  EXPECT_EQ(g.balance("grocery_top", 999), "999 Gains") << "below 1000 nothing changes";
  g.world->restart_now();
  EXPECT_EQ(g.balance("main_top", 12345), "1.23e4 Gains") << "after a restart";
  g.press_switch();
  // Engineering keeps the exponent a multiple of three: 3.74e46 becomes 37.4e45, and 12345 becomes
  // 12.3e3.
  EXPECT_EQ(g.balance("main_top", 3.74e46), "37.4e45 Gains");
  EXPECT_EQ(g.balance("grocery_top", 12345), "12.3e3 Gains");
  restart_new(g.s());
  g.world->restart_now();
  EXPECT_EQ(g.balance("main_top", 12345), "12.3e3 Gains") << "after an ascension";
  restart_full(g.s());
  g.world->restart_now();
  EXPECT_EQ(g.balance("main_top", 12345), "12.3e3 Gains") << "after the full reset";
  g.press_switch();
  EXPECT_EQ(g.balance("main_top", 12345), "12.35K Gains") << "and round to the game's own";
  EXPECT_EQ(g.saves.files["Save.sav"].find("notation"), std::string::npos) << "Save.sav keeps its keys";
}

TEST(Notation, AMissingOrBadValueIsTheGamesOwn) {
  // Bad values lie just past the last choice, between two, below the first, and at nan, which
  // compares false with every bound and so slips through a check that only rejects values outside
  // them.
  const std::pair<const char*, Notation> cases[] = {
      {nullptr, Notation::game},
      {"[settings]\nnotation=2\n", Notation::engineering},
      {"[settings]\nreduce_motion=1\nnotation=1\n", Notation::scientific},
      {"[settings]\nnotation=3\n", Notation::game},
      {"[settings]\nnotation=1.5\n", Notation::game},
      {"[settings]\nnotation=-1\n", Notation::game},
      {"[settings]\nnotation=nan\n", Notation::game},
  };
  for (const auto& [file, want] : cases) {
    SCOPED_TRACE(file ? file : "(no file)");
    NotationWorld g(file);
    EXPECT_EQ(g.s().settings.notation, want);
    // Ties the sprite's frame order to the enum's values: reordering either one alone breaks this.
    EXPECT_EQ(g.world->all_of("notation").at(0)->frame, static_cast<double>(want)) << "its look";
  }
}

}  // namespace
}  // namespace ic
