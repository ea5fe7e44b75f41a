// Numbers and amounts as text, locale-independent.
#include "ui/amount_text.h"

#include <cmath>

#include <fmt/format.h>

namespace ic {

std::string number_text(double v) {
  if (!std::isfinite(v)) return "0";
  bool whole = v == std::trunc(v);
  std::string s = whole ? fmt::format("{:.0f}", v) : fmt::format("{:.2f}", v);  // never the locale's
  if (s == "-0") s = "0";
  if (s == "-0.00") s = "0.00";
  return s;
}

namespace {
const AmountRow* pick(double v, std::span<const AmountRow> rows, Compare cmp) {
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
