/*
 * Converts doubles to text and back without loss, and reads one INI section with the help of the
 * second conversion. On a load, read_ini_section cuts the text into lines, hands each value to
 * save_text_to_number and stores the result, or an empty optional, under its key. No state
 * outlives a call, and bad input costs a line or a value, not the whole read.
 */
#include "state/save_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ic {

std::string number_to_save_text(double v) {
  char buf[64];
  // The longest shortest-form double takes 24 characters, so 64 always suffice and the error code
  // needs no check.
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest round trip, never the locale's
  return std::string(buf, r.ptr);
}

namespace {
std::string_view trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

std::optional<double> save_text_to_number(std::string_view text) {
  text = trim(text);
  // The size test keeps a lone quote from counting as both ends; "\" 12 \"" still gives 12.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = trim(text.substr(1, text.size() - 2));
  if (!text.empty() && text.front() == '+') {  // from_chars takes no plus sign; one is allowed
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> IniSection::get(const std::string& key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  // An absent key and an unreadable value both come back empty, so a caller's value_or covers
  // both.
  return it->second;
}

IniSection read_ini_section(std::string_view text, std::string_view section) {
  IniSection out;
  bool inside = false;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (raw.size() > kMaxIniLine) continue;  // one damaged line; the next one reads as usual
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A header without its closing bracket ends the current section.
      inside = close != std::string_view::npos && trim(line.substr(1, close - 1)) == section;
      out.found = out.found || inside;
      continue;
    }
    if (!inside) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(trim(line.substr(0, eq)));
    // Tested before parsing: after "mpc=abc", a later "mpc=5" leaves mpc empty.
    if (key.empty() || out.values.count(key)) continue;
    std::optional<double> v = save_text_to_number(line.substr(eq + 1));
    if (v) ++out.valid;
    out.values.emplace(std::move(key), v);
  }
  return out;
}

}  // namespace ic
