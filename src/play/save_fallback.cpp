// Until the save file lands: a run without saving. The real routines replace these.
#include "state/save_game.h"

namespace ic {
__attribute__((weak)) void savegame(World&) {}
__attribute__((weak)) void laodgame(World&) {}
}  // namespace ic
