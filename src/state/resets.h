// The two progress resets. They change the state in memory only; the caller then restarts
// the game, whose game-end save writes the reset state.
#pragma once

namespace ic {
struct GameState;
void restart_new(GameState& s);   // ascension: claims the angels, keeps the lifetime totals
void restart_full(GameState& s);  // everything but the sound setting and the colour, records included
}  // namespace ic
