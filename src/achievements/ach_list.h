// The achievement list on the achievements screen: a container that lays out six rows 140
// pixels apart, the rows that each show one row of the achievement table, and the two
// buttons that scroll the list one row at a time (the list scroller, with this list's own
// spacing and locks). Swipes do not scroll it.
#pragma once
#include <string>

#include "state/game_state.h"
#include "ui/game_entity.h"
#include "ui/list_scroller.h"

namespace ic {

// One entry of the list: its card, the lock or the medal, the four texts and, while locked,
// how far the player has come.
// The row of the achievement table shown is the list item's row (the dump's `ach_array`).
class Ach : public ListItem {
 public:
  static constexpr const char* kKind = "ach";
  void on_create() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("ach_array", static_cast<double>(row())); }

  double top = 0;  // not drawn while its centre lies above this line (the slot above)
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

inline double& ach_step(GameState& s) { return s.ach_scroll.move_by; }

inline constexpr ListTraits kAchList{"achievement_cont",
                                     "ach",
                                     &GameState::ach_list,
                                     {"ach_up", 10},
                                     {"ach_down", 1},
                                     32,  // the filler that closes the list, always locked
                                     AchievementCont::kSpacing,
                                     nullptr,
                                     ach_step,
                                     nullptr,
                                     false};

// The row shown in slot 0 (the one above the window) to 5; -1 when the list is not laid out.
inline int ach_slot_row(GameEntity& any, int slot) { return list_row(any.world(), kAchList, slot); }

// The scroll buttons: on release, ask for a one-row scroll; timer 0 slides every row 7 pixels
// a frame, the step completes the row once 140 pixels are done.
using AchArrow = ListArrowBase;
using AchUp = ListArrow<kAchList, ScrollDirection::earlier_rows>;
using AchDown = ListArrow<kAchList, ScrollDirection::later_rows>;

// Locked row r: how far its counter has come, as "742/1000", and the fraction done (0 to 1).
std::string ach_progress_text(double have, double need, Notation n);
double ach_progress(double have, double need);

}  // namespace ic
