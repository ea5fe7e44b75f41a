// The program's command line: its options and their errors, where it finds its data and
// fonts, the installed game, the headless run's own save folder, and replays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/file_save_store.h"
#include "support.h"

namespace ic::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

bool empty_or_absent(const fs::path& p) {
  std::error_code ec;
  return !fs::exists(p, ec) || fs::is_empty(p, ec);
}

TEST(CommandLine, MalformedOptionsPrintTheUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--display"},
      {"--display", "100"},
      {"--display", "0x5"},
      {"--display", "20000x100"},
      {"--display", "8193x100"},
      {"--display", "100x16384"},
      {"--display", "100x-4"},
      {"--seed", "-1"},
      {"--seed", "abc"},
      {"--seed", "18446744073709551616"},
      {"--clock", "nan"},
      {"--clock", "12s"},
      {"--clock"},
      {"--save-dir", ""},
      {"--data", ""},
      {"--script"},
  };
  for (const auto& extra : cases) {
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramRun r = run_program(args, "dump\nquit\n");
    std::string shown;
    for (auto& a : extra) shown += a + " ";
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_NE(r.err.find("usage: ironclick"), std::string::npos) << shown << r.err;
    EXPECT_EQ(r.out, "") << shown;
  }
}

// Help and version answer on standard output and exit 0, whatever else is on the line.
TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string starts;
  } cases[] = {
      {{"--help"}, "usage: ironclick"},
      {{"-h"}, "usage: ironclick"},
      {{"--headless", "--help"}, "usage: ironclick"},
      {{"--version"}, "ironclick " IRONCLICK_VERSION "\n"},
      {{"--version", "--data", "/nowhere"}, "ironclick " IRONCLICK_VERSION "\n"},
  };
  for (const Case& c : cases) {
    ProgramRun r = run_program(c.args, "");
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out;
    EXPECT_EQ(r.err, "") << c.args[0];
  }
  EXPECT_EQ(run_program({"--version"}).out, "ironclick " IRONCLICK_VERSION "\n");
}

// The settings files of an older version, beside the save, move to the settings folder on the
// first start and keep their choices; the save stays where it is.
TEST(CommandLine, SettingsBesideAnOldSaveMoveToTheSettingsFolder) {
  TempDir dir("config");
  const fs::path data = dir / "xdg-data/ironclick", config = dir / "xdg-config/ironclick";
  fs::create_directories(data);
  std::ofstream(data / "Save.sav") << "[save1]\ntutorial=1\nofm=0\nmoney=77\n";
  std::ofstream(data / "settings.ini") << "[settings]\nreduce_motion=1\n";
  std::ofstream(data / "services.ini") << "[services]\nad_close_frames=12\n";
  // The game's own folders, as a desktop start finds them, but through the options.
  auto start = [&] {
    return run_program({"--headless", "--save-dir", data.string(), "--config-dir", config.string()},
                       "frames 2\ndump\nquit\n");
  };
  auto motion_sprite = [](const ProgramRun& r) {
    json d = json::parse(r.out.substr(0, r.out.find('\n')));
    for (const json& e : d["entities"])
      if (e["kind"] == "motion") return e["sprite"].get<std::string>();
    return std::string("no motion switch");
  };
  ProgramRun first = start();
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(motion_sprite(first), "spr_ui_motion_off") << "the moved file's choice holds";
  EXPECT_EQ(json::parse(first.out.substr(0, first.out.find('\n')))["globals"]["money"], 77);
  EXPECT_FALSE(fs::exists(data / "settings.ini"));
  EXPECT_FALSE(fs::exists(data / "services.ini"));
  EXPECT_EQ(slurp(config / "settings.ini"), "[settings]\nreduce_motion=1\n");
  EXPECT_EQ(slurp(config / "services.ini"), "[services]\nad_close_frames=12\n");
  EXPECT_TRUE(fs::exists(data / "Save.sav"));
  EXPECT_FALSE(fs::exists(config / "Save.sav"));

  // Once moved, a stray file beside the save never replaces the settings folder's own.
  std::ofstream(data / "settings.ini") << "[settings]\nreduce_motion=0\n";
  ProgramRun second = start();
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(motion_sprite(second), "spr_ui_motion_off");
  EXPECT_EQ(slurp(config / "settings.ini"), "[settings]\nreduce_motion=1\n");
}

