// The count of waiting banners: a small "+N" on the banner that rests while N others wait
// their turn. It rides on the resting banner and never moves by itself.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class AchDisplay;

class AchBadge : public GameEntity {
 public:
  static constexpr const char* kKind = "ach_badge";
  // Where the tag sits on a banner: the cream panel's upper right, clear of its three lines.
  static constexpr double kDx = 334, kDy = 60;
  // The straight middle of the tag (38 wide, its ends rounded by 10), where "+N" stands.
  static constexpr double kLabelRoom = 26;

  // Makes the one badge when a banner starts to wait, if there is none yet.
  static void ensure(World& w);

  void on_create() override;
  void on_step() override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }  // a tap on it is a tap on the banner
  void vars(Vars& out) const override { out.emplace_back("waiting", waiting); }

  double waiting = 0;  // banners waiting behind the one on screen

 private:
  const AchDisplay* resting() const;
};

}  // namespace ic
