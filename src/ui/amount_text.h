// How every amount on screen is written, in one place: a number as text (whole numbers plain,
// all others with two decimals), and the amount text, which divides by the first unit whose
// threshold the value passes and adds that unit's suffix. Each caller's rows are a table here.
//
// Past a caller's rows (from 1000 times its top threshold, once the text would need more than
// four digits before its point) every caller goes on the same way: a power of ten with three
// figures, 3.74e46. The player's notation may write every amount from 1000 on so (scientific)
// or with the power a multiple of three, 37.4e45 (engineering). No text is ever "inf" or "nan":
// an amount past the largest finite value is written as that value.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace ic {

struct AmountRow {
  double threshold;
  double divisor;
  std::string_view suffix;
};

enum class Compare { greater, at_least };

// 1500 -> "1500", 1.5 -> "1.50", 2.0/3 -> "0.67". No separators; locale-independent. For a
// number that is not an amount on screen (a factor in a log line); amounts use the texts below.
std::string number_text(double v);

// The first row (from the top) that `choose_by` passes divides `shown`; no row, `shown` plain.
std::string amount_text(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp, Notation n);
inline std::string amount_text(double v, std::span<const AmountRow> rows, Compare cmp, Notation n) {
  return amount_text(v, v, rows, cmp, n);
}
// The same with the quotient cut toward zero to a whole number (the gym's prices, the gains).
std::string whole_amount_text(double v, std::span<const AmountRow> rows, Compare cmp, Notation n);
// A number shown as a plain number (the fight's threshold, counts): as number_text below 10^6
// (or while it has at most four digits before its point), then as every amount goes on.
std::string plain_amount_text(double v, Notation n);
// The short form of a narrow column (an achievement's progress): 4999 -> "4999", 742512 ->
// "742K", 2500000 -> "2.5M" (one decimal below 10, cut toward zero).
std::string short_amount_text(double v, Notation n);
// A power of ten with three figures: 3.74e46, or in the engineering way 37.4e45.
std::string power_text(double v, Notation n);

namespace amounts {
// HUD `gui`: balance and GPC/GPS with " Qua" ... " K"; its OFG has no K row.
inline constexpr AmountRow kGui[] = {
    {1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGuiOfg[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}};
// HUD `main_top`: the balance without blanks, the rates with them.
inline constexpr AmountRow kMainTopMoney[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
inline constexpr AmountRow kMainTopRate[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// The shop screens' balance.
inline constexpr AmountRow kGroceryTop[] = {{1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
// The statistics panel; taps since the last reset show as thousands only from 10000.
inline constexpr AmountRow kStats[] = {
    {1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kStatsTaps[] = {
    {1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e4, 1e3, " K"}};
// Floating texts of a tap and of a caught angel ("+ " stands before).
inline constexpr AmountRow kGainText[] = {{1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e3, 1e3, "K"}};
// The offline notice (" Gains" follows every amount).
inline constexpr AmountRow kOffline[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// Shop prices: equipment and groceries with " Q", the gym with " Qua".
inline constexpr AmountRow kShopPrice[] = {
    {1e15, 1e15, " Q"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGymPrice[] = {
    {1e15, 1e15, " Qua"}, {1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// Shop gains (whole units): equipment and gym stop at B, groceries go on to T.
inline constexpr AmountRow kGainB[] = {{1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
inline constexpr AmountRow kGainT[] = {{1e12, 1e12, " T"}, {1e9, 1e9, " B"}, {1e6, 1e6, " M"}, {1e3, 1e3, " K"}};
// The short column: thousands from 10000.
inline constexpr AmountRow kShort[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"}};
}  // namespace amounts

}  // namespace ic
