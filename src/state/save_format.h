// The text form of the save file: numbers written in their shortest form that reads back bit
// for bit, a small INI reader that keeps whatever it can of a damaged file, the harmless
// encodings an editor may leave, and the check line that tells a whole file from a damaged
// one. All of it is independent of the process's locale.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/ini_text.h"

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
  int valid = 0;  // keys with a finite number

  std::optional<double> get(const std::string& key) const;
};

// Reads the keys of `section` from `text`. Tolerates CR LF, blanks, comments (";" or "#"),
// quoted values, NUL bytes and lines of any length; never throws.
IniSection read_ini_section(std::string_view text, std::string_view section);

// The text as the reader takes it: a UTF-8 byte-order mark dropped, CR LF and lone CR line
// ends made LF. A file the game wrote comes back unchanged.
std::string normalized_save_text(std::string_view raw);

// UTF-16 (a UTF-16 byte-order mark, or NUL bytes among the text) is damage, not an encoding.
bool looks_like_utf16(std::string_view raw);

// The check line a save ends with, for the text before it and the number of keys in it:
// ";check keys=136 crc32=1a2b3c4d". A comment to any INI reader.
std::string check_line(std::string_view body, int keys);

// What the check line of a (normalised) text says: there is none (a file written by hand or
// by an older game), it holds for the text before it, or it does not (the file is damaged; a
// check line anywhere but last counts as damage too). `keys` is the count it promises.
enum class CheckVerdict { none, passed, failed };
CheckVerdict verify_check(std::string_view text, int& keys);

// CRC-32 (the polynomial of zlib and PNG) of the bytes.
std::uint32_t crc32_of(std::string_view bytes);

}  // namespace ic
