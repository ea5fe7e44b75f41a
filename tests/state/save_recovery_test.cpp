// The start's recovery of the save folder: kills between its steps, read errors that pass or
// stay, a folder in the file's place, a second copy of the game, and values out of range.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "game_world.h"
#include "runtime/headless/recording_platform.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/save_format.h"

namespace ic {
namespace {

using test::fresh_state;
using test::key_place;
using test::same_bits;

constexpr double kYear = 365 * 86400.0;

// A save folder in memory that fails as told: reads of a name fail for a number of tries (or
// always), the folder's lock may be another's, and after `writes_left` changes the process
// is dead: nothing more reaches the folder.
class FaultyStore : public MemorySaveStore {
 public:
  SaveRead read_file(const std::string& name) override {
    ++reads[name];
    if (not_a_file.count(name)) return {SaveRead::Status::not_a_file, {}};
    if (auto it = read_errors.find(name); it != read_errors.end() && it->second != 0) {
      if (it->second > 0) --it->second;
      return {SaveRead::Status::error, {}};
    }
    return MemorySaveStore::read_file(name);
  }
  bool write(const std::string& name, std::string_view data) override {
    if (writes_left == 0) return false;
    if (writes_left > 0) --writes_left;
    return MemorySaveStore::write(name, data);
  }
  bool rename(const std::string& from, const std::string& to) override {
    if (writes_left == 0) return false;
    if (writes_left > 0) --writes_left;
    return MemorySaveStore::rename(from, to);
  }
  bool claim() override { return !locked_by_another; }

