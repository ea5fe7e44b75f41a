// A save as one line of text and back: the export's packing, the checks of a pasted line, and
// the import that keeps the run it replaces and then loads the new save as a start would.
#include "state/save_transfer.h"

#include <cstdint>
#include <optional>

#include "runtime/platform.h"
#include "state/game_state.h"
#include "state/player_stats.h"
#include "state/save_file.h"
#include "runtime/zlib_pack.h"
#include "state/save_format.h"

namespace ic {

namespace {
constexpr const char* kPrefixStem = "IRONCLICK-SAVE-";
constexpr std::size_t kMaxSaveText = 1 << 20;  // far above any real save (about 4 KiB)
constexpr std::size_t kMaxLine = 1 << 18;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

// Strict: whole groups of four, padding only at the end; anything else is no base64.
std::optional<std::string> unbase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      int d = value(c);
      if (d < 0 || pad > 0) return std::nullopt;
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    out += static_cast<char>((v >> 16) & 255);
    if (pad < 2) out += static_cast<char>((v >> 8) & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The packed bytes: the text's length in four bytes, high first, then its zlib stream.
std::optional<std::string> packed_part(std::string_view text) {
  if (text.size() > kMaxSaveText) return std::nullopt;
  std::optional<std::string> stream = zlib_pack(text);
  if (!stream) return std::nullopt;
  std::string packed(4, '\0');
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  for (int k = 0; k < 4; ++k) packed[k] = static_cast<char>((n >> (24 - 8 * k)) & 255);
  return base64(packed + *stream);
}

// A part's text back, or nothing where any layer of it is damaged.
std::optional<std::string> unpacked_part(std::string_view part) {
  std::optional<std::string> packed = unbase64(part);
  if (!packed || packed->size() < 5) return std::nullopt;
  std::uint32_t n = 0;
  for (int k = 0; k < 4; ++k) n = (n << 8) | static_cast<unsigned char>((*packed)[k]);
  if (n == 0 || n > kMaxSaveText) return std::nullopt;
  return zlib_unpack(std::string_view(*packed).substr(4), n);
}
}  // namespace

std::string export_line(std::string_view save_text, std::string_view stats_text) {
  std::optional<std::string> save = packed_part(save_text);
  if (!save) return "";
  std::string line = kExportPrefix + *save;
  if (!stats_text.empty())
    if (std::optional<std::string> stats = packed_part(stats_text)) line += "." + *stats;
  return line;
}

ImportedSave read_export_line(std::string_view raw) {
  ImportedSave out;
  std::string_view line = trimmed(raw);
  if (line.empty()) return out;  // empty
  out.error = ImportError::foreign;
  const std::string_view stem = kPrefixStem, prefix = kExportPrefix;
  if (line.size() > kMaxLine) {
    out.error = ImportError::too_large;
    out.bytes = line.size();
    return out;
  }
  if (line.substr(0, stem.size()) != stem) return out;
  if (line.substr(0, prefix.size()) != prefix) {
    // Another version of ours: a later one is newer than this game, anything else is noise.
    std::size_t k = stem.size(), digits = 0;
    while (k < line.size() && line[k] >= '0' && line[k] <= '9') ++k, ++digits;
    if (digits > 0 && k < line.size() && line[k] == ':') out.error = ImportError::newer;
    return out;
  }
  out.error = ImportError::damaged;
  std::string_view parts = line.substr(prefix.size());
  std::size_t dot = parts.find('.');
  std::optional<std::string> unpacked = unpacked_part(parts.substr(0, dot));
  if (!unpacked) return out;
  // Records come whole or the line is damaged: a line cut short lost them on its way.
  if (dot != std::string_view::npos) {
    std::optional<std::string> stats = unpacked_part(parts.substr(dot + 1));
    if (!stats) return out;
    out.stats = std::move(*stats);
  }
  std::string& text = *unpacked;
  int keys = 0;
  if (verify_check(text, keys) != CheckVerdict::passed) return out;
  IniSection sec = read_ini_section(text, kSaveSection);
  if (!sec.found) return out;
  auto value = [&](const char* key) { return sec.get(key).value_or(0); };
  out.money = value("money");
  out.claimed = value("claimedangels");
  out.unclaimed = value("unclaimedangels");
  out.time = value("time");
  for (const auto& [key, v] : sec.values) out.achievements += key.rfind("ach_", 0) == 0 && v && *v == 1;
  out.text = std::move(text);
  out.error = ImportError::none;
  return out;
}

bool import_save(GameState& s, SaveStore& store, const ImportedSave& in, double now) {
  if (in.error != ImportError::none || s.saves_blocked) return false;
  // The runs that earlier imports replaced move one name on, the oldest of three going.
  auto kept = [](int n) {
    return n == 1 ? std::string(kSaveBeforeImport) : std::string(kSaveBeforeImport) + "." + std::to_string(n);
  };
  for (int n = kKeptBeforeImports - 1; n >= 1; --n)
    if (store.exists(kept(n))) store.rename(kept(n), kept(n + 1));
  if (!store.write(kSaveBeforeImport, save_text(s, now))) return false;
  if (!store.write(kSaveFile, in.text)) return false;
  load_save(s, store, in.time, previous_year_seconds());
  if (!in.stats.empty()) {
    PlayerStats p = stats_from_save(s);
    read_stats_text(in.stats, p);
    if (p.first_year == 0) {  // records without a first start keep the player's
      p.first_year = s.records.first_year;
      p.first_second = s.records.first_second;
    }
    s.records = std::move(p);
    store.write(kStatsFile, stats_text(s.records));
  }
  return true;
}

}  // namespace ic
