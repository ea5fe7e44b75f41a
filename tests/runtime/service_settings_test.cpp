// The settings of the advertising service and the portal, from services.ini and the command
// line; the file portal's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/file_portal.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/service_settings.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

// Each case applies one value to fresh settings: the return value must say whether it was taken,
// and a refused one must leave the compared fields at their defaults. An empty unit is refused
// while an empty portal_file is taken, and ad_fail_loads goes down to -1 where ad_ready_frames
// stops at 0.
TEST(ServiceSettings, EachKeyTakesGoodValuesAndRefusesBadOnes) {
  struct Case {
    const char* key;
    const char* value;
    bool taken;
  };
  const Case cases[] = {
      {"television_unit", "ca-app-pub-0000/1111", true},
      {"placed_banner_unit", "unit-2", true},
      {"load_add_unit", "unit-3", true},
      {"banner_unit", "unit-4", true},
      {"test_device", "DEVICE42", true},
      {"television_unit", "", false},
      {"banner_unit", "two words", false},
      {"test_device", "tab\there", false},
      {"portal_file", "stats.txt", true},
      {"portal_file", "", true},
      {"portal_file", "line\nbreak", false},
      {"ad_ready_frames", "0", true},
      {"ad_ready_frames", "-1", false},
      {"ad_ready_frames", "12x", false},
      {"ad_fail_loads", "-1", true},
      {"ad_fail_loads", "-2", false},
      {"ad_close_frames", "99999999999", false},
      {"no_such_key", "1", false},
  };
  for (const Case& c : cases) {
    ServiceSettings s;
    ServiceSettings before = s;
    EXPECT_EQ(apply_setting(s, c.key, c.value), c.taken) << c.key << "=" << c.value;
    // A value that is good only in part must not be stored in part: "12x" may not leave 12 in
    // ready_frames.
    if (!c.taken) {
      EXPECT_EQ(s.units.television, before.units.television);
      EXPECT_EQ(s.units.banner, before.units.banner);
      EXPECT_EQ(s.units.test_device, before.units.test_device);
      EXPECT_EQ(s.portal_file, before.portal_file);
      EXPECT_EQ(s.house.ready_frames, before.house.ready_frames);
      EXPECT_EQ(s.house.close_frames, before.house.close_frames);
    }
  }
  // The table checks only the answer for values that are taken, so two of them are read back here
  // from their fields.
  ServiceSettings s;
  ASSERT_TRUE(apply_setting(s, "ad_fail_loads", "3"));
  ASSERT_TRUE(apply_setting(s, "test_device", "DEVICE42"));
  EXPECT_EQ(s.house.fail_loads, 3);
  EXPECT_EQ(s.units.test_device, "DEVICE42");
}

TEST(ServiceSettings, TheFileBesideTheSaveOverTheDefaultsSkippingWhatIsBad) {
  MemorySaveStore saves;
  EXPECT_EQ(read_service_settings(saves).units.television, AdUnits{}.television) << "no file: the defaults";
  // Good lines stand after the bad ones, so a reader that gave up at "soon" or at the line without
  // an equals sign would miss close_frames 30 and stats.txt. Keys come both with and without
  // spaces around the equals sign.
  saves.files[kServicesFile] =
      "; ads and portal\n[services]\ntelevision_unit = tv-unit-7\nad_ready_frames = soon\n"
      "garbage line without equals\nad_close_frames=30\nportal_file=stats.txt\n[other]\nbanner_unit=elsewhere\n";
  ServiceSettings s = read_service_settings(saves);
  EXPECT_EQ(s.units.television, "tv-unit-7");
  EXPECT_EQ(s.house.ready_frames, HouseAdSettings{}.ready_frames);
  EXPECT_EQ(s.house.close_frames, 30);
  EXPECT_EQ(s.portal_file, "stats.txt");
  EXPECT_EQ(s.units.banner, AdUnits{}.banner) << "only the [services] section counts";
  EXPECT_EQ(portal_path(s, "/data/ironclick"), "/data/ironclick/stats.txt");
  s.portal_file = "/tmp/elsewhere.txt";
  // The flag decides how an absolute path is treated: taken as it stands from the command line,
  // refused from services.ini.
  s.portal_from_file = false;  // as the command line gives it
  EXPECT_EQ(portal_path(s, "/data/ironclick"), "/tmp/elsewhere.txt");
  // An empty name gives an empty path, not the save folder itself.
  s.portal_file.clear();
  EXPECT_EQ(portal_path(s, "/data/ironclick"), "");
}

