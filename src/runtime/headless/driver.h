// The script driver: runs a World from a text script, one command a line, and prints JSON.
// A script is a replay: the same script, seed and clock give the same run.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "runtime/system_clock.h"
#include "runtime/world.h"

namespace ic {

class Driver {
 public:
  using Screenshot = std::function<bool(const DrawList&, const Display&, const std::string& file)>;

  Driver(World& world, FrameClock& clock, std::ostream& out, std::ostream& err, Screenshot shot = {});

  // Runs the script to its end or to `quit`. Returns the process exit status: 0, or 2 for a
  // malformed line (named on err; nothing from it on is run).
  int run(std::istream& script);
  // One line; false and a message on err when it is not a valid command.
  enum class Result { ok, quit, error };
  Result line(const std::string& text, int number);

  std::string dump_json();
  std::string texts_json() const;

 private:
  bool error(int number, const std::string& what);
  bool pointer_target(const std::string& kind, int n, double& wx, double& wy);

  World& world_;
  FrameClock& clock_;
  std::ostream& out_;
  std::ostream& err_;
  Screenshot shot_;
  InputFrame pending_;
};

}  // namespace ic
