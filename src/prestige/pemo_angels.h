// The Pemo Angels panel on the stats screen: it fills the prestige row, earns an angel each
// frame the balance reaches the next threshold, and shows the two counts (info face) or what
// an ascension would do while the player is asked to confirm it (question face).
#pragma once
#include "ui/game_entity.h"

namespace ic {

struct PermaURow;

class PemoAngels : public GameEntity {
 public:
  static constexpr const char* kKind = "PemoAngels";
  void on_create() override;
  void on_step() override;
  void on_draw() const override;

  void show_info() { set_sprite("spr_ui_angel_info"); }
  void show_question() { set_sprite("spr_ui_angel_text"); }
  bool asking() const { return sprite_name() == "spr_ui_angel_text"; }

 private:
  void draw_info() const;
  void draw_question() const;
};

// The balance the next angel asks: 1000000 x base ^ unclaimed.
double next_angel_threshold(const PermaURow& row);

// The ascension question's lines: what a yes claims, then what starts again and what stays.
std::string ascension_claim_text(const GameState& s);
inline constexpr const char* kAscensionResets = "Gains, shops and the gym start again;";
inline constexpr const char* kAscensionKeeps = "lifetime totals and tap achievements stay.";

}  // namespace ic