  std::map<std::string, int> read_errors;  // tries left that fail; -1 for ever
  std::set<std::string> not_a_file;
  std::map<std::string, int> reads;
  int writes_left = -1;
  bool locked_by_another = false;
};

GameState generation(double seed) {
  GameState s = fresh_state();
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *key_place(s, keys[k]).value = test::valid_value(keys[k], seed, k);
  return s;
}
std::string text_of(double seed) {
  GameState s = generation(seed);
  return save_text(s, 0);
}

void expect_generation(GameState& got, double seed, const std::string& label) {
  GameState want = seed < 0 ? fresh_state() : generation(seed);
  for (const auto& key : save_key_names()) {
    if (key == "time") continue;
    double w = *key_place(want, key).value, g = *key_place(got, key).value;
    EXPECT_TRUE(same_bits(w, g)) << label << ": " << key << " is " << g << ", expected " << w;
  }
}

// Every recovery, killed after each of its steps: the next start still reads the best copy,
// and once a start has run to its end, the folder holds that copy as file and backup.
TEST(SaveRecovery, AKillBetweenAnyTwoStepsLeavesAStartThatReadsTheBestCopy) {
  const std::string older = text_of(100), newer = text_of(200);
  std::string cut = newer.substr(0, newer.size() / 2);
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    double best;
  } cases[] = {
      {"damaged file, whole backup", {{kSaveFile, cut}, {kSaveBackup, older}}, 100},
      {"no file, whole backup", {{kSaveBackup, older}}, 100},
      {"whole file, older backup", {{kSaveFile, newer}, {kSaveBackup, older}}, 200},
      {"damaged file, no backup", {{kSaveFile, "junk"}}, -1},
  };
  for (const auto& c : cases) {
    for (int steps = 0; steps <= 3; ++steps) {
      std::string label = std::string(c.name) + ", killed after " + std::to_string(steps) + " writes";
      FaultyStore store;
      store.files = c.files;
      store.writes_left = steps;
      GameState first = fresh_state();
      load_save(first, store, 0, kYear);
      expect_generation(first, c.best, label + " (the start killed)");

      FaultyStore next;  // the start after the kill, which runs to its end
      next.files = store.files;
      GameState s = fresh_state();
      load_save(s, next, 0, kYear);
      expect_generation(s, c.best, label);
      if (c.best >= 0) {
        EXPECT_EQ(next.files[kSaveFile], c.best == 100 ? older : newer) << label;
        EXPECT_EQ(next.files[kSaveBackup], c.best == 100 ? older : newer) << label;
      }
      if (c.files.count(kSaveFile) && c.files.at(kSaveFile) != newer) {
        EXPECT_EQ(next.files[kSaveDamaged], c.files.at(kSaveFile)) << label << ": the damaged bytes are kept";
      }
    }
  }
}

// An error that passes is tried again and changes nothing; one that stays is no damage: the
// file is left where it is, the backup is read in its stead, and this run does not save over
// what it could not read.
TEST(SaveRecovery, ReadErrorsAreTriedAgainAndNeverTakenForDamage) {
  const std::string file = text_of(200), backup = text_of(100);
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::map<std::string, int> errors;
    std::set<std::string> not_a_file;
    bool locked;
    double loads;
    const char* notice;  // nullptr: saves go on
  } cases[] = {
      {"the file fails twice, then reads",
       {{kSaveFile, file}, {kSaveBackup, file}},
       {{kSaveFile, kReadTries - 1}},
       {},
       false,
       200,
       nullptr},
      {"the file never reads",
       {{kSaveFile, file}, {kSaveBackup, backup}},
       {{kSaveFile, -1}},
       {},
       false,
       100,
       kNoticeUnreadable},
      {"the file never reads, no backup", {{kSaveFile, file}}, {{kSaveFile, -1}}, {}, false, -1, kNoticeUnreadable},
      {"the backup never reads",
       {{kSaveFile, file}, {kSaveBackup, backup}},
       {{kSaveBackup, -1}},
       {},
       false,
       200,
       nullptr},
      {"no file, the backup never reads",
       {{kSaveBackup, backup}},
       {{kSaveBackup, -1}},
       {},
       false,
       -1,
       kNoticeUnreadable},
      {"a folder named Save.sav", {{kSaveBackup, backup}}, {}, {kSaveFile}, false, 100, kNoticeNotAFile},
      {"another copy holds the folder",
       {{kSaveFile, file}, {kSaveBackup, backup}},
       {},
       {},
       true,
       200,
       kNoticeOtherCopy},
  };
  for (const auto& c : cases) {
    FaultyStore store;
    store.files = c.files;
    store.read_errors = c.errors;
    store.not_a_file = c.not_a_file;
    store.locked_by_another = c.locked;
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    expect_generation(s, c.loads, c.name);
    if (c.errors.count(kSaveFile) && c.errors.at(kSaveFile) == kReadTries - 1) {
      EXPECT_EQ(store.reads[kSaveFile], kReadTries) << c.name;
    }
    if (c.notice) {
      EXPECT_TRUE(s.saves_blocked) << c.name;
      EXPECT_EQ(s.save_notice, c.notice) << c.name;
      EXPECT_EQ(store.files, c.files) << c.name << ": nothing moved, nothing written";
      EXPECT_FALSE(write_save(s, store, 10)) << c.name;
      EXPECT_EQ(store.files, c.files) << c.name << ": a save writes nothing";
    } else {
      EXPECT_FALSE(s.saves_blocked) << c.name;
      EXPECT_EQ(s.save_notice, "") << c.name;
      EXPECT_FALSE(store.exists(kSaveDamaged)) << c.name;
      EXPECT_EQ(store.files[kSaveFile], file) << c.name;
      EXPECT_TRUE(write_save(s, store, 10)) << c.name;
    }
  }
}

// What a start reports of its read: the copy the state came from, whether it put the folder
// right, whether saves are blocked, and what the player is told.
TEST(SaveRecovery, TheStartReportsWhatItReadRepairedAndBlocked) {
  const std::string older = text_of(100), newer = text_of(200);
  using R = LoadReport::Read;
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::map<std::string, int> errors;
    bool locked;
    R read;
    bool repaired, blocked, told;
  } cases[] = {
      {"a first start", {}, {}, false, R::none, false, false, false},
      {"file and backup alike", {{kSaveFile, newer}, {kSaveBackup, newer}}, {}, false, R::file, false, false, false},
      {"a whole file, an older backup",
       {{kSaveFile, newer}, {kSaveBackup, older}},
       {},
       false,
       R::file,
       true,
       false,
       false},
      {"a damaged file, a whole backup",
       {{kSaveFile, "junk"}, {kSaveBackup, older}},
       {},
       false,
       R::backup,
       true,
       false,
       true},
      {"a file written by hand", {{kSaveFile, "[save1]\nmoney=5\n"}}, {}, false, R::file_keys, true, false, false},
      {"the file never reads",
       {{kSaveFile, newer}, {kSaveBackup, older}},
       {{kSaveFile, -1}},
       false,
       R::backup,
       false,
       true,
       true},
      {"another copy holds the folder", {{kSaveFile, newer}}, {}, true, R::file, false, true, true},
  };
  for (const auto& c : cases) {
    FaultyStore store;
    store.files = c.files;
    store.read_errors = c.errors;
    store.locked_by_another = c.locked;
    GameState s = fresh_state();
    LoadReport r = load_save(s, store, 0, kYear);
    EXPECT_EQ(r.read, c.read) << c.name;
    EXPECT_EQ(r.repaired, c.repaired) << c.name;
    EXPECT_EQ(r.blocked, c.blocked) << c.name;
    EXPECT_EQ(r.notice.empty(), !c.told) << c.name;
    EXPECT_EQ(r.notice, s.save_notice) << c.name;
  }
}

