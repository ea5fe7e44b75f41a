// The save on a real disk when the disk refuses: a failed save leaves the old file whole,
// and a name that cannot be read is no file rather than an empty one.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <fstream>

#include "runtime/file_save_store.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/save_game.h"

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
  EXPECT_EQ(load_save(s, d.store, 100, 365 * 86400.0), 0);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(d.store.read("Save.sav.bad"), "not a save");
  EXPECT_EQ(d.store.read("Save.sav"), "not a save");  // the next save replaces it
}

}  // namespace
}  // namespace ic
