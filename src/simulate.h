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
  double hours = 10;                // game time to play
  std::string strategy = "steady";  // see kStrategies in simulate.cpp
  std::string plot;                 // an SVG or PNG file for the balance and rates over time
  std::string stats;                // a file for the records of the run, as stats.ini holds them
  std::uint64_t seed = 1;
  bool check = false;  // stop at the first value that is not finite or a total that falls
};

// What --check watches: every number of the state finite, and the lifetime totals never
// falling since the last look. `look` says what went wrong first, or returns "".
class StateCheck {
 public:
  explicit StateCheck(GameState& s) : s_(s) {}
  std::string look();

 private:
  struct Total {
    const char* name;
    double GameState::*value;
    double last;
  };
  GameState& s_;
  Total totals_[2] = {{"lifetime_earning", &GameState::lifetime_earning, 0},
                      {"lifetime_number_of_taps", &GameState::lifetime_number_of_taps, 0}};
};

// The strategies by name, for the usage text.
std::string simulate_strategies();

// Writes a drawing as a PNG of the display's size, with the game's own renderer and fonts;
// false if it cannot.
using WritePng = std::function<bool(const DrawList& picture, const Display& size, const std::string& png_file)>;

// Plays and prints the milestone table to `out`; writes the plot if one is asked for. Returns
// the process's exit status: 0, 1 when a check fails (said on `err`), or 2 for an unknown
// strategy or a plot it cannot write.
int simulate(const SimulateOptions& o, const Assets& assets, std::ostream& out, std::ostream& err,
             const WritePng& write_png);

}  // namespace ic
