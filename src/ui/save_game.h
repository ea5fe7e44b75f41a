// The save file "Save.sav": `savegame` writes the whole saved state, `laodgame` reads it
// once per start and pays the offline earnings. Neither creates anything: each reports what
// it did, and `show_notices` (the play layer's, which defines it) tells the player.
#pragma once
#include "state/save_file.h"

namespace ic {
class World;
SaveReport savegame(World& w);
LoadReport laodgame(World& w);
// The notices of a report: the banner why saves are not made, the away gain's notice.
void show_notices(World& w, const SaveReport& r);
void show_notices(World& w, const LoadReport& r);
}  // namespace ic
