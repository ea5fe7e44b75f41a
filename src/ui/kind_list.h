// Every entity kind of the game, one line each: the name the world, the driver and the tables
// use, the class, and what the kind is for. `Kind` is built from this list, so code names a kind as `Kind::biceps`
// and a misspelled kind does not compile; the names stay strings only where the driver, the
// dump and the tables name kinds. The factory (kinds.cpp) is built from the same list.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/entity.h"
#include "runtime/world.h"

// Turns one list into an enum and two parallel text tables, and carries enum values to the world's
// string-based calls and names back to the enum. Each row hands its kind, class and role to the
// macro passed as X, and each expansion keeps just the part it needs. Row order is the shared key:
// a kind's place in the list is its enum value and its index in both tables, so biceps, the third
// row, is 2 in all three. The helpers below convert a Kind to its name first and then ask the
// World or the Entity. Rows need their trailing backslash, and notes between them must be block
// comments, because a line comment would swallow the rows spliced after it.
#define IC_KINDS(X)                                                                       \
  X(backdrop, Backdrop, "a screen's background picture")                                  \
  X(view_frame, ViewFrame, "the frame over the strips beside the screen")                 \
  /* play */                                                                              \
  X(biceps, Biceps, "the game controller: the arm, the start, saving")                    \
  X(tap_gain_invisible, TapGainInvisible, "the tap area over the biceps")                 \
  X(streak_meter, StreakMeter, "the streak meter under the window")                       \
  X(streak_pop, StreakPop, "a streak bonus called out")                                   \
  X(tap_spark, TapSpark, "a tap's spark on the biceps")                                   \
  X(gain_text, GainText, "a tap's rising gain")                                           \
  X(gain_sum, GainSum, "a burst of taps' gains as one sum")                               \
  X(limit_click, LimitClick, "reopens the input gate")                                    \
  X(gui, Gui, "the HUD panels")                                                           \
  X(main_top, MainTop, "the main screen's header")                                        \
  X(grocery_top, ShopHeader, "the three shops' header")                                   \
  X(stats, Stats, "the statistics card")                                                  \
  X(stats_more, StatsMore, "the button to the records")                                   \
  X(records_show, RecordsShow, "the records card")                                        \
  X(room, Room, "the main screen's room")                                                 \
  X(offline_gain_show, OfflineGainShow, "the away-earnings notice")                       \
  X(save_notice, SaveNotice, "the notice why saves are not made")                         \
  /* achievements */                                                                      \
  X(ach_tracker, AchTracker, "grants achievements")                                       \
  X(ach_display, AchDisplay, "an achievement's popup")                                    \
  X(ach_badge, AchBadge, "the count of popups waiting their turn")                        \
  X(achievement_cont, AchievementCont, "lays out the achievement list")                   \
  X(ach, Ach, "one entry of the achievement list")                                        \
  X(ach_up, AchUp, "scrolls the achievement list up")                                     \
  X(ach_down, AchDown, "scrolls the achievement list down")                               \
  X(ach_top, AchTop, "the achievements' header")                                          \
  /* prestige */                                                                          \
  X(PemoAngels, PemoAngels, "the angels panel")                                           \
  X(angel_ascend, AngelAscend, "the ascend button")                                       \
  X(ascend_card, AscendCard, "the new income factor after an ascension")                  \
  X(angel_reset_yes, AngelResetYes, "confirms the ascension")                             \
  X(angel_reset_no, AngelResetNo, "declines the ascension")                               \
  X(angel, Angel, "a flying angel from the left")                                         \
  X(angel_right, AngelRight, "a flying angel from the right")                             \
  X(gain_text_2, GainText2, "a caught angel's gain")                                      \
  /* navigation */                                                                        \
  X(camera, Camera, "moves the view between screens")                                     \
  X(camera_test, ViewSetup, "the view set-up")                                            \
  X(move_gym, MoveGym, "to the gym")                                                      \
  X(move_shop, MoveShop, "to the shops")                                                  \
  X(move_stats, MoveStats, "to the stats")                                                \
  X(move_ach, MoveAch, "to the achievements")                                             \
  X(move_right, MoveRight, "one screen right")                                            \
  X(back_left, BackLeft, "one screen left")                                               \
  X(back_right, BackRight, "one screen right, back")                                      \
  X(back_up, BackUp, "one screen up, back")                                               \
  X(back_down, BackDown, "one screen down, back")                                         \
  X(move_mps, HomeButton, "the Home button")                                              \
  X(exit, Exit, "the Exit button")                                                        \
  X(swipe_control, SwipeControl, "turns strokes into screen moves and scrolls")           \
  /* shop */                                                                              \
  X(mpc_cont, MpcCont, "lays out the equipment list")                                     \
  X(mps_cont, MpsCont, "lays out the grocery list")                                       \
  X(ofm_cont, OfmCont, "lays out the gym list")                                           \
  X(upgrade_mpc, UpgradeMpc, "an equipment card")                                         \
  X(upgrade_mps, UpgradeMps, "a grocery card")                                            \
  X(upgrade_ofm, UpgradeOfm, "a gym machine card")                                        \
  X(mpc_up, MpcUp, "scrolls the equipment list up")                                       \
  X(mpc_down, MpcDown, "scrolls the equipment list down")                                 \
  X(mps_up, MpsUp, "scrolls the grocery list up")                                         \
  X(mps_down, MpsDown, "scrolls the grocery list down")                                   \
  X(ofm_up, OfmUp, "scrolls the gym list up")                                             \
  X(ofm_down, OfmDown, "scrolls the gym list down")                                       \
  X(shop_bottom, ShopBottom, "a shop's counter edge")                                     \
  X(overview_shop, OverviewShop, "slides the gym's machines away and back")               \
  X(buy_quantity, BuyQuantity, "the shops' quantity switch")                              \
  X(buy_gym, BuyGym, "the sign that sells the gym")                                       \
  X(card_answer, CardAnswer, "a card's answer: cost paid or amount missing")              \
  X(gym_opening, GymOpening, "the room shown for a moment as the gym is bought")          \
  X(gym_blur, GymBlur, "the veil over the locked gym")                                    \
  X(gym_weights, GymWeights, "a gym decoration: weights")                                 \
  X(gym_weight_right, GymWeightRight, "a gym decoration: the second weights")             \
  X(gym_treadmill, GymTreadmill, "a gym decoration: treadmill")                           \
  X(gym_squat_rack, GymSquatRack, "a gym decoration: squat rack")                         \
  X(gym_bench, GymBench, "a gym decoration: bench")                                       \
  X(gym_leg_press, GymLegPress, "a gym decoration: leg press")                            \
  X(gym_pec_deck, GymPecDeck, "a gym decoration: pec deck")                               \
  X(gym_pull_machine, GymPullMachine, "a gym decoration: pull machine")                   \
  /* ads */                                                                               \
  X(TEST_INTERSTITIAL, Television, "the television: a boost for a watched advertisement") \
  X(TEST_PLACED_BANNER, TestPlacedBanner, "a placed banner")                              \
  X(TEST_LOAD_ADD, TestLoadAdd, "the early advertisement load")                           \
  X(TEST_BANNER, TestBanner, "the bottom banner")                                         \
  /* settings */                                                                          \
  X(color, ColorPicker, "the colour picker")                                              \
  X(color_white, ColorWhite, "the white swatch")                                          \
  X(color_black, ColorBlack, "the black swatch")                                          \
  X(color_yellow, ColorYellow, "the yellow swatch")                                       \
  X(mute, Mute, "the sound switch")                                                       \
  X(full_restart, FullRestart, "the reset button")                                        \
  X(reset_card, ResetCard, "the reset question")                                          \
  X(reset_yes, ResetYes, "confirms the reset")                                            \
  X(reset_no, ResetNo, "declines the reset")                                              \
  X(credits, Credits, "the credits button")                                               \
  X(credits_show, CreditsShow, "the credits card")                                        \
  X(credits_spiner, CreditsSpiner, "the credits' spinning plate")                         \
  X(credits_flying, CreditsFlying, "the credits' flying dumbbell")                        \
  X(keys_card, KeysCard, "the card of keys")                                              \
  X(tut_01, Tut01, "the picture tutorial")                                                \
  X(tutorial_text2, TutorialText2, "the text tutorial's first card")                      \
  X(tutorial_text, TutorialText, "the text tutorial's last card")                         \
  X(motion, MotionSwitch, "the reduce-motion switch")                                     \
  X(notation, NotationSwitch, "the notation switch")                                      \
  X(volume, VolumeSwitch, "the volume switch")                                            \
  X(text_size, TextSizeSwitch, "the text size switch")                                    \
  X(settings_labels, SettingsLabels, "the settings icons' labels")                        \
  X(save_export, SaveExport, "copies the save out")                                       \
  X(save_import, SaveImport, "reads a save in")                                           \
  X(save_card, SaveCard, "the save line's card")                                          \
  X(import_yes, ImportYes, "confirms an import")                                          \
  X(import_no, ImportNo, "declines an import")                                            \
  /* fight */                                                                             \
  X(move_fight, MoveFight, "to the ring")                                                 \
  X(challange, Challange, "to the challenge screen")                                      \
  X(to_ring, ToRing, "from the challenge screen to the ring")                             \
  X(start_fight, StartFight, "the challenge screen's fight card")                         \
  X(fight_record, FightRecord, "the fight record")                                        \
  X(fight_start, FightStart, "the Ready button")                                          \
  X(text, FightText, "the fight's threshold note")                                        \
  X(fight, Fight, "a running fight's meter")                                              \
  X(fight_hand, FightHand, "the hand to press in a fight")                                \
  X(win, Win, "a won fight's banner")                                                     \
  X(loss, Loss, "a lost fight's banner")