TEST(SaveRecovery, AFailedWriteIsTriedAgainAndThenShown) {
  FaultyStore store;
  GameState s = fresh_state();
  load_save(s, store, 0, kYear);
  store.fail_writes = true;
  EXPECT_FALSE(write_save(s, store, 0));
  EXPECT_EQ(s.save_notice, kNoticeWriteFailed);
  EXPECT_FALSE(s.saves_blocked);  // the next save tries again
  store.fail_writes = false;
  EXPECT_TRUE(write_save(s, store, 0));
  EXPECT_EQ(s.save_notice, "");
}

// A value that makes no sense loads as its key's default; the rest of the file stands.
TEST(SaveRecovery, ValuesOutOfRangeLoadAsTheirDefaults) {
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"claimedangels", "-10"},
      {"claimedangels", "2.5"},
      {"unclaimedangels", "-1"},
      {"mps", "-1000"},
      {"mpc", "-1"},
      {"ofm", "-3"},
      {"money", "-5"},
      {"lifetime", "-1e300"},
      {"session", "-0.5"},
      {"taps", "-1"},
      {"lifetime_taps", "1.5"},
      {"fightswon", "-2"},
      {"gym_items", "0.5"},
      {"groceries", "-7"},
      {"equipement", "3.25"},
      {"color", "9"},
      {"color", "0"},
      {"color", "1.5"},
      {"sound", "2"},
      {"tutorial", "-1"},
      {"gym_unlocked", "0.5"},
      {"mpc3_price", "-100"},
      {"mps2_price", "-1"},
      {"ofm4_price", "-9"},
      {"mpc1_times_bought", "-1"},
      {"mps9_times_bought", "2.5"},
      {"ofm7_times_bought", "-3"},
      {"mpc5_cycle", "20"},
      {"mps5_cycle", "-1"},
      {"mpc2_cycle", "3.5"},
      {"mpc4_multiplier", "0.5"},
      {"mps6_multiplier", "-2"},
      {"ach_money_1", "2"},
      {"ach_taps_3", "-1"},
      {"ach_gym_5", "0.5"},
  };
  const std::string good = test::without_check_line(text_of(300));
  for (const auto& c : cases) {
    std::string label = std::string(c.key) + "=" + c.value;
    std::string file = good;
    size_t at = file.find("\n" + std::string(c.key) + "=");
    size_t end = file.find('\n', at + 1);
    file.replace(at + 1, end - at - 1, label);
    MemorySaveStore store;
    store.files[kSaveFile] = file + check_line(file, 136);  // a whole file the game could have written
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    GameState want = generation(300);
    *key_place(want, c.key).value = key_place(want, c.key).fallback;
    for (const auto& key : save_key_names()) {
      if (key == "time") continue;
      EXPECT_TRUE(same_bits(*key_place(s, key).value, *key_place(want, key).value)) << label << ": " << key;
    }
  }
}

