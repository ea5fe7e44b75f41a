/*
 * Makes an entity from its kind name by comparing the name with each IC_KINDS entry in turn.
 */
#include "kinds.h"

#include "achievements/ach_tracker.h"
#include "navigation/camera.h"
#include "navigation/camera_test.h"
#include "navigation/exit.h"
#include "navigation/move_mps.h"
#include "navigation/nav_button.h"
#include "navigation/swipe_control.h"
#include "play/biceps.h"
#include "play/hud.h"
#include "play/tap.h"
#include "prestige/pemo_angels.h"
#include "scenery/backdrop.h"
#include "shop/shop_kinds.h"
#include "state/offline_gain_show.h"

namespace ic {

std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name) {
// The name returned views the class's static kKind, not the argument, so it stays valid after the
// caller's string is gone.
#define IC_MAKE(kind, Class) \
  if (name == #kind) return {std::unique_ptr<Entity>(std::make_unique<Class>()), std::string_view(Class::kKind)};
  IC_KINDS(IC_MAKE)
#undef IC_MAKE
  return {std::unique_ptr<Entity>(), std::string_view()};
}

}  // namespace ic
