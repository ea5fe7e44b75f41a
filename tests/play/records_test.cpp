// The player's records: each count on the frame of its event, what an ascension keeps and a
// full reset clears, the file's rebuild from the save, the history's size after years of play,
// the records in an export line, and the card with its chart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fight/fight.h"
#include "game_world.h"
#include "play/records.h"
#include "state/player_stats.h"
#include "state/save_file.h"
#include "state/save_transfer.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;
using test::GameWorld;

// A pointer press and release in one frame on the centre of the first live `kind`.
void tap_on(GameWorld& g, std::string_view kind) {
  // The assertions in this helper return from the helper alone: the failure is recorded, but the
  // calling test goes on without the tap.
  auto all = g.world->all_of(kind);
  ASSERT_FALSE(all.empty()) << kind;
  Rect r;
  ASSERT_TRUE(all.front()->area(r)) << kind;
  g.press((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
}

// The save has to be in place before start() reads it; tutorial=1 makes the game begin past the
// tutorial's pages, which would otherwise be open.
struct Started : GameWorld {
  Started() {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    start();
  }
};

// Each case sets its scene, reads the count, runs the event and reads again, so only what the
// event itself changes is measured.
TEST(Records, EachCountChangesOnTheFrameOfItsEvent) {
  struct Case {
    const char* stat;
    std::function<void(GameWorld&)> before, event;
    double change;
  };
  // Leaves fight_start at 0. Both fight cases put it back to 1 and then set hp close to an end, so
  // that the very next frame or tap decides the fight.
  auto start_fight = [](GameWorld& g) {
    g.s().money = 5000;
    g.frames(1);
    tap_on(g, "fight_start");
    g.s().fight_start = 0;  // no falls while the case sets it up
    g.frames(2);
  };
  const Case cases[] = {
      {"angels_caught",
       [](GameWorld& g) {
         g.world->create_kind("angel", 800, 1000);
         g.frames(1);
       },
       [](GameWorld& g) { tap_on(g, "angel"); }, 1},
      {"fights_won",
       [&](GameWorld& g) {
         start_fight(g);
         g.s().fight_start = 1;
         // One tap on the hand is enough to win from 99.
         g.world->first<Fight>()->hp = 99;
       },
       [](GameWorld& g) { tap_on(g, "fight_hand"); }, 1},
      {"fights_lost",
       [&](GameWorld& g) {
         start_fight(g);
         g.s().fight_start = 1;
         // Already below zero, so the single frame of the event loses the fight.
         g.world->first<Fight>()->hp = -1;
       },
       [](GameWorld& g) { g.frames(1); }, 1},
      {"boosts_watched", [](GameWorld& g) { g.frames(230); },  // the first advertisement is ready
       [](GameWorld& g) { tap_on(g, "TEST_INTERSTITIAL"); }, 1},
      {"best_streak_taps",
       [](GameWorld& g) {
         // Each round takes two frames, one for the tap and one after it, so 33 rounds use 66 of
         // the window's 600 frames and 534 remain. The streak is counted when the window ends,
         // which is why all 33 arrive in the one frame of the event.
         for (int k = 0; k < 33; ++k) {
           tap_on(g, "tap_gain_invisible");
           g.frames(1);
         }
         g.frames(600 - 66);  // to the last frame of the window
       },
       [](GameWorld& g) { g.frames(1); }, 33},
      {"played_total", [](GameWorld& g) { g.frames(10); }, [](GameWorld& g) { g.frames(1); }, 1.0 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    Started g;
    c.before(g);
    // Finds the count by name in stat_refs() and reads it through the member pointer. A misspelt
    // name fails the test and gives 0 instead of passing unnoticed; ADD_FAILURE is used because a
    // fatal assertion cannot return from a lambda that yields a value.
    auto value = [&] {
      for (const StatRef& r : stat_refs())
        if (r.name == c.stat) return g.s().records.*r.value;
      ADD_FAILURE() << "no such count";
      return 0.0;
    };
    // Read after the scene is set, since that may move the count too: ten frames have already
    // added to played_total.
    double was = value();
    c.event(g);
    // The tolerance is for played_total, whose step of 1/60 has no exact binary form; the other
    // cases change by whole numbers.
    EXPECT_NEAR(value() - was, c.change, 1e-9);
  }
}

TEST(Records, AStreakKeepsItsBestFactorAndAnOfflineGainItsLargest) {
  PlayerStats p;
  // The better streak comes first on purpose: the later one, 33 taps at 1.2, must lower neither
  // the factor nor the taps.
  count_streak(p, 46, 1.4);
  count_streak(p, 33, 1.2);
  EXPECT_EQ(p.best_streak_factor, 1.4);
  EXPECT_EQ(p.best_streak_taps, 46);

  GameWorld g;
  // Saved an hour ago (clock 1000 - 3600 wraps into last year) with an OFG of 2: paid 7200.
  g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=2\ntime=0\n";
  // The clock must move before start(): the test runs no frame of its own before it checks the
  // gain, 3600 s at 2 a second.
  g.clock_.set(3600);
  g.start();
  EXPECT_EQ(g.s().records.largest_offline_gain, 7200);
}

TEST(Records, AnAscensionKeepsThemAndAFullResetClearsThem) {
  GameRun run("[save1]\ntutorial=1\nofm=0\nlifetime=5000000\nsession=5000000\n");
  PlayerStats& p = run.g.s().records;
  // Set by hand to values that the few frames below could not produce, so a kept record can be
  // told from one counted anew.
  p.fights_won = 4;
  p.angels_caught = 7;
  p.played_total = 7200;
  p.played_run = 3600;
  p.first_year = 2026;
  // Three dumps: before anything, after the ascension, and after the full reset that follows in
  // the same game.
  auto d = run.script(
      "frames 1\ndump\n"
      "set PermaUArray[0][2] 2\nrelease-on angel_ascend\nframes 2\nrelease-on angel_reset_yes\nframes 3\ndump\n"
      "key up\nframes 60\nrelease-on full_restart\nframes 3\nrelease-on reset_yes\nframes 3\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["stats"]["angels_caught"], 7);
  const json& ascended = d[1]["stats"];
  EXPECT_EQ(ascended["ascensions"], 1);
  EXPECT_EQ(ascended["fights_won"], 4);
  EXPECT_EQ(ascended["angels_caught"], 7);
  EXPECT_EQ(ascended["first_year"], 2026);
  EXPECT_GT(ascended["played_total"].get<double>(), 7200);
  // It stood at 3600, and only a few frames run after the yes, a small part of a second.
  EXPECT_LT(ascended["played_run"].get<double>(), 1) << "the run's clock starts again";
  // The run that ends had session=5000000 in the save, so it becomes the best run and may only
  // have grown since.
  EXPECT_GE(ascended["best_run_gains"].get<double>(), 5000000);
  const json& cleared = d[2]["stats"];
  EXPECT_EQ(cleared["ascensions"], 0);
  EXPECT_EQ(cleared["angels_caught"], 0);
  EXPECT_EQ(cleared["fights_won"], 0);
  EXPECT_LT(cleared["played_total"].get<double>(), 1);
  EXPECT_NE(cleared["first_year"], 2026) << "the first start is this one";
}

TEST(Records, ADamagedFileIsRebuiltFromTheSaveWhichStaysUntouched) {
  const std::string save = "[save1]\ntutorial=1\nofm=0\nlifetime=80000\nsession=3000\nfightswon=3\n";
  for (const std::string& damaged :
       {std::string("\x01\x02garbage\xff"),
        std::string("[stats]\nangels_caught=nan\n"
                    "played_total=-4\nfights_won=1e999\n[history]\nh=1 2 3\nh=60 5 5 5 7\n"),
        std::string()}) {
    // Both files are laid down before start(), and each damaged text gets a new world, so no
    // rebuilt record carries over.
    GameWorld g;
    g.saves.files["Save.sav"] = save;
    g.saves.files[kStatsFile] = damaged;
    g.start();
    const PlayerStats& p = g.s().records;
    // Neither nan, nor the negative time below, nor the overflowing 1e999 may reach a record: each
    // falls back to 0 or to what the save says.
    EXPECT_EQ(p.angels_caught, 0);
    EXPECT_EQ(p.played_total, 0);
    EXPECT_EQ(p.fights_won, 3) << "the save's fights won";
    EXPECT_EQ(p.best_run_gains, 3000) << "this run";
    // One broken sample has three fields, the other ends in 7. Were either kept, the size would
    // not be 1; the assertion also guards the index below.
    ASSERT_EQ(p.history.size(), 1u) << "the save's lifetime as the first sample; broken samples skipped";
    EXPECT_EQ(p.history[0].lifetime, 80000);
    EXPECT_GT(p.first_year, 2000);
    EXPECT_EQ(g.saves.files["Save.sav"], save) << "a start never rewrites the save for the records";
  }
}

TEST(Records, TheFileReadsBackWholeAndKeepsWhatAHandEditLeftIntact) {
  PlayerStats p;
  p.played_total = 1234.5;
  p.ascensions = 2;
  p.best_streak_factor = 1.2;
  p.first_year = 2027;
  // The 1e300 and the marked second sample check that the text carries very large numbers and the
  // flag without loss.
  p.history = {{60, 10, 10, 10, false}, {120, 1e300, 5, 1e299, true}};
  PlayerStats back;
  read_stats_text(stats_text(p), back);
  EXPECT_EQ(back, p);

  std::string edited = stats_text(p);
  // The 12 is the length of "ascensions=2", so exactly that value is swapped for a word that is no
  // number. If the key were written otherwise, find() would give npos and replace() would throw.
  edited.replace(edited.find("ascensions=2"), 12, "ascensions=lots");
  PlayerStats hand;
  read_stats_text(edited, hand);
  EXPECT_EQ(hand.ascensions, 0) << "the key's default";
  EXPECT_EQ(hand.played_total, 1234.5) << "the rest is read";
  EXPECT_EQ(hand.history, p.history);
}

TEST(Records, AThousandHoursOfHistoryStayUnder64KiBWithTheAscensionsMarked) {
  GameState s;
  PlayerStats& p = s.records;
  // Plays 60000 minutes by calling the counter once a minute rather than once a frame, which keeps
  // the test short.
  for (long minute = 1; minute <= 1000 * 60; ++minute) {
    s.lifetime_earning = std::pow(1.0005, minute) * 1e3;
    s.session_earning = s.lifetime_earning / 2;
    // True at minutes 15000, 30000 and 45000; the second condition leaves out 60000, hence the
    // three marks expected below.
    if (minute % 15000 == 0 && minute < 60000) count_ascension(p);
    // count_play_frame adds the missing 1/60 s, so each call lands on a full minute: 59.98 becomes
    // 60 in the first round.
    p.played_total = minute * 60.0 - 1.0 / 60;  // a frame short of the next minute
    count_play_frame(s);
  }
  EXPECT_LE(p.history.size(), kMaxSamples);
  EXPECT_LT(stats_text(p).size(), 64u * 1024);
  // The end is at 3600000 s, and the last sample may lie at most one sampling interval before it;
  // the 1e-6 absorbs rounding.
  EXPECT_GT(p.history.back().played, 1000 * 3600.0 - p.sample_seconds - 1e-6);
  EXPECT_GT(p.history.size(), kMaxSamples / 2) << "a sharp chart still";
  int marks = 0;
  for (std::size_t k = 0; k < p.history.size(); ++k) {
    marks += p.history[k].ascension;
    if (k > 0) {
      // Merging samples must not put them out of order: their times may repeat but not go back.
      EXPECT_GE(p.history[k].played, p.history[k - 1].played);
    }
  }
  EXPECT_EQ(marks, 3) << "merging keeps every ascension's mark";
}

TEST(Records, AnExportLineCarriesThemAndOneWithoutThemImportsAsBefore) {
  GameWorld from;
  from.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\nmoney=500\n";
  from.start();
  from.s().records.angels_caught = 9;
  from.s().records.first_year = 2025;
  const std::string save = save_text(from.s(), 0);
  for (bool with_stats : {true, false}) {
    SCOPED_TRACE(with_stats ? "with records" : "without");
    std::string line = export_line(save, with_stats ? stats_text(from.s().records) : "");
    ImportedSave in = read_export_line(line);
    ASSERT_EQ(in.error, ImportError::none);
    GameWorld to;
    to.start();
    // Tells replacing from adding: a line with records puts its own 0 here, a line without them
    // leaves the 2.
    to.s().records.boosts_watched = 2;
    ASSERT_TRUE(import_save(to.s(), to.saves, in, 0));
    EXPECT_EQ(to.s().money, 500);
    EXPECT_EQ(to.s().records.angels_caught, with_stats ? 9 : 0);
    EXPECT_EQ(to.s().records.boosts_watched, with_stats ? 0 : 2) << "a line without records keeps the player's";
    // The whole test for the file is compared with with_stats, so it must hold in one round and
    // fail in the other. count() comes first because operator[] on the map would create the
    // missing file.
    EXPECT_EQ(to.saves.files.count(kStatsFile) == 1 &&
                  to.saves.files[kStatsFile].find("angels_caught=9") != std::string::npos,
              with_stats);
  }
  // A line cut short in its records is as damaged as one cut in its save.
  std::string line = export_line(save, stats_text(from.s().records));
  line.resize(line.size() - 6);
  EXPECT_EQ(read_export_line(line).error, ImportError::damaged);
}

TEST(Records, ThePillOpensTheCardWithTheRecordsAndATapClosesIt) {
  GameRun run;
  run.g.s().records.ascensions = 2;
  run.g.s().records.history = {{60, 1000, 1000, 1000, false}, {120, 1e6, 10, 1e6, true}};
  auto out = run.script(
      "key up\nframes 60\nrelease-on stats_more\nframes 2\ndump\ntexts\n"
      "release-on records_show\nframes 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // In order: the dump with the card open, the drawn texts, and the dump after the closing tap.
  ASSERT_EQ(out.size(), 3u);
  auto count = [](const json& d, const char* kind) {
    int n = 0;
    for (const json& e : d["entities"]) n += e["kind"] == kind;
    return n;
  };
  EXPECT_EQ(count(out[0], "records_show"), 1);
  // Only the card's own texts are gathered, so the same word drawn by something else does not
  // count; each wanted text must match whole, such as "1 M" for the lifetime of 1e6.
  std::vector<std::string> texts;
  for (const json& t : out[1])
    if (t["kind"] == "records_show") texts.push_back(t["text"]);
  for (const char* want : {"Ascensions", "2", "Best streak", "Playing since", "1 M", "this run"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  EXPECT_EQ(count(out[2], "records_show"), 0);
}

}  // namespace
}  // namespace ic
