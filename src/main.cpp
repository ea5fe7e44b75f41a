// Ironclick: an idle clicker about bodybuilding. Starts the window, or the headless driver.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_card.h"
#include "game.h"
#include "runtime/file_save_store.h"
#include "runtime/headless/driver.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/line_speech.h"
#include "runtime/service_settings.h"
#include "runtime/sdl/front.h"
#include "runtime/system_clock.h"
#include "simulate.h"
#include "state/settings_file.h"
#include "ui/synth.h"

namespace {

// Turns the command line into one Options value and runs the window, the scripted headless driver
// or the simulation from it. main answers help and version first, then finds the data, loads the
// assets and fonts, and calls either ic::simulate or play. play opens the save and settings
// stores, lays the command line's settings over those read from the services file, and passes both
// to run_headless or run_in_window. The assets and fonts belong to main and are lent by reference,
// so they outlast the run.
const char* kUsage =
    "usage: ironclick [--help] [--version]\n"
    "       ironclick [--headless | --speak] [--save-dir DIR] [--display WxH] [--seed N] [--clock S] [--script FILE]\n"
    "                 [--config-dir DIR] [--data DIR] [--setting KEY=VALUE]... [--portal-file FILE] [--ad-fail-loads "
    "N]\n"
    "       ironclick --simulate [--hours H] [--strategy NAME] [--plot FILE.svg|FILE.png] [--stats FILE]\n"
    "                 [--seed N] [--check]\n"
    "\n"
    "--simulate plays H hours (default 10) headless with a simple strategy and prints its milestones;\n"
    "  --stats writes the records it played up (stats.ini, with their history) to FILE; --check stops\n"
    "  with a message and exit status 1 at the first value that is not finite or a total that falls.\n"
    "--speak (in the window) writes what a screen reader should say on standard output, a line each.\n"
    "data (sprites/ and paths/): --data DIR, else $IRONCLICK_DATA, else assets/ beside the program,\n"
    "  else the installed data folder\n"
    "saves: --save-dir DIR, else $XDG_DATA_HOME/ironclick (~/.local/share/ironclick); headless: a\n"
    "  fresh folder removed at the end\n"
    "settings.ini and services.ini: --config-dir DIR, else the --save-dir folder, else\n"
    "  $XDG_CONFIG_HOME/ironclick (~/.config/ironclick)\n"
    "settings (also in services.ini, section [services]): television_unit,\n"
    "  placed_banner_unit, load_add_unit, banner_unit, test_device, portal_file,\n"
    "  ad_ready_frames, ad_fail_loads (-1: every load fails), ad_close_frames\n";

// An empty string or optional means the option was not given, and the code that uses it picks the
// default. Without --seed, for instance, the window draws a random seed while the headless run and
// the simulation use 1.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool speak = false;
  std::string save_dir;
  std::string config_dir;
  std::string data_dir;
  int width = 1080, height = 1920;
  // The window takes width and height only when this is set; the headless display uses them either
  // way, so it is 1080 by 1920 by default.
  bool display_given = false;
  std::optional<std::uint64_t> seed;
  std::optional<double> clock;
  // "-" stands for standard input.
  std::string script = "-";
  bool simulate = false;
  ic::SimulateOptions sim;
  std::vector<std::pair<std::string, std::string>> settings;  // over services.ini, in order
};

