// The save file's text: its 136 keys in order, every value back bit for bit (also under a
// German number locale), the defaults of missing keys, and the number reader's verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "runtime/headless/recording_platform.h"
#include "save_test_util.h"
#include "state/save_format.h"

namespace ic {
namespace {

using test::fresh_state;
using test::key_place;
using test::same_bits;
using test::save_lines;

// 31,536,000 seconds, a year of 365 days. The loads below take it as their last argument, next to
// a clock that counts seconds within the year.
constexpr double kYear = 365 * 86400.0;

TEST(SaveFile, WritesTheSectionAndExactlyThe136KeysInOrder) {
  GameState s = fresh_state();
  std::string header, check;
  std::string text = save_text(s, 1000);
  auto lines = save_lines(text, &header, &check);
  EXPECT_EQ(header, "[save1]");
  ASSERT_EQ(lines.size(), 136u);
  // The last line is the check: the count of keys and the CRC-32 of every byte before it.
  size_t at = text.rfind(";check");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at), check + "\n");
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", crc32_of(text.substr(0, at)));
  EXPECT_EQ(check, std::string(";check keys=136 crc32=") + crc);

  std::vector<std::string> expected = {
      "taps",      "lifetime_taps", "money",      "lifetime",        "session",       "mps",      "mpc",
      "ofm",       "time",          "fightswon",  "unclaimedangels", "claimedangels", "tutorial", "gym_unlocked",
      "gym_items", "groceries",     "equipement", "sound",           "color"};
  for (const char* shop : {"mpc", "mps"})
    for (int r = 1; r <= 9; ++r)
      for (const char* c : {"price", "times_bought", "cycle", "multiplier"})
        expected.push_back(std::string(shop) + std::to_string(r) + "_" + c);
  for (int r = 1; r <= 7; ++r)
    for (const char* c : {"price", "times_bought"}) expected.push_back("ofm" + std::to_string(r) + "_" + c);
  for (int i = 1; i <= 9; ++i) expected.push_back("ach_money_" + std::to_string(i));
  for (int i = 1; i <= 7; ++i) expected.push_back("ach_taps_" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) expected.push_back("ach_groc_" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) expected.push_back("ach_equip_" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) expected.push_back("ach_gym_" + std::to_string(i));
  ASSERT_EQ(expected.size(), 136u);
  for (size_t k = 0; k < 136; ++k) EXPECT_EQ(lines[k].first, expected[k]) << "key " << k;
  EXPECT_EQ(save_key_names(), expected);
  EXPECT_EQ(lines[8].second, "1000");  // "time" is the clock's second of the year
}

// Every saved value, set to something awkward, comes back with the same bits; nothing is paid.
void expect_round_trip() {
  GameState a = fresh_state();
  const auto& keys = save_key_names();
  // A different value for every key that its range lets differ, a fraction where it may be
  // one, so a value read into the wrong place shows.
  for (size_t k = 0; k < keys.size(); ++k) {
    if (keys[k] == "time") continue;
    double v = test::valid_value(keys[k], 1, k);
    *key_place(a, keys[k]).value = v == std::trunc(v) ? v : (k + 1) + 1.0 / (k + 3);
  }
  a.session_earning = 0.1 + 0.2;
  a.lifetime_earning = 9223372036854775808.0;         // 2^63
  a.MpcItems[9].price = 1.8446744073709552e19 * 3.7;  // past 2^64
  a.MPSArray[9].price = 1e300;
  a.GymArray[7].price = std::numeric_limits<double>::max();
  a.MpcItems[2].price = 5e-324;
  a.fights_won = -0.0;
  a.mps = 1.0 / 3;
  a.MpcItems[3].multiplier = 1.5;
  a.money = 1234.56;

  MemorySaveStore store;
  store.write(kSaveFile, save_text(a, 5000.25));
  GameState b = fresh_state();
  double gain = load_save(b, store, 5000.25, kYear).away_gain;
  EXPECT_EQ(gain, 0);
  EXPECT_EQ(b.time_passed, 0);
  for (const auto& key : keys) {
    if (key == "time") continue;
    double want = *key_place(a, key).value, got = *key_place(b, key).value;
    EXPECT_TRUE(same_bits(want, got)) << key << ": wrote " << want << ", read " << got;
  }
  // Not in the file: at their run defaults whatever the file says.
  EXPECT_EQ(b.PermaUArray[0].growth_base, 2.5);
  EXPECT_EQ(b.video_boost, 1);
  EXPECT_EQ(b.MpcItems[10].times_bought, 0);
  // The text carries no comma and no grouping, whatever the locale.
  std::string text = save_text(a, 5000.25);
  EXPECT_EQ(text.find(','), std::string::npos);
  EXPECT_NE(text.find("mpc3_multiplier=1.5\n"), std::string::npos);
  EXPECT_NE(text.find("money=1234.56\n"), std::string::npos);
}

