// The achievement list on the achievements screen: a container that lays out six rows 140
// pixels apart, the rows that each show one row of the achievement table, and the two
// buttons that scroll the list one row at a time (the shop lists' mechanism, with this
// list's own step and locks). Swipes do not scroll it.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

// One entry of the list: its card, the lock or the medal, the four texts and, while locked,
// how far the player has come.
class Ach : public GameEntity {
 public:
  static constexpr const char* kKind = "ach";
  void on_create() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("ach_array", ach_array); }

  double ach_array = 0;  // the row of the achievement table shown
  double top = 0;        // not drawn while its centre lies above this line (the slot above)
};

// Lays the list out once, when created: slot 1 on row 1.
class AchievementCont : public GameEntity {
 public:
  static constexpr const char* kKind = "achievement_cont";
  static constexpr double kSpacing = 140;
  // Slot 1 lies this far below the top edge of the screen; the slot above, above that edge.
  static constexpr double kSlotOneBelowTop = 112;
  void on_create() override;
  bool area(Rect&) const override { return false; }
};

// The row shown in slot 0 (the one above the window) to 5; -1 when the list is not laid out.
int ach_slot_row(GameEntity& any, int slot);

enum class AchWay { earlier, later };

// A scroll button: on release, asks for a one-row scroll; its timer 0 slides every row 7
// pixels a frame, its step completes the row once 140 pixels are done.
class AchArrow : public GameEntity {
 public:
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_timer(int index) override;
  void on_step() override;

  // Starts a scroll in the next frame if the list may move this way and is not sliding the
  // other way. True when granted.
  bool request();

 protected:
  explicit AchArrow(AchWay w) : way_(w) {}

 private:
  bool earlier() const { return way_ == AchWay::earlier; }
  AchWay way_;
};

class AchUp : public AchArrow {
 public:
  static constexpr const char* kKind = "ach_up";
  AchUp() : AchArrow(AchWay::earlier) {}
};

class AchDown : public AchArrow {
 public:
  static constexpr const char* kKind = "ach_down";
  AchDown() : AchArrow(AchWay::later) {}
};

// Locked row r: how far its counter has come, as "742/1000", and the fraction done (0 to 1).
std::string ach_progress_text(double have, double need);
double ach_progress(double have, double need);

}  // namespace ic