TEST(FilePortal, AppendsOneLinePerStatisticAndSurvivesAFileItCannotWrite) {
  // The process id in the folder's name keeps test runs at the same time apart.
  fs::path dir = fs::temp_directory_path() / ("ironclick-portal-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "stats.txt";
  FilePortal portal(file.string());
  EXPECT_TRUE(portal.present());
  portal.submit("Session earnings", 1234.5);
  // A line break inside a name would split one statistic over two lines, so it is written as a
  // space.
  portal.submit("Odd\nname", 1e20);
  portal.submit("Session earnings", 0.1);
  // The portal is still alive here, so each submit must have put its line in the file by the time
  // it returns.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Session earnings\t1234.5\nOdd name\t1e+20\nSession earnings\t0.1\n");

  // The parent folder does not exist; the portal must neither fail the caller nor create the
  // folder.
  FilePortal nowhere((dir / "missing" / "stats.txt").string());
  nowhere.submit("Session earnings", 1);  // the line is lost, nothing else
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_FALSE(FilePortal().present());
  fs::remove_all(dir);
}

// The portal's file stays in the save folder: "..", a link to elsewhere and, from services.ini,
// an absolute path are refused; an absolute path on the command line is the player's choice.
TEST(PortalPath, ARelativeNameStaysInTheSaveFolder) {
  fs::path root = fs::temp_directory_path() / ("ironclick-portal-path-" + std::to_string(::getpid()));
  fs::create_directories(root / "save" / "sub");
  fs::create_directories(root / "outside");
  // By its name alone "away/stats.txt" stays in the save folder; only following the link shows
  // that it leaves.
  fs::create_directory_symlink(root / "outside", root / "save" / "away");
  const std::string save = (root / "save").string();
  // What counts is where a name ends up, not whether it holds "..": "sub/../stats.txt" comes back
  // to the save folder and is taken, while "sub/../../outside/stats.txt" climbs one level further
  // and is refused. "sub/" names no file.
  const struct {
    const char* name;
    bool from_file;
    std::string want;  // "" refused
  } cases[] = {
      {"stats.txt", true, save + "/stats.txt"},
      {"sub/../stats.txt", true, save + "/stats.txt"},
      {"sub/stats.txt", false, save + "/sub/stats.txt"},
      {"../stats.txt", true, ""},
      {"../stats.txt", false, ""},
      {"sub/../../outside/stats.txt", true, ""},
      {"away/stats.txt", true, ""},
      {"..", false, ""},
      {"sub/", true, ""},
      {"/tmp/elsewhere.txt", true, ""},
      {"/tmp/elsewhere.txt", false, "/tmp/elsewhere.txt"},
  };
  for (const auto& c : cases) {
    ServiceSettings s;
    s.portal_file = c.name;
    s.portal_from_file = c.from_file;
    std::string why;
    EXPECT_EQ(portal_path(s, save, &why), c.want) << c.name << (c.from_file ? " (services.ini)" : " (command line)");
    // A reason is given exactly when the path is refused.
    EXPECT_EQ(why.empty(), !c.want.empty()) << c.name << ": " << why;
  }
  fs::remove_all(root);
}

// A FIFO, a link or a folder in the portal file's place takes no line and never blocks.
TEST(FilePortal, AnythingButAPlainFileIsRefusedWithoutBlocking) {
  fs::path dir = fs::temp_directory_path() / ("ironclick-portal-odd-" + std::to_string(::getpid()));
  fs::create_directories(dir / "folder");
  // Opening a FIFO for writing normally waits until someone opens it for reading, and here nobody
  // does, so a plain open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  // The target starts empty, so any byte found in it later came through the link.
  std::ofstream(dir / "target.txt") << "";
  fs::create_symlink(dir / "target.txt", dir / "link");
  for (const char* name : {"fifo", "link", "folder"}) {
    FilePortal portal((dir / name).string());
    portal.submit("Session earnings", 1);  // returns at once: nobody reads the FIFO
  }
  EXPECT_EQ(fs::file_size(dir / "target.txt"), 0u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ic