// Succeeds only if the number takes up the whole string: "12" passes, while "12x" stops at the x
// and fails, as does an empty string. from_chars ignores the locale and skips no leading blanks.
template <class T>
bool parse(const std::string& s, T& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// Reads the arguments from left to right and gives up at the first unknown option, missing value
// or bad value, perhaps with o half filled; main then prints the usage and exits with 2. A
// repeated option overwrites its earlier value, but settings add up.
bool parse_args(int argc, char** argv, Options& o) {
  for (int k = 1; k < argc; ++k) {
    std::string a = argv[k];
    // Takes the next argument as the option's value and moves k past it, so that the loop does not
    // read it again as an option. At the end of the line it returns false and leaves out alone.
    auto value = [&](std::string& out) {
      if (k + 1 >= argc) return false;
      out = argv[++k];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--speak") {
      o.speak = true;
    } else if (a == "--save-dir") {
      if (!value(o.save_dir) || o.save_dir.empty()) return false;
    } else if (a == "--config-dir") {
      if (!value(o.config_dir) || o.config_dir.empty()) return false;
    } else if (a == "--display") {
      if (!value(v)) return false;
      auto x = v.find('x');
      // For "800x600" the x is at 3, giving 800 and 600. A second x, as in "800x600x2", leaves
      // "600x2" for the height, which parse refuses.
      if (x == std::string::npos || !parse(v.substr(0, x), o.width) || !parse(v.substr(x + 1), o.height) ||
          o.width < 1 || o.height < 1 || o.width > ic::kMaxDisplaySide || o.height > ic::kMaxDisplaySide)
        return false;
      o.display_given = true;
    } else if (a == "--seed") {
      std::uint64_t s;
      if (!value(v) || !parse(v, s)) return false;
      o.seed = s;
    } else if (a == "--clock") {
      double c;
      // from_chars accepts "nan", and only a NaN differs from itself, so the last test keeps it
      // out of the clock.
      if (!value(v) || !parse(v, c) || !(c == c)) return false;
      o.clock = c;
    } else if (a == "--simulate") {
      o.simulate = true;
    } else if (a == "--hours") {
      // Written as a negated comparison so that NaN is refused too; a test for hours <= 0 would
      // let it through.
      if (!value(v) || !parse(v, o.sim.hours) || !(o.sim.hours > 0)) return false;
    } else if (a == "--check") {
      o.sim.check = true;
    } else if (a == "--strategy") {
      if (!value(o.sim.strategy)) return false;
    } else if (a == "--plot") {
      if (!value(o.sim.plot) || o.sim.plot.empty()) return false;
    } else if (a == "--stats") {
      if (!value(o.sim.stats) || o.sim.stats.empty()) return false;
    } else if (a == "--data") {
      if (!value(o.data_dir) || o.data_dir.empty()) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--setting") {
      if (!value(v)) return false;
      // Splits at the first equals sign, so the value may hold more of them: "portal_file=a=b"
      // gives the value "a=b". Keys and values are checked later, in play.
      auto eq = v.find('=');
      if (eq == std::string::npos) return false;
      o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--portal-file" || a == "--ad-fail-loads") {
      if (!value(v)) return false;
      // These two options are short forms of --setting and join the same list, so they keep their
      // place in the order given.
      o.settings.emplace_back(a == "--portal-file" ? "portal_file" : "ad_fail_loads", v);
    } else {
      return false;
    }
  }
  return true;
}

// A fresh folder for a headless run's saves, removed when the run ends: a scripted run never
// touches the player's own saves.
struct TempSaveDir {
  TempSaveDir() {
    std::error_code ec;
    // With an error code this call returns an empty path on failure instead of throwing, and /tmp
    // is used.
    std::string base = std::filesystem::temp_directory_path(ec).string();
    std::string tmpl = (base.empty() ? std::string("/tmp") : base) + "/ironclick-run-XXXXXX";
    // mkdtemp writes the final name over the X's in place, hence the writable buffer. On failure
    // dir stays empty, which play tests for.
    if (mkdtemp(tmpl.data())) dir = tmpl;
  }
  // The error code keeps a failed removal from throwing out of the destructor.
  ~TempSaveDir() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // A copy would remove the folder at the end of its own life, while the other object still used
  // it.
  TempSaveDir(const TempSaveDir&) = delete;
  TempSaveDir& operator=(const TempSaveDir&) = delete;
  std::string dir;
};

// The data folder, or a message naming every folder tried.
std::optional<std::string> data_folder(const Options& o) {
  std::string given = o.data_dir;
  if (given.empty())
    if (const char* env = std::getenv("IRONCLICK_DATA"); env && *env) given = env;
  ic::DataSearch d = ic::find_game_data(given);
  if (d.dir) return d.dir;
  std::fputs("ironclick: the game's data (a folder with sprites/ and paths/) was not found; looked in:\n", stderr);
  for (const std::string& c : d.looked) std::fprintf(stderr, "  %s\n", c.c_str());
  std::fputs("name the folder with --data DIR or IRONCLICK_DATA\n", stderr);
  return std::nullopt;
}

// The notices of what the game uses: beside the installed data (share/ironclick ->
// share/doc/ironclick), or at the top of the source tree the build's data links to.
std::string notices_file(const std::string& data) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Links are resolved first, so the parent is that of the real folder: for /usr/share/ironclick
  // it is /usr/share, and the first candidate becomes /usr/share/doc/ironclick/NOTICES.
  fs::path dir = fs::weakly_canonical(data, ec).parent_path();
  for (const fs::path& p : {dir / "doc/ironclick/NOTICES", dir / "NOTICES"})
    if (fs::is_regular_file(p, ec)) return p.string();
  return "";
}

