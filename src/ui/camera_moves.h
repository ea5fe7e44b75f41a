// Camera moves that subsystems other than navigation make (the fight's two buttons): a move is
// made only if it ends on a screen in use, the rule every navigation button keeps. Declared
// here for them, carried out at the top (moves.cpp) by the navigation's camera.
#pragma once

namespace ic {
class World;

// Adds (dx, dy) to the camera target if that target is the centre of a screen in use; no
// sound, no change to the shake. Returns whether the move was made.
bool move_camera(World& w, double dx, double dy);

}  // namespace ic
