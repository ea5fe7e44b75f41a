// The full reset: the button `full_restart`, the question it opens (the card `reset_card` that
// says what is lost, with `reset_yes` and `reset_no` on it), and the reset and restart behind
// "yes".
#pragma once
#include "ui/game_entity.h"

namespace ic {

class FullRestart : public GameEntity {
 public:
  static constexpr const char* kKind = "full_restart";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
};

// The card behind the question. Lying over the settings buttons, it takes their taps: its
// press only closes the gate.
class ResetCard : public GameEntity {
 public:
  static constexpr const char* kKind = "reset_card";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

// Y or Enter answers yes with the question in view; N or Escape answers no.
class ResetYes : public GameEntity {
 public:
  static constexpr const char* kKind = "reset_yes";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  bool on_key(Key k) override;
};

class ResetNo : public GameEntity {
 public:
  static constexpr const char* kKind = "reset_no";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  bool on_key(Key k) override;
};

// The question's words, as the card shows them: what a full reset takes and what it keeps.
inline constexpr const char* kResetTitle = "Erase everything?";
inline constexpr const char* kResetLoses =
    "Gains, items, the gym, achievements,#stats, records and every angel are lost for good.";
inline constexpr const char* kResetKeeps = "Only sound, colour and motion stay.";

}  // namespace ic
