// The player's records, kept in "stats.ini" beside the save: time played, ascensions, the best
// run, the best streak, fights, bonus angels, boosts, the largest offline gain, the first
// start, and a thinned history of the whole game for the stats screen's chart. Save.sav keeps
// exactly its keys; nothing here changes a rule of the game.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ic {

class SaveStore;
struct GameState;

inline constexpr const char* kStatsFile = "stats.ini";
inline constexpr double kSampleSeconds = 60;     // the first history samples: one a minute of play
inline constexpr std::size_t kMaxSamples = 480;  // then every pair is merged, and samples come half as often

// One point of the history.
struct HistorySample {
  double played = 0;       // seconds played in all when it was taken
  double lifetime = 0;     // lifetime Gains then
  double run = 0;          // the run's Gains then
  double income = 0;       // Gains earned a minute of play since the sample before
  bool ascension = false;  // the first sample after an ascension
  bool operator==(const HistorySample&) const = default;
};

struct PlayerStats {
  double played_run = 0;    // seconds of play since the last reset
  double played_total = 0;  // seconds of play in all
  double ascensions = 0;
  double best_run_gains = 0, best_run_seconds = 0;      // the most Gains of one run, and when it had them
  double best_streak_factor = 1, best_streak_taps = 0;  // the best bonus, the most taps in one window
  double fights_won = 0, fights_lost = 0;
  double angels_caught = 0;
  double boosts_watched = 0;
  double largest_offline_gain = 0;
  double first_year = 0, first_second = 0;  // the first start: its year, and seconds into it (0: not yet)
  std::vector<HistorySample> history;
  double sample_seconds = kSampleSeconds;  // seconds of play between two samples
  double last_lifetime = 0;                // lifetime Gains at the last sample, for the next one's income
  bool ascended = false;                   // an ascension since the last sample
  bool operator==(const PlayerStats&) const = default;
};

// A number of the records by name, for the driver's dump and `set`, and the file's keys.
struct StatRef {
  std::string_view name;
  double PlayerStats::*value;
};
const std::vector<StatRef>& stat_refs();

// The file's text: the numbers under [stats], the samples under [history] as
// "h = played lifetime run income mark".
std::string stats_text(const PlayerStats& p);

// Reads a file's text over `p`, key by key: a missing, damaged or impossible value keeps what
// `p` held (the counts rebuilt from the save). Samples that are not whole or go back in time
// are skipped.
void read_stats_text(std::string_view text, PlayerStats& p);

// The records as far as a save still tells them: its lifetime Gains as the first sample, this
// run's Gains as the best run, its fights won.
PlayerStats stats_from_save(const GameState& s);

// A frame of play (1/60 s): the clocks, the best run, and a history sample when one is due.
void count_play_frame(GameState& s);
// The end of a streak window with `taps` in it, whose bonus factor is now `factor`.
void count_streak(PlayerStats& p, double taps, double factor);
// An ascension: counted, the run's clock back to 0, the next sample marked.
void count_ascension(PlayerStats& p);

// Reads "stats.ini" into the state at a start (after the save was read); the first start's
// date is set where none is known. Never touches the save.
void load_stats(GameState& s, SaveStore& store, int year, double now);
// Writes "stats.ini" unless saves are blocked this run.
bool save_stats(const GameState& s, SaveStore& store);

// Merges the history's samples in pairs once it is full, and samples half as often from then
// on, so that the file stays small and the chart as sharp at its start as at its end.
void thin_history(PlayerStats& p);

// The year by the local clock, for the first start's date.
int current_year();
// "3 Jan 2027" for a year and a number of seconds into it.
std::string date_text(int year, double second_of_year);
// "2 h 05 min", "45 min", "3 d 4 h" for a number of seconds.
std::string duration_text(double seconds);

}  // namespace ic
