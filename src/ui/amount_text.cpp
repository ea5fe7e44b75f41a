// Numbers and amounts as text, locale-independent.
#include "ui/amount_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace ic {

namespace {

// The same amounts are written again frame after frame (every shop card, the HUD, the lists):
// each text is kept in a small table by what it was made from, until another one takes its
// slot. Writing is a pure function of those inputs, so a kept text is the one made anew.
template <size_t kSlots>
class Remembered {
 public:
  using Key = std::array<std::uint64_t, 4>;
  template <class Make>
  std::string get(const Key& key, Make make) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t k : key) h = (h ^ k) * 0xFF51AFD7ED558CCDull, h ^= h >> 32;
    // Four slots a key may take, so that keys that fall on the same place do not keep putting
    // each other out; a new text takes the one least recently used.
    Slot* set = &slots_[(h % (kSlots / kWays)) * kWays];
    Slot* oldest = set;
    for (Slot* s = set; s < set + kWays; ++s) {
      if (s->used && same(s->key, key)) {
        s->used = ++clock_;
        return s->text;
      }
      if (s->used < oldest->used) oldest = s;
    }
    oldest->text = make();
    oldest->key = key;
    oldest->used = ++clock_;
    return oldest->text;
  }

 private:
  static bool same(const Key& a, const Key& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];  // no call to memcmp
  }
  static constexpr size_t kWays = 4;
  static_assert(kSlots % kWays == 0);
  struct Slot {
    Key key{};
    std::uint64_t used = 0;  // when last used; 0: never
    std::string text;
  };
  std::array<Slot, kSlots> slots_{};
  std::uint64_t clock_ = 0;
};

// Through memcpy: the page's compiler (Emscripten's libc++) has no std::bit_cast.
std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Not inlined: GCC 12 takes the string moved out of it for an overlapping copy (-Wrestrict).
[[gnu::noinline]] std::string number_text_anew(double v) {
  if (!std::isfinite(v)) return "0";
  bool whole = v == std::trunc(v);
  std::string s = whole ? fmt::format("{:.0f}", v) : fmt::format("{:.2f}", v);  // never the locale's
  if (s == "-0") s = "0";
  if (s == "-0.00") s = "0.00";
  return s;
}

}  // namespace

std::string number_text(double v) {
  thread_local Remembered<64> kept;
  return kept.get({bits(v), 0, 0, 0}, [v] { return number_text_anew(v); });
}

