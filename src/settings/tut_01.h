// The first-run tutorial: eight picture pages over the main screen, turned one accepted
// release at a time; the release on the last page closes it for good (`tutorial` 1).
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Tut01 : public GameEntity {
 public:
  static constexpr const char* kKind = "tut_01";
  static constexpr int kPages = 8;
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
};

}  // namespace ic
