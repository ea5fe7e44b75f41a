// What the game says to a screen reader: the game's own texts as one line each ("#" line
// breaks read as a pause), polite, or assertive for a question that waits for its answer.
#pragma once
#include <string>
#include <string_view>

#include "runtime/world.h"

namespace ic {

inline void say(World& w, std::string_view text, bool assertive = false) {
  Speech* s = w.platform().speech;
  if (!s || text.empty()) return;
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    if (c != '#') line += c;
    else if (!line.empty() && line.back() != ' ')
      line += std::string_view(".,:;!?").find(line.back()) != std::string_view::npos ? " " : ". ";
  }
  s->say(line, assertive);
}

}  // namespace ic
