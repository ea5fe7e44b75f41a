// The game's world: which entities stand where at every start, in creation order.
#pragma once

namespace ic {
class World;
// Creates the placed entities of the world, in order (the start's create phase).
void place_world(World& w);
}  // namespace ic
