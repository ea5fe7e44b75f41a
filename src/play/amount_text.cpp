/*
 * Amounts become text in two stages: a table row picked by its threshold supplies the divisor and
 * suffix, and the quotient then goes through number_text.
 */
#include "play/amount_text.h"

#include <charconv>
#include <cmath>

namespace ic {

std::string number_text(double v) {
  if (!std::isfinite(v)) return "0";
  // The largest double has 309 digits before the point, so the sign and two decimals still fit.
  char buf[400];
  bool whole = v == std::trunc(v);
  auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0)
                 : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  // A negative zero, or a value such as -0.001 that rounds to zero, would otherwise keep its minus
  // sign.
  if (s == "-0") s = "0";
  if (s == "-0.00") s = "0.00";
  return s;
}

namespace {
const AmountRow* pick(double v, std::span<const AmountRow> rows, Compare cmp) {
  // The first match wins, so rows must run from the highest threshold down. Exactly 1000 fails a
  // 1e3 row under greater and passes it under at_least.
  for (const auto& r : rows)
    if (cmp == Compare::greater ? v > r.threshold : v >= r.threshold) return &r;
  return nullptr;
}
}  // namespace

std::string amount_text(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp) {
  const AmountRow* r = pick(choose_by, rows, cmp);
  if (!r) return number_text(shown);
  return number_text(shown / r->divisor) + std::string(r->suffix);
}

std::string whole_amount_text(double v, std::span<const AmountRow> rows, Compare cmp) {
  const AmountRow* r = pick(v, rows, cmp);
  if (!r) return number_text(v);
  return number_text(std::trunc(v / r->divisor)) + std::string(r->suffix);
}

}  // namespace ic