namespace {

constexpr double kTop = std::numeric_limits<double>::max();

// An infinity is shown as the largest finite value it passed; nothing shows as "inf".
double shown_value(double v) {
  if (std::isinf(v)) return v > 0 ? kTop : -kTop;
  return v;
}

const AmountRow* pick(double v, std::span<const AmountRow> rows, Compare cmp) {
  for (const auto& r : rows)
    if (cmp == Compare::greater ? v > r.threshold : v >= r.threshold) return &r;
  return nullptr;
}

// Digits before the point (or before the suffix) of a number's text.
size_t digits_before_point(std::string_view s) {
  size_t n = 0;
  for (char c : s) {
    if (c == '.') break;
    if (c >= '0' && c <= '9') ++n;
  }
  return n;
}

enum class Quotient { decimals, whole, tenths };

// A whole number with at most one decimal, cut toward zero: 2.57 -> "2.5", 742 -> "742".
std::string tenths_text(double v) {
  const double whole = std::floor(v);
  const int tenth = static_cast<int>(std::floor((v - whole) * 10 + 1e-9));
  std::string out = number_text(whole);
  if (tenth > 0) {
    out.push_back('.');
    out.append(std::to_string(tenth));
  }
  return out;
}

std::string quotient_text(double q, Quotient how) {
  switch (how) {
    case Quotient::whole: return number_text(std::trunc(q));
    case Quotient::tenths: return q < 10 ? tenths_text(q) : number_text(std::floor(q));
    case Quotient::decimals: break;
  }
  return number_text(q);
}

// The one road of every amount: the caller's rows while they serve (below 1000 times the top
// threshold, or while the number keeps to four digits before its point), a power of ten past
// them; with a notation other than the game's, a power of ten for everything from 1000 on.
std::string format_anew(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp, Quotient how,
                        Notation n) {
  if (std::isnan(shown)) return "0";
  shown = shown_value(shown);
  choose_by = std::isnan(choose_by) ? 0 : shown_value(choose_by);
  if (n != Notation::game && std::abs(shown) >= 1000) return power_text(shown, n);
  const AmountRow* r = pick(choose_by, rows, cmp);
  std::string number = r ? quotient_text(shown / r->divisor, how) : number_text(shown);
  // A plain number is within its range below 10^6, as long as the plain OFG the HUD shows.
  const double within = rows.empty() ? 1e6 : rows.front().threshold * 1000;
  if (std::max(std::abs(choose_by), std::abs(shown)) < within || digits_before_point(number) <= 4)
    return r ? number + std::string(r->suffix) : number;
  return power_text(shown, n);
}

// Whether the rows are one of the game's tables above, which stay as they are for good.
bool game_rows(std::span<const AmountRow> rows) {
  using namespace amounts;
  static const AmountRow* const tables[] = {kGui,      kGuiOfg,   kMainTopMoney, kMainTopRate, kGroceryTop,
                                            kStats,    kStatsTaps, kGainText,    kOffline,     kShopPrice,
                                            kGymPrice, kGainB,    kGainT,        kShort};
  return rows.empty() || std::find(std::begin(tables), std::end(tables), rows.data()) != std::end(tables);
}

std::string format(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp, Quotient how,
                   Notation n) {
  if (!game_rows(rows)) return format_anew(choose_by, shown, rows, cmp, how, n);
  thread_local Remembered<512> kept;
  const std::uint64_t how_written = (static_cast<std::uint64_t>(rows.size()) << 16) |
                                    (static_cast<std::uint64_t>(cmp) << 8) | (static_cast<std::uint64_t>(how) << 4) |
                                    static_cast<std::uint64_t>(n);
  const auto table = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(rows.data()));
  return kept.get({bits(choose_by), bits(shown), table, how_written},
                  [&] { return format_anew(choose_by, shown, rows, cmp, how, n); });
}

}  // namespace

std::string power_text(double v, Notation n) {
  if (std::isnan(v)) return "0";
  v = shown_value(v);
  // "3.74e+46": three figures, rounded, the power already moved on where rounding carries.
  std::string s = fmt::format("{:.2e}", std::abs(v));
  const size_t e_at = s.find('e');
  const int power = std::atoi(s.c_str() + e_at + 1);
  const std::string figures{s[0], s[2], s[3]};
  std::string sign = v < 0 ? "-" : "";
  if (n != Notation::engineering)
    return sign + figures.substr(0, 1) + "." + figures.substr(1) + "e" + std::to_string(power);
  const int shift = ((power % 3) + 3) % 3;
  const int step = power - shift;
  std::string m = shift == 2 ? figures : figures.substr(0, 1 + shift) + "." + figures.substr(1 + shift);
  return sign + m + "e" + std::to_string(step);
}

std::string amount_text(double choose_by, double shown, std::span<const AmountRow> rows, Compare cmp, Notation n) {
  return format(choose_by, shown, rows, cmp, Quotient::decimals, n);
}

std::string whole_amount_text(double v, std::span<const AmountRow> rows, Compare cmp, Notation n) {
  return format(v, v, rows, cmp, Quotient::whole, n);
}

std::string plain_amount_text(double v, Notation n) {
  return format(v, v, {}, Compare::at_least, Quotient::decimals, n);
}

std::string short_amount_text(double v, Notation n) {
  if (std::isnan(v) || v < 0) v = 0;
  if (v < 1e4) v = std::floor(v);  // counts below the K row show whole
  return format(v, v, amounts::kShort, Compare::at_least, Quotient::tenths, n);
}

}  // namespace ic