TEST(SaveFile, EveryValueReadsBackBitForBit) { expect_round_trip(); }

TEST(SaveFile, EveryValueReadsBackBitForBitUnderGermanNumbers) {
  // Must come before the stream below, which takes the global locale when it is constructed. The
  // destructor puts the old locales back for the tests that follow.
  test::GermanNumbers german;
  // Show that the locale really is German where it can be: streams always, C when available.
  std::ostringstream os;
  os << 1234.5;
  EXPECT_EQ(os.str(), "1.234,5");
  if (german.c_library_german()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5");
  } else {
    // A machine without the locale does not fail the test; the result only notes that the C half
    // went unproven.
    RecordProperty("c_locale", "no German locale could be had for the C library; streams only");
  }
  expect_round_trip();
  EXPECT_EQ(save_text_to_number("1.5"), 1.5);
  // A comma is refused even while it is the process's own decimal sign, so a file reads the same
  // under either locale.
  EXPECT_EQ(save_text_to_number("1,5"), std::nullopt);
}

// The loader finds each key, and the totals that the offline gain adds to, by the layout's
// rows and flags: the same save read through the layout turned end to end is the same game.
TEST(SaveFile, AReorderedLayoutLoadsTheSameGame) {
  GameState a = fresh_state();
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *key_place(a, keys[k]).value = test::valid_value(keys[k], 3, k);
  a.ofm = 2.5;
  const std::string text = save_text(a, 1000);
  const IniSection sec = read_ini_section(normalized_save_text(text), kSaveSection);

  const SaveLayout game = save_layout();
  std::vector<SingleKey> singles(game.singles.rbegin(), game.singles.rend());
  std::vector<RowGroup> groups(game.groups.rbegin(), game.groups.rend());
  const SaveLayout turned{singles, groups};
  ASSERT_NE(key_names(turned), keys);

  GameState b = fresh_state(), c = fresh_state();
  const double gain = read_save(b, sec, 1600, kYear, game);
  EXPECT_EQ(read_save(c, sec, 1600, kYear, turned), gain);
  EXPECT_EQ(gain, 600 * 2.5 * b.prestige_factor());
  for (const auto& key : keys) {
    if (key == "time") continue;
    EXPECT_TRUE(same_bits(*key_place(b, key).value, *key_place(c, key).value)) << key;
  }
  // The gain went to the three totals and nowhere else.
  EXPECT_EQ(c.money, a.money + gain);
  EXPECT_EQ(c.lifetime_earning, a.lifetime_earning + gain);
  EXPECT_EQ(c.session_earning, a.session_earning + gain);
  EXPECT_EQ(c.mps, a.mps);
  EXPECT_EQ(c.number_of_taps, a.number_of_taps);
}

