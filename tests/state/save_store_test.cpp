// The save on a real disk when the disk refuses: a failed save leaves the old file whole,
// and a name that cannot be read is no file rather than an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/file_save_store.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "save_test_util.h"
#include "state/save_game.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

struct DiskWorld {
  DiskWorld() : store(make_dir()), platform{audio, store, clock, Display{}, ads, portal} {
    world = std::make_unique<World>(platform, sprites, paths, World::Config{});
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
  d.world->state().money = 111;
  savegame(*d.world);
  auto before = d.store.read(kSaveFile);
  ASSERT_TRUE(before);
  // The temporary file's name is taken by a folder: the new save cannot be written.
  fs::create_directory(d.path("Save.sav.tmp"));
  d.world->state().money = 222;
  savegame(*d.world);
  EXPECT_EQ(d.store.read(kSaveFile), before);
  // Once the disk takes writes again, the next save writes everything.
  fs::remove(d.path("Save.sav.tmp"));
  savegame(*d.world);
  GameState s = test::fresh_state();
  load_save(s, d.store, 100, 365 * 86400.0);
  EXPECT_EQ(s.money, 222);
  EXPECT_FALSE(fs::exists(d.path("Save.sav.tmp")));
}

TEST(SaveStore, ANameThatCannotBeReadIsNoFile) {
  DiskWorld d;
  fs::create_directory(d.path("Save.sav.bak"));
  EXPECT_EQ(d.store.read("Save.sav.bak"), std::nullopt);
  EXPECT_FALSE(d.store.exists("Save.sav.bak"));
  // A damaged save beside an unreadable backup: moved aside, and the game starts afresh.
  std::ofstream(d.path("Save.sav")) << "not a save";
  GameState s = test::fresh_state();
  EXPECT_EQ(load_save(s, d.store, 100, 365 * 86400.0), 0);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(d.store.read("Save.sav.bad"), "not a save");
  EXPECT_FALSE(d.store.exists("Save.sav"));
}

}  // namespace
}  // namespace ic
