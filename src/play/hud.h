// The displays of the player's totals: the HUD panels, the shops' balance, the statistics
// card and the main screen's room. They only read the state.
#pragma once
#include "ui/game_entity.h"

namespace ic {

// The rates as the HUD shows them: GPC and GPS with the prestige factor and video boost,
// OFG with the prestige factor only (never the streak factor).
struct Rates {
  double mpc_mod = 0, mps_mod = 0, ofm_mod = 0;
  void update(const struct GameState& s);
};

class Gui : public GameEntity {
 public:
  static constexpr const char* kKind = "gui";
  void on_create() override;
  void on_step() override { rates.update(state()); }
  bool on_key(Key k) override;  // B says the balance
  void on_draw() const override;
  void vars(Vars& out) const override;
  Rates rates;
};

class MainTop : public GameEntity {
 public:
  static constexpr const char* kKind = "main_top";
  void on_create() override;
  void on_step() override { rates.update(state()); }
  void on_draw() const override;
  void vars(Vars& out) const override;
  Rates rates;
};

class ShopHeader : public GameEntity {
 public:
  static constexpr const char* kKind = "grocery_top";
  void on_create() override;
  void on_draw() const override;
};

class Stats : public GameEntity {
 public:
  static constexpr const char* kKind = "stats";
  void on_create() override;
  void on_draw() const override;
};

class Room : public GameEntity {
 public:
  static constexpr const char* kKind = "room";
  void on_create() override;
  void on_step() override;
  bool area(Rect&) const override { return false; }  // a background takes no taps
};

}  // namespace ic
