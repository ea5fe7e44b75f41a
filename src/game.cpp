/*
 * Loads the sprite and path banks from the assets folder and fills the World configuration with
 * the game's layout and entity factory.
 */
#include "game.h"

#include "kinds.h"
#include "world_layout.h"

namespace ic {

Assets load_assets() {
  Assets a;
  std::string dir = assets_dir();
  a.sprites.load(dir + "/sprites");
  a.paths.load(dir + "/paths");
  return a;
}

World::Config game_config(std::uint64_t seed) {
  World::Config c;
  c.place = place_world;
  c.factory = make_kind;
  c.seed = seed;
  return c;
}

}  // namespace ic
