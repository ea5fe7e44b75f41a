// `card_answer`: what a shop card or the gym's sign says back to a press, over it. A purchase
// sends its cost up from the card ("−250", in the card's colour) and fades; a refusal shows
// how much is missing ("need 185 more", red) standing over the card for about a second. Neither
// goes up into a shop's header. With reduce motion on nothing moves: the text stands where it began.
#pragma once
#include <string>

#include "runtime/geometry.h"
#include "ui/game_entity.h"

namespace ic {

class CardAnswer : public GameEntity {
 public:
  static constexpr const char* kKind = "card_answer";
  static constexpr int kLife = 60;
  static constexpr Color kRefusalRed{226, 58, 52};

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("amount", amount);
    out.emplace_back("refusal", refusal ? 1.0 : 0.0);
  }

  // Keeps the answer below `top`: it begins there if it would begin higher, and a rising cost
  // stops there (over a shop's top card, the header above it holds the balance).
  CardAnswer& under(double top);
  // The cost of a purchase, written `text` ("250"), rising from the card.
  void paid(double cost, const std::string& text, Color colour);
  // The amount a refusal misses, written `text` ("185"), standing over the card.
  void missing(double short_by, const std::string& text);

  double amount = 0;
  bool refusal = false;

 private:
  std::string text_;
  double ceiling_ = -1e300;
  Color colour_ = kWhite;
  int age_ = 0;
};

// Where a refused purchase stands: the price less the balance, rounded up (0 when it pays).
double amount_missing(double price, double money);

}  // namespace ic
