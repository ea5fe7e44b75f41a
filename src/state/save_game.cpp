// The save file: 136 numeric keys in one section, written whole by every save, read once per
// start with the offline earnings paid on top of the stored balances.
#include "state/save_game.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

#include "runtime/world.h"
#include "state/game_state.h"
#include "state/offline_gain_show.h"
#include "state/save_file.h"
#include "state/save_format.h"
#include "state/tables.h"

namespace ic {

namespace {

// Keys before the table cells: the single values.
constexpr int kSingles = 19;

// A key's place in the state and what a load takes when the key is missing or not a number.
struct Slot {
  double* value;
  double fallback;
};

// The keys' places, in the order of save_key_names(). `time` stands in for the "time" key,
// which is the clock's, not the state's.
std::vector<Slot> save_slots(GameState& s, double* time) {
  PermaURow& perma = s.PermaUArray[0];
  std::vector<Slot> k = {
      {&s.number_of_taps, 0},  {&s.lifetime_number_of_taps, 0}, {&s.money, 0},      {&s.lifetime_earning, 0},
      {&s.session_earning, 0}, {&s.mps, 0},                     {&s.mpc, 1},        {&s.ofm, 1},
      {time, 0},               {&s.fights_won, 0},              {&perma.unclaimed, 0}, {&perma.claimed, 0},
      {&s.tutorial, 1},        {&s.gym_unlocked, 0},            {&s.gym_items, 0},  {&s.groceries, 0},
      {&s.equipement, 0},      {&s.is_sound_on, 0},             {&s.biceps_color, 1},
  };
  k.reserve(136);
  for (size_t r = 1; r <= 9; ++r) {
    MpcItem& row = s.MpcItems[r];
    k.insert(k.end(), {{&row.price, row.base_price}, {&row.times_bought, 0}, {&row.cycle, 0}, {&row.multiplier, 1}});
  }
  for (size_t r = 1; r <= 9; ++r) {
    MpsItem& row = s.MPSArray[r];
    k.insert(k.end(), {{&row.price, row.base_price}, {&row.times_bought, 0}, {&row.cycle, 0}, {&row.multiplier, 1}});
  }
  for (size_t r = 1; r <= 7; ++r) {
    GymItem& row = s.GymArray[r];
    k.insert(k.end(), {{&row.price, row.base_price}, {&row.times_bought, 0}});
  }
  for (size_t r = 1; r <= 31; ++r) k.push_back({&s.AchArray[r].achieved, 0});
  return k;
}

// What a save writes for a value: itself, or, for one that has no number, the nearest that has.
double writable(double v, double fallback) {
  if (std::isnan(v)) return fallback;
  if (std::isinf(v)) return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  return v;
}

// A stored total plus the offline gain; it never falls and never overflows to infinity.
double plus_gain(double total, double gain) {
  double v = total + gain;
  return std::isfinite(v) ? v : std::numeric_limits<double>::max();
}

bool usable(const IniSection& s) { return s.found && s.valid > 0; }

// The file to read at this start. A file just read is kept as the backup; one that cannot be
// read as a save is moved aside, never deleted, and the backup of the last start stands in.
std::optional<IniSection> open_save(SaveStore& store) {
  if (!store.exists(kSaveFile)) return std::nullopt;  // a first start
  if (auto text = store.read(kSaveFile)) {
    IniSection sec = read_ini_section(*text, kSaveSection);
    if (usable(sec)) {
      store.write(kSaveBackup, *text);
      return sec;
    }
  }
  store.rename(kSaveFile, kSaveDamaged);
  if (auto bak = store.read(kSaveBackup)) {
    IniSection sec = read_ini_section(*bak, kSaveSection);
    if (usable(sec)) {
      store.write(kSaveFile, *bak);  // so a stop before the next save still finds this progress
      return sec;
    }
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& save_key_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"taps",   "lifetime_taps",   "money",         "lifetime",     "session",
                                  "mps",    "mpc",             "ofm",           "time",         "fightswon",
                                  "unclaimedangels", "claimedangels", "tutorial", "gym_unlocked", "gym_items",
                                  "groceries", "equipement",   "sound",         "color"};
    for (const char* shop : {"mpc", "mps"})
      for (int r = 1; r <= 9; ++r)
        for (const char* cell : {"_price", "_times_bought", "_cycle", "_multiplier"})
          n.push_back(shop + std::to_string(r) + cell);
    for (int r = 1; r <= 7; ++r)
      for (const char* cell : {"_price", "_times_bought"}) n.push_back("ofm" + std::to_string(r) + cell);
    constexpr struct {
      const char* prefix;
      int count;
    } kFamilies[] = {{"ach_money_", 9}, {"ach_taps_", 7}, {"ach_groc_", 5}, {"ach_equip_", 5}, {"ach_gym_", 5}};
    for (auto f : kFamilies)
      for (int i = 1; i <= f.count; ++i) n.push_back(f.prefix + std::to_string(i));
    return n;
  }();
  return names;
}

void ensure_tables(GameState& s) {
  if (s.MpcItems.size() < 11) fill_mpc_items(s);
  if (s.MPSArray.size() < 11) fill_mps_array(s);
  if (s.GymArray.size() < 9) fill_gym_array(s);
  if (s.AchArray.size() < 33) fill_ach_array(s);
  if (s.PermaUArray.empty()) fill_perma_u_array(s);
}

std::string save_text(GameState& s, double now) {
  ensure_tables(s);
  double time = now;
  const auto& names = save_key_names();
  auto slots = save_slots(s, &time);
  std::string out;
  out.reserve(4096);
  out += "[";
  out += kSaveSection;
  out += "]\n";
  for (size_t k = 0; k < names.size(); ++k) {
    out += names[k];
    out += '=';
    out += number_to_save_text(writable(*slots[k].value, slots[k].fallback));
    out += '\n';
  }
  return out;
}

double offline_seconds(double stored, double now, double previous_year) {
  if (!std::isfinite(stored) || !std::isfinite(now)) return 0;
  double passed = now - stored;
  if (passed < 0) {
    // The clock reads earlier than the save. Only a step back of more than half a year, to a
    // save from within last year, is the turn of the year; a smaller one is a clock set back,
    // and counts nothing.
    bool new_year = stored - now > previous_year / 2 && stored <= previous_year;
    passed = new_year ? (previous_year - stored) + now : 0;
  }
  return std::clamp(passed, 0.0, kMaxOfflineSeconds);
}

double previous_year_seconds() {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  int y = lt.tm_year + 1900 - 1;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return (leap ? 366 : 365) * 86400.0;
}

double load_save(GameState& s, SaveStore& store, double now, double previous_year) {
  ensure_tables(s);
  std::optional<IniSection> file = open_save(store);
  if (!file) return 0;  // the run defaults stand
  const auto& names = save_key_names();
  double stored_time = 0;
  auto slots = save_slots(s, &stored_time);
  auto read = [&](size_t k) { *slots[k].value = file->get(names[k]).value_or(slots[k].fallback); };

  // The single values, but for the three totals that the offline gain adds to.
  constexpr size_t kMoney = 2, kLifetime = 3, kSession = 4;
  for (size_t k = 0; k < kSingles; ++k)
    if (k != kMoney && k != kLifetime && k != kSession) read(k);

  s.time_passed = offline_seconds(stored_time, now, previous_year);
  double gain = s.time_passed * s.ofm * s.prestige_factor();
  if (!(gain > 0)) gain = 0;  // a negative rate in a damaged file takes nothing away
  gain = std::min(gain, std::numeric_limits<double>::max());
  for (size_t k : {kMoney, kLifetime, kSession}) {
    read(k);
    *slots[k].value = plus_gain(*slots[k].value, gain);
  }

  for (size_t k = kSingles; k < names.size(); ++k) read(k);
  return gain;
}

void savegame(World& w) {
  std::string text = save_text(w.state(), w.platform().clock.now());
  // A failed write leaves the old file whole; the next save writes everything again.
  w.platform().saves.write(kSaveFile, text);
}

void laodgame(World& w) {
  double gain = load_save(w.state(), w.platform().saves, w.platform().clock.now(), previous_year_seconds());
  if (gain > 10) w.create<OfflineGainShow>(1000, 1080);  // the centre of the main screen
}

}  // namespace ic
