// The player's settings file "settings.ini" in the settings folder: what is not progress and so
// is not in Save.sav (which keeps exactly its keys): reduce motion, the notation of amounts,
// the shops' quantity (1, 10, 100, or 0 for as many as the balance pays), the two volumes and
// the text size (0 normal, 1 large).
#pragma once
#include <string>

namespace ic {

class SaveStore;
struct GameState;

inline constexpr const char* kSettingsFile = "settings.ini";

// The file's text for the state's settings.
std::string settings_text(const GameState& s);
// Reads the settings into the state. A missing file, or a missing or bad key, takes the
// default: reduce motion as the system prefers it, the game's own notation, the single
// purchase, both volumes full, text of normal size.
void load_settings(GameState& s, SaveStore& store, bool system_reduces_motion);
// Writes the settings file at once; false if it could not be written (the setting still holds
// for this run).
bool save_settings(const GameState& s, SaveStore& store);

}  // namespace ic
