// The save file's text: numbers, the INI reader, encodings and the check line.
#include "state/save_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include "runtime/ini_text.h"

namespace ic {

std::string number_to_save_text(double v) {
  return fmt::format("{}", v);  // shortest text that reads back exactly; never the locale's
}

std::optional<double> save_text_to_number(std::string_view text) {
  text = trim_ini(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = trim_ini(text.substr(1, text.size() - 2));
  if (!text.empty() && text.front() == '+') {  // from_chars takes no plus sign; one is allowed
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = fast_float::from_chars(text.data(), text.data() + text.size(), v, fast_float::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  // A number too small to hold ("1e-400") reads as zero; it is out of range, not zero.
  if (v == 0) {
    std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (mantissa.find_first_of("123456789") != std::string_view::npos) return std::nullopt;
  }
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
  out.found = for_each_ini_key(text, section, [&out](std::string_view key, std::string_view value) {
    std::string k(key);
    if (out.values.count(k)) return;  // the first line that names a key decides
    std::optional<double> v = save_text_to_number(value);
    if (v) ++out.valid;
    out.values.emplace(std::move(k), v);
  });
  return out;
}

std::string normalized_save_text(std::string_view raw) {
  if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
  std::string out;
  out.reserve(raw.size());
  for (size_t k = 0; k < raw.size(); ++k) {
    if (raw[k] != '\r') {
      out += raw[k];
    } else {
      out += '\n';
      if (k + 1 < raw.size() && raw[k + 1] == '\n') ++k;
    }
  }
  return out;
}

bool looks_like_utf16(std::string_view raw) {
  if (raw.substr(0, 2) == "\xFF\xFE" || raw.substr(0, 2) == "\xFE\xFF") return true;
  // Latin text in UTF-16 has a NUL beside nearly every letter; a few NULs are mere damage.
  size_t nuls = 0;
  for (char c : raw.substr(0, 256)) nuls += c == '\0';
  return nuls * 4 > std::min<size_t>(raw.size(), 256);
}

std::uint32_t crc32_of(std::string_view bytes) {
  static constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

namespace {
constexpr std::string_view kCheckStart = ";check";
}

std::string check_line(std::string_view body, int keys) {
  return fmt::format("{} keys={} crc32={:08x}\n", kCheckStart, keys, crc32_of(body));
}

CheckVerdict verify_check(std::string_view text, int& keys) {
  keys = 0;
  // The last line that is not blank, and where it starts.
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
  start = start == std::string_view::npos ? 0 : start + 1;
  if (end == 0) start = 0;
  std::string_view last = text.substr(start, end - start);
  bool last_is_check = last.substr(0, kCheckStart.size()) == kCheckStart;
  if (!last_is_check) {
    // A check line that is not the last: the file goes on past its end (a mixed write).
    std::string after_line_end = "\n";  // built in two steps: GCC 12 warns falsely on "\n" + string
    after_line_end += kCheckStart;
    bool elsewhere =
        text.substr(0, kCheckStart.size()) == kCheckStart || text.find(after_line_end) != std::string_view::npos;
    return elsewhere ? CheckVerdict::failed : CheckVerdict::none;
  }
  unsigned n = 0;
  std::uint32_t crc = 0;
  char tail = 0;
  std::string line(last);
  if (std::sscanf(line.c_str(), ";check keys=%u crc32=%8x%c", &n, &crc, &tail) != 2 || n > 100000)
    return CheckVerdict::failed;
  std::string_view body = text.substr(0, start);
  if (check_line(body, static_cast<int>(n)) != std::string(last) + "\n") return CheckVerdict::failed;
  keys = static_cast<int>(n);
  return CheckVerdict::passed;
}

}  // namespace ic
