#include "runtime/sdl/online_services.h"

namespace ic {

OnlineServices connect_online_services() {
  // Null services: never an advertisement ready, no portal present.
  return {std::make_unique<AdService>(), std::make_unique<Portal>()};
}

}  // namespace ic
