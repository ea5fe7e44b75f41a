// The frame beside the screen when the window or page changes shape after the start: the view
// keeps its size, and the bars the display shows beside it carry the same frame that a start
// at the new shape shows there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "game_world.h"
#include "runtime/sdl/front.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

struct Shot {
  explicit Shot(const std::string& file) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      surf = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Shot() {
    if (surf) SDL_FreeSurface(surf);
  }
  const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(surf->pixels) + y * surf->pitch + x * 4; }
  SDL_Surface* surf = nullptr;
};

TEST(ViewFrame, ADisplayWiderThanTheViewShowsTheFrameInItsBars) {
  const fs::path dir = fs::temp_directory_path() / ("ic_frame_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ScreenshotWriter shots(game_fonts());
  const Display wide{1200, 800, 6};
  auto picture = [&](Display start, const char* name) {
    test::GameWorld g(start);
    g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
    g.platform.display = wide;  // the window resized after the start
    g.frames(2);
    std::string file = (dir / name).string();
    EXPECT_TRUE(shots.write(g.world->last_frame(), wide, file));
    return std::make_unique<Shot>(file);
  };
  auto resized = picture({405, 720, 6}, "resized.png");
  auto started = picture(wide, "started.png");
  ASSERT_TRUE(resized->surf && started->surf);
  // The 405-wide view fills 450 of the 1200 columns: the bars are 375 wide on either side.
  int differ = 0, black = 0, seen = 0;
  for (int y = 0; y < wide.height; y += 4)
    for (int x = 0; x < wide.width; x += 3) {
      if (x >= 370 && x < 830) continue;
      const Uint8 *a = resized->at(x, y), *b = started->at(x, y);
      ++seen;
      if (std::abs(a[0] - b[0]) > 6 || std::abs(a[1] - b[1]) > 6 || std::abs(a[2] - b[2]) > 6) ++differ;
      if (a[0] < 8 && a[1] < 8 && a[2] < 8) ++black;
    }
  // The same tiles, the seams between them rounded to a pixel either way.
  EXPECT_LT(differ, seen / 50) << "the bars show what a start at that shape shows there";
  EXPECT_EQ(black, 0);
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace ic
