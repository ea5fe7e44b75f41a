// The save on a real disk when the disk refuses: a failed save leaves the old file whole,
// and a name that cannot be read is no file rather than an empty one.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/file_save_store.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "ui/save_game.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

// No file of this process may grow past `bytes` while it lives: a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int);
};

struct DiskWorld {
  DiskWorld() : store(make_dir()), platform{audio, store, clock, Display{}, ads, portal} {
    World::Config config;
    config.game = &state;
    world = std::make_unique<World>(platform, sprites, paths, config);
  }
  ~DiskWorld() {
    std::error_code ec;
    fs::remove_all(store.dir(), ec);
  }
  static std::string make_dir() {
    char tmpl[] = "/tmp/ironclick-store-XXXXXX";
    return mkdtemp(tmpl) ? tmpl : "/tmp/ironclick-store-fallback";
  }
  std::string path(const std::string& name) const { return store.dir() + "/" + name; }

  FileSaveStore store;
  GameState state;
  RecordingAudio audio;
  FrameClock clock{100};
  AdService ads;
  Portal portal;
  Platform platform;
  SpriteBank sprites;
  PathBank paths;
  std::unique_ptr<World> world;
};

TEST(SaveStore, AFailedSaveLeavesTheOldFileWhole) {
  DiskWorld d;
  d.state.money = 111;
  savegame(*d.world);
  auto before = d.store.read(kSaveFile);
  ASSERT_TRUE(before);
  // A full disk: no file may grow past 100 bytes, so the new save cannot be written.
  {
    FileSizeLimit full(100);
    d.state.money = 222;
    savegame(*d.world);
  }
  EXPECT_EQ(d.store.read(kSaveFile), before);
  EXPECT_EQ(d.state.save_notice, kNoticeWriteFailed);
  // Once the disk takes writes again, the next save writes everything.
  savegame(*d.world);
  EXPECT_EQ(d.state.save_notice, "");
  GameState s = test::fresh_state();
  load_save(s, d.store, 100, 365 * 86400.0);
  EXPECT_EQ(s.money, 222);
  for (const auto& entry : fs::directory_iterator(d.store.dir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(SaveStore, ANameThatCannotBeReadIsNoFile) {
  DiskWorld d;
  fs::create_directory(d.path("Save.sav.bak"));
  EXPECT_EQ(d.store.read("Save.sav.bak"), std::nullopt);
  EXPECT_FALSE(d.store.exists("Save.sav.bak"));
  // A damaged save beside a backup that is a folder: kept aside, and the game starts afresh.
  std::ofstream(d.path("Save.sav")) << "not a save";
  GameState s = test::fresh_state();
  EXPECT_EQ(load_save(s, d.store, 100, 365 * 86400.0).away_gain, 0);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(d.store.read("Save.sav.bad"), "not a save");
  EXPECT_EQ(d.store.read("Save.sav"), "not a save");  // the next save replaces it
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One writer whatever is done to the folder: with Save.lock deleted or a folder in its place
// a second copy is "another copy" and says so; the folder moved away under the first copy
// stops its saves, with the same notice.
TEST(SaveStore, OneWriterWhateverIsDoneToTheFolder) {
  const struct {
    const char* name;
    void (*change)(const std::string& dir);
  } cases[] = {
      {"Save.lock deleted", [](const std::string& dir) { fs::remove(dir + "/Save.lock"); }},
      {"Save.lock a folder",
       [](const std::string& dir) {
         fs::remove(dir + "/Save.lock");
         fs::create_directory(dir + "/Save.lock");
       }},
  };
  for (const auto& c : cases) {
    DiskWorld a;
    GameState sa = test::fresh_state();
    load_save(sa, a.store, 100, 365 * 86400.0);
    ASSERT_FALSE(sa.saves_blocked) << c.name;
    c.change(a.store.dir());
    FileSaveStore b(a.store.dir());
    GameState sb = test::fresh_state();
    load_save(sb, b, 100, 365 * 86400.0);
    EXPECT_TRUE(sb.saves_blocked) << c.name;
    EXPECT_EQ(sb.save_notice, kNoticeOtherCopy) << c.name;
    sb.money = 5;
    EXPECT_FALSE(write_save(sb, b, 100)) << c.name;
    EXPECT_TRUE(write_save(sa, a.store, 100)) << c.name << ": the first copy goes on saving";
  }
  {
    // A folder in Save.lock's place from the start: no copy can tell it is alone.
    DiskWorld d;
    fs::create_directory(d.path("Save.lock"));
    GameState s = test::fresh_state();
    load_save(s, d.store, 100, 365 * 86400.0);
    EXPECT_EQ(s.save_notice, kNoticeOtherCopy);
  }
  {
    DiskWorld a;
    GameState sa = test::fresh_state();
    load_save(sa, a.store, 100, 365 * 86400.0);
    fs::rename(a.store.dir(), a.store.dir() + ".moved");
    fs::create_directory(a.store.dir());
    FileSaveStore b(a.store.dir());
    GameState sb = test::fresh_state();
    load_save(sb, b, 100, 365 * 86400.0);
    ASSERT_FALSE(sb.saves_blocked) << "the new folder is the second copy's";
    EXPECT_FALSE(write_save(sa, a.store, 100));
    EXPECT_EQ(sa.save_notice, kNoticeOtherCopy);
    EXPECT_TRUE(write_save(sb, b, 100));
    fs::remove_all(a.store.dir() + ".moved");
  }
}

// A save that is a link (into a synced folder) is written through, and a file's mode is kept:
// by a store that waits for the disk and by a scratch folder's, which removes the old file
// before the new one takes its name.
TEST(SaveStore, ALinkedSaveIsWrittenThroughAndItsModeKept) {
  for (bool durable : {true, false}) {
    SCOPED_TRACE(durable ? "durable" : "scratch");
    DiskWorld d;
    d.store.set_durable(durable);
    std::string synced = d.store.dir() + "/synced";
    fs::create_directory(synced);
    std::ofstream(synced + "/Save.sav") << "[save1]\nmoney=1\n";
    ::chmod((synced + "/Save.sav").c_str(), 0600);
    fs::create_symlink("synced/Save.sav", d.path("Save.sav"));
    std::ofstream(d.path("settings.ini")) << "";
    ::chmod(d.path("settings.ini").c_str(), 0640);
    for (int k = 0; k < 2; ++k) {  // the second save also keeps the first as the backup
      d.state.money = 100 + k;
      savegame(*d.world);
    }
    ASSERT_TRUE(fs::is_symlink(d.path("Save.sav")));
    EXPECT_NE(slurp(synced + "/Save.sav").find("\nmoney=101\n"), std::string::npos);
    EXPECT_EQ(fs::status(synced + "/Save.sav").permissions(), fs::perms(0600));
    EXPECT_NE(slurp(d.path("Save.sav.bak")).find("\nmoney=100\n"), std::string::npos);
    ASSERT_TRUE(d.store.write("settings.ini", "[settings]\n"));
    EXPECT_EQ(fs::status(d.path("settings.ini")).permissions(), fs::perms(0640));
    EXPECT_EQ(slurp(d.path("settings.ini")), "[settings]\n");
    for (const auto& dir : {d.store.dir(), synced})
      for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

// Temporary files that a killed write left, of the save and of the settings alike, go at the
// next start; a running writer's and other files stay.
TEST(SaveStore, AStartRemovesTheTemporaryFilesOfDeadWriters) {
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);  // a writer that is dead now
  char tmpl[] = "/tmp/ironclick-temps-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl, dead = std::to_string(child), live = std::to_string(getppid());
  const struct {
    std::string name;
    bool stays;
  } files[] = {
      {"Save.sav." + dead + "-1.tmp", false},
      {"settings.ini." + dead + "-4.tmp", false},
      {"Save.sav.bak." + dead + "-2.tmp", false},
      {"settings.ini." + live + "-1.tmp", true},
      {"notes.tmp", true},
      {"Save.sav.x-1.tmp", true},
  };
  for (const auto& f : files) std::ofstream(dir + "/" + f.name) << "x";
  { FileSaveStore store(dir); }
  for (const auto& f : files) EXPECT_EQ(fs::exists(dir + "/" + f.name), f.stays) << f.name;
  fs::remove_all(dir);
}

// Wherever Save.sav.bad cannot be written, the damaged bytes take the next free name.
TEST(SaveStore, TheDamagedBytesAreKeptWhateverStandsInTheirPlace) {
  DiskWorld d;
  fs::create_directory(d.path("Save.sav.bad"));
  std::ofstream(d.path("Save.sav")) << "damaged once";
  GameState s = test::fresh_state();
  load_save(s, d.store, 100, 365 * 86400.0);
  EXPECT_EQ(slurp(d.path("Save.sav.bad-2")), "damaged once");
}

}  // namespace
}  // namespace ic
