// The first-run tutorial: when it opens, how its eight pages turn and close it, what a quick
// release does, when its end reaches the file, and the short text tutorial's two cards.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game_world.h"
#include "settings/tut_01.h"
#include "settings/tutorial_text.h"
#include "state/save_file.h"

namespace ic {
namespace {

using test::GameWorld;

constexpr double kPageX = 1000, kPageY = 1080;  // anywhere on the main screen

TEST(Tutorial, OpensOnlyWhileTheSaveSaysItWasNeverFinished) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool opens;
  } cases[] = {
      {"no save file", std::nullopt, true},
      {"a save without the key", "[save1]\nofm=0\n", false},
      {"a save with tutorial=0", "[save1]\ntutorial=0\nofm=0\n", true},
      {"a save with tutorial=1", "[save1]\ntutorial=1\nofm=0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld g;
    if (c.file) g.saves.files[kSaveFile] = *c.file;
    g.start();
    ASSERT_EQ(g.count("tut_01"), c.opens ? 1 : 0);
    if (!c.opens) continue;
    Tut01* t = g.world->first<Tut01>();
    EXPECT_EQ(t->x, 800);
    EXPECT_EQ(t->y, 720);
    EXPECT_EQ(t->frame, 0);
    EXPECT_EQ(t->sprite()->frames(), Tut01::kPages);
  }
}

// Press, a frame for the gate to reopen, release: each such release turns one page, the eighth
// closes the tutorial. The pages lie over the biceps, so no tap reaches it meanwhile.
TEST(Tutorial, EightAcceptedReleasesTurnTheSevenPagesAndClose) {
  GameWorld g;
  g.start();
  Tut01* t = g.world->first<Tut01>();
  ASSERT_TRUE(t);
  for (int page = 1; page <= 8; ++page) {
    g.press(kPageX, kPageY);
    g.frames(1);
    g.release(kPageX, kPageY);
    if (page < 8) {
      EXPECT_EQ(t->frame, page);
      EXPECT_EQ(g.s().tutorial, 0);
    }
    g.frames(1);
  }
  EXPECT_EQ(g.count("tut_01"), 0);
  EXPECT_EQ(g.s().tutorial, 1);
  EXPECT_EQ(g.s().money, 0) << "the pages took the taps, the biceps none";
  EXPECT_EQ(g.s().number_of_taps, 0);
}

TEST(Tutorial, AReleaseInTheFrameAfterItsPressTurnsNoPage) {
  GameWorld g;
  g.start();
  Tut01* t = g.world->first<Tut01>();
  g.press(kPageX, kPageY);
  g.release(kPageX, kPageY);
  EXPECT_EQ(t->frame, 0);
  g.frames(1);
  // A press and its release in one frame: the press closes the gate first.
  g.press(kPageX, kPageY, true);
  EXPECT_EQ(t->frame, 0);
}

// The end of the tutorial is kept by the next save, not at once: a run that stops without
// saving shows it again.
TEST(Tutorial, ItsEndReachesTheFileWithTheNextSave) {
  GameWorld g;
  g.start();
  for (int page = 0; page < 8; ++page) {
    g.press(kPageX, kPageY);
    g.frames(1);
    g.release(kPageX, kPageY);
    g.frames(1);
  }
  ASSERT_EQ(g.s().tutorial, 1);
  EXPECT_EQ(g.saves.files[kSaveFile].find("tutorial=1"), std::string::npos);
  g.world->end_game();
  EXPECT_NE(g.saves.files[kSaveFile].find("tutorial=1"), std::string::npos);

  GameWorld again;
  again.saves.files[kSaveFile] = g.saves.files[kSaveFile];
  again.start();
  EXPECT_EQ(again.count("tut_01"), 0);
}

TEST(TextTutorial, TheSecondCardGivesWayToTheFirstWhoseTapEndsIt) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  g.s().tutorial = 0;
  g.world->create<TutorialText2>(1000, 900);
  g.press(1000, 900, true);
  EXPECT_EQ(g.count("tutorial_text2"), 0);
  ASSERT_EQ(g.count("tutorial_text"), 1);
  TutorialText* t = g.world->first<TutorialText>();
  EXPECT_EQ(t->x, 1000);
  EXPECT_EQ(t->y, 1080);
  g.press(1000, 1080, true);  // the frame right after: the gate is still closed
  EXPECT_EQ(g.count("tutorial_text"), 1);
  EXPECT_EQ(g.s().tutorial, 0);
  g.press(1000, 1080, true);
  EXPECT_EQ(g.count("tutorial_text"), 0);
  EXPECT_EQ(g.s().tutorial, 1);
  EXPECT_EQ(g.s().money, 0) << "the card took the tap";
}

}  // namespace
}  // namespace ic
