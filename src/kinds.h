// Every entity kind of the game, one line each: the name the world and the tables use, and
// the class. The factory that makes a kind from its name is built from this list, and every
// kind named in code or in a table is checked against it.
#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/entity.h"

#define IC_KINDS(X)      \
  X(backdrop, Backdrop)  \
  X(view_frame, ViewFrame)  \
  /* play */             \
  X(biceps, Biceps)                         \
  X(tap_gain_invisible, TapGainInvisible)   \
  X(gain_text, GainText)                    \
  X(limit_click, LimitClick)                \
  X(gui, Gui)                               \
  X(main_top, MainTop)                      \
  X(grocery_top, GroceryTop)                \
  X(stats, Stats)                           \
  X(stats_more, StatsMore)                  \
  X(records_show, RecordsShow)              \
  X(room, Room)                             \
  X(offline_gain_show, OfflineGainShow)     \
  X(save_notice, SaveNotice)                \
  /* achievements */     \
  X(ach_tracker, AchTracker)                \
  X(ach_display, AchDisplay)                \
  X(achievement_cont, AchievementCont)      \
  X(ach, Ach)                               \
  X(ach_up, AchUp)                          \
  X(ach_down, AchDown)                      \
  X(ach_top, AchTop)                        \
  /* prestige */         \
  X(PemoAngels, PemoAngels)                 \
  X(angel_ascend, AngelAscend)              \
  X(angel_reset_yes, AngelResetYes)         \
  X(angel_reset_no, AngelResetNo)           \
  X(angel, Angel)                           \
  X(angel_right, AngelRight)                \
  X(gain_text_2, GainText2)                 \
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
  X(gym_pull_machine, GymPullMachine)      \
  /* ads */              \
  X(TEST_INTERSTITIAL, TestInterstitial)   \
  X(TEST_PLACED_BANNER, TestPlacedBanner)  \
  X(TEST_LOAD_ADD, TestLoadAdd)            \
  X(TEST_BANNER, TestBanner)               \
  /* settings */         \
  X(color, ColorPicker)                    \
  X(color_white, ColorWhite)               \
  X(color_black, ColorBlack)               \
  X(color_yellow, ColorYellow)             \
  X(mute, Mute)                            \
  X(full_restart, FullRestart)             \
  X(reset_card, ResetCard)                 \
  X(reset_yes, ResetYes)                   \
  X(reset_no, ResetNo)                     \
  X(credits, Credits)                      \
  X(credits_show, CreditsShow)             \
  X(credits_spiner, CreditsSpiner)         \
  X(credits_flying, CreditsFlying)         \
  X(tut_01, Tut01)                         \
  X(tutorial_text2, TutorialText2)         \
  X(tutorial_text, TutorialText)           \
  X(motion, MotionSwitch)                  \
  X(notation, NotationSwitch)              \
  X(save_export, SaveExport)               \
  X(save_import, SaveImport)               \
  X(save_card, SaveCard)                   \
  X(import_yes, ImportYes)                 \
  X(import_no, ImportNo)                   \
  /* fight */            \
  X(move_fight, MoveFight)                 \
  X(challange, Challange)                  \
  X(start_fight, StartFight)               \
  X(fight_record, FightRecord)             \
  X(fight_start, FightStart)               \
  X(text, FightText)                       \
  X(fight, Fight)                          \
  X(fight_hand, FightHand)                 \
  X(win, Win)                              \
  X(loss, Loss)

// Kinds the game names but that are not built yet: creating one makes nothing, and naming
// one is no fault. A kind leaves this list when its class joins the list above.
#define IC_PENDING_KINDS(X)

namespace ic {
// The entity of the kind named, with that kind's static name; null for a kind not built yet
// or an unknown name (the world stops on an unknown name in checked builds).
std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name);
// Whether the name is one of the game's kinds, built or still to come.
bool is_kind_name(std::string_view name);
// Whether the kind is built (make_kind makes it).
bool is_built_kind(std::string_view name);
// Every kind's name, built ones first, each list in its own order.
std::vector<std::string_view> kind_names();
}  // namespace ic
