// The game as the front ends see it: assets, the world's configuration, the driver's view.
#include "game.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "kinds.h"
#include "runtime/data_files.h"
#include "ui/screen_frame.h"
#include "ui/sound.h"
#include "world_layout.h"
#include "ui/kind_list.h"

namespace ic {

using json = nlohmann::ordered_json;

// Gathers what a front end needs to start the game, and lets a driver read and change the running
// state by name. The directory search feeds the asset loading, and the font list goes on to the
// check that names absent faces. The config ties the world to the game's placing, its entity
// factory and one GameState. The driver's setters and its JSON dump work on the state held in s_.
DataSearch find_game_data(const std::string& given) {
  DataSearch d;
  d.looked = data_candidates(given, "ironclick", IRONCLICK_DATADIR);
  d.dir = find_data_dir(d.looked, "sprites");
  return d;
}

Assets load_assets(const std::string& dir) {
  Assets a;
  a.sprites.load(dir + "/sprites");
  a.paths.load(dir + "/paths");
  return a;
}

// With no data directory found this returns empty Assets and reports nothing; find_game_data gives
// the list of places looked in.
Assets load_assets() {
  DataSearch d = find_game_data();
  return d.dir ? load_assets(*d.dir) : Assets{};
}

namespace {
// A face's file: fontconfig's, else where Debian's fonts-dejavu-core puts it.
std::string dejavu(const char* style, const char* file) {
  std::string found = find_font_file("DejaVu Sans", style);
  if (!found.empty()) return found;
  // With an error_code the file test doesn't throw: a path that can't be examined counts as absent
  // and gives the empty string.
  std::error_code ec;
  std::string debian = std::string("/usr/share/fonts/truetype/dejavu/") + file;
  return std::filesystem::is_regular_file(debian, ec) ? debian : "";
}
}  // namespace

FontSet game_fonts() {
  std::string book = dejavu("Book", "DejaVuSans.ttf"), bold = dejavu("Bold", "DejaVuSans-Bold.ttf");
  // missing_fonts relies on this order: slot 0 is the book face and slot 1 the bold one. Slots 2
  // and 3 reuse the bold path, so testing the first two covers all four.
  return {{{book, 13}, {bold, 18}, {bold, 14}, {bold, 24}}};
}

std::string missing_fonts(const FontSet& fonts) {
  bool book = !fonts[0].path.empty(), bold = !fonts[1].path.empty();
  if (book && bold) return "";
  std::string what = !book && !bold ? "DejaVu Sans and DejaVu Sans Bold" : !book ? "DejaVu Sans" : "DejaVu Sans Bold";
  return what +
         " (looked through fontconfig and in /usr/share/fonts/truetype/dejavu; Debian's fonts-dejavu-core has them)";
}

World::Config game_config(GameState& state, std::uint64_t seed) {
  World::Config c;
  c.place = place_world;
  c.factory = make_kind;
  c.known_kind = is_kind_name;
  // The config holds the state's address, so the state must outlive its use.
  c.game = &state;
  c.sound_names.assign(std::begin(kSoundNames), std::end(kSoundNames));
  c.seed = seed;
  c.pointer_band = screen::kWidth;
  c.pointer_band_height = screen::kHeight;
  c.tap_slop = screen::kTapSlop;
  return c;
}

// An unknown name changes nothing and returns false.
bool GameDriver::set_value(std::string_view name, double v) {
  for (auto& g : globals(s_)) {
    if (g.name != name) continue;
    g.set(v);
    return true;
  }
  return false;
}

bool GameDriver::set_cell(std::string_view table, int row, int col, double v) {
  return set_table_cell(s_, table, row, col, v);
}

namespace {
json cell_json(const Cell& c) {
  if (const double* d = std::get_if<double>(&c)) return *d;
  // Whatever isn't a number is taken as text; another alternative in Cell would make std::get
  // throw.
  return std::get<std::string>(c);
}
}  // namespace

void GameDriver::dump(const World& w, json& out) {
  json globals_j = json::object();
  for (auto& g : globals(s_)) {
    // A global without a value keeps its key, as "" or null, so it can't be mistaken for 0.
    if (std::optional<double> v = g.get()) globals_j[std::string(g.name)] = *v;
    else globals_j[std::string(g.name)] = g.empty_is_text ? json("") : json(nullptr);
  }
  json tables = json::object();
  for (auto t : kTableNames) {
    json rows = json::array();
    for (auto& row : table_cells(s_, t)) {
      json cells = json::array();
      for (auto& c : row) cells.push_back(cell_json(c));
      rows.push_back(std::move(cells));
    }
    tables[std::string(t)] = std::move(rows);
  }
  // The camera: the first live camera's place and target.
  json camera = nullptr;
  for (auto& e : w.entities()) {
    if (e->destroyed() || !of_kind(*e, Kind::camera)) continue;
    // A camera that reports no xTo or yTo is dumped as its own target, as if at rest.
    double xto = e->x, yto = e->y;
    Vars vars;
    e->vars(vars);
    for (auto& [k, v] : vars) {
      if (const double* d = std::get_if<double>(&v); d && k == "xTo") xto = *d;
      if (const double* d = std::get_if<double>(&v); d && k == "yTo") yto = *d;
    }
    camera = {{"x", e->x}, {"y", e->y}, {"xTo", xto}, {"yTo", yto}};
    break;
  }
  // Without a live camera the "camera" key is still written, as null.
  out["globals"] = std::move(globals_j);
  out["tables"] = std::move(tables);
  out["camera"] = std::move(camera);
  // The player's records (stats.ini), and how many history samples they hold.
  json records = json::object();
  // Each entry pairs a name with a pointer to member, so a record added to stat_refs() is dumped
  // without a change here.
  for (const StatRef& r : stat_refs()) records[std::string(r.name)] = s_.records.*r.value;
  records["history"] = s_.records.history.size();
  out["stats"] = std::move(records);
}

}  // namespace ic
