// The kind factory and the kind list's look-ups, built from the kind list.
#include "kinds.h"

#include "achievements/ach_badge.h"
#include "achievements/ach_display.h"
#include "achievements/ach_list.h"
#include "achievements/ach_top.h"
#include "achievements/ach_tracker.h"
#include "ads/banners.h"
#include "ads/television.h"
#include "fight/challenge_screen.h"
#include "fight/fight.h"
#include "fight/fight_start.h"
#include "fight/move_fight.h"
#include "navigation/camera.h"
#include "navigation/view_setup.h"
#include "navigation/exit.h"
#include "navigation/move_mps.h"
#include "navigation/nav_button.h"
#include "navigation/swipe_control.h"
#include "play/biceps.h"
#include "play/gain_sum.h"
#include "play/hud.h"
#include "play/records.h"
#include "play/streak_meter.h"
#include "play/tap.h"
#include "play/tap_spark.h"
#include "prestige/ascend.h"
#include "prestige/ascend_card.h"
#include "prestige/flying_angel.h"
#include "prestige/pemo_angels.h"
#include "scenery/backdrop.h"
#include "scenery/view_frame.h"
#include "settings/color.h"
#include "settings/credits.h"
#include "settings/icon_labels.h"
#include "settings/keys_card.h"
#include "settings/full_restart.h"
#include "settings/motion.h"
#include "settings/notation.h"
#include "settings/mute.h"
#include "settings/text_size.h"
#include "settings/volume.h"
#include "settings/save_transfer.h"
#include "settings/tut_01.h"
#include "settings/tutorial_text.h"
#include "shop/shop_kinds.h"
#include "play/offline_gain_show.h"
#include "play/save_notice.h"

namespace ic {

namespace {

// Each class names itself as the list does.
#define IC_SAME_NAME(kind, Class, ...) \
  static_assert(std::string_view(Class::kKind) == #kind, "the class " #Class " names itself as its kind");
// Expands the kind list twice: once to check at compile time that a class's own name matches its
// listed one, and once into a table of functions that make the entities. make_kind looks a
// run-time name up as a Kind and uses that value as the index into the table, so the Kind values
// have to count up from 0 in the list's order.
IC_KINDS(IC_SAME_NAME)
#undef IC_SAME_NAME

using Maker = std::unique_ptr<Entity> (*)();
// A lambda without captures converts to a plain function pointer, so the table is a compile-time
// constant. Each listed class needs a constructor without arguments; NavButtonOf has one because
// its row is a template argument.
constexpr Maker kMakers[] = {
#define IC_MAKER(kind, Class, ...) []() -> std::unique_ptr<Entity> { return std::make_unique<Class>(); },
    IC_KINDS(IC_MAKER)
#undef IC_MAKER
};

}  // namespace

std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name) {
  std::optional<Kind> k = kind_named(name);
  // An unknown name has to leave here, since there is no Kind to index the table with.
  if (!k) return {std::unique_ptr<Entity>(), std::string_view()};
  // The name returned comes from the kind list and not from the argument, so it stays valid after
  // the caller's string is gone.
  return {kMakers[static_cast<int>(*k)](), kind_name(*k)};
}

std::vector<std::string_view> kind_names() { return {std::begin(kKindNames), std::end(kKindNames)}; }

bool is_kind_name(std::string_view name) { return kind_named(name).has_value(); }

}  // namespace ic
