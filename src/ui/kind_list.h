// Every entity kind of the game, one line each: the name the world, the driver and the tables
// use, and the class. `Kind` is built from this list, so code names a kind as `Kind::biceps`
// and a misspelled kind does not compile; the names stay strings only where the driver, the
// dump and the tables name kinds. The factory (kinds.cpp) is built from the same list.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/entity.h"
#include "runtime/world.h"

#define IC_KINDS(X)      \
  X(backdrop, Backdrop)  \
  X(view_frame, ViewFrame)  \
  /* play */             \
  X(biceps, Biceps)                         \
  X(tap_gain_invisible, TapGainInvisible)   \
  X(streak_meter, StreakMeter)              \
  X(streak_pop, StreakPop)                  \
  X(tap_spark, TapSpark)                    \
  X(gain_text, GainText)                    \
  X(limit_click, LimitClick)                \
  X(gui, Gui)                               \
  X(main_top, MainTop)                      \
  X(grocery_top, ShopHeader)                \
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
  X(camera_test, ViewSetup)                \
  X(move_gym, MoveGym)                      \
  X(move_shop, MoveShop)                    \
  X(move_stats, MoveStats)                  \
  X(move_ach, MoveAch)                      \
  X(move_right, MoveRight)                  \
  X(back_left, BackLeft)                    \
  X(back_right, BackRight)                  \
  X(back_up, BackUp)                        \
  X(back_down, BackDown)                    \
  X(move_mps, HomeButton)                      \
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
  X(buy_quantity, BuyQuantity)             \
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
  X(TEST_INTERSTITIAL, Television)   \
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
  X(keys_card, KeysCard)                   \
  X(tut_01, Tut01)                         \
  X(tutorial_text2, TutorialText2)         \
  X(tutorial_text, TutorialText)           \
  X(motion, MotionSwitch)                  \
  X(notation, NotationSwitch)              \
  X(volume, VolumeSwitch)                  \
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

namespace ic {

enum class Kind {
#define IC_KIND_ENUM(kind, Class) kind,
  IC_KINDS(IC_KIND_ENUM)
#undef IC_KIND_ENUM
};

inline constexpr std::string_view kKindNames[] = {
#define IC_KIND_NAME(kind, Class) #kind,
    IC_KINDS(IC_KIND_NAME)
#undef IC_KIND_NAME
};

constexpr std::string_view kind_name(Kind k) { return kKindNames[static_cast<int>(k)]; }

// The kind of a name; none for a name that is no kind.
constexpr std::optional<Kind> kind_named(std::string_view name) {
  for (std::size_t k = 0; k < std::size(kKindNames); ++k)
    if (kKindNames[k] == name) return static_cast<Kind>(k);
  return std::nullopt;
}

// The world's look-ups and creations by kind.
inline std::vector<Entity*> all_of(World& w, Kind k, bool include_inactive = false) {
  return w.all_of(kind_name(k), include_inactive);
}
inline Entity* create_kind(World& w, Kind k, double x, double y) { return w.create_kind(kind_name(k), x, y); }
inline bool of_kind(const Entity& e, Kind k) { return e.is_kind(kind_name(k)); }

}  // namespace ic
