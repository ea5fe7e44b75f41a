// The text form of the save file: numbers written in their shortest form that reads back bit
// for bit, and a small INI reader that keeps whatever it can of a damaged file. Both are
// independent of the process's locale.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ic {

// The shortest decimal text that parses back to exactly `v` ("1.5", "3e+20", "-0").
// Not-finite values have no such text: the caller decides what to write for them.
std::string number_to_save_text(double v);

// A finite number from the whole of `text` (blanks around it allowed), or nothing:
// "12abc", "", "nan", "inf" and "1e400" (out of range) are not numbers.
std::optional<double> save_text_to_number(std::string_view text);

// One section of an INI text. A key whose value is not a finite number is present but empty.
// The first line that names a key decides its value; later duplicates are ignored.
struct IniSection {
  bool found = false;  // the section's header was seen
  std::unordered_map<std::string, std::optional<double>> values;
  int valid = 0;       // keys with a finite number

  std::optional<double> get(const std::string& key) const;
};

// Lines longer than this are damage, not data: each is skipped as one bad line.
inline constexpr std::size_t kMaxIniLine = 1024;

// Reads the keys of `section` from `text`. Tolerates CR LF, blanks, comments (";" or "#"),
// quoted values, NUL bytes and lines of any length; never throws.
IniSection read_ini_section(std::string_view text, std::string_view section);

}  // namespace ic
