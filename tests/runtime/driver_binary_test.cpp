// The driver through the real program: a script on standard input, JSON on standard output,
// the exit status. Only what holds whatever the game's kinds are is checked here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `ironclick --headless` in a fresh temporary save folder with the script on stdin.
Outcome run_game(const std::string& script) {
  char tmpl[] = "/tmp/ironclick-driver-XXXXXX";
  const char* made = mkdtemp(tmpl);
  if (!made) return {};
  fs::path dir = made;
  fs::create_directory(dir / "saves");
  std::ofstream(dir / "script") << script;
  std::string cmd = std::string("'") + IRONCLICK_BIN + "' --headless --save-dir '" + (dir / "saves").string() +
                    "' < '" + (dir / "script").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                    (dir / "err").string() + "'";
  int raw = std::system(cmd.c_str());
  Outcome r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = slurp(dir / "out");
  r.err = slurp(dir / "err");
  fs::remove_all(dir);
  return r;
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
  Outcome r = run_game("frames 1\nfrobnicate 3\ndump\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(DriverBinary, TheEndOfInputWithoutQuitExitsZero) {
  Outcome r = run_game("frames 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
