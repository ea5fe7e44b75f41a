// Damaged save files and what a start makes of each: read what can be read, take the
// default of a bad value, move an unreadable file aside and fall back on the last start's copy.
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

// A played state: a different value in every key.
GameState played(double seed) {
  GameState s = fresh_state();
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *key_place(s, keys[k]).value = seed + k + 0.25;
  return s;
}

// The file's state (saved at second 0, so no offline time) and the backup's.
const std::string& good_text() {
  static const std::string t = [] {
    GameState s = played(1000);
    return save_text(s, 0);
  }();
  return t;
}
const std::string& backup_text() {
  static const std::string t = [] {
    GameState s = played(50000);
    return save_text(s, 0);
  }();
  return t;
}

enum class From { file, backup, first_start };

// Every key as the state `from` holds it, but for the keys named in `changed`.
void expect_state(GameState& got, From from, const std::map<std::string, double>& changed, const std::string& label) {
  GameState want = from == From::file ? played(1000) : from == From::backup ? played(50000) : fresh_state();
  for (const auto& key : save_key_names()) {
    if (key == "time") continue;
    double w = *key_place(want, key).value;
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

TEST(DamagedSave, EachDamageHasItsOutcome) {
  const std::string& T = good_text();
  std::string crlf;
  for (char c : T) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string spaced = "; kept by hand\n\n  [ save1 ]  \n";
  for (const auto& [k, v] : test::save_lines(T)) spaced += "  " + k + " = " + v + "  \n# note\n";
  size_t mid = T.find("\nmpc=") + 1;
  std::string long_line_between = T.substr(0, mid) + std::string(5000, 'x') + "=1\n" + T.substr(mid);

  struct Case {
    const char* name;
    std::string file;
    From from;
    std::map<std::string, double> changed;
  } cases[] = {
      {"empty", "", From::backup, {}},
      {"garbage", "hello world\nthis is no save\n", From::backup, {}},
      {"binary", binary_junk(), From::backup, {}},
      {"no section", T.substr(T.find('\n') + 1), From::backup, {}},
      {"another section", "[save2]" + T.substr(T.find('\n')), From::backup, {}},
      {"section alone", "[save1]\n", From::backup, {}},
      {"no value a number", "[save1]\nmoney=abc\nmpc=\n", From::backup, {}},
      {"nan", replace_line(T, "money", "money=nan"), From::file, {{"money", 0}}},
      {"inf", replace_line(T, "mpc", "mpc=inf"), From::file, {{"mpc", 1}}},
      {"1e400", replace_line(T, "ofm", "ofm=1e400"), From::file, {{"ofm", 1}}},
      {"12abc", replace_line(T, "mpc3_price", "mpc3_price=12abc"), From::file,
       {{"mpc3_price", fresh_state().MpcItems[3].base_price}}},
      {"overlong value", replace_line(T, "tutorial", "tutorial=" + std::string(3000, '1')), From::file, {{"tutorial", 1}}},
      {"overlong line between keys", long_line_between, From::file, {}},
      {"duplicate after", T + "money=99\n", From::file, {}},
      {"duplicate before", "[save1]\nmoney=5\n" + T.substr(T.find('\n') + 1), From::file, {{"money", 5}}},
      {"CR LF", crlf, From::file, {}},
      {"blanks and comments", spaced, From::file, {}},
  };
  for (auto& c : cases) {
    for (bool with_backup : {true, false}) {
      std::string label = std::string(c.name) + (with_backup ? " (backup)" : " (no backup)");
      MemorySaveStore store;
      store.files[kSaveFile] = c.file;
      if (with_backup) store.files[kSaveBackup] = backup_text();
      GameState s = fresh_state();
      load_save(s, store, 0, kYear);
      From from = c.from == From::backup && !with_backup ? From::first_start : c.from;
      expect_state(s, from, c.changed, label);
      if (c.from == From::file) {
        // Read in place and kept as the backup of this start.
        EXPECT_EQ(store.files[kSaveFile], c.file) << label;
        EXPECT_EQ(store.files[kSaveBackup], c.file) << label;
        EXPECT_FALSE(store.exists(kSaveDamaged)) << label;
      } else {
        // Moved aside byte for byte; the backup, if any, stands in for it.
        EXPECT_EQ(store.files[kSaveDamaged], c.file) << label;
        if (with_backup) {
          EXPECT_EQ(store.files[kSaveFile], backup_text()) << label;
          EXPECT_EQ(store.files[kSaveBackup], backup_text()) << label;
        } else {
          EXPECT_FALSE(store.exists(kSaveFile)) << label;
        }
      }
    }
  }
}

TEST(DamagedSave, BadFileAndBadBackupStartAfreshAndKeepBoth) {
  MemorySaveStore store;
  store.files[kSaveFile] = "junk";
  store.files[kSaveBackup] = "more junk";
  GameState s = fresh_state();
  EXPECT_EQ(load_save(s, store, 0, kYear), 0);
  expect_state(s, From::first_start, {}, "both bad");
  EXPECT_EQ(store.files[kSaveDamaged], "junk");
  EXPECT_EQ(store.files[kSaveBackup], "more junk");
  EXPECT_FALSE(store.exists(kSaveFile));
}

TEST(DamagedSave, NoFileIsAFirstStartEvenBesideABackup) {
  MemorySaveStore store;
  store.files[kSaveBackup] = backup_text();
  GameState s = fresh_state();
  s.tutorial = 0;
  EXPECT_EQ(load_save(s, store, 5000, kYear), 0);
  expect_state(s, From::first_start, {{"tutorial", 0}}, "no file");
  EXPECT_EQ(s.tutorial, 0);  // run default, not the missing key's 1
  EXPECT_EQ(store.files.size(), 1u);
}

// A file cut at any byte: every key whose line is whole reads exactly, the cut line reads as
// far as it is a number, the keys after it take their defaults; with nothing left, the backup.
TEST(DamagedSave, TruncatedAtEveryOffset) {
  const std::string& T = good_text();
  GameState fresh = fresh_state();
  for (size_t cut = 0; cut <= T.size(); ++cut) {
    std::string part = T.substr(0, cut);
    MemorySaveStore store;
    store.files[kSaveFile] = part;
    store.files[kSaveBackup] = backup_text();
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
    if (header_whole && any) {
      expect_state(s, From::file, changed, "cut at " + std::to_string(cut));
      EXPECT_FALSE(store.exists(kSaveDamaged)) << cut;
    } else {
      expect_state(s, From::backup, {}, "cut at " + std::to_string(cut));
      EXPECT_EQ(store.files[kSaveDamaged], part) << cut;
    }
    if (HasFailure()) break;  // one offset's report is enough
  }
}

}  // namespace
}  // namespace ic
