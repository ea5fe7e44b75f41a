// The save file's parts below `savegame` and `laodgame`: its names, its 136 keys, the text
// of a save, the load into a state, and the count of offline seconds. Tests, the fuzzer and
// the benchmark use them directly.
#pragma once
#include <string>
#include <vector>

namespace ic {

class SaveStore;
struct GameState;

inline constexpr const char* kSaveFile = "Save.sav";
inline constexpr const char* kSaveBackup = "Save.sav.bak";   // the file read at the last start
inline constexpr const char* kSaveDamaged = "Save.sav.bad";  // a file that could not be read, kept
inline constexpr const char* kSaveSection = "save1";
inline constexpr double kMaxOfflineSeconds = 3600;

// The keys in the order they are written.
const std::vector<std::string>& save_key_names();

// The whole file for the state as it is, with "time" = `now`.
std::string save_text(GameState& s, double now);

// Reads the save folder into the state as the start does and pays the offline gain; returns
// that gain (0 on a first start). A damaged "Save.sav" is moved aside and the backup of the
// last start read instead.
double load_save(GameState& s, SaveStore& store, double now, double previous_year);

// Offline seconds between a save at `stored` and a start at `now`, both seconds of the year,
// the previous year being `previous_year` seconds long. Always 0 to 3600.
double offline_seconds(double stored, double now, double previous_year);

// The length of the previous calendar year by the local clock: 365 or 366 days, in seconds.
double previous_year_seconds();

// Fills any table that no create handler filled, so that every saved cell exists.
void ensure_tables(GameState& s);

}  // namespace ic
