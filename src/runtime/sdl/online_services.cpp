// The window build's advertising service and portal, chosen from the settings.
#include "runtime/sdl/online_services.h"

#include "runtime/file_portal.h"

namespace ic {

OnlineServices connect_online_services(const ServiceSettings& settings, const std::string& portal_file,
                                       const HouseAdCard& card, const Display& display) {
  auto ads = std::make_unique<HouseAds>(settings.house, card, display);
  ads->units = settings.units;
  // With no portal file the plain Portal stands in, so the caller gets an object either way and
  // never a null pointer. The explicit unique_ptr<Portal> gives both arms of the conditional one
  // type.
  std::unique_ptr<Portal> portal = portal_file.empty()
                                       ? std::make_unique<Portal>()
                                       : std::unique_ptr<Portal>(std::make_unique<FilePortal>(portal_file));
  return {std::move(ads), std::move(portal)};
}

}  // namespace ic
