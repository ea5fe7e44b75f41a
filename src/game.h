// What both front ends share: the assets, the World configuration of the game, and what the
// headless driver reads and sets of it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/headless/driver.h"
#include "runtime/path_bank.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace ic {

struct Assets {
  SpriteBank sprites;
  PathBank paths;
};
// The game's data folder (sprites/ and paths/): the folder given (option or environment)
// if there is one, else beside the executable, else the installed data folder. `looked`
// lists every folder tried.
struct DataSearch {
  std::optional<std::string> dir;
  std::vector<std::string> looked;
};
DataSearch find_game_data(const std::string& given = "");

// Loads sprites and paths from a data folder; with no folder, from the first one found.
Assets load_assets(const std::string& dir);
Assets load_assets();

// The game's four fonts: DejaVu Sans and DejaVu Sans Bold at sizes chosen so that every
// panel's text fits its panel, found through fontconfig, else in Debian's DejaVu folder. A
// face whose file is not found has an empty path.
FontSet game_fonts();
// What a font set lacks, for the message at start ("" when it has every face).
std::string missing_fonts(const FontSet& fonts);

// The game's world configuration: its layout, its kinds, and the state it plays on (which
// the caller owns and keeps for the world's life).
World::Config game_config(GameState& state, std::uint64_t seed);

// The driver's view of the game: globals and tables by name, and the camera for the dump.
class GameDriver : public DriverGame {
 public:
  explicit GameDriver(GameState& s) : s_(s) {}
  bool set_value(std::string_view name, double v) override;
  bool set_cell(std::string_view table, int row, int col, double v) override;
  void dump(const World& w, nlohmann::ordered_json& out) override;

 private:
  GameState& s_;
};

}  // namespace ic
