// What the save tests share: the place of each key in the state, written out here on its own
// so that a wrong mapping in the game shows; a state as the start fills it; the lines of a
// save text; and a German number locale for the process.
#pragma once
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "state/save_file.h"
#include "state/tables.h"

namespace ic::test {

// The state a start gives before the load: run defaults and freshly filled tables.
inline GameState fresh_state() {
  GameState s;
  fill_mpc_items(s);
  fill_mps_array(s);
  fill_gym_array(s);
  fill_ach_array(s);
  fill_perma_u_array(s);
  return s;
}

// The value a key stands for, and what a load takes when the key is missing.
struct KeyPlace {
  double* value;
  double fallback;
};

inline KeyPlace key_place(GameState& s, const std::string& key) {
  const std::map<std::string, KeyPlace> singles = {
      {"taps", {&s.number_of_taps, 0}},
      {"lifetime_taps", {&s.lifetime_number_of_taps, 0}},
      {"money", {&s.money, 0}},
      {"lifetime", {&s.lifetime_earning, 0}},
      {"session", {&s.session_earning, 0}},
      {"mps", {&s.mps, 0}},
      {"mpc", {&s.mpc, 1}},
      {"ofm", {&s.ofm, 1}},
      {"fightswon", {&s.fights_won, 0}},
      {"unclaimedangels", {&s.PermaUArray[0].unclaimed, 0}},
      {"claimedangels", {&s.PermaUArray[0].claimed, 0}},
      {"tutorial", {&s.tutorial, 1}},
      {"gym_unlocked", {&s.gym_unlocked, 0}},
      {"gym_items", {&s.gym_items, 0}},
      {"groceries", {&s.groceries, 0}},
      {"equipement", {&s.equipement, 0}},
      {"sound", {&s.is_sound_on, 0}},
      {"color", {&s.biceps_color, 1}},
  };
  if (auto it = singles.find(key); it != singles.end()) return it->second;
  int r = 0;
  char cell[32] = {};
  if (std::sscanf(key.c_str(), "mpc%d_%31s", &r, cell) == 2) {
    MpcItem& row = s.MpcItems.at(static_cast<size_t>(r));
    std::string c = cell;
    if (c == "price") return {&row.price, row.base_price};
    if (c == "times_bought") return {&row.times_bought, 0};
    if (c == "cycle") return {&row.cycle, 0};
    if (c == "multiplier") return {&row.multiplier, 1};
  }
  if (std::sscanf(key.c_str(), "mps%d_%31s", &r, cell) == 2) {
    MpsItem& row = s.MPSArray.at(static_cast<size_t>(r));
    std::string c = cell;
    if (c == "price") return {&row.price, row.base_price};
    if (c == "times_bought") return {&row.times_bought, 0};
    if (c == "cycle") return {&row.cycle, 0};
    if (c == "multiplier") return {&row.multiplier, 1};
  }
  if (std::sscanf(key.c_str(), "ofm%d_%31s", &r, cell) == 2) {
    GymItem& row = s.GymArray.at(static_cast<size_t>(r));
    std::string c = cell;
    if (c == "price") return {&row.price, row.base_price};
    if (c == "times_bought") return {&row.times_bought, 0};
  }
  const std::pair<const char*, int> families[] = {
      {"ach_money_%d", 0}, {"ach_taps_%d", 9}, {"ach_groc_%d", 16}, {"ach_equip_%d", 21}, {"ach_gym_%d", 26}};
  for (auto [pattern, before] : families)
    if (std::sscanf(key.c_str(), pattern, &r) == 1)
      return {&s.AchArray.at(static_cast<size_t>(before + r)).achieved, 0};
  ADD_FAILURE() << "no place for key " << key;
  static double nowhere;
  return {&nowhere, 0};
}

// The key=value lines of a save text after its section header; the check line, a comment,
// goes to `check`.
inline std::vector<std::pair<std::string, std::string>> save_lines(const std::string& text,
                                                                   std::string* header = nullptr,
                                                                   std::string* check = nullptr) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (first) {
      if (header) *header = line;
      first = false;
      continue;
    }
    if (!line.empty() && line[0] == ';') {
      if (check) *check = line;
      continue;
    }
    size_t eq = line.find('=');
    out.emplace_back(line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 1));
  }
  return out;
}

// A value that the key may hold, different for each seed and key where the key's range lets
// it: flags 0 or 1, colour 1 to 3, cycle 0 to 19, whole counts, fractions elsewhere.
inline double valid_value(const std::string& key, double seed, size_t k) {
  auto ends = [&](const char* tail) {
    std::string t = tail;
    return key.size() >= t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
  };
  double n = seed + static_cast<double>(k);
  if (key == "tutorial" || key == "gym_unlocked" || key == "sound" || key.rfind("ach_", 0) == 0) return std::fmod(n, 2);
  if (key == "color") return 1 + std::fmod(n, 3);
  if (ends("_cycle")) return std::fmod(n, 20);
  if (ends("_multiplier")) return 1 + n + 0.5;
  if (key == "taps" || key == "lifetime_taps" || key == "fightswon" || key == "unclaimedangels" ||
      key == "claimedangels" || key == "gym_items" || key == "groceries" || key == "equipement" ||
      ends("_times_bought"))
    return n;
  return n + 0.25;
}

// A save text without its check line: a file as written by hand or by an older game.
inline std::string without_check_line(const std::string& t) { return t.substr(0, t.rfind(";check")); }

inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// German numbers for the whole process while it lives: decimal comma and a dot between
// thousands, for C++ streams always and for the C library when a German locale can be had
// (installed, or compiled here with localedef into a temporary folder).
class GermanNumbers {
 public:
  GermanNumbers() : old_cpp_(std::locale()) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    old_c_ = old ? old : "C";
    c_german_ = try_c_locale();
    std::locale::global(std::locale(std::locale(), new Punct));
  }
  ~GermanNumbers() {
    std::locale::global(old_cpp_);
    std::setlocale(LC_ALL, old_c_.c_str());
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  // The C library writes and reads numbers with a decimal comma now.
  bool c_library_german() const { return c_german_; }

 private:
  struct Punct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  static bool comma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }
  bool try_c_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"})
      if (std::setlocale(LC_ALL, name) && comma()) return true;
    char tmpl[] = "/tmp/ironclick-locale-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    dir_ = tmpl;
    std::string cmd = "localedef -i de_DE -f UTF-8 " + dir_ + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return false;
    setenv("LOCPATH", dir_.c_str(), 1);
    bool ok = std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
    unsetenv("LOCPATH");
    return ok;
  }
  std::locale old_cpp_;
  std::string old_c_;
  std::string dir_;
  bool c_german_ = false;
};

}  // namespace ic::test
