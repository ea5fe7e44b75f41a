// Every sprite the code names has its SVG file, with a size and the same size in every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game_world.h"

namespace ic {
namespace {

std::set<std::string> sprite_names_in_code() {
  std::set<std::string> names;
  // The quotes are part of the pattern, so only a literal that is a whole sprite name counts, and
  // group 1 hands on the name without them. A name pieced together at run time is not found.
  const std::regex literal("\"(spr_[a-z0-9_]+)\"");
  for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(IRONCLICK_SOURCE_DIR) + "/src")) {
    auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
  }
  return names;
}

TEST(SpriteFiles, EveryNamedSpriteHasItsFile) {
  const SpriteBank& bank = test::game_assets().sprites;
  auto names = sprite_names_in_code();
  // With no names the loop below would pass without checking a single file.
  ASSERT_FALSE(names.empty());
  for (const auto& n : names) {
    const Sprite* s = bank.find(n);
    ASSERT_NE(s, nullptr) << n << " has no assets/sprites/" << n << ".svg (or folder of frames)";
    for (const auto& f : s->files) {
      double w, h, ox, oy;
      // Asserted, not expected: the four numbers are uninitialised until the header has been read,
      // so a failure must stop before they are compared.
      ASSERT_TRUE(read_svg_header(f, w, h, ox, oy)) << f;
      EXPECT_EQ(w, s->width) << f << ": every frame has the sprite's size";
      EXPECT_EQ(h, s->height) << f;
    }
  }
}

}  // namespace
}  // namespace ic