// Where the run keeps its saves and settings, and the services read beside them.
struct Stores {
  // Both stores are locals of play and must outlive this struct.
  ic::FileSaveStore& saves;
  ic::FileSaveStore& settings;
  ic::ServiceSettings services;
  std::string portal_file;
};

// The state and the fixed clock are locals that the window options refer to, so they have to live
// until run_window returns.
int run_in_window(const Options& o, const std::string& data, const ic::Assets& assets, const ic::FontSet& fonts,
                  Stores& stores) {
  ic::GameState state;
  ic::FrameClock fixed(o.clock.value_or(0));
  ic::WindowOptions w;
  w.sprites = &assets.sprites;
  w.paths = &assets.paths;
  w.saves = &stores.saves;
  w.settings = &stores.settings;
  // Null unless --clock was given; the fixed clock is built either way but then goes unused.
  w.clock = o.clock ? &fixed : nullptr;
  w.title = "Ironclick";
  w.app_id = IRONCLICK_APP_ID;
  w.icon_file = data + "/icon.svg";
  w.notices = notices_file(data);
  // Made beside the window's start, the quick ones first: the music takes longest.
  w.sound_count = static_cast<size_t>(ic::kSoundCount);
  // The index is cast straight to a Sound, so the sounds must be numbered from 0 up to kSoundCount
  // - 1.
  w.make_sound = [](size_t k) { return ic::synthesise(static_cast<ic::Sound>(k)); };
  for (size_t k = 0; k < w.sound_count; ++k)
    if (static_cast<ic::Sound>(k) != ic::Sound::snd_music) w.sound_order.push_back(k);
  w.fonts = fonts;
  w.world = ic::game_config(state, o.seed.value_or(std::random_device{}()));
  w.services = stores.services;
  w.portal_file = stores.portal_file;
  w.ad_card = ic::house_ad_card();
  static ic::LineSpeech speech(std::cout);
  if (o.speak) w.speech = &speech;
  if (o.display_given) {
    w.width = o.width;
    w.height = o.height;
  }
  return ic::run_window(std::move(w));
}

// Each object here refers to ones built before it: the world to the device and state, the driver
// to the world, game and shots. Keep the order, so that they are destroyed in reverse.
int run_headless(const Options& o, const std::string& data, const ic::Assets& assets, const ic::FontSet& fonts,
                 Stores& stores) {
  ic::GameState state;
  ic::HeadlessDevice device(stores.saves, o.clock.value_or(ic::seconds_of_year_now()),
                            ic::Display{o.width, o.height, 6}, stores.services.house, stores.portal_file);
  device.platform.settings = &stores.settings;
  if (std::string notices = notices_file(data); !notices.empty()) device.platform.notices = notices;
  device.ads.units = stores.services.units;
  device.ads.set_card(ic::house_ad_card());
  // The default seed is fixed, so that repeated runs of a script start from the same one.
  ic::World::Config config = ic::game_config(state, o.seed.value_or(1));
  config.keep_sound_log = true;  // the driver's dump reads it
  ic::World world(device.platform, assets.sprites, assets.paths, std::move(config));
  world.start();

  ic::GameDriver game(state);
  ic::ScreenshotWriter shots(fonts);
  auto shoot = [&shots](const ic::DrawList& f, const ic::Display& d, const std::string& file) {
    return shots.write(f, d, file);
  };
  auto measure = [&shots](const ic::DrawList& f, const ic::Display& d) { return shots.measure(f, d); };
  ic::Driver driver(world, device.clock, std::cout, std::cerr, shoot, &game, measure);
  if (o.script == "-") return driver.run(std::cin);
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "cannot read script " << o.script << "\n";
    return 2;
  }
  return driver.run(in);
}

