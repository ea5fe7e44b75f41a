// The kind factory and the kind list's look-ups, built from the lists in kinds.h.
#include "kinds.h"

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
#include "play/hud.h"
#include "play/records.h"
#include "play/tap.h"
#include "prestige/ascend.h"
#include "prestige/flying_angel.h"
#include "prestige/pemo_angels.h"
#include "scenery/backdrop.h"
#include "scenery/view_frame.h"
#include "settings/color.h"
#include "settings/credits.h"
#include "settings/full_restart.h"
#include "settings/motion.h"
#include "settings/notation.h"
#include "settings/mute.h"
#include "settings/save_transfer.h"
#include "settings/tut_01.h"
#include "settings/tutorial_text.h"
#include "shop/shop_kinds.h"
#include "play/offline_gain_show.h"
#include "play/save_notice.h"

namespace ic {

std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name) {
#define IC_MAKE(kind, Class) \
  if (name == #kind) return {std::unique_ptr<Entity>(std::make_unique<Class>()), std::string_view(Class::kKind)};
  IC_KINDS(IC_MAKE)
#undef IC_MAKE
  return {std::unique_ptr<Entity>(), std::string_view()};
}

std::vector<std::string_view> kind_names() {
#define IC_BUILT_NAME(kind, Class) std::string_view(#kind),
#define IC_PENDING_NAME(kind) std::string_view(#kind),
  return {IC_KINDS(IC_BUILT_NAME) IC_PENDING_KINDS(IC_PENDING_NAME)};
#undef IC_BUILT_NAME
#undef IC_PENDING_NAME
}

bool is_built_kind(std::string_view name) {
#define IC_IS(kind, Class) \
  if (name == #kind) return true;
  IC_KINDS(IC_IS)
#undef IC_IS
  return false;
}

bool is_kind_name(std::string_view name) {
  if (is_built_kind(name)) return true;
#define IC_IS_PENDING(kind) \
  if (name == #kind) return true;
  IC_PENDING_KINDS(IC_IS_PENDING)
#undef IC_IS_PENDING
  return false;
}

}  // namespace ic
