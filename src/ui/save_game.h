// The save file "Save.sav": `savegame` writes the whole saved state, `laodgame` reads it
// once per start and pays the offline earnings.
#pragma once

namespace ic {
class World;
void savegame(World& w);
void laodgame(World& w);
}  // namespace ic