TEST(SaveFile, NumbersTheReaderTakesAndRefuses) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"42", 42},    {" 42\t", 42},  {"\"7.5\"", 7.5},   {"+3", 3},   {"-2.25", -2.25}, {"1e3", 1000},
      {".5", 0.5},   {"-0", -0.0},   {"5e-324", 5e-324}, {"", {}},    {"   ", {}},      {"12abc", {}},
      {"abc", {}},   {"nan", {}},    {"NaN", {}},        {"inf", {}}, {"-inf", {}},     {"infinity", {}},
      {"1e400", {}}, {"-1e400", {}}, {"1e-400", {}},     {"1,5", {}}, {"0x10", {}},     {"++3", {}},
      {"+-3", {}},   {"1e", {}},     {"-", {}},          {"3 4", {}}, {"\"", {}},
  };
  for (const auto& c : cases) {
    auto got = save_text_to_number(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_TRUE(same_bits(*got, *c.value)) << c.text;
    }
  }
}

TEST(SaveFile, NumbersAreWrittenShortestAndExact) {
  for (double v : {0.0, 1.0, 1.5, 0.1, 1.0 / 3, 300.0, 13702.272021976545, 9223372036854775808.0, 1e300, 5e-324, -7.25,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}) {
    std::string t = number_to_save_text(v);
    auto back = save_text_to_number(t);
    ASSERT_TRUE(back) << t;
    EXPECT_TRUE(same_bits(*back, v)) << t;
  }
  EXPECT_EQ(number_to_save_text(1.5), "1.5");
  EXPECT_EQ(number_to_save_text(0.1), "0.1");
  EXPECT_EQ(number_to_save_text(300), "300");
}

// The reader refuses inf and nan, so such text could not be loaded again. Infinities become the
// largest double of their sign, and NaN becomes the default of its key.
TEST(SaveFile, ValuesWithoutANumberAreWrittenAsTheNearestNumber) {
  GameState s = fresh_state();
  s.money = std::numeric_limits<double>::infinity();
  s.mps = -std::numeric_limits<double>::infinity();
  s.mpc = std::nan("");
  s.MpcItems[2].price = std::nan("");
  auto lines = save_lines(save_text(s, 0));
  std::map<std::string, std::string> v(lines.begin(), lines.end());
  EXPECT_EQ(save_text_to_number(v["money"]), std::numeric_limits<double>::max());
  EXPECT_EQ(save_text_to_number(v["mps"]), std::numeric_limits<double>::lowest());
  EXPECT_EQ(save_text_to_number(v["mpc"]), 1);  // the key's default
  EXPECT_EQ(save_text_to_number(v["mpc2_price"]), s.MpcItems[2].base_price);
}

TEST(SaveFile, MissingKeysTakeTheirDefaults) {
  GameState s = fresh_state();
  s.tutorial = 0;
  s.is_sound_on = 1;
  s.biceps_color = 3;
  s.ofm = 0;
  s.mpc = 77;
  s.MpcItems[2].price = 5;
  s.MpcItems[2].multiplier = 9;
  MemorySaveStore store;
  store.files[kSaveFile] = "[save1]\nmoney=5\ntime=1000\n";
  EXPECT_EQ(load_save(s, store, 1000, kYear).away_gain, 0);
  const auto& keys = save_key_names();
  for (const auto& key : keys) {
    if (key == "time" || key == "money") continue;
    auto place = key_place(s, key);
    EXPECT_TRUE(same_bits(*place.value, place.fallback)) << key << " is " << *place.value;
  }
  EXPECT_EQ(s.money, 5);
  // The three defaults that differ from the run's, and a price at its unrounded base price.
  EXPECT_EQ(s.tutorial, 1);
  EXPECT_EQ(s.ofm, 1);
  EXPECT_EQ(s.is_sound_on, 0);
  EXPECT_EQ(s.biceps_color, 1);
  EXPECT_EQ(s.MpcItems[2].price, s.MpcItems[2].base_price);
  EXPECT_NE(s.MpcItems[2].price, std::trunc(s.MpcItems[2].price));
}

}  // namespace
}  // namespace ic
