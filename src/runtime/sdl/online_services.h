// The advertising service and the web games portal of the window build. The desktop has
// neither, so both are the null services; a phone or web build plugs its real ones in here.
#pragma once
#include <memory>

#include "runtime/platform.h"

namespace ic {

struct OnlineServices {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<Portal> portal;
};

// The one place that decides which advertising service and portal the game talks to.
OnlineServices connect_online_services();

}  // namespace ic
