// The fight played frame by frame: the balance that lets it start, the falls of hp, the
// presses on the hand, the edges of a win and a loss, the bar, the prize and the result's return.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <variant>
#include <vector>

#include "fight/fight_rules.h"
#include "fight_world.h"
#include "runtime/draw_list.h"

namespace ic {
namespace {

using test::FightWorld;

TEST(FightStart, TheThresholdOnlyTestsTheBalance) {
  struct Case {
    double fights_won, money;
    bool starts;
  } cases[] = {{0, 1069, false}, {0, 1069.99, false}, {0, 1070, true},  {1, 1144, false},
               {1, 1145, true},  {9, 1967, false},    {9, 1967.2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fights_won << " won, " << c.money);
    FightWorld g;
    g.s().fights_won = c.fights_won;
    g.start_fight(c.money);
    EXPECT_EQ(g.s().money, c.money);
    EXPECT_EQ(g.count("fight"), c.starts ? 1 : 0);
    EXPECT_EQ(g.count("fight_hand"), c.starts ? 1 : 0);
    EXPECT_EQ(g.s().fight_start, c.starts ? 1 : 0);
    Entity* button = g.first("fight_start", true);
    Entity* text = g.first("text", true);
    EXPECT_EQ(button->active(), !c.starts);
    EXPECT_EQ(text->active(), !c.starts);
    if (!c.starts) {
      EXPECT_EQ(button->frame, 1);
    }
  }
}

TEST(FightStart, TheButtonShowsWhetherAFightCanStart) {
  FightWorld g;
  Entity* button = g.first("fight_start");
  g.s().money = 1069;
  g.frames(1);
  EXPECT_EQ(button->frame, 1);
  g.s().money = 1070;
  g.frames(1);
  EXPECT_EQ(button->frame, 0);
}

TEST(Fight, HpFallsEveryTwentyFramesUntilTheFightIsLost) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    FightWorld g;
    g.world->random().seed(seed);
    g.start_fight(5000);
    long started = g.world->frame_count();
    ASSERT_TRUE(g.fight());
    EXPECT_EQ(g.fight()->hp, 50);
    double hp = 50;
    long last = started;
    int falls = 0;
    while (g.fight() && g.world->frame_count() < started + 20 * 30) {
      g.frames(1);
      if (!g.fight()) break;
      if (g.fight()->hp != hp) {
        ++falls;
        EXPECT_EQ(g.world->frame_count() - last, 20) << "fall " << falls;
        EXPECT_GE(hp - g.fight()->hp, 3);
        EXPECT_LE(hp - g.fight()->hp, 5);
        hp = g.fight()->hp;
        last = g.world->frame_count();
      }
    }
    ++falls;  // the fall that took hp below 0 ended the fight in its own frame
    EXPECT_EQ(g.world->frame_count() - last, 20);
    EXPECT_GE(falls, 11);
    EXPECT_LE(falls, 17);
    EXPECT_EQ(g.count("fight"), 0);
    EXPECT_EQ(g.count("fight_hand"), 0);
    EXPECT_EQ(g.count("loss"), 1);
    EXPECT_EQ(g.count("win"), 0);
    EXPECT_EQ(g.s().fights_won, 0);
    EXPECT_EQ(g.s().money, 5000);
  }
}

