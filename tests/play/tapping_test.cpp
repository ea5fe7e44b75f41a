// The tap, the streak, the input gate and passive income, played frame by frame.
#include <gtest/gtest.h>

#include "game_world.h"
#include "play/biceps.h"
#include "play/tap.h"

namespace ic {
namespace {

using test::GameWorld;

// Plays the main screen through a simulated world and compares state, entities, sounds and drawn
// text with fixed numbers. Except for the bare sprite lookup, each test starts its own GameWorld,
// changes the state directly and then steps it with press and frames. A press runs a frame of its
// own, so it counts in the frame sums. Tests that tap close the tutorial first; the passive income
// tests leave it open and are paid all the same. The two constants are a point inside the tap
// area.
constexpr double kTapX = 1000, kTapY = 1110;

// Both timers still read their full 5000 and 1800 after start, so the tests that count frames from
// start to a firing need no offset.
TEST(Start, FreshStartRunsOnTheRunDefaults) {
  GameWorld g;
  g.start();
  const GameState& s = g.s();
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(s.mpc, 1);
  EXPECT_EQ(s.mps, 0);
  EXPECT_EQ(s.ofm, 0);
  EXPECT_EQ(s.is_sound_on, 1);
  EXPECT_EQ(s.tutorial, 0);
  EXPECT_EQ(s.video_boost, 1);
  EXPECT_EQ(s.fast_multiplier, 1);
  EXPECT_EQ(s.shake, 0);
  EXPECT_EQ(s.limit_clicks, 0);
  EXPECT_EQ(g.count("biceps"), 1);
  EXPECT_EQ(g.count("tap_gain_invisible"), 1);
  EXPECT_EQ(g.count("limit_click"), 1);
  ASSERT_TRUE(g.world->first<Biceps>());
  EXPECT_EQ(g.world->first<Biceps>()->sprite_name(), "spr_white_01");
  EXPECT_EQ(g.world->first<Biceps>()->timer(1), 5000);
  EXPECT_EQ(g.world->first<Biceps>()->timer(2), 1800);
}

TEST(Tap, EarnsPlaysShowsAndClosesTheGate) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  g.s().mpc = 10;
  g.s().video_boost = 2;
  // Drops anything played while starting and closing the tutorial, so the single entry expected
  // below is the tap's own.
  g.audio.plays.clear();
  g.press(kTapX, kTapY);
  EXPECT_EQ(g.s().money, 20);
  EXPECT_EQ(g.s().lifetime_earning, 20);
  EXPECT_EQ(g.s().session_earning, 20);
  EXPECT_EQ(g.s().number_of_taps, 1);
  EXPECT_EQ(g.s().lifetime_number_of_taps, 1);
  EXPECT_EQ(g.s().limit_clicks, 1);
  ASSERT_EQ(g.audio.plays.size(), 1u);
  EXPECT_EQ(g.audio.plays[0].sound, Sound::snd_tap);
  EXPECT_EQ(g.audio.plays[0].priority, 3);
  EXPECT_DOUBLE_EQ(g.audio.gains[static_cast<size_t>(Sound::snd_tap)], 0.1);
  auto texts = g.world->all<GainText>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->amount, 20);
  EXPECT_EQ(texts[0]->speed, 3);
  // The direction varies from tap to tap, so only its being a multiple of 45 degrees is checked.
  EXPECT_EQ(static_cast<int>(texts[0]->direction) % 45, 0);
  EXPECT_EQ(g.world->first<Biceps>()->frame, 1);
}

// With no angels claimed the prestige factor is 1, so the tap earns 1 x 1 x 1.4, and the text pads
// that to two decimals.
TEST(Tap, AppliesPrestigeStreakAndBoostAndTheTextSaysSo) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  g.s().PermaUArray.resize(1);
  g.s().PermaUArray[0].claimed = 0;
  g.s().fast_multiplier = 1.4;
  g.press(kTapX, kTapY);
  EXPECT_DOUBLE_EQ(g.s().money, 1.4);
  bool found = false;
  for (auto& item : g.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "gain_text" && t->text == "+ 1.40") found = true;
  EXPECT_TRUE(found);
}

