// Every caller's amount text: thresholds, "greater than" against "at least", suffixes with
// and without the blank, two decimals unless whole.
#include <gtest/gtest.h>

#include <limits>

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
      // offline notice: greater than, " Gains" carried by the suffix.
      {"offline 18000", kOffline, Compare::greater, 18000, 18000, "18 K Gains"},
      {"offline 2800", kOffline, Compare::greater, 2800, 2800, "2.80 K Gains"},
      {"offline 1000", kOffline, Compare::greater, 1000, 1000, "1000"},
      // shop prices: at least, " Q" for equipment and groceries, " Qua" for the gym.
      {"price 13702.27", kShopPrice, Compare::at_least, 13702.27, 13702.27, "13.70 K"},
      {"price 5.68e15", kShopPrice, Compare::at_least, 5681868522716020, 5681868522716020, "5.68 Q"},
      {"price 300", kShopPrice, Compare::at_least, 300, 300, "300"},
  };
  for (const auto& c : cases) EXPECT_EQ(amount_text(c.choose_by, c.shown, c.rows, c.cmp), c.want) << c.caller;
}

TEST(AmountText, WholeUnitsCutTowardZero) {
  EXPECT_EQ(whole_amount_text(11500, amounts::kGymPrice, Compare::at_least), "11 K");
  EXPECT_EQ(whole_amount_text(1322499, amounts::kGymPrice, Compare::at_least), "1 M");
  EXPECT_EQ(whole_amount_text(1e16, amounts::kGymPrice, Compare::at_least), "10 Qua");
  EXPECT_EQ(whole_amount_text(5844.3, amounts::kGainB, Compare::at_least), "5 K");
  EXPECT_EQ(whole_amount_text(3.15e12, amounts::kGainT, Compare::at_least), "3 T");
  EXPECT_EQ(whole_amount_text(3.15e12, amounts::kGainB, Compare::at_least), "3150 B");
}

TEST(NumberText, WholeOrTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {1, "1"}, {1.5, "1.50"}, {2.0 / 3, "0.67"}, {1.005, "1.00"}, {-2.5, "-2.50"},
      {1234567, "1234567"}, {5681868522716020.0, "5681868522716020"}, {0.004, "0.00"}, {std::numeric_limits<double>::infinity(), "0"},
  };
  for (auto [v, want] : cases) EXPECT_EQ(number_text(v), want) << v;
}

}  // namespace
}  // namespace ic
