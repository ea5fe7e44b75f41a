// Reading services.ini and the command line's settings into the services' settings.
#include "runtime/service_settings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "runtime/ini_text.h"

namespace ic {

namespace {

// Identifiers are short printable words; anything else keeps the default.
bool good_identifier(std::string_view v) {
  if (v.empty() || v.size() > 200) return false;
  for (char c : v)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  return true;
}

// The whole text must be one decimal number from `lo` to 10,000,000. from_chars stops at the first
// character it can't use, so "30f" leaves `p` short of the end and fails. `out` is written only on
// success, which keeps the earlier setting after a bad value.
bool frames_value(std::string_view v, int lo, int& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || n < lo || n > 10'000'000) return false;
  out = n;
  return true;
}

}  // namespace

bool apply_setting(ServiceSettings& s, std::string_view key, std::string_view value) {
  std::string* id = key == "television_unit"      ? &s.units.television
                    : key == "placed_banner_unit" ? &s.units.placed_banner
                    : key == "load_add_unit"      ? &s.units.load_add
                    : key == "banner_unit"        ? &s.units.banner
                    : key == "test_device"        ? &s.units.test_device
                                                  : nullptr;
  if (id) {
    // An empty value fails this check too, so a setting can replace an identifier but not clear
    // it.
    if (!good_identifier(value)) return false;
    *id = std::string(value);
    return true;
  }
  if (key == "portal_file") {
    // Empty switches the portal off; otherwise a path on one line.
    for (char c : value)
      if (static_cast<unsigned char>(c) < 0x20) return false;
    if (value.size() > 4096) return false;
    s.portal_file = std::string(value);
    return true;
  }
  if (key == "ad_ready_frames") return frames_value(value, 0, s.house.ready_frames);
  if (key == "ad_close_frames") return frames_value(value, 0, s.house.close_frames);
  // The floor is -1 here, so "-1" is accepted for this key but refused for the two frame counts
  // above.
  if (key == "ad_fail_loads") return frames_value(value, -1, s.house.fail_loads);
  return false;
}

ServiceSettings read_service_settings(SaveStore& saves) {
  ServiceSettings s;
  auto text = saves.read(kServicesFile);
  if (!text) return s;
  // A bad line is skipped, the rest still read; a key given twice takes its last value.
  for_each_ini_key(*text, "services", [&s](std::string_view key, std::string_view value) {
    // apply_setting leaves this flag alone; a caller that later applies an absolute portal_file
    // from elsewhere must clear it, or portal_path refuses the path.
    if (apply_setting(s, key, value) && key == "portal_file") s.portal_from_file = true;
  });
  return s;
}

std::string portal_path(const ServiceSettings& s, const std::string& save_dir, std::string* refusal) {
  namespace fs = std::filesystem;
  auto refuse = [&](const char* why) {
    if (refusal) *refusal = "portal_file " + s.portal_file + " is refused: " + why;
    return std::string();
  };
  // No portal is not a refusal: the result is empty and `refusal` stays untouched.
  if (s.portal_file.empty()) return {};
  if (s.portal_file.front() == '/') {
    if (s.portal_from_file)
      return refuse("services.ini may name a file in the save folder only (an absolute path goes on the command line)");
    return s.portal_file;
  }
  // Folding the ".." parts first lets one look at the first part suffice: "a/../../x" becomes
  // "../x" and is refused, "a/../b" becomes "b" and passes.
  fs::path name = fs::path(s.portal_file).lexically_normal();
  if (name.empty() || *name.begin() == ".." || name.filename().empty()) return refuse("it leaves the save folder");
  fs::path dir = save_dir.empty() ? fs::path(".") : fs::path(save_dir);
  // Through a link to a folder elsewhere the name leaves the folder too.
  std::error_code ec, ec2;
  // weakly_canonical resolves links in the part that exists and accepts a missing tail, so the
  // file need not exist yet.
  fs::path real_dir = fs::weakly_canonical(dir, ec), real = fs::weakly_canonical(dir / name, ec2);
  if (!ec && !ec2) {
    // Compared part by part, not by character: for the folder "/saves", "/saves2/log" differs at
    // the first name, though the text begins alike.
    auto [d, r] = std::mismatch(real_dir.begin(), real_dir.end(), real.begin(), real.end());
    if (d != real_dir.end()) return refuse("it leaves the save folder");
  }
  return save_dir.empty() ? name.string() : (dir / name).string();
}

}  // namespace ic