namespace ic {

// Values run from 0 without gaps because no enumerator sets its own, which is what lets a Kind
// index the tables directly. Inserting or moving a row renumbers the kinds after it; the tables
// move along with it, but a number kept elsewhere would then mean another kind. The enum is scoped
// so that short names such as `exit`, `text` or `color` stay out of the namespace, and so that the
// kind `PemoAngels` can share its spelling with the class of that name. Scoping also rules out
// implicit conversion to int, hence the casts further down.
enum class Kind {
// Takes the first argument and drops the rest: the class is named but not used, so the entity
// classes need not be declared where this header is included, and the `...` absorbs the role text.
// The comma belongs to the macro body because the list itself puts nothing between its rows. The
// macro is undefined right after use, so the helper name does not leak into the files that include
// this header.
#define IC_KIND_ENUM(kind, Class, ...) kind,
  // Passing the macro's name as X makes every row call it, giving `backdrop, view_frame, biceps,`
  // and so on down to `loss,`. The comma left after the last one is legal in an enum, as it is in
  // the array initializers below. A kind listed twice stops the build here as a redefined
  // enumerator, and that is what keeps the names in the table unique.
  IC_KINDS(IC_KIND_ENUM)
#undef IC_KIND_ENUM
};

// `#kind` turns the row's first argument into a string literal exactly as it is spelled, case
// included, so `PemoAngels` and `TEST_BANNER` keep their capitals. Renaming a row therefore
// changes the string the world is asked for as well as the enumerator, and text elsewhere that
// holds the old name no longer matches. The views point at literals, which live as long as the
// program, so a name taken from here can be kept without copying it.
inline constexpr std::string_view kKindNames[] = {
#define IC_KIND_NAME(kind, Class, ...) #kind,
    IC_KINDS(IC_KIND_NAME)
#undef IC_KIND_NAME
};

// What each kind is for, in a few words.
inline constexpr std::string_view kKindRoles[] = {
#define IC_KIND_ROLE(kind, Class, ...) "" __VA_ARGS__,
    IC_KINDS(IC_KIND_ROLE)
#undef IC_KIND_ROLE
};

// The enum value is used as the index with no range check, so `k` must be a real enumerator; a
// Kind cast from an arbitrary integer could read outside the table. For Kind::biceps the index is
// 2 and the result is "biceps". Being constexpr, it can also be evaluated while compiling.
constexpr std::string_view kind_name(Kind k) { return kKindNames[static_cast<int>(k)]; }

// The kind of a name; none for a name that is no kind.
constexpr std::optional<Kind> kind_named(std::string_view name) {
  // A linear search in list order, comparing whole names with case: "angel" yields Kind::angel and
  // does not stop at "angel_right", while "Angel" matches nothing. "biceps" is found on the third
  // comparison, at k = 2, and that index cast back is the Kind, the inverse of kind_name. An
  // unknown name costs a pass over the whole table.
  for (std::size_t k = 0; k < std::size(kKindNames); ++k)
    if (kKindNames[k] == name) return static_cast<Kind>(k);
  // No Kind value can stand for "not found", since 0 is already `backdrop`; the empty optional
  // keeps the two apart. Callers have to test the result before reading it.
  return std::nullopt;
}

// The world's look-ups and creations by kind.
inline std::vector<Entity*> all_of(World& w, Kind k, bool include_inactive = false) {
  // The world looks kinds up by string, so the enum is translated here and the flag is handed on
  // unchanged; left out, it is false. The vector belongs to the caller, but it holds plain
  // pointers and keeps none of the entities alive.
  return w.all_of(kind_name(k), include_inactive);
}
// Callers such as place_gym_decorations get their spelling checked by the compiler this way,
// whereas the decoration name in a gym row goes to the world's own create_kind as a string and has
// no such check. Position and returned pointer pass through untouched.
inline Entity* create_kind(World& w, Kind k, double x, double y) { return w.create_kind(kind_name(k), x, y); }
// The entity is asked by the kind's name, the same string that create_kind above hands to the
// world, so creation and test cannot drift apart when a row is renamed.
inline bool of_kind(const Entity& e, Kind k) { return e.is_kind(kind_name(k)); }

}  // namespace ic
