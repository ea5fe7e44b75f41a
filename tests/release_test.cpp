// The game as a desktop and a packager take it: what an install puts where, the desktop entry
// and AppStream metainfo as their validators judge them, the icons' sizes, the notices, and
// the window's class and icon tied to the desktop entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support.h"

namespace ic::test {
namespace {

namespace fs = std::filesystem;

const std::string kId = "org.ironclick.Ironclick";

std::string output_of(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int s = pclose(p);
  if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

// A PNG's width and height, from its header; 0 x 0 for anything else.
std::pair<int, int> png_size(const fs::path& file) {
  std::string b = slurp(file);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    int v = 0;
    for (size_t k = 0; k < 4; ++k) v = v * 256 + static_cast<unsigned char>(b[at + k]);
    return v;
  };
  return {be32(16), be32(20)};
}

struct Installed {
  Installed() {
    std::string cmd = "cmake --install '" + std::string(IRONCLICK_BINARY_DIR) + "' --prefix '" + prefix.string() +
                      "' > '" + (dir / "install.log") + "' 2>&1";
    status = std::system(cmd.c_str());
  }
  TempDir dir{"release"};
  fs::path prefix = fs::path(dir / "prefix");
  int status = -1;
};

TEST(Release, AnInstallHoldsWhatADesktopNeedsAndTheValidatorsPassIt) {
  Installed in;
  ASSERT_EQ(in.status, 0) << slurp(in.dir / "install.log");
  const fs::path share = in.prefix / "share";
  for (const std::string& file : std::vector<std::string>{
           "applications/" + kId + ".desktop",
           "metainfo/" + kId + ".metainfo.xml",
           "icons/hicolor/scalable/apps/" + kId + ".svg",
           "man/man6/ironclick.6.gz",
           "doc/ironclick/LICENSE",
           "doc/ironclick/NOTICES",
           "doc/ironclick/NEWS",
           "ironclick/icon.svg",
       })
    EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
  for (int size : {64, 128, 256, 512}) {
    std::string s = std::to_string(size);
    fs::path png = share / ("icons/hicolor/" + s + "x" + s + "/apps/" + kId + ".png");
    EXPECT_EQ(png_size(png), std::make_pair(size, size)) << png;
  }

  int status = -1;
  std::string desktop = (share / ("applications/" + kId + ".desktop")).string();
  std::string said = output_of("desktop-file-validate '" + desktop + "'", &status);
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(said, "") << "desktop-file-validate warns";
  std::string metainfo = (share / ("metainfo/" + kId + ".metainfo.xml")).string();
  said = output_of("appstreamcli validate --no-net '" + metainfo + "'", &status);
  EXPECT_EQ(status, 0) << said;

  // The entry, the metainfo and the window name one another.
  std::string entry = slurp(desktop), meta = slurp(metainfo);
  EXPECT_NE(entry.find("\nIcon=" + kId + "\n"), std::string::npos);
  EXPECT_NE(entry.find("\nStartupWMClass=" + kId + "\n"), std::string::npos);
  EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos);
  EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(meta.find("<release version=\"" IRONCLICK_VERSION "\""), std::string::npos) << "releases from NEWS";
  EXPECT_NE(meta.find("<content_rating type=\"oars-1.1\">"), std::string::npos);
  // Every screenshot it names is one of ours in docs/.
  for (size_t at = meta.find("/docs/screens/"); at != std::string::npos; at = meta.find("/docs/screens/", at + 1)) {
    std::string name = meta.substr(at + 1, meta.find('<', at) - at - 1);
    EXPECT_TRUE(fs::is_regular_file(fs::path(IRONCLICK_SOURCE_DIR) / name)) << name;
  }

  // The manual page reads, and names the version.
  std::string man = output_of("man -l '" + (share / "man/man6/ironclick.6.gz").string() + "'", &status);
  EXPECT_EQ(status, 0) << man;
  EXPECT_NE(man.find("Ironclick " IRONCLICK_VERSION), std::string::npos) << man;

  // The notices name each thing the game ships or links.
  std::string notices = slurp(share / "doc/ironclick/NOTICES");
  for (const char* part : {"SDL2 ", "SDL2_image", "SDL2_ttf", "zlib", "fontconfig", "fmt", "fast_float",
                           "nlohmann-json", "DejaVu", "pako", "Bitstream Vera"})
    EXPECT_NE(notices.find(part), std::string::npos) << part;
}

// The credits show the version and the notices file that holds the licences' texts: the
// installed one for the installed game, the source tree's for the built one.
TEST(Release, TheCreditsNameTheVersionAndWhereTheNoticesAre) {
  Installed in;
  ASSERT_EQ(in.status, 0) << slurp(in.dir / "install.log");
  fs::create_directories(in.dir / "saves");
  std::ofstream(in.dir / "saves/Save.sav") << "[save1]\ntutorial=1\nofm=0\n";
  const std::string script =
      "set limit_clicks 0\npress-on move_stats\nframes 2\nrelease-on move_stats\nframes 90\n"
      "press-on credits\nframes 2\nrelease-on credits\nframes 3\ntexts\nquit\n";
  struct Case {
    std::string program;
    fs::path notices;
  } cases[] = {
      {IRONCLICK_BIN, fs::path(IRONCLICK_SOURCE_DIR) / "NOTICES"},
      {(in.prefix / "bin/ironclick").string(), in.prefix / "share/doc/ironclick/NOTICES"},
  };
  for (const Case& c : cases) {
    std::ofstream(in.dir / "script") << script;
    std::string out = output_of("cd / && '" + c.program + "' --headless --save-dir '" + (in.dir / "saves") +
                                "' --script '" + (in.dir / "script") + "'");
    EXPECT_NE(out.find("\"Version " IRONCLICK_VERSION ", MIT licence\""), std::string::npos) << c.program << out;
    EXPECT_NE(out.find("\"Licences: " + fs::weakly_canonical(c.notices).string() + "\""), std::string::npos)
        << c.program << out;
  }
}

// The window's class is the desktop entry's name, and its icon is ours.
TEST(Release, TheWindowCarriesTheDesktopEntrysClassAndOurIcon) {
  if (output_of("command -v xvfb-run xdotool xprop").empty()) GTEST_SKIP() << "xvfb-run, xdotool or xprop missing";
  TempDir dir("window-class");
  fs::create_directories(dir / "saves");
  // The game in a display of its own; the window is looked for with a deadline, then read.
  std::string script = "'" + std::string(IRONCLICK_BIN) + "' --save-dir '" + (dir / "saves") +
                       "' --display 270x480 > '" + (dir / "game.log") +
                       "' 2>&1 & game=$!; id=; for k in $(seq 600); do "
                       "id=$(xdotool search --class '^" +
                       kId +
                       "$' 2>/dev/null | head -n 1); [ -n \"$id\" ] && break; "
                       "kill -0 $game 2>/dev/null || break; sleep 0.1; done; "
                       "[ -n \"$id\" ] && xprop -id $id WM_CLASS && xprop -id $id _NET_WM_ICON | head -n 1; "
                       "kill -9 $game; wait $game 2>/dev/null; true";
  std::ofstream(dir / "look.sh") << script << "\n";
  std::string said = output_of(
      "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 600x900x24' "
      "sh '" +
      (dir / "look.sh") + "'");
  EXPECT_NE(said.find("WM_CLASS(STRING) = \"" + kId + "\", \"" + kId + "\""), std::string::npos)
      << said << slurp(dir / "game.log");
  EXPECT_NE(said.find("Icon (128 x 128)"), std::string::npos) << said;
}

}  // namespace
}  // namespace ic::test
