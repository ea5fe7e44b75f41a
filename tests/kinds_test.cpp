// Kinds by name: code names kinds through `Kind` (never by a string), every name the tables
// use is in the kind list, each kind makes itself under its own name, and an unknown name
// stops the game in checked builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game_world.h"
#include "kinds.h"
#include "state/tables.h"

namespace ic::test {
namespace {

namespace fs = std::filesystem;

TEST(Kinds, EachNameOnceAndEveryKindMakesItselfUnderItsName) {
  std::set<std::string_view> seen;
  for (std::string_view name : kind_names()) {
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    EXPECT_TRUE(is_kind_name(name)) << name;
    auto [entity, kind] = make_kind(name);
    EXPECT_NE(entity, nullptr) << name;
    EXPECT_EQ(kind, name);
    EXPECT_EQ(kind_name(kind_named(name).value()), name);
    EXPECT_FALSE(kKindRoles[static_cast<int>(kind_named(name).value())].empty()) << name << " says what it is for";
  }
  for (std::string_view wrong : {"", "Biceps", "biceps ", "no_such_kind"}) EXPECT_FALSE(is_kind_name(wrong)) << wrong;
}

// No creation or look-up anywhere under src/ names a kind by a string literal: code says
// `Kind::name`, which the compiler checks.
TEST(Kinds, NoKindIsNamedInTheCodeByAString) {
  const fs::path src = fs::path(IRONCLICK_SOURCE_DIR) / "src";
  const std::regex call(R"re(\b(create_kind|all_of|activate_kind|deactivate_kind)\(\s*"([^"]*)")re");
  const std::regex compare(R"re(kind\(\)\s*[!=]=\s*"([^"]*)")re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    ++files;
    for (const std::regex* re : {&call, &compare}) {
      for (std::sregex_iterator it(s.begin(), s.end(), *re), end; it != end; ++it) {
        std::string name = (*it)[it->size() - 1];
        ADD_FAILURE() << entry.path().filename() << " names \"" << name << "\" by a string";
      }
    }
  }
  EXPECT_GT(files, 0);
}

// The tables name kinds too: the gym machines' decorations.
TEST(Kinds, EveryKindNamedInTheTablesIsBuilt) {
  GameState s;
  fill_gym_array(s);
  for (const GymItem& row : s.GymArray) {
    if (!row.decoration.empty()) {
      EXPECT_TRUE(is_kind_name(row.decoration)) << row.decoration;
    }
  }
}

using KindsDeathTest = ::testing::Test;

#ifdef IRONCLICK_CHECKS
TEST_F(KindsDeathTest, AnUnknownNameStopsTheGame) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  struct Case {
    const char* what;
    std::function<void(World&)> call;
  } cases[] = {
      {"creation", [](World& w) { w.create_kind("biceps_typo", 0, 0); }},
      {"look-up", [](World& w) { w.all_of("camra"); }},
      {"activation", [](World& w) { w.activate_kind("no_such_kind"); }},
  };
  for (const Case& c : cases) {
    EXPECT_DEATH(
        {
          GameWorld g;
          c.call(*g.world);
        },
        "not in the game's kind list")
        << c.what;
  }
  // A known name makes its entity and is looked up quietly.
  GameWorld g;
  EXPECT_NE(g.world->create_kind("tut_01", 0, 0), nullptr);
  EXPECT_TRUE(g.world->all_of("mute").empty());
}
#endif

}  // namespace
}  // namespace ic::test
