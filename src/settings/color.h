// The colour picker `color` and its three choices, `color_white`, `color_black` and
// `color_yellow`: the biceps comes in three skins, picked from swatches that fade away.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class ColorPicker : public GameEntity {
 public:
  static constexpr const char* kKind = "color";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // Escape with the swatches open closes them, through the gate.
  bool on_key(Key k) override;
};

// One swatch. It fades once its first timer fires and is gone 60 frames later; `fade` and
// `alpha` are the values the dump shows.
class ColorChoice : public GameEntity {
 public:
  void on_timer(int index) override;
  void on_step() override;
  void on_released() override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("fade", fade);
    out.emplace_back("alpha", alpha);
  }

  double fade = 0;

 protected:
  // 1 white, 2 black, 3 yellow.
  void setup(int value, const char* sprite, const char* name);

 private:
  int value_ = 1;
  const char* name_ = "";  // written on the swatch, so that the colour is named, not only shown
};

class ColorWhite : public ColorChoice {
 public:
  static constexpr const char* kKind = "color_white";
  void on_create() override { setup(1, "spr_ui_white", "Light"); }
};

class ColorBlack : public ColorChoice {
 public:
  static constexpr const char* kKind = "color_black";
  void on_create() override { setup(2, "spr_ui_black", "Dark"); }
};

// Yellow alone answers the press, through the gate: a quick tap on it closes the gate before
// its own release and so chooses nothing. Deliberate, the other two have no press.
class ColorYellow : public ColorChoice {
 public:
  static constexpr const char* kKind = "color_yellow";
  void on_create() override { setup(3, "spr_ui_yellow", "Gold"); }
  void on_pressed() override;
};

}  // namespace ic
