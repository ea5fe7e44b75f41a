// Speech as lines of text on a stream (the terminal's standard output with --speak), so that a
// screen reader on the terminal follows the game: one line for each thing said, at once.
#pragma once
#include <ostream>

#include "runtime/platform.h"

namespace ic {

class LineSpeech : public Speech {
 public:
  explicit LineSpeech(std::ostream& out) : out_(out) {}
  void say(std::string_view text, bool /*assertive*/) override { out_ << text << std::endl; }

 private:
  std::ostream& out_;
};

}  // namespace ic