// A file with every value out of range at once, played for 600 frames: no total ever falls.
TEST(SaveRecovery, NoTotalFallsAfterALoadOfValuesOutOfRange) {
  test::GameWorld g({1080, 1920, 6}, 1000);
  g.saves.files[kSaveFile] =
      "[save1]\nmoney=100\nlifetime=100\nsession=100\nclaimedangels=-10\nunclaimedangels=-4\nmps=-1000\n"
      "mpc=-50\nofm=-5\ntime=1000\ntutorial=1\ncolor=9\nmps1_price=-5\nmps1_times_bought=-3\n"
      "mps1_multiplier=-2\nmpc1_price=-5\n";
  g.start();
  EXPECT_GE(g.s().prestige_factor(), 1);
  EXPECT_EQ(g.s().biceps_color, 1);
  EXPECT_GE(g.s().mps, 0);
  double money = g.s().money, lifetime = g.s().lifetime_earning, session = g.s().session_earning;
  for (int f = 0; f < 600; ++f) {
    g.frames(1);
    ASSERT_GE(g.s().money, money) << "frame " << f;
    ASSERT_GE(g.s().lifetime_earning, lifetime) << "frame " << f;
    ASSERT_GE(g.s().session_earning, session) << "frame " << f;
    money = g.s().money;
    lifetime = g.s().lifetime_earning;
    session = g.s().session_earning;
  }
}

}  // namespace
}  // namespace ic

