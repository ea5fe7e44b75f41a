// A running fight: `fight` holds the meter `hp`, which falls by itself every 20 frames and
// rises with every press on `fight_hand`; above 100 wins, below 0 loses. `win` and `loss`
// show the result for 150 frames, then give the ring back to the "Ready" button.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Fight : public GameEntity {
 public:
  static constexpr const char* kKind = "fight";
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }
  void vars(Vars& out) const override {
    out.emplace_back("hp", hp);
    out.emplace_back("can_hit", can_hit);
  }

  double hp = 50;
  double can_hit = 1;  // 1 when the next fall is still to be timed

 private:
  void end(bool won);
};

class FightHand : public GameEntity {
 public:
  static constexpr const char* kKind = "fight_hand";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

// The result, shown for 150 frames at the middle of the ring.
class FightResult : public GameEntity {
 public:
  void on_create() override;
  void on_timer(int index) override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }

 protected:
  FightResult(const char* sprite, const char* words) : sprite_(sprite), words_(words) {}

 private:
  const char* sprite_;
  const char* words_;
};

class Win : public FightResult {
 public:
  static constexpr const char* kKind = "win";
  Win() : FightResult("spr_fight_win", "You#Win") {}
  void on_draw() const override;
};

class Loss : public FightResult {
 public:
  static constexpr const char* kKind = "loss";
  Loss() : FightResult("spr_fight_loss", "You#Lose") {}
};

}  // namespace ic