// The save and settings folders, the services over them, then the window or the driver.
int play(Options& o, const std::string& data, const ic::Assets& assets, const ic::FontSet& fonts) {
  // Declared before the stores, so it is destroyed after them and the folder goes last.
  std::optional<TempSaveDir> scratch;
  if (o.headless && o.save_dir.empty()) {
    scratch.emplace();
    if (scratch->dir.empty()) {
      std::fputs("ironclick: cannot make a temporary save folder\n", stderr);
      return 1;
    }
    // Stored in the options so that the settings folder, chosen below from save_dir, lands in the
    // scratch folder as well.
    o.save_dir = scratch->dir;
  }
  ic::FileSaveStore saves(o.save_dir.empty() ? ic::default_save_dir() : o.save_dir);
  if (scratch) saves.set_durable(false);  // deleted at exit: no write need wait for the disk
  // The player's settings live where the desktop keeps settings; a save folder named on the
  // command line keeps its settings beside it, so that a scripted run stays in its folder.
  if (o.config_dir.empty()) o.config_dir = o.save_dir.empty() ? ic::default_config_dir() : o.save_dir;
  ic::FileSaveStore settings(o.config_dir);
  if (settings.dir() != saves.dir()) ic::move_missing_files(saves, settings, {ic::kSettingsFile, ic::kServicesFile});
  Stores stores{saves, settings, ic::read_service_settings(settings), ""};
  // Applied after the services file is read, so the command line wins; among repeated keys the
  // later one is applied last.
  for (auto& [key, value] : o.settings) {
    if (key == "portal_file") stores.services.portal_from_file = false;
    if (!ic::apply_setting(stores.services, key, value)) {
      std::fprintf(stderr, "bad setting %s=%s\n", key.c_str(), value.c_str());
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  std::string portal_refusal;
  // Worked out only now, because the settings above can change the path. A refusal is reported but
  // does not stop the run.
  stores.portal_file = ic::portal_path(stores.services, saves.dir(), &portal_refusal);
  if (!portal_refusal.empty()) std::fprintf(stderr, "ironclick: %s\n", portal_refusal.c_str());
  return o.headless ? run_headless(o, data, assets, fonts, stores) : run_in_window(o, data, assets, fonts, stores);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse_args(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.version) {
    std::fputs("ironclick " IRONCLICK_VERSION "\n", stdout);
    return 0;
  }
  // Help and version have already returned, so they work without the game's data.
  std::optional<std::string> data = data_folder(o);
  if (!data) return 1;
  ic::Assets assets = ic::load_assets(*data);
  if (assets.sprites.all().empty()) {
    std::fprintf(stderr, "ironclick: no sprites could be read in %s/sprites\n", data->c_str());
    return 1;
  }
  ic::FontSet fonts = ic::game_fonts();
  // Comes before the check for missing fonts, so a simulation is not stopped by them; here the
  // fonts serve only to write a PNG picture.
  if (o.simulate) {
    o.sim.seed = o.seed.value_or(1);
    auto png = [&fonts](const ic::DrawList& picture, const ic::Display& size, const std::string& file) {
      return ic::ScreenshotWriter(fonts).write(picture, size, file);
    };
    return ic::simulate(o.sim, assets, std::cout, std::cerr, png);
  }
  if (std::string missing = ic::missing_fonts(fonts); !missing.empty()) {
    std::fprintf(stderr, "ironclick: fonts not found: %s\n", missing.c_str());
    return 1;
  }
  return play(o, *data, assets, fonts);
}
