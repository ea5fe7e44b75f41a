// What both front ends share: the assets and the World configuration of the game.
#pragma once
#include <cstdint>

#include "runtime/path_bank.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"

namespace ic {

struct Assets {
  SpriteBank sprites;
  PathBank paths;
};
// Loads sprites and paths from the assets folder.
Assets load_assets();

// The game's world configuration: its layout and its kinds.
World::Config game_config(std::uint64_t seed);

}  // namespace ic
