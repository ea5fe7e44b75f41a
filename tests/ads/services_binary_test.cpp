// The advertising and portal settings through the real program: the portal statistic at game
// end, appended to the portal file when one is set up (command line or services.ini) and
// nowhere when not; loads made to fail from the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/ironclick-portal-XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (made) dir = made;
  }
  ~Folder() {
    if (!dir.empty()) fs::remove_all(dir);
  }
  // Runs the game headless on this folder's saves with the script; the exit status.
  int run(const std::string& args, const std::string& script) {
    std::ofstream(dir / "script") << script;
    std::string cmd = std::string("'") + IRONCLICK_BIN + "' --headless --save-dir '" + dir.string() + "' " + args +
                      " < '" + (dir / "script").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                      (dir / "err").string() + "'";
    int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  fs::path dir;
};

const char* kEarnAndQuit = "frames 1\nset session_earning 1234.5\nquit\n";

TEST(PortalStatistic, SessionEarningsAreAppendedAtGameEnd) {
  Folder f;
  ASSERT_FALSE(f.dir.empty());
  ASSERT_EQ(f.run("--portal-file stats.txt", kEarnAndQuit), 0) << slurp(f.dir / "err");
  ASSERT_EQ(f.run("--portal-file stats.txt", "set session_earning 7\nkey back\nframes 1\n"), 0);
  EXPECT_EQ(slurp(f.dir / "stats.txt"), "Session earnings\t1234.5\nSession earnings\t7\n");
}

TEST(PortalStatistic, TheFileBesideTheSaveSetsThePortalUp) {
  Folder f;
  std::ofstream(f.dir / "services.ini") << "[services]\nportal_file=from-ini.txt\n";
  ASSERT_EQ(f.run("", kEarnAndQuit), 0) << slurp(f.dir / "err");
  EXPECT_EQ(slurp(f.dir / "from-ini.txt"), "Session earnings\t1234.5\n");
}

// services.ini beside the save naming a file outside it: refused with a message, and the
// game plays and quits as without a portal.
TEST(PortalStatistic, AFileOutsideTheSaveFolderIsRefused) {
  Folder f;
  fs::create_directories(f.dir / "save");
  std::ofstream(f.dir / "save" / "services.ini") << "[services]\nportal_file=../outside.txt\n";
  std::string cmd = std::string("'") + IRONCLICK_BIN + "' --headless --save-dir '" + (f.dir / "save").string() +
                    "' --script - <<< 'frames 1\nset session_earning 5\nquit' > /dev/null 2> '" +
                    (f.dir / "err").string() + "'";
  std::ofstream(f.dir / "run.sh") << cmd << "\n";
  int raw = std::system(("bash '" + (f.dir / "run.sh").string() + "'").c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << slurp(f.dir / "err");
  EXPECT_FALSE(fs::exists(f.dir / "outside.txt"));
  EXPECT_NE(slurp(f.dir / "err").find("portal_file ../outside.txt is refused"), std::string::npos)
      << slurp(f.dir / "err");
}

TEST(PortalStatistic, NoPortalNoFile) {
  Folder f;
  ASSERT_EQ(f.run("", kEarnAndQuit), 0) << slurp(f.dir / "err");
  for (auto& e : fs::directory_iterator(f.dir))
    EXPECT_EQ(slurp(e.path()).find("Session earnings"), std::string::npos) << e.path().filename();
}

TEST(PortalStatistic, ABadSettingIsRefusedBeforeTheGameStarts) {
  Folder f;
  EXPECT_EQ(f.run("--setting ad_ready_frames=soon", kEarnAndQuit), 2);
  EXPECT_EQ(f.run("--setting no_equals_sign", kEarnAndQuit), 2);
  EXPECT_FALSE(fs::exists(f.dir / "Save.sav"));
}

TEST(AdLoads, TheCommandLineMakesThemFailOrSucceed) {
  struct Case {
    const char* args;
    const char* status;
    int retry_timer;  // the television's timer 2
  };
  const Case cases[] = {{"--ad-fail-loads -1", "Failed", 99},
                        {"--ad-fail-loads 0", "Ready", -1},
                        // failed at 105, asked again at 205, ready at 210
                        {"--setting ad_ready_frames=5 --ad-fail-loads 1", "Ready", -1}};
  for (const Case& c : cases) {
    Folder f;
    // The first load is asked for at frame 100 and ends 120 frames later (5 for the last).
    ASSERT_EQ(f.run(c.args, "frames 221\ndump\nquit\n"), 0) << slurp(f.dir / "err");
    auto d = nlohmann::json::parse(slurp(f.dir / "out"));
    SCOPED_TRACE(c.args);
    EXPECT_EQ(d["ads"]["interstitial"], c.status);
    for (auto& e : d["entities"]) {
      if (e["kind"] == "TEST_INTERSTITIAL") {
        EXPECT_EQ(e["timers"][2], c.retry_timer);
      }
    }
  }
}

}  // namespace
