// How every amount on screen is written: a number as text (whole numbers plain, all others
// with two decimals), and the amount text, which divides by the first unit whose threshold
// the value passes and adds that unit's suffix. Each caller's rows are a table here.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace ic {

struct AmountRow {
  double threshold;
  double divisor;
  std::string_view suffix;
};

enum class Compare { greater, at_least };

// 1500 -> "1500", 1.5 -> "1.50", 2.0/3 -> "0.67". No separators; locale-independent.
std::string number_text(double v);

// The first row (from the top) that `choose_by` passes divides `shown`; no row, `shown` plain.
std::string amount_text(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp);
inline std::string amount_text(double v, std::span<const AmountRow> rows, Compare cmp) {
  return amount_text(v, v, rows, cmp);
}
// The same with the quotient cut toward zero to a whole number (the gym's prices, the gains).
std::string whole_amount_text(double v, std::span<const AmountRow> rows, Compare cmp);

namespace amounts {
// HUD `gui`: balance and GPC/GPS with " Qua" ... " K"; its OFG has no K row.
inline constexpr AmountRow kGui[] = {{1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGuiOfg[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}};
// HUD `main_top`: the balance without blanks, the rates with them.
inline constexpr AmountRow kMainTopMoney[] = {{1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
inline constexpr AmountRow kMainTopRate[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// The shop screens' balance.
inline constexpr AmountRow kGroceryTop[] = {{1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
// The statistics panel; taps since the last reset show as thousands only from 10000.
inline constexpr AmountRow kStats[] = {{1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kStatsTaps[] = {{1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e4, 1e3, " K"}};
// Floating texts of a tap and of a caught angel ("+ " stands before).
inline constexpr AmountRow kGainText[] = {{1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
// The offline notice (" Gains" follows the plain amount too).
inline constexpr AmountRow kOffline[] = {{1e12, 1e12, " T Gains"}, {1e9, 1e9, " B Gains"}, {1e6, 1e6, " M Gains"}, {1e3, 1e3, " K Gains"}};
// Shop prices: equipment and groceries with " Q", the gym with " Qua".
inline constexpr AmountRow kShopPrice[] = {{1e15, 1e15, " Q"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGymPrice[] = {{1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// Shop gains (whole units): equipment and gym stop at B, groceries go on to T.
inline constexpr AmountRow kGainB[] = {{1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGainT[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
}  // namespace amounts

}  // namespace ic
