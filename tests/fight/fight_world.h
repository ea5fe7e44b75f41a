// The whole game in-process for the fight: a player who has seen the tutorial, the ring's
// entities at hand, presses on their centres and a fight started from the "Ready" button.
#pragma once
#include <gtest/gtest.h>

#include "fight/fight.h"
#include "fight/fight_start.h"
#include "game_world.h"

namespace ic::test {

struct FightWorld : GameWorld {
  FightWorld() {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    start();
  }
  Entity* first(std::string_view kind, bool include_inactive = false) {
    auto all = world->all_of(kind, include_inactive);
    return all.empty() ? nullptr : all.front();
  }
  Fight* fight() { return world->first<Fight>(); }
  // One frame with the pointer pressed and let go on the centre of `e`'s area.
  void tap(const Entity& e) {
    Rect r;
    ASSERT_TRUE(e.area(r)) << e.kind() << " has no pointer area";
    press((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
  }
  // The balance, a frame for the button to see it, and a tap on it.
  void start_fight(double money) {
    s().money = money;
    frames(1);
    tap(*first("fight_start"));
  }
  // Stops the falls so that only presses move hp: the timer and the step obey the flag.
  void freeze() { s().fight_start = 0; }
};

}  // namespace ic::test
