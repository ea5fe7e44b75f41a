// A process killed while it saves, again and again: the save on disk is always a whole one,
// the one before or the one being written, never empty, cut or mixed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/file_save_store.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "save_test_util.h"
#include "state/save_format.h"
#include "ui/save_game.h"

namespace ic {
namespace {

// Generation n of the state: every key holds a value within its range that names n and the
// key, where the range lets it.
double value_of(double n, size_t k) { return test::valid_value(save_key_names()[k], n * 1000, k); }

void set_generation(GameState& s, double n) {
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *test::key_place(s, keys[k]).value = value_of(n, k);
}

// The child: saves generation after generation through the game's own save, as fast as the
// disk lets it, until it is killed. After its first save it says so on `ready`.
[[noreturn]] void save_forever(const std::string& dir, double first, int ready) {
  FileSaveStore store(dir);
  HeadlessDevice device(store, 0);
  SpriteBank sprites;
  PathBank paths;
  GameState game;
  World::Config config;
  config.game = &game;
  World world(device.platform, sprites, paths, config);
  ensure_tables(game);
  for (double n = first;; ++n) {
    set_generation(game, n);
    device.clock.set(n);
    savegame(world);
    if (n == first) {
      char one = 1;
      (void)!::write(ready, &one, 1);
    }
  }
}

// The generation a file holds, or a failure if it is not one whole generation.
double whole_generation(const std::string& text) {
  auto lines = test::save_lines(text);
  EXPECT_EQ(lines.size(), 136u);
  if (lines.size() != 136u) return -1;
  const auto& keys = save_key_names();
  auto n = save_text_to_number(lines[8].second);
  EXPECT_TRUE(n);
  if (!n) return -1;
  for (size_t k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(lines[k].first, keys[k]);
    if (keys[k] == "time") continue;
    EXPECT_EQ(save_text_to_number(lines[k].second), value_of(*n, k)) << keys[k] << " in generation " << *n;
  }
  // And the game reads it as that generation, nothing moved aside.
  MemorySaveStore copy;
  copy.files[kSaveFile] = text;
  GameState s = test::fresh_state();
  load_save(s, copy, *n, 365 * 86400.0);
  EXPECT_EQ(s.money, value_of(*n, 2));
  EXPECT_EQ(s.AchArray[31].achieved, value_of(*n, 135));
  EXPECT_FALSE(copy.exists(kSaveDamaged));
  return *n;
}

// Two writers on one folder, neither holding its lock (as two copies of an older game would
// be): each save has a temporary file of its own, so a reader never sees an empty file or
// one writer's text with the other's tail.
TEST(SaveCrash, TwoWritersOnOneFolderNeverLeaveAnEmptyOrMixedFile) {
  char tmpl[] = "/tmp/ironclick-two-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  FileSaveStore store(dir);
  {
    GameState s = test::fresh_state();
    set_generation(s, 0);
    ASSERT_TRUE(store.write(kSaveFile, save_text(s, 0)));
  }
  constexpr int kSaves = 400;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      FileSaveStore mine(dir);
      GameState s = test::fresh_state();
      for (int n = 1; n <= kSaves; ++n) {
        double gen = (w + 1) * 100000 + n;
        set_generation(s, gen);
        mine.write(kSaveFile, save_text(s, gen));
      }
      _exit(0);
    }
  }
  int alive = 2, reads = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (alive > 0 && std::chrono::steady_clock::now() < deadline) {
    auto text = store.read(kSaveFile);
    ASSERT_TRUE(text) << "read " << reads << ": no file";
    whole_generation(*text);
    ASSERT_FALSE(HasFailure()) << "read " << reads << " is not one whole save";
    ++reads;
    for (pid_t& pid : writers) {
      int status = 0;
      if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = -1;
        --alive;
      }
    }
  }
  EXPECT_EQ(alive, 0) << "the writers did not finish";
  whole_generation(*store.read(kSaveFile));
  RecordProperty("reads", std::to_string(reads));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(SaveCrash, KilledAtRandomMomentsWhileSavingAlwaysLeavesAWholeSave) {
  char tmpl[] = "/tmp/ironclick-kill-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  FileSaveStore store(dir);
  {
    GameState s = test::fresh_state();
    set_generation(s, 0);
    ASSERT_TRUE(store.write(kSaveFile, save_text(s, 0)));
  }

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  constexpr int kRounds = 300;
  double last = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      save_forever(dir, last + 1, ready[1]);
    }
    ::close(ready[1]);
    char one = 0;
    bool saved_once = ::read(ready[0], &one, 1) == 1;  // the kill lands while it saves on
    ::close(ready[0]);
    usleep(static_cast<useconds_t>(delay_us(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(saved_once && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died of something else";

    auto text = store.read(kSaveFile);
    ASSERT_TRUE(text) << "round " << round << ": no save at all";
    double n = whole_generation(*text);
    ASSERT_FALSE(HasFailure()) << "round " << round << ": the save is not whole";
    ASSERT_GT(n, last) << "round " << round << ": the child's first save is lost, or an older one came back";
    last = n;
  }
  RecordProperty("generations_written", std::to_string(static_cast<long>(last)));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace ic
