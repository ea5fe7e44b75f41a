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

// The balance as the HUD writes it: "Balance 1.25 K Gains".
std::string balance_words(const World& w);
// "Bought Eggs for 250. Balance 1.25 K Gains." after a purchase of `paid`.
void say_purchase(World& w, std::string_view name, double paid);
// "Eggs costs 500 Gains: need 185 more." for a purchase the balance cannot pay.
void say_refusal(World& w, std::string_view name, double price);

}  // namespace ic
