// A save as one line of text, for moving a run between machines through the clipboard: a
// versioned prefix, then the whole save file (its check line included) compressed and in
// base64, and after a "." the player's records packed the same way (older lines have none).
// Reading one back checks every layer and says what is wrong with a bad one.
#pragma once
#include <string>
#include <string_view>

namespace ic {

class SaveStore;
struct GameState;

inline constexpr const char* kExportPrefix = "IRONCLICK-SAVE-1:";
inline constexpr const char* kSaveBeforeImport = "Save.sav.before-import";  // the save an import replaced
inline constexpr int kKeptBeforeImports = 3;  // the newest, then Save.sav.before-import.2 and .3

// The line for a save file's text and the records' text (none: a line without them); ""
// where it cannot be packed.
std::string export_line(std::string_view save_text, std::string_view stats_text = {});

enum class ImportError { none, empty, foreign, newer, damaged, too_large };

// What a line holds: the save text and what the player is shown before it replaces theirs.
struct ImportedSave {
  ImportError error = ImportError::empty;
  std::string text;
  std::string stats;  // the records' text, "" where the line has none
  double money = 0, claimed = 0, unclaimed = 0, time = 0;
  int achievements = 0;
  std::size_t bytes = 0;  // the clipboard's text, for one too large to be a save
};
ImportedSave read_export_line(std::string_view line);

// Replaces the run by an imported save: the state as it is now is kept aside as
// "Save.sav.before-import" (the ones kept by the imports before move on to ".2" and ".3", the
// oldest going), the imported text becomes "Save.sav" and is read into the state as a start
// reads it (no offline gain for the time since it was exported). Records in the line replace
// the player's; a line without them keeps the player's. False, with nothing changed, where
// this run may not save.
bool import_save(GameState& s, SaveStore& store, const ImportedSave& in, double now);

}  // namespace ic
