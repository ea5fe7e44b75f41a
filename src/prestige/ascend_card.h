// `ascend_card`: the moment after an ascension's restart. A short card over the arm,
// "Ascended: income ×1.60" with the new prestige factor, heard as `snd_ascend`; it goes after
// two seconds or at the first tap, and takes nothing from that tap, so the tutorial and the
// arm work under it as they would without it.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class AscendCard : public GameEntity {
 public:
  static constexpr const char* kKind = "ascend_card";
  static constexpr int kLife = 120;
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("factor", factor); }

  double factor = 1;
};

// The start after an ascension shows the card over the arm, once.
void show_ascension_card_at_start(World& w);

}  // namespace ic
