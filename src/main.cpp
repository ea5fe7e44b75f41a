// Ironclick: an idle clicker about bodybuilding. Starts the window, or the headless driver.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "game.h"
#include "runtime/file_save_store.h"
#include "runtime/headless/driver.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/sdl/front.h"
#include "runtime/system_clock.h"

namespace {

const char* kUsage =
    "usage: ironclick [--headless] [--save-dir DIR] [--display WxH] [--seed N] [--clock S] [--script FILE]\n";

struct Options {
  bool headless = false;
  std::string save_dir;
  int width = 1080, height = 1920;
  bool display_given = false;
  std::optional<std::uint64_t> seed;
  std::optional<double> clock;
  std::string script = "-";
};

// Succeeds only if the whole text is one number in T's range: from_chars must report no error and
// stop at the end, so "12a", " 5" and an empty string all fail.
template <class T>
bool parse(const std::string& s, T& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parse_args(int argc, char** argv, Options& o) {
  for (int k = 1; k < argc; ++k) {
    std::string a = argv[k];
    // Takes the next argument as the option's value and moves k past it, so the loop doesn't read
    // it as an option; false if the option came last.
    auto value = [&](std::string& out) {
      if (k + 1 >= argc) return false;
      out = argv[++k];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--save-dir") {
      if (!value(o.save_dir) || o.save_dir.empty()) return false;
    } else if (a == "--display") {
      if (!value(v)) return false;
      auto x = v.find('x');
      // "1080x1920" splits at the first x into 1080 and 1920; "1080x" fails because an empty
      // height doesn't parse.
      if (x == std::string::npos || !parse(v.substr(0, x), o.width) || !parse(v.substr(x + 1), o.height) ||
          o.width < 1 || o.height < 1 || o.width > 16384 || o.height > 16384)
        return false;
      o.display_given = true;
    } else if (a == "--seed") {
      std::uint64_t s;
      // An unsigned parse takes no minus sign, so "-1" is refused rather than wrapped.
      if (!value(v) || !parse(v, s)) return false;
      o.seed = s;
    } else if (a == "--clock") {
      double c;
      // from_chars accepts "nan"; only NaN differs from itself, so this comparison rejects it.
      if (!value(v) || !parse(v, c) || !(c == c)) return false;
      o.clock = c;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse_args(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ic::Assets assets = ic::load_assets();
  ic::FileSaveStore saves(o.save_dir.empty() ? ic::default_save_dir() : o.save_dir);

  if (!o.headless) {
    // Declared here so that it outlives run_window, which gets a pointer to it only when --clock
    // was given; otherwise the pointer is null.
    ic::FrameClock fixed(o.clock.value_or(0));
    ic::WindowOptions w;
    w.sprites = &assets.sprites;
    w.paths = &assets.paths;
    w.saves = &saves;
    w.clock = o.clock ? &fixed : nullptr;
    // Without --seed each window run draws a new seed, while the headless run below falls back to
    // 1, so its scripts start from the same seed every time.
    w.world = ic::game_config(o.seed.value_or(std::random_device{}()));
    if (o.display_given) {
      w.width = o.width;
      w.height = o.height;
    }
    return ic::run_window(w);
  }

  ic::HeadlessDevice device(saves, o.clock.value_or(ic::seconds_of_year_now()), ic::Display{o.width, o.height, 6});
  ic::World world(device.platform, assets.sprites, assets.paths, ic::game_config(o.seed.value_or(1)));
  world.start();

  ic::Driver driver(world, device.clock, std::cout, std::cerr, ic::write_screenshot);
  // "-" is also the default, so a headless run without --script reads its commands from standard
  // input.
  if (o.script == "-") return driver.run(std::cin);
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "cannot read script " << o.script << "\n";
    return 2;
  }
  return driver.run(in);
}
