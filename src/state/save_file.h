// The save file's parts below `savegame` and `laodgame`: its names, the text of a save, the
// start's choice of the copy to read and its repairs, the load into a state, and the count of
// offline seconds. Tests, the fuzzer and the benchmark use them directly.
#pragma once
#include <string>
#include <vector>

#include "state/save_format.h"
#include "state/save_layout.h"

namespace ic {

class SaveStore;
struct GameState;

inline constexpr const char* kSaveFile = "Save.sav";
inline constexpr const char* kSaveBackup =
    "Save.sav.bak";  // the save before the last: each save keeps the whole file it replaces
inline constexpr const char* kSaveDamaged = "Save.sav.bad";  // the last damaged file, kept for the player
inline constexpr int kDamagedNames = 9;  // where Save.sav.bad cannot be written: Save.sav.bad-2 and on
inline constexpr const char* kSaveSection = "save1";
inline constexpr double kMaxOfflineSeconds = 3600;
inline constexpr int kReadTries = 3;   // a read that fails for a moment (EIO, EMFILE) is tried again
inline constexpr int kWriteTries = 2;  // and so is a write

// The notices a player sees while saves cannot be made ("#" starts a new line).
inline constexpr const char* kNoticeOtherCopy = "Another copy is running:#this one does not save.";
inline constexpr const char* kNoticeUnreadable = "Your save could not be read:#this run is not saved.";
inline constexpr const char* kNoticeNotAFile = "Save.sav is not a file:#nothing can be saved.";
inline constexpr const char* kNoticeWriteFailed = "The game could not be saved.#Is the disk full?";
inline constexpr const char* kNoticeReadOnly = "The save folder is read-only:#nothing can be saved.";
inline constexpr const char* kNoticeSavesAgain = "The other copy has let go:#this one saves again.";

// The notice of a start that read the backup in place of a damaged or missing file: the time
// of that copy (HH:MM, local) and, where the clocks allow, its age at `now` (seconds of the year).
std::string damaged_notice(double copy_time, double now, double previous_year);

// The whole file for the state as it is, with "time" = `now`, ending with its check line.
std::string save_text(GameState& s, double now);

// Writes the state to "Save.sav" unless saves are blocked this run; a failure (tried again
// once) shows the player a notice until a save succeeds.
bool write_save(GameState& s, SaveStore& store, double now);

// What a start's read of the save folder did, for the play layer to show the player.
struct LoadReport {
  // The copy the state came from: none (the run defaults stand), the whole file, the backup in
  // its place, or what a file that is not whole (written by hand, cut short) holds key by key.
  enum class Read { none, file, backup, file_keys };
  Read read = Read::none;
  bool repaired = false;  // the folder was put right: a copy written over another, damaged bytes kept aside
  bool blocked = false;   // saves are blocked for the run
  double away_gain = 0;   // the offline gain paid to the totals (0 on a first start)
  std::string notice;     // what the player is told ("" nothing), as the state holds it
};

// What a save did: whether the file was written, and what the player is told ("" nothing).
struct SaveReport {
  bool written = false;
  std::string notice;
};

// Reads the save folder into the state as the start does and pays the offline gain; reports
// which copy it read, what it repaired, whether saves are blocked, and the gain. Picks the
// best whole copy of "Save.sav" and its backup, repairs the folder so that a crash at any
// point keeps that copy, and blocks saving for the run where a save could overwrite a file
// that could not be read. Takes the folder's lock.
LoadReport load_save(GameState& s, SaveStore& store, double now, double previous_year);

// Reads one save's section into the state by the layout's keys and flags (never by their
// places in it) and pays the offline gain to the totals flagged for it; returns that gain.
double read_save(GameState& s, const IniSection& sec, double now, double previous_year,
                 const SaveLayout& layout = save_layout());

// Offline seconds between a save at `stored` and a start at `now`, both seconds of the year,
// the previous year being `previous_year` seconds long. Always 0 to 3600.
double offline_seconds(double stored, double now, double previous_year);

// The same seconds before the hour's cap: how long the game was really closed (0 for a clock
// set back). Told to the player beside what the cap let the gym pay.
double away_seconds(double stored, double now, double previous_year);

// The length of the previous calendar year by the local clock: 365 or 366 days, in seconds.
double previous_year_seconds();

// Fills any table that no create handler filled, so that every saved cell exists.
void ensure_tables(GameState& s);

}  // namespace ic
