// The bonus angels that fly across the main screen, and the amount a caught one leaves
// floating. The game controller spawns them; a press while the input gate is open catches one.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

// What both angel kinds share; a kind only names its path and its removal line.
class FlyingAngel : public GameEntity {
 public:
  void on_create() override;
  void on_step() override;
  void on_pressed() override;

 protected:
  virtual const char* path_name() const = 0;
  virtual bool past_its_line() const = 0;
};

// Enters at the main screen's left edge and flies right, drawn mirrored.
class Angel : public FlyingAngel {
 public:
  static constexpr const char* kKind = "angel";
  void on_create() override;

 protected:
  const char* path_name() const override { return "path_0"; }
  bool past_its_line() const override { return x >= 1200; }
};

// Enters at the main screen's right edge and flies left.
class AngelRight : public FlyingAngel {
 public:
  static constexpr const char* kKind = "angel_right";

 protected:
  const char* path_name() const override { return "path_0_reverse"; }
  bool past_its_line() const override { return x < 800; }
};

// "+ 3.50K" drifting away from a caught angel; it reads the worth of the latest angel.
class GainText2 : public GameEntity {
 public:
  static constexpr const char* kKind = "gain_text_2";
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
};

// The sprite of an angel for a biceps colour: white, black or yellow; white for any other.
const char* angel_sprite(double biceps_color);

// The floating text of a catch worth v.
std::string angel_gain_text(double v, Notation n);

}  // namespace ic
