// The settings of the advertising service and the portal: the ad-unit identifiers, the house
// service's timings and the portal file. They live in "services.ini" in the settings folder and
// can be overridden on the command line; "Save.sav" keeps only the game's own keys.
#pragma once
#include <string>
#include <string_view>

#include "runtime/house_ads.h"
#include "runtime/platform.h"

namespace ic {

inline constexpr const char* kServicesFile = "services.ini";

struct ServiceSettings {
  AdUnits units;
  HouseAdSettings house;
  std::string portal_file;        // empty: no portal; a relative name is in the save folder
  bool portal_from_file = false;  // portal_file came from services.ini, not the command line
};

// One setting by its key (the file's and the command line's): television_unit,
// placed_banner_unit, load_add_unit, banner_unit, test_device, portal_file, ad_ready_frames,
// ad_fail_loads, ad_close_frames. False, and nothing changed, for an unknown key or a bad value.
bool apply_setting(ServiceSettings& s, std::string_view key, std::string_view value);

// The settings of "services.ini" (section [services]) over the defaults. A missing file gives
// the defaults; a line that is not a known key with a good value is skipped.
ServiceSettings read_service_settings(SaveStore& saves);

// The file the portal appends to: inside `save_dir` for a relative name, as given for an
// absolute one from the command line. A relative name that leaves the save folder (by "..",
// or through a link) and an absolute one from services.ini are refused: the result is empty
// and `refusal`, if given, says why.
std::string portal_path(const ServiceSettings& s, const std::string& save_dir, std::string* refusal = nullptr);

}  // namespace ic
