// The driver through the real program: a script on standard input, JSON on standard output,
// the exit status. Only what holds whatever the game's kinds are is checked here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support.h"

namespace {

namespace fs = std::filesystem;

using ic::test::ProgramRun;
using Outcome = ProgramRun;

// Runs `ironclick --headless` in a fresh temporary save folder with the script on stdin.
Outcome run_game(const std::string& script) {
  ic::test::TempDir dir("driver");
  return ic::test::run_program({"--headless", "--save-dir", dir / "saves"}, script);
}

TEST(DriverBinary, FramesThenDumpThenQuit) {
  Outcome r = run_game("# a short run\nframes 10\n\ndump\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["frame"], 10);
  for (auto key : {"frame", "globals", "tables", "camera", "view", "master_gain", "sounds", "entities"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_TRUE(j["globals"].contains("money"));
  for (auto table : {"MpcItems", "MPSArray", "GymArray", "AchArray", "PermaUArray"})
    EXPECT_TRUE(j["tables"].contains(table)) << table;
}

TEST(DriverBinary, AMalformedLineExitsWithStatusTwo) {
  // An unknown command, and a kind that the game does not have.
  for (const char* bad : {"frobnicate 3", "press-on bicepz", "release-on Biceps 0"}) {
    SCOPED_TRACE(bad);
    Outcome r = run_game(std::string("frames 1\n") + bad + "\ndump\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  Outcome r = run_game("frames 1\npress-on bicepz\n");
  EXPECT_NE(r.err.find("no kind named bicepz"), std::string::npos) << r.err;
}

TEST(DriverBinary, TheEndOfInputWithoutQuitExitsZero) {
  Outcome r = run_game("frames 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