// A counted tap closes the gate for the following frame, so presses 1, 3, 5, 7 and 9 count and the
// other five are refused.
TEST(Tap, PressesOnConsecutiveFramesCountEverySecondOne) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  for (int k = 0; k < 10; ++k) g.press(kTapX, kTapY, true);
  EXPECT_EQ(g.s().money, 5);
  EXPECT_EQ(g.s().number_of_taps, 5);
  EXPECT_EQ(static_cast<int>(g.world->all<GainText>().size()), 5);
}

// Taps in the first 600-frame window, and what the window's end gives.
TEST(Streak, WindowEndSetsFactorAndShake) {
  struct Case {
    int taps;
    double factor, shake;
    bool window_goes_on;
  };
  // The counts sit on both sides of each edge: 45 and up pays 1.4, 32 to 39 pays 1.2, while 40, 44
  // and anything up to 31 pay 1. More taps therefore do not always mean a higher factor.
  const Case cases[] = {{45, 1.4, 2, true}, {50, 1.4, 2, true}, {44, 1, 0, false}, {40, 1, 0, false},
                        {39, 1.2, 1, true}, {32, 1.2, 1, true}, {31, 1, 0, false}, {1, 1, 0, false}};
  for (const auto& c : cases) {
    GameWorld g;
    g.start();
    g.close_tutorial();
    int frames = 0;
    for (int k = 0; k < c.taps; ++k) {
      g.press(kTapX, kTapY);
      g.frames(1);
      frames += 2;
    }
    EXPECT_EQ(g.s().number_of_taps, c.taps);
    // For 45 taps 90 frames have gone, so 510 more reach frame 600 with the factor unchanged, and
    // frame 601 applies it.
    g.frames(600 - frames);  // the window opened with the first tap, in frame 1
    EXPECT_EQ(g.s().fast_multiplier, 1) << c.taps << " taps: the factor holds until the window ends";
    g.frames(1);
    EXPECT_EQ(g.s().fast_multiplier, c.factor) << c.taps;
    EXPECT_EQ(g.s().shake, c.shake) << c.taps;
    auto* tap = g.world->first<TapGainInvisible>();
    EXPECT_EQ(tap->alarm_on, c.window_goes_on ? 1 : 0) << c.taps;
    // A window that paid is followed by one of 400 frames; otherwise the timer is left idle, which
    // reads as -1.
    EXPECT_EQ(tap->timer(0), c.window_goes_on ? 400 : -1) << c.taps;
  }
}

TEST(Streak, FactorAppliesToTapsButNotToPassiveIncome) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  g.s().fast_multiplier = 1.4;
  g.s().mps = 6;
  g.frames(10);  // one payment in the first frame
  EXPECT_DOUBLE_EQ(g.s().money, 1);
  g.press(kTapX, kTapY);  // frame 11 pays again and the tap earns 1.4
  EXPECT_DOUBLE_EQ(g.s().money, 1 + 1 + 1.4);
}

// Payments fall in frames 1, 11, 21, 31, 41 and 51, so 60 frames pay six sixths, one full mps.
TEST(PassiveIncome, PaysASixthOfGpsEveryTenFramesFromTheFirst) {
  GameWorld g;
  g.start();
  g.s().mps = 6;
  g.frames(1);
  EXPECT_DOUBLE_EQ(g.s().money, 1);
  g.frames(9);
  EXPECT_DOUBLE_EQ(g.s().money, 1);
  g.frames(1);
  EXPECT_DOUBLE_EQ(g.s().money, 2);
  g.frames(49);
  EXPECT_DOUBLE_EQ(g.s().money, 6);
  EXPECT_DOUBLE_EQ(g.s().lifetime_earning, 6);
  EXPECT_DOUBLE_EQ(g.s().session_earning, 6);
}

