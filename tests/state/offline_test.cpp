// Offline earnings: the seconds counted (capped at an hour, across the turn of the year, none
// for a clock set back), the gain paid on top of the stored totals, and the notice that
// announces it: when it appears, what it says, how it fades and how a press shortens it.
#include <gtest/gtest.h>

#include "game_world.h"
#include "save_test_util.h"
#include "play/offline_gain_show.h"
#include "state/save_file.h"

namespace ic {
namespace {

// Times here are seconds since the start of a year, so a save from before new year's can carry a
// larger number than the present.
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay, kLeapYear = 366 * kDay;

TEST(Offline, SecondsCountedAndSecondsAway) {
  // `away` is the time the game was really closed: what the hour's cap leaves out of `seconds`.
  struct Case {
    const char* what;
    double stored, now, previous_year, seconds, away;
  } cases[] = {
      {"saved and read at once", 5000, 5000, kYear, 0, 0},
      {"ten minutes", 5000, 5600, kYear, 600, 600},
      {"two hours: capped at one", 5000, 12200, kYear, 3600, 7200},
      {"exactly an hour", 5000, 8600, kYear, 3600, 3600},
      {"a fraction", 10.25, 12, kYear, 1.75, 1.75},
      {"no time key: since the start of the year", 0, 1800, kYear, 1800, 1800},
      {"turn of the year, 15 minutes", kYear - 600, 300, kYear, 900, 900},
      {"turn of a leap year, 15 minutes", kLeapYear - 600, 300, kLeapYear, 900, 900},
      {"turn of the year, 59 minutes", kYear - 100, 3440, kYear, 3540, 3540},
      {"turn of the year, closed for days", kYear - 3 * kDay, 2 * kDay, kYear, 3600, 5 * kDay},
      {"clock set back ten seconds", 5000, 4990, kYear, 0, 0},
      {"clock set back ten days", 40 * kDay, 30 * kDay, kYear, 0, 0},
      {"clock set back an hour at new year's", 3000, 100, kYear, 0, 0},
      {"a time past the end of last year", kLeapYear - 100, 50, kYear, 0, 0},
      {"a time that is not a number", std::nan(""), 50, kYear, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(offline_seconds(c.stored, c.now, c.previous_year), c.seconds) << c.what;
    EXPECT_EQ(away_seconds(c.stored, c.now, c.previous_year), c.away) << c.what;
  }
}

TEST(Offline, TheAwayLineSaysHowLongAndWhetherTheCapCutIt) {
  struct Case {
    double away, paid;
    const char* line;
  } cases[] = {
      {720, 720, "away 12 min \u00b7 paid in full"},
      {40.2, 40.2, "away 41 s \u00b7 paid in full"},
      {0.3, 0.3, "away 1 s \u00b7 paid in full"},
      {3600, 3600, "away 1 h 00 min \u00b7 paid in full"},
      {3725, 3600, "away 1 h 02 min \u00b7 paid 1 h, the gym's limit"},
      {7200, 3600, "away 2 h 00 min \u00b7 paid 1 h, the gym's limit"},
      {47 * 3600 + 59 * 60, 3600, "away 47 h 59 min \u00b7 paid 1 h, the gym's limit"},
      {5 * kDay + 3 * 3600 + 59, 3600, "away 5 days 3 h \u00b7 paid 1 h, the gym's limit"},
      {1e300, 3600, "away 11574074 days 1 h \u00b7 paid 1 h, the gym's limit"},  // a clock far ahead
      {-1, 3600, ""},                                                          // the save had no time
      {0, 0, ""},                                                              // a clock set back
  };
  for (const auto& c : cases) EXPECT_EQ(away_line(c.away, c.paid), c.line) << c.away;
}

TEST(Offline, PreviousYearHas365Or366Days) {
  // The length depends on the day the test runs, so both are accepted.
  double y = previous_year_seconds();
  EXPECT_TRUE(y == kYear || y == kLeapYear) << y;
}

// A save of the given keys at second `stored`.
std::string save_with(const std::string& keys) { return "[save1]\n" + keys; }

struct Paid {
  double gain, money, lifetime, session, time_passed;
};
Paid load_at(const std::string& file, double now) {
  MemorySaveStore store;
  store.files[kSaveFile] = file;
  GameState s = test::fresh_state();
  double g = load_save(s, store, now, kYear).away_gain;
  return {g, s.money, s.lifetime_earning, s.session_earning, s.time_passed};
}

TEST(Offline, GainIsSecondsTimesOfgTimesPrestigeOnTopOfTheStoredTotals) {
  struct Case {
    const char* what;
    std::string file;
    double now, gain;
  } cases[] = {
      {"7200 s at OFG 5", "time=1000\nofm=5\nmoney=7\nlifetime=8\nsession=9\n", 8200, 18000},
      {"two angels: 1000 s at OFG 2 x 1.4", "time=1000\nofm=2\nclaimedangels=2\nmoney=7\nlifetime=8\nsession=9\n", 2000,
       2800},
      {"OFG 0 for a week", "time=1000\nofm=0\nmoney=7\nlifetime=8\nsession=9\n", 1000 + 7 * kDay, 0},
      {"no time and no ofm: an hour at OFG 1", "money=7\nlifetime=8\nsession=9\n", 10 * kDay, 3600},
      {"no time and no ofm, within the first hour", "money=7\nlifetime=8\nsession=9\n", 1200, 1200},
      {"unclaimed angels do not count", "time=0\nofm=1\nunclaimedangels=9\nmoney=7\nlifetime=8\nsession=9\n", 100, 100},
      {"a negative rate is out of range: OFG 1", "time=0\nofm=-5\nmoney=7\nlifetime=8\nsession=9\n", 100, 100},
      {"clock set back", "time=9000\nofm=5\nmoney=7\nlifetime=8\nsession=9\n", 4000, 0},
  };
  for (const auto& c : cases) {
    Paid p = load_at(save_with(c.file), c.now);
    EXPECT_DOUBLE_EQ(p.gain, c.gain) << c.what;
    // The prestige factor touches the gain only; the stored totals come back as they were.
    EXPECT_DOUBLE_EQ(p.money, 7 + c.gain) << c.what;
    EXPECT_DOUBLE_EQ(p.lifetime, 8 + c.gain) << c.what;
    EXPECT_DOUBLE_EQ(p.session, 9 + c.gain) << c.what;
    EXPECT_GE(p.time_passed, 0) << c.what;
    EXPECT_LE(p.time_passed, 3600) << c.what;
  }
}

// An hour at 1e308 is beyond the range of a double. The totals must stop at the largest finite
// value, because an infinite number in a save is not read back: the key falls to its default.
TEST(Offline, HugeTotalsNeverOverflowOrFall) {
  Paid p = load_at(save_with("time=0\nofm=1e308\nclaimedangels=1e6\nmoney=1.7e308\nlifetime=0\nsession=-5\n"), 3600);
  EXPECT_EQ(p.money, std::numeric_limits<double>::max());
  EXPECT_EQ(p.lifetime, std::numeric_limits<double>::max());
  // The check for a finite value rules out NaN as well as infinity.
  EXPECT_TRUE(std::isfinite(p.session));
}

TEST(Offline, NoticeText) {
  struct Case {
    double a;
    const char* amount;
  } cases[] = {
      {5, "5 Gains"},        {10.5, "10.50 Gains"},  {1000, "1000 Gains"},     {1000.5, "1.00 K Gains"},
      {18000, "18 K Gains"}, {2800, "2.80 K Gains"}, {1e6, "1000 K Gains"},    {2.5e6, "2.50 M Gains"},
      {3e9, "3 B Gains"},    {1e12, "1000 B Gains"}, {4.2e12, "4.20 T Gains"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(offline_gain_text(c.a, Notation::game),
              std::string("While you weren't lifitng# your gym earned#") + c.amount)
        << c.a;
}

// The whole game started on a save file.
struct Started {
  explicit Started(const std::string& keys, double now) : g({1080, 1920, 6}, now) {
    // The file has to be in the store before start(), which loads it.
    g.saves.files[kSaveFile] = "[save1]\n" + keys;
    g.start();
  }
  OfflineGainShow* notice() { return g.world->first<OfflineGainShow>(); }
  test::GameWorld g;
};

TEST(OfflineNotice, ShownOnlyForAGainAbove10) {
  struct Case {
    const char* keys;
    double now;
    bool shown;
  } cases[] = {
      {"time=0\nofm=1\n", 10, false},    // exactly 10: paid, not announced
      {"time=0\nofm=1\n", 10.5, true},   // 10.5: announced
      {"time=0\nofm=0\n", 3600, false},  // OFG 0
      {"time=100\nofm=5\n", 50, false},  // clock set back
  };
  for (const auto& c : cases) {
    Started st(c.keys, c.now);
    EXPECT_EQ(st.notice() != nullptr, c.shown) << c.keys << " at " << c.now;
  }
  // No file at all: a first start, nothing paid, nothing shown.
  test::GameWorld g({1080, 1920, 6}, 5000);
  g.start();
  EXPECT_EQ(g.world->first<OfflineGainShow>(), nullptr);
  EXPECT_EQ(g.s().money, 0);
}

TEST(OfflineNotice, StandsAtTheMainScreenAndDrawsSpriteAndText) {
  Started st("time=1000\nofm=5\nmoney=3\n", 8200);
  auto* n = st.notice();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->x, 1000);
  EXPECT_EQ(n->y, 1080);
  EXPECT_EQ(st.g.s().money, 18003);
  st.g.frames(1);
  bool sprite = false, text = false;
  for (const auto& item : st.g.world->last_frame().items) {
    if (item.kind != "offline_gain_show") continue;
    if (auto* sp = std::get_if<DrawSprite>(&item.cmd)) {
      sprite = true;
      EXPECT_EQ(sp->sprite, n->sprite());
      EXPECT_EQ(sp->x, 1000);
      EXPECT_EQ(sp->frame, 0);
    }
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && t->font == Font::font2) {  // not the away tab's line
      text = true;
      EXPECT_EQ(t->text, "While you weren't lifitng# your gym earned#18 K Gains");
      EXPECT_EQ(t->font, Font::font2);
      EXPECT_EQ(t->halign, HAlign::center);
      EXPECT_EQ(t->valign, VAlign::middle);
      EXPECT_EQ(t->color.r, 0);
      EXPECT_EQ(t->color.g, 0);
      EXPECT_EQ(t->color.b, 0);
      EXPECT_EQ(t->alpha, 1);
      EXPECT_TRUE(sprite) << "the sprite is drawn before the text";
    }
  }
  EXPECT_TRUE(sprite);
  EXPECT_TRUE(text);
  EXPECT_EQ(n->sprite_name(), "spr_ui_gym_earn");
  // The amount follows the rate at every draw.
  st.g.s().ofm = 10;
  st.g.frames(1);
  bool doubled = false;
  for (const auto& item : st.g.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "offline_gain_show" && t->font == Font::font2)
      doubled = t->text.ends_with("#36 K Gains");
  EXPECT_TRUE(doubled);
}

// The tab under the notice and what is said aloud, from the save's own time: the line is the
// tab's and is spoken after the notice's text; a save without its time adds nothing.
TEST(OfflineNotice, TellsTheTimeAwayOnATabAndAloud) {
  const double year = previous_year_seconds();  // what the start takes for last year's length
  struct Case {
    std::string keys;
    double now;
    const char* line;  // "" for none
  } cases[] = {
      {"time=1000\nofm=5\n", 8200, "away 2 h 00 min \u00b7 paid 1 h, the gym's limit"},
      {"time=1000\nofm=5\n", 1720, "away 12 min \u00b7 paid in full"},
      {"time=" + std::to_string(year - 600) + "\nofm=5\n", 300, "away 15 min \u00b7 paid in full"},
      {"time=1000\nofm=5\n", 1000 + 3 * kDay, "away 3 days 0 h \u00b7 paid 1 h, the gym's limit"},
      {"ofm=5\n", 5000, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys + " at " + std::to_string(c.now));
    Started st(c.keys, c.now);
    ASSERT_NE(st.notice(), nullptr);
    ASSERT_FALSE(st.g.device.speech.lines.empty());
    const std::string said = st.g.device.speech.lines.back().text;
    EXPECT_TRUE(said.starts_with("While you weren't lifitng")) << said;
    st.g.frames(1);
    std::vector<std::string> tab;
    for (const auto& item : st.g.world->last_frame().items)
      if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "offline_gain_show" && t->font == Font::font1) {
        tab.push_back(t->text);
        EXPECT_GT(t->y, st.notice()->y + 75) << "under the card";
      }
    if (*c.line) {
      EXPECT_EQ(tab, std::vector<std::string>{c.line});
      std::string spoken = c.line;  // a comma for the dot
      spoken.replace(spoken.find(" \u00b7 "), 4, ", ");
      EXPECT_TRUE(said.ends_with("Gains. " + spoken)) << said;
    } else {
      EXPECT_TRUE(tab.empty());
      EXPECT_TRUE(said.ends_with(" Gains")) << said;
    }
    EXPECT_LE(st.g.s().time_passed, 3600) << "what is paid keeps its cap";
  }
}

// Timer 0 counts the 300 frames of full view, then timer 1 the 50 of the fade, at 0.02 a frame.
// The first step falls in frame 300 itself, so 48 more leave 0.98 - 0.96 = 0.02 at frame 348, and
// the removal comes at 350.
TEST(OfflineNotice, Lives300FramesThenFades50) {
  Started st("time=0\nofm=1\n", 3600);
  auto* n = st.notice();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->fading, 0);
  EXPECT_EQ(n->timer(0), 300);
  st.g.frames(299);
  EXPECT_EQ(n->fading, 0);
  EXPECT_EQ(n->alpha, 1);
  st.g.frames(1);  // frame 300: the fade begins, and its first step already dims
  EXPECT_EQ(n->fading, 1);
  EXPECT_EQ(n->timer(1), 50);
  EXPECT_NEAR(n->alpha, 0.98, 1e-12);
  st.g.frames(48);
  EXPECT_NEAR(n->alpha, 0.02, 1e-9);
  ASSERT_NE(st.notice(), nullptr);
  st.g.frames(1);  // frame 349
  ASSERT_NE(st.notice(), nullptr);
  st.g.frames(1);  // frame 350: removed
  // The world is asked again instead of reading n, which must not be used once the notice is
  // removed.
  EXPECT_EQ(st.notice(), nullptr);
}

// A press does not start the fade itself but cuts timer 0 to 1, so the next frame takes the
// ordinary way into it. The fade keeps its full 50 frames.
TEST(OfflineNotice, APressThroughTheGateStartsTheFadeNextFrame) {
  Started st("time=0\nofm=1\n", 3600);
  auto* n = st.notice();
  ASSERT_NE(n, nullptr);
  st.g.frames(10);
  double money = st.g.s().money;
  st.g.press(1000, 1080, true);
  // The notice takes the click and closes the gate, which keeps the same press from also earning
  // money in the tap area below.
  EXPECT_EQ(st.g.s().limit_clicks, 1);
  EXPECT_EQ(st.g.s().money, money) << "the tap area under the notice earned nothing";
  EXPECT_EQ(n->timer(0), 1);
  st.g.frames(1);
  EXPECT_EQ(n->fading, 1);
  EXPECT_EQ(n->timer(1), 50);
  st.g.frames(49);
  ASSERT_NE(st.notice(), nullptr);
  st.g.frames(1);
  EXPECT_EQ(st.notice(), nullptr);
}

TEST(OfflineNotice, APressWithTheGateClosedDoesNothing) {
  Started st("time=0\nofm=1\n", 3600);
  auto* n = st.notice();
  ASSERT_NE(n, nullptr);
  st.g.frames(5);
  // A gate already at 1 stands for a click that was used up earlier.
  st.g.s().limit_clicks = 1;
  int before = n->timer(0);
  st.g.press(1000, 1080, true);
  // The press runs one frame, so the timer falls by that one count, from 295 to 294, instead of
  // dropping to 1.
  EXPECT_EQ(n->timer(0), before - 1);
  EXPECT_EQ(n->fading, 0);
}

// Ten taps a second for fifteen seconds, through the driver, on the biceps under the notice:
// the first starts the fade, every later one is a tap, and the notice is gone 51 frames after
// the first (the fade starts in the next frame and lasts 50).
TEST(OfflineNotice, TakesOnlyTheFirstOfASteadyRunOfTaps) {
  test::GameRun run("[save1]\ntutorial=1\ntime=0\nofm=1\n");  // 1000 s away at the clock of 1000
  ASSERT_NE(run.g.world->first<OfflineGainShow>(), nullptr);
  std::string script;
  for (int k = 0; k < 150; ++k) {
    script += "press-on tap_gain_invisible\nframes 1\nrelease-on tap_gain_invisible\n";
    // Tap 8 goes down 48 frames after the first: look 50 and 51 frames after the first.
    script += k == 8 ? "frames 2\ndump\nframes 1\ndump\nframes 2\n" : "frames 5\n";
  }
  auto out = run.script(script + "dump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 3u);
  auto has_notice = [](const nlohmann::json& dump) {
    for (const auto& e : dump["entities"])
      if (e["kind"] == "offline_gain_show") return true;
    return false;
  };
  EXPECT_TRUE(has_notice(out[0]));
  EXPECT_EQ(out[0]["globals"]["number_of_taps"], 8) << "taps on the fading notice reach the biceps";
  EXPECT_FALSE(has_notice(out[1]));
  EXPECT_EQ(out[2]["globals"]["number_of_taps"], 149);
}

}  // namespace
}  // namespace ic