// Only presses move hp here; the step tests it in the frame of the press.
TEST(Fight, OnlyAboveHundredWinsAndOnlyBelowZeroLoses) {
  struct Case {
    double hp;
    const char* outcome;  // "fight", "win" or "loss" after one frame
  } cases[] = {{100, "fight"}, {0, "fight"}, {100.001, "win"}, {-0.001, "loss"}, {50, "fight"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    FightWorld g;
    g.start_fight(2000);
    g.freeze();
    g.fight()->hp = c.hp;
    g.frames(1);
    EXPECT_EQ(g.count(c.outcome), 1);
    EXPECT_EQ(g.count("fight"), std::string(c.outcome) == "fight" ? 1 : 0);
  }
}

TEST(Fight, EveryPressOnTheHandCountsAndTurnsItsFrame) {
  FightWorld g;
  g.start_fight(2000);
  g.freeze();
  Entity* hand = g.first("fight_hand");
  int frames = hand->sprite()->frames();
  ASSERT_GE(frames, 3);
  g.s().limit_clicks = 1;  // the gate does not hold the hand back
  double hp = g.fight()->hp;
  for (int k = 1; k <= 6; ++k) {
    g.tap(*hand);
    double gain = g.fight()->hp - hp;
    EXPECT_GE(gain, 2);
    EXPECT_LE(gain, 5);
    EXPECT_EQ(gain, std::floor(gain));
    hp = g.fight()->hp;
    EXPECT_EQ(hand->frame, k % frames);
  }
}

TEST(Fight, APressThatLiftsHpAboveHundredWinsInItsFrame) {
  FightWorld g;
  g.start_fight(2000);
  g.freeze();
  g.fight()->hp = 98.5;
  double lifetime = g.s().lifetime_earning, session = g.s().session_earning;
  g.tap(*g.first("fight_hand"));
  EXPECT_EQ(g.count("fight"), 0);
  EXPECT_EQ(g.count("fight_hand"), 0);
  EXPECT_EQ(g.count("win"), 1);
  EXPECT_EQ(g.s().fights_won, 1);
  EXPECT_EQ(g.s().money, 2030);
  EXPECT_EQ(g.s().lifetime_earning, lifetime + 30);
  EXPECT_EQ(g.s().session_earning, session);
}

TEST(Fight, WinsPayThirtyTimesTheWinsAndRaiseTheThreshold) {
  FightWorld g;
  double money = 5000;
  for (double paid : {30, 60, 90}) {
    g.start_fight(money);
    g.freeze();
    g.fight()->hp = 100.5;
    g.frames(1);
    money += paid;
    EXPECT_EQ(g.s().money, money);
    g.frames(fight::kResultFrames);
  }
  EXPECT_EQ(g.s().fights_won, 3);
  EXPECT_NEAR(fight::threshold(g.s()), 1310.80, 0.005);
}

// The bar the fight draws: its rectangle on the ring, black behind a black border, filled to
// hp from red toward dark green; none once the running flag is down.
TEST(Fight, DrawsItsBarFilledToHp) {
  FightWorld g;
  g.start_fight(2000);
  g.tap(*g.first("fight_hand"));
  auto bars = [&] {
    std::vector<DrawBar> out;
    for (const DrawItem& item : g.world->last_frame().items)
      if (const auto* b = std::get_if<DrawBar>(&item.cmd); b && item.kind == "fight") out.push_back(*b);
    return out;
  };
  auto drawn = bars();
  ASSERT_EQ(drawn.size(), 1u);
  const DrawBar& bar = drawn[0];
  EXPECT_EQ(bar.amount, g.fight()->hp);
  EXPECT_GT(bar.amount, 50) << "the press raised it";
  EXPECT_EQ((std::array{bar.x1, bar.y1, bar.x2, bar.y2}), (std::array<double, 4>{52, 800, 312, 860}));
  EXPECT_EQ(bar.back, (Color{0, 0, 0}));
  EXPECT_EQ(bar.mincol, (Color{255, 0, 0}));
  EXPECT_EQ(bar.maxcol, (Color{0, 128, 0}));
  EXPECT_TRUE(bar.show_back);
  EXPECT_TRUE(bar.show_border);
  EXPECT_EQ(bar.alpha, 1);
  g.freeze();
  g.frames(1);
  EXPECT_TRUE(bars().empty());
}

// `win` and `loss` alike: the button and the note come back 150 frames after the end.
TEST(Fight, TheResultGivesTheRingBackAfterItsTime) {
  for (double end_hp : {101.0, -1.0}) {
    SCOPED_TRACE(end_hp);
    FightWorld g;
    g.start_fight(2000);
    g.freeze();
    g.fight()->hp = end_hp;
    g.frames(1);
    const char* result = end_hp > 0 ? "win" : "loss";
    ASSERT_EQ(g.count(result), 1);
    EXPECT_EQ(g.first(result)->timer(0), fight::kResultFrames);
    g.frames(fight::kResultFrames - 1);
    EXPECT_EQ(g.count(result), 1);
    EXPECT_FALSE(g.first("fight_start", true)->active());
    EXPECT_FALSE(g.first("text", true)->active());
    g.frames(1);
    EXPECT_EQ(g.count(result), 0);
    EXPECT_TRUE(g.first("fight_start", true)->active());
    EXPECT_TRUE(g.first("text", true)->active());
  }
}

}  // namespace
}  // namespace ic