namespace ic {
namespace {

// Taps saved twice in a run, then the file damaged: the next start reads the save before the
// last, says so with that copy's time and age, and keeps the damaged bytes.
TEST(SaveBackup, DamageCostsAtMostTheLastSaveAndIsTold) {
  const double at_1405 = 14 * 3600 + 5 * 60;
  GameState first = test::fresh_state();
  first.number_of_taps = 11;
  first.tutorial = 1;
  const std::string start_file = save_text(first, at_1405 - 600);
  std::string last;
  const struct {
    const char* name;
    std::string (*damage)(const std::string&);
  } cases[] = {
      {"cut", [](const std::string& t) { return t.substr(0, t.size() / 3); }},
      {"a flipped bit",
       [](const std::string& t) {
         std::string d = t;
         d[d.size() / 2] ^= 0x10;
         return d;
       }},
      {"emptied", [](const std::string&) { return std::string(); }},
  };
  for (const auto& c : cases) {
    MemorySaveStore store;
    store.files[kSaveFile] = start_file;
    GameState s = test::fresh_state();
    load_save(s, store, at_1405 - 300, kYear);
    ASSERT_EQ(s.number_of_taps, 11);
    s.number_of_taps = 20;
    ASSERT_TRUE(write_save(s, store, at_1405));
    s.number_of_taps = 35;
    ASSERT_TRUE(write_save(s, store, at_1405 + 30));
    const std::string damaged = c.damage(store.files[kSaveFile]);
    store.files[kSaveFile] = damaged;

    GameState next = test::fresh_state();
    load_save(next, store, at_1405 + 4 * 60 + 10, kYear);
    EXPECT_EQ(next.number_of_taps, 20) << c.name << ": the save before the last";
    EXPECT_EQ(next.save_notice, "Your save was damaged:#the copy from 14:05 was loaded#(saved 4 min earlier)")
        << c.name;
    EXPECT_FALSE(next.saves_blocked) << c.name;
    EXPECT_EQ(store.files[kSaveDamaged], damaged) << c.name;
  }
}

TEST(SaveBackup, TheNoticeNamesTheCopysTimeAndAge) {
  const struct {
    double copy, now;
    const char* notice;
  } cases[] = {
      {9 * 3600 + 7 * 60 + 59, 9 * 3600 + 8 * 60,
       "Your save was damaged:#the copy from 09:07 was loaded#(saved less than a minute earlier)"},
      {86400 + 23 * 3600 + 50 * 60, 2 * 86400 + 60,
       "Your save was damaged:#the copy from 23:50 was loaded#(saved 11 min earlier)"},
      {10 * 86400, 15 * 86400 + 1, "Your save was damaged:#the copy from 00:00 was loaded#(saved 5 days earlier)"},
      {kYear - 120, 60, "Your save was damaged:#the copy from 23:58 was loaded#(saved 3 min earlier)"},  // last year
      {5000, 4000, "Your save was damaged:#the copy from 01:23 was loaded"},  // the clock set back: no age
      {-1, 4000, "Your save was damaged:#the copy from --:-- was loaded"},    // a copy without a time
  };
  for (const auto& c : cases) EXPECT_EQ(damaged_notice(c.copy, c.now, kYear), c.notice) << c.copy << " at " << c.now;
}

// A hand edit costs only the key it spoils: the file without its check line is read beside a
// whole backup, that key takes its default, and nothing is put aside as damage.
TEST(SaveBackup, AHandEditThatIsNoNumberCostsOnlyItsKey) {
  const struct {
    const char* key;
    const char* value;
  } cases[] = {{"money", "1,000"},     {"money", "inf"}, {"lifetime_taps", "1e309"}, {"mpc", ""},
               {"mps3_price", "0x10"}, {"time", "nan"},  {"ach_gym_5", "yes"}};
  const std::string file = test::without_check_line(text_of(300));
  for (const auto& c : cases) {
    std::string label = std::string(c.key) + "=" + c.value;
    size_t at = file.find("\n" + std::string(c.key) + "=");
    size_t end = file.find('\n', at + 1);
    MemorySaveStore store;
    store.files[kSaveFile] = std::string(file).replace(at + 1, end - at - 1, label);
    store.files[kSaveBackup] = text_of(100);
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    GameState want = generation(300);
    if (std::string(c.key) != "time") *key_place(want, c.key).value = key_place(want, c.key).fallback;
    for (const auto& key : save_key_names()) {
      if (key == "time" || (std::string(c.key) == "time" && (key == "money" || key == "lifetime" || key == "session")))
        continue;
      EXPECT_TRUE(same_bits(*key_place(s, key).value, *key_place(want, key).value)) << label << ": " << key;
    }
    EXPECT_FALSE(store.exists(kSaveDamaged)) << label;
    EXPECT_EQ(s.save_notice, "") << label;
  }
}

// Two faults at once: the file cut past its check line while the backup cannot be read. The
// cut file is read, kept aside, and nothing is saved over either; once the backup reads again,
// it is loaded whole.
TEST(SaveBackup, ACutFileBesideAnUnreadableBackupNeverReplacesIt) {
  const std::string whole = text_of(300), backup = text_of(200);
  FaultyStore store;
  store.files[kSaveFile] = whole.substr(0, whole.size() / 2);
  store.files[kSaveBackup] = backup;
  store.read_errors[kSaveBackup] = -1;
  GameState s = fresh_state();
  load_save(s, store, 0, kYear);
  EXPECT_TRUE(s.saves_blocked);
  EXPECT_EQ(s.save_notice, kNoticeUnreadable);
  EXPECT_EQ(store.files[kSaveDamaged], whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(write_save(s, store, 10));
  EXPECT_EQ(store.files[kSaveBackup], backup);

  store.read_errors.clear();
  GameState next = fresh_state();
  load_save(next, store, 0, kYear);
  expect_generation(next, 200, "the backup once it reads");
}

// A file without a check line replaces a whole backup at the start only when it holds as much
// progress (lifetime earnings); either way the file is what loads.
TEST(SaveBackup, APlainFileWithLessProgressLeavesTheBackup) {
  for (double file_seed : {100.0, 300.0}) {
    MemorySaveStore store;
    store.files[kSaveFile] = test::without_check_line(text_of(file_seed));
    store.files[kSaveBackup] = text_of(200);
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    expect_generation(s, file_seed, "the file loads");
    EXPECT_EQ(store.files[kSaveBackup], file_seed > 200 ? store.files[kSaveFile] : text_of(200)) << file_seed;
  }
}

// A copy kept from the saves by another asks again at each save; once the other has let go it
// writes, and says so: its own run where that holds the most progress, else the other's,
// read first.
TEST(SaveBackup, ACopyKeptFromTheSavesTakesThemOnceTheOtherLetsGo) {
  for (bool other_played : {false, true}) {
    FaultyStore store;
    store.files[kSaveFile] = text_of(200);
    store.locked_by_another = true;
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    ASSERT_EQ(s.save_notice, kNoticeOtherCopy);
    s.number_of_taps += 15;  // played while kept from the saves
    s.lifetime_earning += 15;
    EXPECT_FALSE(write_save(s, store, 0)) << "the other still holds them";
    if (other_played) store.files[kSaveFile] = text_of(900);
    store.locked_by_another = false;
    EXPECT_TRUE(write_save(s, store, 0)) << other_played;
    EXPECT_FALSE(s.saves_blocked);
    EXPECT_EQ(s.save_notice, kNoticeSavesAgain);
    GameState saved = fresh_state();
    load_save(saved, store, 0, kYear);
    EXPECT_EQ(saved.number_of_taps, other_played ? generation(900).number_of_taps : generation(200).number_of_taps + 15)
        << (other_played ? "the other's newer run" : "every tap of this one");
  }
}

}  // namespace
}  // namespace ic