TEST(PassiveIncome, PrestigeAndBoostMultiplyIt) {
  GameWorld g;
  g.start();
  g.s().PermaUArray.resize(1);
  g.s().PermaUArray[0].claimed = 3;  // factor 1.6
  g.s().mps = 10;
  g.frames(60);
  // Six payments of 10 / 6 x 1.6 make 16; a sixth of 10 is not exact in binary, hence the
  // tolerance.
  EXPECT_NEAR(g.s().money, 16, 1e-9);
  g.s().video_boost = 2;
  g.frames(60);
  EXPECT_NEAR(g.s().money, 16 + 32, 1e-9);
}

TEST(Biceps, LookFollowsColourAndMoneyAchievements) {
  GameState s;
  s.AchArray.resize(33);
  EXPECT_STREQ(biceps_sprite(1, s), "spr_white_01");
  s.AchArray[1].achieved = 1;
  s.AchArray[5].achieved = 1;
  // Only two rows are achieved, yet the look is 04, so it depends on which rows are set and not on
  // how many.
  EXPECT_STREQ(biceps_sprite(1, s), "spr_white_04");
  EXPECT_STREQ(biceps_sprite(2, s), "spr_black_04");
  s.AchArray[8].achieved = 1;
  EXPECT_STREQ(biceps_sprite(3, s), "spr_yellow_06");
  EXPECT_EQ(biceps_sprite(4, s), nullptr);
}

TEST(Biceps, AngelTimerReArmsAndSavesEvery1800Frames) {
  GameWorld g;
  g.start();
  auto* b = g.world->first<Biceps>();
  g.frames(1800);
  // A timer that fires arms itself within the same frame, so it reads its full length again and
  // not zero.
  EXPECT_EQ(b->timer(2), 1800);
  g.frames(3200);
  EXPECT_EQ(b->timer(1), 5000);
}

// Every 30 seconds the game is written to Save.sav, as it stands then.
TEST(Biceps, TheAutosaveEvery1800FramesWritesTheFile) {
  GameWorld g;
  g.start();
  g.saves.files.clear();
  g.s().money = 1234;
  g.frames(1799);
  EXPECT_EQ(g.saves.files.count("Save.sav"), 0u) << "saved before the 1800th frame";
  g.frames(1);
  ASSERT_EQ(g.saves.files.count("Save.sav"), 1u) << "no save on the 1800th frame";
  // The newlines around the entry keep a longer key ending in money, or a longer number, from
  // matching.
  EXPECT_NE(g.saves.files["Save.sav"].find("\nmoney=1234\n"), std::string::npos);
  g.s().money = 5678;
  g.frames(1800);
  EXPECT_NE(g.saves.files["Save.sav"].find("\nmoney=5678\n"), std::string::npos) << "the second autosave";
}

TEST(Biceps, BackKeyEndsTheGame) {
  GameWorld g;
  g.start();
  InputFrame in;
  in.back = true;
  g.world->frame(in);
  EXPECT_TRUE(g.world->ended());
}

}  // namespace
}  // namespace ic

namespace ic {
namespace {

TEST(Biceps, GameEndSavesTwiceAndReportsTheSessionWherePresent) {
  for (bool present : {false, true}) {
    test::GameWorld g;
    g.portal.is_present = present;
    g.start();
    g.s().session_earning = 1234.5;
    // Start may already have written the file, so only the writes made by end_game are counted.
    int before = g.saves.writes_to["Save.sav"];
    g.world->end_game();
    EXPECT_EQ(g.saves.writes_to["Save.sav"] - before, 2) << "the game-end handler and the destroy handler each save";
    if (present) {
      ASSERT_EQ(g.portal.submitted.size(), 1u);
      EXPECT_EQ(g.portal.submitted[0].first, "Session earnings");
      EXPECT_EQ(g.portal.submitted[0].second, 1234.5);
    } else {
      EXPECT_TRUE(g.portal.submitted.empty());
    }
    EXPECT_TRUE(g.world->ended());
  }
}

}  // namespace
}  // namespace ic
