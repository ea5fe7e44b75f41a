// The advertising service and the web games portal of the window build. The desktop has
// neither: it shows the house advertisements and, when a portal file is set, appends the
// statistics to it. A phone or web build plugs its real services in here.
#pragma once
#include <memory>

#include "runtime/house_ads.h"
#include "runtime/platform.h"
#include "runtime/service_settings.h"

namespace ic {

struct OnlineServices {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<Portal> portal;
};

// The one place that decides which advertising service and portal the game talks to.
// `portal_file` is the portal's file as a path (empty: no portal).
OnlineServices connect_online_services(const ServiceSettings& settings, const std::string& portal_file,
                                       const HouseAdCard& card, const Display& display);

}  // namespace ic
