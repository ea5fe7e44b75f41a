// Every entity kind of the game, one line each: the name the world and the tables use, and
// the class. The factory that makes a kind from its name is built from this list.
#pragma once
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/entity.h"

#define IC_KINDS(X)      \
  X(backdrop, Backdrop)  \
  /* play */             \
  X(biceps, Biceps)                         \
  X(tap_gain_invisible, TapGainInvisible)   \
  X(gain_text, GainText)                    \
  X(limit_click, LimitClick)                \
  X(gui, Gui)                               \
  X(main_top, MainTop)                      \
  X(grocery_top, GroceryTop)                \
  X(stats, Stats)                           \
  X(room, Room)                             \
  /* state */            \
  X(offline_gain_show, OfflineGainShow)     \
  X(ach_tracker, AchTracker)                \
  X(PemoAngels, PemoAngels)                 \
  /* navigation */       \
  X(camera, Camera)                         \
  X(camera_test, CameraTest)                \
  X(move_gym, MoveGym)                      \
  X(move_shop, MoveShop)                    \
  X(move_stats, MoveStats)                  \
  X(move_ach, MoveAch)                      \
  X(move_right, MoveRight)                  \
  X(back_left, BackLeft)                    \
  X(back_right, BackRight)                  \
  X(back_up, BackUp)                        \
  X(back_down, BackDown)                    \
  X(move_mps, MoveMps)                      \
  X(exit, Exit)                             \
  X(swipe_control, SwipeControl)            \
  /* shop */             \
  X(mpc_cont, MpcCont)                     \
  X(mps_cont, MpsCont)                     \
  X(ofm_cont, OfmCont)                     \
  X(upgrade_mpc, UpgradeMpc)               \
  X(upgrade_mps, UpgradeMps)               \
  X(upgrade_ofm, UpgradeOfm)               \
  X(mpc_up, MpcUp)                         \
  X(mpc_down, MpcDown)                     \
  X(mps_up, MpsUp)                         \
  X(mps_down, MpsDown)                     \
  X(ofm_up, OfmUp)                         \
  X(ofm_down, OfmDown)                     \
  X(shop_bottom, ShopBottom)               \
  X(overview_shop, OverviewShop)           \
  X(buy_gym, BuyGym)                       \
  X(gym_blur, GymBlur)                     \
  X(gym_weights, GymWeights)               \
  X(gym_weight_right, GymWeightRight)      \
  X(gym_treadmill, GymTreadmill)           \
  X(gym_squat_rack, GymSquatRack)          \
  X(gym_bench, GymBench)                   \
  X(gym_leg_press, GymLegPress)            \
  X(gym_pec_deck, GymPecDeck)              \
  X(gym_pull_machine, GymPullMachine)

namespace ic {
// The entity of the kind named, with that kind's static name; null for an unknown kind.
std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name);
}  // namespace ic
