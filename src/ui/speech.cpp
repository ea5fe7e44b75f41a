// The lines a screen reader hears of the shops: a purchase with the balance it leaves, and a
// refusal with the amount missing.
#include "ui/speech.h"

#include <cmath>

#include "state/world_state.h"
#include "ui/amount_text.h"

namespace ic {

namespace {
std::string amount_words(double v, Notation n) { return amount_text(v, amounts::kGui, Compare::greater, n); }
}  // namespace

std::string balance_words(const World& w) {
  const GameState& s = state_of(w);
  return "Balance " + amount_words(s.money, s.settings.notation) + " Gains.";
}

void say_purchase(World& w, std::string_view name, double paid) {
  const GameState& s = state_of(w);
  say(w, "Bought " + std::string(name) + " for " + amount_words(paid, s.settings.notation) + ". " + balance_words(w));
}

void say_refusal(World& w, std::string_view name, double price) {
  const GameState& s = state_of(w);
  double missing = std::ceil(price - s.money);
  say(w, std::string(name) + " costs " + amount_words(price, s.settings.notation) + " Gains: need " +
             amount_words(missing > 0 ? missing : 1, s.settings.notation) + " more.");
}

}  // namespace ic
