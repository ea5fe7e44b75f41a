// The quantity switch of the shop lists, `buy_quantity`: how many units a release on a card
// buys (×1, ×10, ×100 or Max), one setting for the three shops, kept in settings.ini. A tap
// or X steps to the next quantity.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class BuyQuantity : public GameEntity {
 public:
  static constexpr const char* kKind = "buy_quantity";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // X with its shop in view steps the quantity, as a tap does.
  bool on_key(Key k) override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("quantity", static_cast<double>(state().settings.buy_quantity));
  }

  // The gym's switch takes nothing while the gym is not bought (the veil lies over it).
  BuyQuantity& in_gym() {
    in_gym_ = true;
    return *this;
  }

 private:
  bool usable() const;
  void step();
  bool in_gym_ = false;
};

// What the switch reads for a quantity: "×1", "×10", "×100", "Max".
const char* quantity_label(int quantity);

}  // namespace ic