// The window's folders without options: where the desktop's variables say, else under HOME.
TEST(CommandLine, TheSettingsFolderIsTheDesktopsOwn) {
  struct Case {
    const char *xdg, *home, *want;
  } cases[] = {
      {"/x/config", "/h", "/x/config/ironclick"},
      {nullptr, "/h", "/h/.config/ironclick"},
      {"relative/path", "/h", "/h/.config/ironclick"},  // not absolute: ignored, as the desktop does
      {"", "/h", "/h/.config/ironclick"},
  };
  for (const Case& c : cases) {
    if (c.xdg) setenv("XDG_CONFIG_HOME", c.xdg, 1);
    else unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(default_config_dir(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(CommandLine, GoodOptionsAreTakenAsGiven) {
  TempDir dir("options");
  std::ofstream(dir / "script") << "dump\nquit\n";
  ProgramRun r = run_program({"--headless", "--display", "1536x2048", "--seed", "5", "--clock", "86400.5", "--script",
                              dir / "script", "--save-dir", dir / "saves"});
  ASSERT_EQ(r.status, 0) << r.err;
  json d = json::parse(r.out);
  EXPECT_EQ(d["view"]["w"], 540);
  EXPECT_EQ(d["view"]["h"], 720);
  EXPECT_TRUE(fs::exists(dir / "saves/Save.sav")) << "quit saves into the folder given";

  ProgramRun missing = run_program({"--headless", "--script", dir / "no_such_script"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no_such_script"), std::string::npos) << missing.err;
}

TEST(CommandLine, WithoutItsDataTheGameSaysWhereItLookedAndExitsOne) {
  TempDir dir("nodata");
  fs::create_directories(dir / "empty");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string named;  // the folder the message must name
  } cases[] = {
      {{"--headless", "--data", dir / "nowhere"}, {}, dir / "nowhere"},
      {{"--headless", "--data", dir / "empty"}, {}, dir / "empty"},
      {{"--headless"}, {"IRONCLICK_DATA=" + (dir / "nowhere")}, dir / "nowhere"},
  };
  for (const Case& c : cases) {
    ProgramRun r = run_program(c.args, "quit\n", c.env);
    EXPECT_EQ(r.status, 1) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sprites"), std::string::npos) << r.err;
  }
  // The option names a folder that has the data: it is used.
  ProgramRun ok = run_program({"--headless", "--data", std::string(IRONCLICK_SOURCE_DIR) + "/assets"}, "dump\nquit\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
}

// Installed with cmake, run from another folder: the same picture as the build's program.
TEST(CommandLine, TheInstalledGameFindsItsDataAndDrawsTheSamePicture) {
  TempDir dir("install");
  std::string cmd = "cmake --install '" + std::string(IRONCLICK_BINARY_DIR) + "' --prefix '" + (dir / "prefix") +
                    "' > '" + (dir / "install.log") + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir / "install.log");
  ASSERT_TRUE(fs::exists(dir / "prefix/bin/ironclick"));
  ASSERT_TRUE(fs::is_directory(dir / "prefix/share/ironclick/sprites"));

  auto picture = [&](const std::string& program, const std::string& name) {
    std::string file = dir / name;
    std::string script = "frames 20\nscreenshot " + file + "\nquit\n";
    std::string run = "cd / && printf '" + script + "' | '" + program + "' --headless --clock 1000 > /dev/null 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << program;
    return slurp(file);
  };
  std::string installed = picture(dir / "prefix/bin/ironclick", "installed.png");
  std::string built = picture(IRONCLICK_BIN, "built.png");
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(installed == built) << "the installed game draws another picture";
}

// A headless run without --save-dir saves into a folder of its own, removed at its end.
TEST(CommandLine, AHeadlessRunWithoutASaveFolderLeavesThePlayersSavesAlone) {
  TempDir dir("player");
  fs::create_directories(dir / "tmp");
  std::vector<std::string> env{"HOME=" + (dir / "home"), "XDG_DATA_HOME=" + (dir / "xdg"), "TMPDIR=" + (dir / "tmp")};
  ProgramRun first = run_program({"--headless"}, "set money 500\nframes 3\nquit\n", env, dir.path().string());
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(empty_or_absent(dir / "home"));
  EXPECT_TRUE(empty_or_absent(dir / "xdg"));
  EXPECT_TRUE(empty_or_absent(dir / "tmp")) << "the run's own folder is removed at its end";
  // And the next run starts afresh: nothing of the first is read.
  ProgramRun second = run_program({"--headless"}, "dump\n", env, dir.path().string());
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(json::parse(second.out)["globals"]["money"], 0);
  EXPECT_TRUE(empty_or_absent(dir / "tmp"));
}

// A script is a replay: the same script, seed and clock print the same bytes; another seed
// takes another course (the taps' camera shake and floating texts draw on the generator).
TEST(CommandLine, TheSameScriptSeedAndClockReplayByteForByte) {
  std::string script;
  for (int k = 0; k < 12; ++k)
    script += "press-on tap_gain_invisible\nframes 1\nrelease-on tap_gain_invisible\nframes 3\n";
  script += "dump\ntexts\nframes 200\ndump\n";
  auto run = [&](const std::string& seed) {
    TempDir saves("replay");
    std::string pre = saves / "saves";
    fs::create_directories(pre);
    std::ofstream(pre + "/Save.sav") << "[save1]\ntutorial=1\nofm=0\n";
    ProgramRun r = run_program({"--headless", "--seed", seed, "--clock", "5000", "--save-dir", pre}, script);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  };
  std::string a = run("7"), b = run("7"), c = run("8");
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "two runs of one script and seed differ";
  EXPECT_TRUE(a != c) << "another seed gave the very same run";
}

}  // namespace
}  // namespace ic::test
