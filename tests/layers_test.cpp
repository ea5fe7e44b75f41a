// The folders' includes point one way: runtime <- state <- ui <- the subsystems <- the top
// (world_layout.cpp, kinds, game, main.cpp); a subsystem never includes another subsystem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file's rank, by its path under src/: 0 runtime, 1 state, 2 ui, 3 a subsystem, 4 the top.
int rank(const std::string& path) {
  // A path without a slash is a file directly under src/, which makes it part of the top.
  auto slash = path.find('/');
  if (slash == std::string::npos) return 4;
  std::string folder = path.substr(0, slash);
  if (folder == "runtime") return 0;
  if (folder == "state") return 1;
  if (folder == "ui") return 2;
  // Any folder not named above lands here, so a new folder is held to the subsystem rule without a
  // change to this function.
  return 3;
}

// Takes the outermost folder only, so runtime/headless/driver.cpp belongs to "runtime" and nested
// folders share their parent's rules.
std::string folder_of(const std::string& path) {
  auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Why `from` may not include `to` (both paths under src/), or "" when it may.
std::string fault(const std::string& from, const std::string& to) {
  int a = rank(from), b = rank(to);
  if (b > a) return "points up";
  // All subsystems share rank 3, so the comparison above cannot tell them apart and their folder
  // names must.
  if (a == 3 && b == 3 && folder_of(from) != folder_of(to)) return "reaches into another subsystem";
  return "";
}

TEST(Layers, TheRuleOnEdges) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"runtime/world.cpp", "runtime/entity.h", true},
      {"runtime/headless/driver.cpp", "runtime/world.h", true},
      {"runtime/world.h", "state/game_state.h", false},
      {"runtime/entity.cpp", "ui/game_entity.h", false},
      {"state/save_game.cpp", "runtime/world.h", true},
      {"state/save_game.cpp", "play/offline_gain_show.h", false},
      {"state/tables.cpp", "ui/depths.h", false},
      {"ui/game_entity.h", "state/game_state.h", true},
      {"ui/amount_text.cpp", "shop/item_list.h", false},
      {"play/biceps.cpp", "ui/gym_scene.h", true},
      {"play/biceps.cpp", "play/biceps.h", true},
      {"play/biceps.cpp", "shop/gym_decorations.h", false},
      {"shop/item_list.h", "navigation/scroll_request.h", false},
      {"play/tap.cpp", "kinds.h", false},
      {"world_layout.cpp", "shop/shop_kinds.h", true},
      {"main.cpp", "game.h", true},
  };
  for (const Case& c : cases) EXPECT_EQ(fault(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layers, NoIncludeUnderSrcPointsUp) {
  const fs::path src = fs::path(IRONCLICK_SOURCE_DIR) / "src";
  // The backslash before the last quote keeps the raw string from ending at the group's closing
  // parenthesis; the regex still matches a plain quote.
  const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
  const std::regex sdl(R"(^\s*#\s*include\s*<SDL)");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    // The generic form has forward slashes on every platform, which rank() and the prefix test
    // below rely on.
    std::string rel = entry.path().lexically_relative(src).generic_string();
    std::ifstream in(entry.path());
    ++files;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      // rfind with position 0 can only match at the start, so this asks whether the path lies
      // outside runtime/sdl/.
      if (std::regex_search(line, sdl) && rel.rfind("runtime/sdl/", 0) != 0)
        ADD_FAILURE() << rel << ":" << n << " includes SDL outside runtime/sdl/";
      if (!std::regex_search(line, m, quoted)) continue;
      std::string to = m[1];
      // A name without a folder is the includer's neighbour.
      if (to.find('/') == std::string::npos && rank(rel) != 4) {
        // Without this step a bare name would rank as the top and be reported as pointing up. In
        // runtime/world.h, "entity.h" becomes "runtime/entity.h".
        auto slash = rel.rfind('/');
        to = rel.substr(0, slash + 1) + to;
      }
      if (std::string why = fault(rel, to); !why.empty())
        ADD_FAILURE() << rel << ":" << n << " includes " << to << ": " << why;
    }
  }
  // An empty tree would otherwise pass with nothing checked.
  EXPECT_GT(files, 0) << "no sources under " << src;
}

}  // namespace
