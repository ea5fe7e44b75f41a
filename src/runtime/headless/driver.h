// The script driver: runs a World from a text script, one command a line, and prints JSON.
// A script is a replay: the same script, seed and clock give the same run.
#pragma once
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/system_clock.h"
#include "runtime/world.h"

namespace ic {

// What the driver asks of the game it runs: its values by name and the game's own part of
// the dump. The runtime knows no game, so the game hands this over.
class DriverGame {
 public:
  virtual ~DriverGame() = default;
  // `set NAME VALUE`; false for a name the game does not have.
  virtual bool set_value(std::string_view name, double v) = 0;
  // `set TABLE[R][C] VALUE`; false for an unknown table, a cell outside it or a text cell.
  virtual bool set_cell(std::string_view table, int row, int col, double v) = 0;
  // Adds the game's parts of the dump to `out`, in their order ("globals", "tables", "camera").
  virtual void dump(const World& w, nlohmann::ordered_json& out) = 0;
};

class Driver {
 public:
  using Screenshot = std::function<bool(const DrawList&, const Display&, const std::string& file)>;
  // Each text of a frame as drawn on the display (`texts` then says its width and size).
  using Measure = std::function<std::vector<TextExtent>(const DrawList&, const Display&)>;

  Driver(World& world, FrameClock& clock, std::ostream& out, std::ostream& err, Screenshot shot = {},
         DriverGame* game = nullptr, Measure measure = {});

  // Runs the script to its end or to `quit`. Returns the process exit status: 0, or 2 for a
  // malformed line (named on err; nothing from it on is run).
  int run(std::istream& script);
  // One line; an error and a message on err when it is not a valid command.
  enum class Result { ok, quit, error };
  Result line(const std::string& text, int number);

  std::string dump_json();
  std::string texts_json() const;

  using Words = std::vector<std::string>;
  // A command of the script: its name, how many words may follow it, what to say when the
  // line is malformed, and its handler (false: the line is malformed).
  struct Command {
    std::string_view name;
    size_t min_args, max_args;
    std::string_view usage;
    bool (Driver::*handler)(const Words& w);
  };
  static std::span<const Command> commands();

  // Whether `frames N` draws only its last frame, the one `texts` and `screenshot` can read
  // (the default), or every frame.
  void draw_only_what_is_read(bool on) { skip_drawing_ = on; }

 private:
  bool frames(const Words& w);
  bool pointer_at(const Words& w);
  bool pointer_on(const Words& w);
  bool key(const Words& w);
  bool set(const Words& w);
  bool clock(const Words& w);
  bool dump(const Words& w);
  bool texts(const Words& w);
  bool screenshot(const Words& w);
  bool restart(const Words& w);
  bool quit(const Words& w);
  bool window(const Words& w);
  bool clipboard(const Words& w);
  bool clipboard_show(const Words& w);

  bool pointer_target(const std::string& kind, long n, double& wx, double& wy);
  void pointer_goes(const std::string& how, double wx, double wy);

  World& world_;
  FrameClock& clock_;
  std::ostream& out_;
  std::ostream& err_;
  Screenshot shot_;
  Measure measure_;
  DriverGame* game_;
  InputFrame pending_;
  int line_ = 0;
  bool quit_ = false;
  bool skip_drawing_ = true;
  std::string why_;  // set by a handler that refuses its line for a reason of its own
};

}  // namespace ic
