// The one INI reader of the game, for the save, the settings and services.ini: "key = value"
// lines under "[section]" headers, read line by line so that a damaged text keeps whatever
// can be kept. It never throws and knows nothing of what the values mean.
#pragma once
#include <cstddef>
#include <string_view>

namespace ic {

// Lines longer than this are damage, not data: each is skipped as one bad line.
inline constexpr std::size_t kMaxIniLine = 1024;

// The text without the blanks (space, tab, CR, FF, VT) at its ends.
inline std::string_view trim_ini(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Calls on_key(key, value), both trimmed, for every "key = value" line under the header
// [section], in the text's order (a key given twice is seen twice: the caller decides which
// counts). Skips blank lines, comments (";" or "#" first), lines without "=", empty keys and
// lines longer than kMaxIniLine. True when the section's header was seen.
template <class OnKey>
bool for_each_ini_key(std::string_view text, std::string_view section, OnKey&& on_key) {
  bool found = false, inside = false;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (raw.size() > kMaxIniLine) continue;  // one damaged line; the next one reads as usual
    std::string_view line = trim_ini(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      inside = close != std::string_view::npos && trim_ini(line.substr(1, close - 1)) == section;
      found = found || inside;
      continue;
    }
    if (!inside) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = trim_ini(line.substr(0, eq));
    if (!key.empty()) on_key(key, trim_ini(line.substr(eq + 1)));
  }
  return found;
}

}  // namespace ic
