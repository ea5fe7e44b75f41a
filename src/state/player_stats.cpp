// The player's records: counting them as the game runs, their file, and the history's thinning.
#include "state/player_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "runtime/ini_text.h"
#include "runtime/platform.h"
#include "state/game_state.h"
#include "state/save_format.h"

namespace ic {

namespace {
// Both section names are written by stats_text and looked up by read_stats_text, so changing
// either makes the numbers or samples in existing files go unread.
constexpr const char* kStatsSection = "stats";
constexpr const char* kHistorySection = "history";
constexpr double kFrameSeconds = 1.0 / 60.0;

// Filters a number read from the file: false leaves the value the record already had. NaN,
// infinity and negatives fail for every name, and a first_year must be a whole year or 0, which
// stands for not yet known.
bool plausible(std::string_view name, double v) {
  if (!std::isfinite(v) || v < 0) return false;
  if (name == "best_streak_factor") return v >= 1 && v <= 10;
  if (name == "sample_seconds") return v >= kSampleSeconds && v <= 1e9;
  if (name == "first_year") return v == 0 || (v >= 1970 && v <= 9999 && v == std::floor(v));
  return true;
}

// The field order must match the order in which read_sample fills v, since the numbers carry no
// names.
std::string sample_line(const HistorySample& h) {
  return "h=" + number_to_save_text(h.played) + " " + number_to_save_text(h.lifetime) + " " +
         number_to_save_text(h.run) + " " + number_to_save_text(h.income) + " " + (h.ascension ? "1" : "0") + "\n";
}

// Five numbers separated by blanks, or nothing.
bool read_sample(std::string_view text, HistorySample& out) {
  double v[5];
  for (int k = 0; k < 5; ++k) {
    // Trimming before each number lets the next find stop at the blank after it, not at one in
    // front.
    text = trim_ini(text);
    std::size_t end = text.find(' ');
    std::optional<double> n = save_text_to_number(text.substr(0, end));
    if (!n || *n < 0) return false;
    v[k] = *n;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  // Anything left after the fifth number rejects the whole sample, as does a mark other than 0 or
  // 1.
  if (!trim_ini(text).empty() || (v[4] != 0 && v[4] != 1)) return false;
  out = {v[0], v[1], v[2], v[3], v[4] == 1};
  return true;
}

// Income is the lifetime growth since last_lifetime per minute: from 1000 to 1600 over 2 minutes
// gives 300. A lifetime below last_lifetime counts as 0 earned, not as a negative income.
HistorySample sample_of(const GameState& s, const PlayerStats& p, double minutes) {
  double earned = std::max(0.0, s.lifetime_earning - p.last_lifetime);
  return {p.played_total, s.lifetime_earning, s.session_earning, minutes > 0 ? earned / minutes : 0, p.ascended};
}
}  // namespace

// One table drives both writing and reading, so a number added here is stored and restored without
// further code. The names are the file's keys: renaming one loses its stored value. The ascended
// flag and the history are not doubles and are handled apart.
const std::vector<StatRef>& stat_refs() {
  static const std::vector<StatRef> refs = {
      {"played_run", &PlayerStats::played_run},
      {"played_total", &PlayerStats::played_total},
      {"ascensions", &PlayerStats::ascensions},
      {"best_run_gains", &PlayerStats::best_run_gains},
      {"best_run_seconds", &PlayerStats::best_run_seconds},
      {"best_streak_factor", &PlayerStats::best_streak_factor},
      {"best_streak_taps", &PlayerStats::best_streak_taps},
      {"fights_won", &PlayerStats::fights_won},
      {"fights_lost", &PlayerStats::fights_lost},
      {"angels_caught", &PlayerStats::angels_caught},
      {"boosts_watched", &PlayerStats::boosts_watched},
      {"largest_offline_gain", &PlayerStats::largest_offline_gain},
      {"first_year", &PlayerStats::first_year},
      {"first_second", &PlayerStats::first_second},
      {"sample_seconds", &PlayerStats::sample_seconds},
      {"last_lifetime", &PlayerStats::last_lifetime},
  };
  return refs;
}

std::string stats_text(const PlayerStats& p) {
  std::string out = std::string("[") + kStatsSection + "]\n";
  for (const StatRef& r : stat_refs()) out += std::string(r.name) + "=" + number_to_save_text(p.*r.value) + "\n";
  out += std::string("ascended=") + (p.ascended ? "1" : "0") + "\n";
  out += std::string("[") + kHistorySection + "]\n";
  for (const HistorySample& h : p.history) out += sample_line(h);
  return out;
}

void read_stats_text(std::string_view raw, PlayerStats& p) {
  std::string text = normalized_save_text(raw);
  IniSection sec = read_ini_section(text, kStatsSection);
  for (const StatRef& r : stat_refs()) {
    std::optional<double> v = sec.get(std::string(r.name));
    if (v && plausible(r.name, *v)) p.*r.value = *v;
  }
  if (std::optional<double> a = sec.get("ascended"); a && (*a == 0 || *a == 1)) p.ascended = *a == 1;
  std::vector<HistorySample> history;
  for_each_ini_key(text, kHistorySection, [&](std::string_view key, std::string_view value) {
    HistorySample h;
    if (key != "h" || !read_sample(value, h)) return;
    if (!history.empty() && h.played < history.back().played) return;  // back in time: damage
    history.push_back(h);
  });
  // The history already in p survives unless at least one good sample was read. An oversized one
  // is then halved until it fits: 1000 samples become 500, then 250, and sample_seconds is doubled
  // twice.
  if (!history.empty()) p.history = std::move(history);
  while (p.history.size() > kMaxSamples) thin_history(p);
}

PlayerStats stats_from_save(const GameState& s) {
  PlayerStats p;
  p.best_run_gains = s.session_earning;
  p.fights_won = s.fights_won;
  p.last_lifetime = s.lifetime_earning;
  // This starting sample sits at 0 seconds played with no income, and last_lifetime above keeps
  // earlier earnings out of the next sample's income.
  if (s.lifetime_earning > 0) p.history.push_back({0, s.lifetime_earning, s.session_earning, 0, false});
  return p;
}

void count_play_frame(GameState& s) {
  PlayerStats& p = s.records;
  p.played_run += kFrameSeconds;
  p.played_total += kFrameSeconds;
  // The strict comparison keeps best_run_seconds at the moment the best was first reached, not at
  // later frames with equal gains.
  if (s.session_earning > p.best_run_gains) {
    p.best_run_gains = s.session_earning;
    p.best_run_seconds = p.played_run;
  }
  double last = p.history.empty() ? 0 : p.history.back().played;
  // Frames of 1/60 s add up to a hair under a minute; the sample waits for the full minute.
  if (p.played_total - last + 1e-9 < p.sample_seconds) return;
  // The sample must be taken before the next two lines, because sample_of reads the old
  // last_lifetime and the pending ascension mark.
  p.history.push_back(sample_of(s, p, (p.played_total - last) / 60));
  p.last_lifetime = s.lifetime_earning;
  p.ascended = false;
  // Reaching 480 samples merges them to 240 and doubles the interval, at first from 60 to 120
  // seconds.
  if (p.history.size() >= kMaxSamples) thin_history(p);
}

// The two maxima are kept independently, so they may come from different windows.
void count_streak(PlayerStats& p, double taps, double factor) {
  p.best_streak_taps = std::max(p.best_streak_taps, taps);
  p.best_streak_factor = std::max(p.best_streak_factor, factor);
}

void count_ascension(PlayerStats& p) {
  p.ascensions += 1;
  p.played_run = 0;
  // The mark waits for the next sample, so several ascensions within one interval show as a single
  // mark.
  p.ascended = true;
}

void thin_history(PlayerStats& p) {
  std::vector<HistorySample>& h = p.history;
  std::vector<HistorySample> out;
  out.reserve(h.size() / 2 + 1);
  // A pair becomes one sample: the later one's totals, the pair's average income, and the
  // mark of either. An odd last sample stays as it is.
  std::size_t k = 0;
  for (; k + 1 < h.size(); k += 2) {
    // Played time and gains are running totals, so the later sample already covers its pair; only
    // income needs averaging, 100 and 300 giving 200.
    HistorySample m = h[k + 1];
    m.income = (h[k].income + h[k + 1].income) / 2;
    m.ascension = h[k].ascension || h[k + 1].ascension;
    out.push_back(m);
  }
  if (k < h.size()) out.push_back(h[k]);
  h = std::move(out);
  // The cap equals the upper limit in plausible, so a doubled interval is still accepted when the
  // file is read back.
  p.sample_seconds = std::min(p.sample_seconds * 2, 1e9);
}

// Builds the records in layers: values derived from the save, then whatever the file holds validly
// on top. The save must already be in the state, or the first layer would describe an empty run.
void load_stats(GameState& s, SaveStore& store, int year, double now) {
  PlayerStats p = stats_from_save(s);
  if (std::optional<std::string> text = store.read(kStatsFile)) read_stats_text(*text, p);
  // The file may hold a lower best than the run just loaded, so the larger one wins.
  p.best_run_gains = std::max(p.best_run_gains, s.session_earning);
  if (p.first_year == 0) {
    p.first_year = year;
    p.first_second = std::max(0.0, now);
  }
  s.records = std::move(p);
}

bool save_stats(const GameState& s, SaveStore& store) {
  if (s.saves_blocked) return false;
  return store.write(kStatsFile, stats_text(s.records));
}

int current_year() {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  return lt.tm_year + 1900;
}

std::string date_text(int year, double second_of_year) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The day counts from 0 and the loop takes off whole months: second 5184000 is day 60, which
  // leaves 0 after January and a leap February, so 1 Mar. Stopping at December keeps the month
  // index in range.
  int day = static_cast<int>(std::clamp(second_of_year, 0.0, 366.0 * 86400) / 86400);
  int m = 0;
  while (m < 11 && day >= days[m]) day -= days[m++];
  char out[32];
  std::snprintf(out, sizeof out, "%d %s %d", day + 1, kMonths[m], year);
  return out;
}

std::string duration_text(double seconds) {
  // Negative and non-finite input counts as 0, and seconds are rounded down to whole minutes: 7500
  // gives 125, shown as "2 h 05 min". From a day on, leftover minutes are dropped, so 100000 gives
  // "1 d 3 h".
  double m = std::floor(std::max(0.0, std::isfinite(seconds) ? seconds : 0) / 60);
  char out[48];
  if (m < 60) std::snprintf(out, sizeof out, "%.0f min", m);
  else if (m < 24 * 60) std::snprintf(out, sizeof out, "%.0f h %02.0f min", std::floor(m / 60), std::fmod(m, 60));
  else std::snprintf(out, sizeof out, "%.0f d %.0f h", std::floor(m / 1440), std::floor(std::fmod(m, 1440) / 60));
  return out;
}

}  // namespace ic
