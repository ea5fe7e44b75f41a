// A sprite folder's `frames` list: which picture each frame shows, and frames that show the
// same picture draw as the same picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/draw_list.h"
#include "runtime/sprite_bank.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

// A scratch sprite folder on disk, holding spr_a with two pictures, 0.svg and 1.svg, for as long
// as the object lives.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("ic_frames_" + std::to_string(getpid()));
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir / "spr_a");
    for (int i = 0; i < 2; ++i)
      std::ofstream(dir / "spr_a" / (std::to_string(i) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-origin="5 5"></svg>)";
  }
  ~Folder() { fs::remove_all(dir); }
  // Writes the list, loads the folder into a new bank and returns the picture file behind each
  // frame, in order; empty if the sprite was not found.
  std::vector<std::string> frames(const std::string& list) {
    // One Folder serves all the cases, so the list of the case before must be deleted to test a
    // sprite without one.
    if (list.empty()) fs::remove(dir / "spr_a" / "frames");
    else std::ofstream(dir / "spr_a" / "frames") << list;
    SpriteBank bank;
    bank.load(dir.string());
    std::vector<std::string> names;
    if (const Sprite* s = bank.find("spr_a"))
      for (const auto& f : s->files) names.push_back(fs::path(f).filename().string());
    return names;
  }
};

// "0x3 1x2" means picture 0 three times, then picture 1 twice. One bad entry drops the whole list:
// "0x2 2x1" gives each picture once, not 0 twice.
TEST(SpriteFrames, TheListRepeatsPicturesAndABadListKeepsThemInOrder) {
  Folder f;
  using V = std::vector<std::string>;
  struct Case {
    std::string list;
    V frames;
  } cases[] = {
      {"", {"0.svg", "1.svg"}},
      {"0x3 1x2\n", {"0.svg", "0.svg", "0.svg", "1.svg", "1.svg"}},
      {"1 0 1", {"1.svg", "0.svg", "1.svg"}},
      {"0x2 2x1", {"0.svg", "1.svg"}},  // no picture 2
      {"0x0", {"0.svg", "1.svg"}},      // no frames
      {"0xx2 1", {"0.svg", "1.svg"}},   // not a count
      {"0x99999999", {"0.svg", "1.svg"}},
  };
  for (const Case& c : cases) EXPECT_EQ(f.frames(c.list), c.frames) << "list \"" << c.list << "\"";
}

TEST(SpriteFrames, FramesThatShowOneFileDrawTheSamePicture) {
  Sprite s;
  s.files = {"a.svg", "a.svg", "b.svg"};
  // Frames 0 and 1 differ in number but both show a.svg, so they compare equal; frame 2 shows
  // b.svg.
  DrawSprite d0{&s, 0}, d1{&s, 1}, d2{&s, 2};
  EXPECT_EQ(d0, d1);
  EXPECT_FALSE(d0 == d2);
  DrawSprite moved = d1;
  moved.x = 1;
  EXPECT_FALSE(d0 == moved);
}

}  // namespace
}  // namespace ic
