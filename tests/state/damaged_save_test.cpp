// Damaged save files and what a start makes of each: a file that fails its check, or lacks
// keys its backup has, is kept aside and the backup read; without a backup, what can be read
// is read, each bad value at its default. Harmless encodings read as if absent.
#include <gtest/gtest.h>

#include <random>

#include "runtime/headless/recording_platform.h"
#include "save_test_util.h"
#include "state/save_format.h"

namespace ic {
namespace {

using test::fresh_state;
using test::key_place;
using test::same_bits;

constexpr double kYear = 365 * 86400.0;

// A played state: a different value in every key, each within its key's range.
GameState played(double seed) {
  GameState s = fresh_state();
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *key_place(s, keys[k]).value = test::valid_value(keys[k], seed, k);
  return s;
}

// The file's state (saved at second 0, so no offline time) and the backup's, an older one
// with less progress.
const std::string& good_text() {
  static const std::string t = [] {
    GameState s = played(1000);
    return save_text(s, 0);
  }();
  return t;
}
const std::string& backup_text() {
  static const std::string t = [] {
    GameState s = played(501);
    return save_text(s, 0);
  }();
  return t;
}
// The good file as a hand-written or older one: no check line.
std::string without_check(const std::string& t) { return t.substr(0, t.rfind(";check")); }

enum class From { file, backup, first_start };

// Every key as the state `from` holds it, but for the keys named in `changed`.
void expect_state(GameState& got, From from, const std::map<std::string, double>& changed, const std::string& label) {
  GameState want = from == From::file ? played(1000) : from == From::backup ? played(501) : fresh_state();
  for (const auto& key : save_key_names()) {
    if (key == "time") continue;
    double w = *key_place(want, key).value;
    if (from == From::file)
      if (auto it = changed.find(key); it != changed.end()) w = it->second;
    double g = *key_place(got, key).value;
    EXPECT_TRUE(same_bits(w, g)) << label << ": " << key << " is " << g << ", expected " << w;
  }
}

std::string replace_line(std::string text, const std::string& key, const std::string& line) {
  size_t at = text.find("\n" + key + "=");
  size_t end = text.find('\n', at + 1);
  return text.replace(at + 1, end - at - 1, line);
}

std::string binary_junk() {
  std::mt19937 rng(7);
  std::string s(4096, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xff);
  return s;
}

std::string line_ends(const std::string& t, const char* end) {
  std::string out;
  for (char c : t) {
    if (c == '\n') out += end;
    else out += c;
  }
  return out;
}

std::string utf16le(const std::string& t, bool mark) {
  std::string out = mark ? "\xFF\xFE" : "";
  for (char c : t) {
    out += c;
    out += '\0';
  }
  return out;
}

// After a load: a file that passed is read in place and is now the backup; a damaged one is
// kept byte for byte in Save.sav.bad, and the backup, if whole, replaces it.
void expect_files(MemorySaveStore& store, const std::string& file, bool passed, bool with_backup,
                  const std::string& label) {
  if (passed) {
    EXPECT_EQ(store.files[kSaveFile], file) << label;
    EXPECT_EQ(store.files[kSaveBackup], file) << label;
    EXPECT_FALSE(store.exists(kSaveDamaged)) << label;
    return;
  }
  EXPECT_EQ(store.files[kSaveDamaged], file) << label;
  if (with_backup) {
    EXPECT_EQ(store.files[kSaveFile], backup_text()) << label;
    EXPECT_EQ(store.files[kSaveBackup], backup_text()) << label;
  } else {
    EXPECT_EQ(store.files[kSaveFile], file) << label;  // left for the next save to replace
    EXPECT_FALSE(store.exists(kSaveBackup)) << label;
  }
}

TEST(DamagedSave, EachDamageHasItsOutcome) {
  const std::string& T = good_text();
  const std::string P = without_check(T);
  std::string spaced = "; kept by hand\n\n  [ save1 ]  \n";
  for (const auto& [k, v] : test::save_lines(T)) spaced += "  " + k + " = " + v + "  \n# note\n";
  size_t mid = T.find("\nmpc=") + 1;
  std::string long_line_between = T.substr(0, mid) + std::string(5000, 'x') + "=1\n" + T.substr(mid);
  const std::string& other = backup_text();
  std::string mixed = T + other.substr(other.size() / 2);  // another writer's tail after the end
  double base3 = fresh_state().MpcItems[3].base_price;

  // `damaged`: the file does not pass beside a whole backup, which is read instead. Without
  // one, what the file still holds is read key by key, or nothing; a file without a check
  // line that lacks keys only lacks them against a backup (`passes_alone`).
  struct Case {
    const char* name;
    std::string file;
    bool damaged;
    From without_backup;
    bool passes_alone;
    std::map<std::string, double> changed;  // keys the file holds otherwise, read without a backup
  } cases[] = {
      {"whole", T, false, From::file, true, {}},
      {"CR LF", line_ends(T, "\r\n"), false, From::file, true, {}},
      {"CR only", line_ends(T, "\r"), false, From::file, true, {}},
      {"byte-order mark", "\xEF\xBB\xBF" + T, false, From::file, true, {}},
      {"byte-order mark and CR LF", "\xEF\xBB\xBF" + line_ends(T, "\r\n"), false, From::file, true, {}},
      {"no check line", P, false, From::file, true, {}},
      {"by hand: blanks and comments", spaced, false, From::file, true, {}},
      {"UTF-16", utf16le(T, true), true, From::first_start, false, {}},
      {"UTF-16 without a mark", utf16le(T, false), true, From::first_start, false, {}},
      {"empty", "", true, From::first_start, false, {}},
      {"garbage", "hello world\nthis is no save\n", true, From::first_start, false, {}},
      {"binary", binary_junk(), true, From::first_start, false, {}},
      {"no section", T.substr(T.find('\n') + 1), true, From::first_start, false, {}},
      {"another section", "[save2]" + T.substr(T.find('\n')), true, From::first_start, false, {}},
      {"section alone", "[save1]\n", true, From::first_start, false, {}},
      {"no value a number", "[save1]\nmoney=abc\nmpc=\n", true, From::first_start, false, {}},
      {"nan", replace_line(T, "money", "money=nan"), true, From::file, false, {{"money", 0}}},
      {"nan, no check line", replace_line(P, "money", "money=nan"), false, From::file, true, {{"money", 0}}},
      {"inf", replace_line(T, "mpc", "mpc=inf"), true, From::file, false, {{"mpc", 1}}},
      {"1e400", replace_line(T, "ofm", "ofm=1e400"), true, From::file, false, {{"ofm", 1}}},
      {"12abc", replace_line(T, "mpc3_price", "mpc3_price=12abc"), true, From::file, false, {{"mpc3_price", base3}}},
      {"a key missing, no check line",
       replace_line(P, "mpc3_price", ""),
       true,
       From::file,
       true,
       {{"mpc3_price", base3}}},
      {"a value changed", replace_line(T, "mpc", "mpc=5"), true, From::file, false, {{"mpc", 5}}},
      {"overlong value",
       replace_line(T, "tutorial", "tutorial=" + std::string(3000, '1')),
       true,
       From::file,
       false,
       {{"tutorial", 1}}},
      {"overlong line between keys", long_line_between, true, From::file, false, {}},
      {"duplicate after", T + "money=99\n", true, From::file, false, {}},
      {"duplicate before", "[save1]\nmoney=5\n" + T.substr(T.find('\n') + 1), true, From::file, false, {{"money", 5}}},
      {"another writer's tail", mixed, true, From::file, false, {}},
  };
  for (auto& c : cases) {
    for (bool with_backup : {true, false}) {
      std::string label = std::string(c.name) + (with_backup ? " (backup)" : " (no backup)");
      MemorySaveStore store;
      store.files[kSaveFile] = c.file;
      if (with_backup) store.files[kSaveBackup] = backup_text();
      GameState s = fresh_state();
      load_save(s, store, 0, kYear);
      bool passed = with_backup ? !c.damaged : c.passes_alone;
      From from = with_backup ? (passed ? From::file : From::backup) : c.without_backup;
      expect_state(s, from, c.changed, label);
      expect_files(store, c.file, passed, with_backup, label);
      EXPECT_FALSE(s.saves_blocked) << label;
    }
  }
}

TEST(DamagedSave, BadFileAndBadBackupStartAfreshAndKeepBoth) {
  MemorySaveStore store;
  store.files[kSaveFile] = "junk";
  store.files[kSaveBackup] = "more junk";
  GameState s = fresh_state();
  EXPECT_EQ(load_save(s, store, 0, kYear).away_gain, 0);
  expect_state(s, From::first_start, {}, "both bad");
  EXPECT_EQ(store.files[kSaveDamaged], "junk");
  EXPECT_EQ(store.files[kSaveBackup], "more junk");
  EXPECT_EQ(store.files[kSaveFile], "junk");
}

TEST(DamagedSave, NoFileBesideABackupLoadsTheBackupAndPutsItBack) {
  MemorySaveStore store;
  store.files[kSaveBackup] = backup_text();
  GameState s = fresh_state();
  EXPECT_EQ(load_save(s, store, 0, kYear).away_gain, 0);
  expect_state(s, From::backup, {}, "no file");
  EXPECT_EQ(store.files[kSaveFile], backup_text());
  EXPECT_EQ(store.files[kSaveBackup], backup_text());
  EXPECT_FALSE(store.exists(kSaveDamaged));
}

// A file cut at any byte. With a backup beside it, only a cut that keeps every key's line
// whole reads the file; any other loads the backup and keeps it. Without one, every key whose
// line is whole reads exactly, the cut line reads as far as it is a number, the keys after it
// take their defaults.
TEST(DamagedSave, TruncatedAtEveryOffset) {
  const std::string& T = good_text();
  const size_t check_at = T.rfind(";check");
  GameState fresh = fresh_state();
  for (size_t cut = 0; cut <= T.size(); ++cut) {
    std::string part = T.substr(0, cut);
    // Cut before the check line's ";check" is whole, the rest looks like a file without one.
    // The last key's value is one digit: a cut of its line end alone keeps every key whole.
    bool passes = (cut + 1 >= check_at && cut < check_at + 6) || cut + 1 >= T.size();
    std::string label = "cut at " + std::to_string(cut);
    {
      MemorySaveStore store;
      store.files[kSaveFile] = part;
      store.files[kSaveBackup] = backup_text();
      GameState s = fresh_state();
      load_save(s, store, 0, kYear);
      expect_state(s, passes ? From::file : From::backup, {}, label + " (backup)");
      expect_files(store, part, passes, true, label + " (backup)");
    }
    {
      MemorySaveStore store;
      store.files[kSaveFile] = part;
      GameState s = fresh_state();
      load_save(s, store, 0, kYear);
      std::map<std::string, double> changed;
      bool any = false;
      size_t pos = T.find('\n') + 1;
      bool header_whole = cut >= pos - 1;
      for (const auto& key : save_key_names()) {
        size_t end = T.find('\n', pos);
        std::string line = T.substr(pos, end - pos);
        std::optional<double> v;
        if (end <= cut) {
          v = save_text_to_number(line.substr(line.find('=') + 1));
        } else if (cut > pos + key.size()) {  // the cut falls in this value
          v = save_text_to_number(line.substr(key.size() + 1, cut - pos - key.size() - 1));
        }
        any = any || v.has_value();
        if (key != "time") changed[key] = v ? *v : key_place(fresh, key).fallback;
        pos = end + 1;
      }
      expect_state(s, header_whole && any ? From::file : From::first_start, changed, label + " (no backup)");
    }
    if (HasFailure()) break;  // one offset's report is enough
  }
}

// Bit flips anywhere in a file beside its backup: never a state that is neither copy.
TEST(DamagedSave, FlippedBitsLoadTheBackupOrAnEqualFile) {
  const std::string& T = good_text();
  std::mt19937 rng(11);
  for (int round = 0; round < 400; ++round) {
    std::string file = T;
    int flips = 1 + static_cast<int>(rng() % 3);
    for (int f = 0; f < flips; ++f) file[rng() % file.size()] ^= static_cast<char>(1u << (rng() % 8));
    MemorySaveStore store;
    store.files[kSaveFile] = file;
    store.files[kSaveBackup] = backup_text();
    GameState s = fresh_state();
    load_save(s, store, 0, kYear);
    std::string label = "round " + std::to_string(round);
    if (store.exists(kSaveDamaged)) {
      expect_state(s, From::backup, {}, label);
      expect_files(store, file, false, true, label);
    } else {
      // Read as the file: only a flip in the check line's own word leaves every key whole.
      expect_state(s, From::file, {}, label);
      EXPECT_EQ(store.files[kSaveBackup], file) << label;
    }
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace ic
