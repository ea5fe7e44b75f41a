// Every caller's amount text: thresholds, "greater than" against "at least", suffixes with
// and without the blank, two decimals unless whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ui/amount_text.h"

namespace ic {
namespace {

using namespace amounts;

struct Case {
  const char* caller;
  std::span<const AmountRow> rows;
  Compare cmp;
  double choose_by, shown;
  const char* want;
};

TEST(AmountText, EveryCallersRows) {
  const Case cases[] = {
      // gui balance and GPC/GPS: greater than, with blanks, Qua on top.
      {"gui money 1000", kGui, Compare::greater, 1000, 1000, "1000"},
      {"gui money 1001", kGui, Compare::greater, 1001, 1001, "1.00 K"},
      {"gui money 1250.7", kGui, Compare::greater, 1250.7, 1250.7, "1.25 K"},
      {"gui money 2e15", kGui, Compare::greater, 2e15, 2e15, "2 Qua"},
      {"gui money 1e15", kGui, Compare::greater, 1e15, 1e15, "1000 T"},
      {"gui GPC chosen by mpc", kGui, Compare::greater, 900, 1800, "1800"},
      {"gui GPC past K", kGui, Compare::greater, 1500, 3000, "3 K"},
      {"gui OFG has no K", kGuiOfg, Compare::greater, 5000, 5000, "5000"},
      {"gui OFG M", kGuiOfg, Compare::greater, 2.5e6, 2.5e6, "2.50 M"},
      // main_top balance: no blank, Q; its rates: blanks, no Q.
      {"main_top money 1001", kMainTopMoney, Compare::greater, 1001, 1001, "1.00K"},
      {"main_top money 2e15", kMainTopMoney, Compare::greater, 2e15, 2e15, "2Q"},
      {"main_top OFG K", kMainTopRate, Compare::greater, 5000, 5000, "5 K"},
      {"main_top rate 2e15", kMainTopRate, Compare::greater, 2e15, 2e15, "2000 T"},
      // grocery_top: no blank, T on top.
      {"grocery_top 1000", kGroceryTop, Compare::greater, 1000, 1000, "1000"},
      {"grocery_top 1001", kGroceryTop, Compare::greater, 1001, 1001, "1.00K"},
      {"grocery_top 2e15", kGroceryTop, Compare::greater, 2e15, 2e15, "2000T"},
      // stats: at least; taps this run stay plain to 9999.
      {"stats lifetime 1000", kStats, Compare::at_least, 1000, 1000, "1 K"},
      {"stats lifetime taps 2e6", kStats, Compare::at_least, 2e6, 2e6, "2 M"},
      {"stats taps 9999", kStatsTaps, Compare::at_least, 9999, 9999, "9999"},
      {"stats taps 10000", kStatsTaps, Compare::at_least, 10000, 10000, "10 K"},
      {"stats taps 12345", kStatsTaps, Compare::at_least, 12345, 12345, "12.35 K"},
      // gain text: at least, no blank.
      {"gain 1.4", kGainText, Compare::at_least, 1.4, 1.4, "1.40"},
      {"gain 1000", kGainText, Compare::at_least, 1000, 1000, "1K"},
      {"gain 999.5", kGainText, Compare::at_least, 999.5, 999.5, "999.50"},
      {"gain 3e12", kGainText, Compare::at_least, 3e12, 3e12, "3T"},
      // offline notice: greater than (" Gains" follows every amount).
      {"offline 18000", kOffline, Compare::greater, 18000, 18000, "18 K"},
      {"offline 2800", kOffline, Compare::greater, 2800, 2800, "2.80 K"},
      {"offline 1000", kOffline, Compare::greater, 1000, 1000, "1000"},
      // shop prices: at least, " Q" for equipment and groceries, " Qua" for the gym.
      {"price 13702.27", kShopPrice, Compare::at_least, 13702.27, 13702.27, "13.70 K"},
      {"price 5.68e15", kShopPrice, Compare::at_least, 5681868522716020, 5681868522716020, "5.68 Q"},
      {"price 300", kShopPrice, Compare::at_least, 300, 300, "300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(amount_text(c.choose_by, c.shown, c.rows, c.cmp, Notation::game), c.want) << c.caller;
}

TEST(AmountText, WholeUnitsCutTowardZero) {
  EXPECT_EQ(whole_amount_text(11500, amounts::kGymPrice, Compare::at_least, Notation::game), "11 K");
  EXPECT_EQ(whole_amount_text(1322499, amounts::kGymPrice, Compare::at_least, Notation::game), "1 M");
  EXPECT_EQ(whole_amount_text(1e16, amounts::kGymPrice, Compare::at_least, Notation::game), "10 Qua");
  EXPECT_EQ(whole_amount_text(5844.3, amounts::kGainB, Compare::at_least, Notation::game), "5 K");
  EXPECT_EQ(whole_amount_text(3.15e12, amounts::kGainT, Compare::at_least, Notation::game), "3 T");
  EXPECT_EQ(whole_amount_text(3.15e12, amounts::kGainB, Compare::at_least, Notation::game), "3150 B");
}

// Past a caller's rows every caller goes on as a power of ten with three figures, so no amount
// shows more than four digits before its point; inside its rows' range the text is the rows'.
TEST(AmountText, PastTheRowsEveryCallerWritesPowersOfTen) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"gui 999 Qua", kGui, Compare::greater, 999e15, 999e15, "999 Qua"},
      {"gui 1e18, four digits", kGui, Compare::greater, 1e18, 1e18, "1000 Qua"},
      {"gui 1e19", kGui, Compare::greater, 1e19, 1e19, "1.00e19"},
      {"gui 3.74e46", kGui, Compare::greater, 3.74e46, 3.74e46, "3.74e46"},
      {"gui 1e100", kGui, Compare::greater, 1e100, 1e100, "1.00e100"},
      {"gui rounding carries the power", kGui, Compare::greater, 9.996e20, 9.996e20, "1.00e21"},
      {"gui largest", kGui, Compare::greater, kMax, kMax, "1.80e308"},
      {"gui infinity shows as the largest", kGui, Compare::greater, kInf, kInf, "1.80e308"},
      {"gui nan", kGui, Compare::greater, std::nan(""), std::nan(""), "0"},
      {"gui rate past its rows by its factors", kGui, Compare::greater, 2e17, 4e20, "4.00e20"},
      {"gui OFG in full inside its range", kGuiOfg, Compare::greater, 999999, 999999, "999999"},
      {"grocery_top 4 digits", kGroceryTop, Compare::greater, 9.99e15, 9.99e15, "9990T"},
      {"grocery_top 1e16", kGroceryTop, Compare::greater, 1e16, 1e16, "1.00e16"},
      {"grocery_top 2.65e21", kGroceryTop, Compare::greater, 2.645666666667e21, 2.645666666667e21, "2.65e21"},
      {"main_top 1e300", kMainTopMoney, Compare::greater, 1e300, 1e300, "1.00e300"},
      {"price 1e46", kShopPrice, Compare::at_least, 1e46, 1e46, "1.00e46"},
      {"stats -1e21", kStats, Compare::at_least, -1e21, -1e21, "-1.00e21"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(amount_text(c.choose_by, c.shown, c.rows, c.cmp, Notation::game), c.want) << c.caller;
  EXPECT_EQ(whole_amount_text(std::ldexp(1.0, 64), kGymPrice, Compare::at_least, Notation::game), "1.84e19");
  EXPECT_EQ(whole_amount_text(3.15e15, kGainB, Compare::at_least, Notation::game), "3.15e15");
  // A plain number (the fight's threshold, the gym's price) stays plain below 10^6.
  EXPECT_EQ(plain_amount_text(1144.9, Notation::game), "1144.90");
  EXPECT_EQ(plain_amount_text(999999.5, Notation::game), "999999.50");
  EXPECT_EQ(plain_amount_text(1e6, Notation::game), "1.00e6");
  EXPECT_EQ(short_amount_text(742512, Notation::game), "742K");
  EXPECT_EQ(short_amount_text(2.5e19, Notation::game), "2.50e19");
}

// The player's notation writes every amount from 1000 on as a power of ten; below, the rows.
TEST(AmountText, ScientificAndEngineeringFromAThousandOn) {
  struct NCase {
    double v;
    const char* scientific;
    const char* engineering;
  } cases[] = {
      {999.5, "999.50", "999.50"},     {1000, "1.00e3", "1.00e3"},
      {1500, "1.50e3", "1.50e3"},      {12345, "1.23e4", "12.3e3"},
      {2.6e21, "2.60e21", "2.60e21"},  {3.74e46, "3.74e46", "37.4e45"},
      {3.74e47, "3.74e47", "374e45"},  {1e100, "1.00e100", "10.0e99"},
      {1e300, "1.00e300", "1.00e300"}, {std::numeric_limits<double>::max(), "1.80e308", "180e306"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(amount_text(c.v, kGui, Compare::greater, Notation::scientific), c.scientific) << c.v;
    EXPECT_EQ(amount_text(c.v, kGroceryTop, Compare::greater, Notation::engineering), c.engineering) << c.v;
    EXPECT_EQ(plain_amount_text(c.v, Notation::engineering), c.engineering) << c.v;
  }
  EXPECT_EQ(whole_amount_text(11500, kGymPrice, Compare::at_least, Notation::scientific), "1.15e4");
  EXPECT_EQ(short_amount_text(120000, Notation::engineering), "120e3");
}

// Texts are kept between frames by what they were written from: a text asked for again, after
// others of the same value in other rows, ways and notations, is the one written anew (rows of
// the same content elsewhere in memory are always written anew).
TEST(AmountText, AKeptTextIsTheOneWrittenAnew) {
  const double values[] = {0,    -0.0, 1,      1.5,     999.995, 1000,   1001, 12345,
                           1e6,  2.5e9, 1e15,  3.74e46, 1e300,   -1234.5, std::numeric_limits<double>::infinity(),
                           std::nan("")};
  const std::span<const AmountRow> tables[] = {kGui, kGainB, kShort, kGroceryTop};
  for (int round = 0; round < 2; ++round)
    for (double v : values)
      for (std::span<const AmountRow> rows : tables) {
        const std::vector<AmountRow> copy(rows.begin(), rows.end());
        for (Notation n : {Notation::game, Notation::scientific, Notation::engineering})
          for (Compare cmp : {Compare::greater, Compare::at_least}) {
            SCOPED_TRACE(testing::Message() << v << " notation " << static_cast<int>(n) << " rows " << rows.size());
            EXPECT_EQ(amount_text(v, rows, cmp, n), amount_text(v, copy, cmp, n));
            EXPECT_EQ(amount_text(v * 3, v, rows, cmp, n), amount_text(v * 3, v, copy, cmp, n));
            EXPECT_EQ(whole_amount_text(v, rows, cmp, n), whole_amount_text(v, copy, cmp, n));
          }
      }
  EXPECT_EQ(number_text(1.5), "1.50");
  EXPECT_EQ(amount_text(1500, kGui, Compare::greater, Notation::game), "1.50 K");
  EXPECT_EQ(amount_text(1500, kGui, Compare::greater, Notation::scientific), "1.50e3");
  EXPECT_EQ(amount_text(1500, kGainText, Compare::greater, Notation::game), "1.50K");
  EXPECT_EQ(whole_amount_text(1500, kGui, Compare::greater, Notation::game), "1 K");
  EXPECT_EQ(amount_text(1500, kGui, Compare::greater, Notation::game), "1.50 K");
}

TEST(NumberText, WholeOrTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {1, "1"},
      {1.5, "1.50"},
      {2.0 / 3, "0.67"},
      {1.005, "1.00"},
      {-2.5, "-2.50"},
      {1234567, "1234567"},
      {5681868522716020.0, "5681868522716020"},
      {0.004, "0.00"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (auto [v, want] : cases) EXPECT_EQ(number_text(v), want) << v;
}

}  // namespace
}  // namespace ic
