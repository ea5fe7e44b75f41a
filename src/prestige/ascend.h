// The ascension's buttons under the angel panel: ascend opens the question, yes claims the
// angels and starts the game again, no closes the question and changes nothing.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class AngelAscend : public GameEntity {
 public:
  static constexpr const char* kKind = "angel_ascend";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
};

class AngelResetYes : public GameEntity {
 public:
  static constexpr const char* kKind = "angel_reset_yes";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // Y or Enter answers yes with the question in view; N or Escape (AngelResetNo) answers no.
  bool on_key(Key k) override;
};

class AngelResetNo : public GameEntity {
 public:
  static constexpr const char* kKind = "angel_reset_no";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  bool on_key(Key k) override;
};

}  // namespace ic
