// The short text tutorial: `tutorial_text2` gives way to `tutorial_text` at the main screen's
// centre, and a press on that one ends the tutorial. Nothing in the world places the first
// card: the picture pages teach the game, and these two stay for a caller that wants them.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class TutorialText2 : public GameEntity {
 public:
  static constexpr const char* kKind = "tutorial_text2";
  void on_create() override;
  void on_pressed() override;
};

class TutorialText : public GameEntity {
 public:
  static constexpr const char* kKind = "tutorial_text";
  void on_create() override;
  void on_pressed() override;
};

}  // namespace ic
