// The balance simulator: plays the game headless with a simple strategy, through the same world
// and rules as play, and reports when each milestone was reached and how the income grew.
#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "game.h"
#include "runtime/draw_list.h"
#include "runtime/platform.h"

namespace ic {

struct SimulateOptions {
  double hours = 10;               // game time to play
  std::string strategy = "steady"; // see kStrategies in simulate.cpp
  std::string plot;                // an SVG or PNG file for the balance and rates over time
  std::string stats;               // a file for the records of the run, as stats.ini holds them
  std::uint64_t seed = 1;
};

// The strategies by name, for the usage text.
std::string simulate_strategies();

// Writes a drawing as a PNG of the display's size, with the game's own renderer and fonts;
// false if it cannot.
using WritePng = std::function<bool(const DrawList& picture, const Display& size, const std::string& png_file)>;

// Plays and prints the milestone table to `out`; writes the plot if one is asked for. Returns
// the process's exit status: 0, or 2 for an unknown strategy or a plot it cannot write.
int simulate(const SimulateOptions& o, const Assets& assets, std::ostream& out, std::ostream& err,
             const WritePng& write_png);

}  // namespace ic
