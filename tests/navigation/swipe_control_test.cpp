// Swipes and the arrow keys: the stroke rules at their edges, where each screen's strokes lead,
// the scroll requests on the shop screens, and the camera target that never leaves the
// screens in use.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "nav_world.h"

namespace ic {
namespace {

using test::NavWorld;
using test::ScrollCall;

// A camera target in world units with y growing downward: the stats screen above the main one is
// at y 360, the achievements below it at 1800.
struct Target {
  double x, y;
};

// A stroke moves the target when its direction lies strictly inside a 90 degree sector, its travel
// along that sector's axis is at least 180 and its speed is above 6. The rows probe these limits:
// 180 in 30 frames is exactly 6 and is refused, while 180 in 29 is about 6.2 and passes.
TEST(Swipe, EdgeCasesOnTheMainScreen) {
  struct Case {
    const char* what;
    // The whole stroke from press to release. Travel counts along the main axis alone: (-170,
    // -120) is about 208 long yet is refused, while (-180, -100) passes.
    double dx, dy;
    int frames;
    std::optional<Target> to;  // none: the target stays on the main screen
  } cases[] = {
      {"no movement", 0, 0, 2, {}},
      {"tap: press and release apart", 0, 0, 10, {}},
      {"180 left in 30 frames: speed 6", -180, 0, 30, {}},
      {"180 left in 29 frames", -180, 0, 29, Target{1400, 1080}},
      {"180 right in 29 frames", 180, 0, 29, Target{600, 1080}},
      {"179 left, fast", -179, 0, 2, {}},
      {"179 up, fast", 0, -179, 2, {}},
      {"fast diagonal with 180 across", -180, -100, 2, Target{1400, 1080}},
      {"long diagonal, 170 across", -170, -120, 2, {}},
      {"long diagonal, 170 along", 120, -170, 2, {}},
      {"exactly 45", 200, -200, 2, {}},
      {"exactly 135", -200, -200, 2, {}},
      {"exactly 225", -200, 200, 2, {}},
      {"exactly 315", 200, 200, 2, {}},
      {"direction 0", 200, 0, 2, Target{600, 1080}},
      {"just under 360", 400, 1, 2, Target{600, 1080}},
      {"just over 0", 400, -1, 2, Target{600, 1080}},
      {"upward", 0, -200, 2, Target{1000, 1800}},
      {"downward", 0, 200, 2, Target{1000, 360}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NavWorld n;
    // A shake other than 0 tells an accepted stroke, which clears it, from a refused one, which
    // leaves it at 2.
    n.s().shake = 2;
    n.stroke(1000, 1080, c.dx, c.dy, c.frames);
    Target want = c.to.value_or(Target{1000, 1080});
    EXPECT_EQ(n.camera().xTo, want.x);
    EXPECT_EQ(n.camera().yTo, want.y);
    auto sounds = n.sounds();
    if (c.to) {
      ASSERT_EQ(sounds.size(), 1u);
      EXPECT_EQ(sounds[0].sound, Sound::snd_move);
      EXPECT_EQ(sounds[0].priority, 2);
      EXPECT_EQ(n.s().shake, 0);
    } else {
      EXPECT_TRUE(sounds.empty());
      EXPECT_EQ(n.s().shake, 2);
    }
    EXPECT_TRUE(n.scrolls.empty());
    EXPECT_EQ(n.swipe().Swipe, 0);
    EXPECT_EQ(n.swipe().SwipeTime, 0);  // cleared at every release
  }
}

// The press sets SwipeTime to 1, the hold makes it 2, and the release divides by 3. Distance runs
// straight from the press point to the release point, so the detour through (1030, 1040) adds
// nothing: 100 / 3.
TEST(Swipe, MeasuresTheStrokeItTracks) {
  NavWorld n;
  n.press(1000, 1080);
  EXPECT_EQ(n.swipe().Swipe, 1);
  EXPECT_EQ(n.swipe().MouseXStart, 1000);
  EXPECT_EQ(n.swipe().SwipeTime, 1);
  n.hold(1030, 1040);
  EXPECT_EQ(n.swipe().MouseX, 1030);
  EXPECT_EQ(n.swipe().MouseY, 1040);
  EXPECT_EQ(n.swipe().SwipeTime, 2);
  EXPECT_NEAR(n.swipe().PD, 53.130102354, 1e-6);  // up and to the right
  n.release(1000, 1180);
  EXPECT_EQ(n.swipe().PD, 270);
  EXPECT_NEAR(n.swipe().SwipeSpeed, 100.0 / 3, 1e-9);
  EXPECT_EQ(n.swipe().Swipe, 0);
  EXPECT_EQ(n.swipe().MouseMove, 180);
  EXPECT_EQ(n.swipe().Speed, 6);
}

TEST(StrokeDirection, CountsCounterClockwiseWithYDown) {
  EXPECT_EQ(stroke_direction(1, 0), 0);
  EXPECT_EQ(stroke_direction(0, -1), 90);
  EXPECT_EQ(stroke_direction(-1, 0), 180);
  EXPECT_EQ(stroke_direction(0, 1), 270);
  EXPECT_EQ(stroke_direction(0, 0), 0);
  // The diagonals must come out exact at each scale, since the sectors exclude 45, 135, 225 and
  // 315. A rounding error in the last bit would put a diagonal stroke inside a sector.
  for (double k : {1.0, 3.0, 0.1, 1e6}) {
    EXPECT_EQ(stroke_direction(k, -k), 45);
    EXPECT_EQ(stroke_direction(-k, -k), 135);
    EXPECT_EQ(stroke_direction(-k, k), 225);
    EXPECT_EQ(stroke_direction(k, k), 315);
  }
  // This stroke dips so little below the axis that its angle is about 1.4e-10 degrees short of
  // 360. It must neither round up to 360 nor wrap to 0.
  double d = stroke_direction(400, 1e-9);
  EXPECT_LT(d, 360);
  EXPECT_GT(d, 315);
}

// What each screen's four strokes (or keys) do, by the screen they ask to see.
enum class Does { nothing, move, scroll };
// One row is one request on one screen. The field to is read only for a move, and list and dir
// only for a scroll, so other rows leave them at their defaults.
struct MapCase {
  const char* screen;
  double x, y;
  Nav show;
  Does does;
  Target to{0, 0};
  const char* list = nullptr;
  ScrollDirection dir = ScrollDirection::later_rows;
};

constexpr ScrollDirection kLater = ScrollDirection::later_rows, kEarlier = ScrollDirection::earlier_rows;

// Each move is one step to a neighbour, 400 across or 720 down. The gym leads nowhere to the left
// although the fight screen is at x 200, and the fight and challenge screens answer no request at
// all.
const MapCase kMap[] = {
    {"main", 1000, 1080, Nav::left, Does::move, {600, 1080}},
    {"main", 1000, 1080, Nav::right, Does::move, {1400, 1080}},
    {"main", 1000, 1080, Nav::up, Does::move, {1000, 360}},
    {"main", 1000, 1080, Nav::down, Does::move, {1000, 1800}},
    {"gym", 600, 1080, Nav::left, Does::nothing},
    {"gym", 600, 1080, Nav::right, Does::move, {1000, 1080}},
    {"gym", 600, 1080, Nav::up, Does::scroll, {}, "ofm_cont", kEarlier},
    {"gym", 600, 1080, Nav::down, Does::scroll, {}, "ofm_cont", kLater},
    {"grocery", 1400, 1080, Nav::left, Does::move, {1000, 1080}},
    {"grocery", 1400, 1080, Nav::right, Does::move, {1800, 1080}},
    {"grocery", 1400, 1080, Nav::up, Does::scroll, {}, "mps_cont", kEarlier},
    {"grocery", 1400, 1080, Nav::down, Does::scroll, {}, "mps_cont", kLater},
    {"equipment", 1800, 1080, Nav::left, Does::move, {1400, 1080}},
    {"equipment", 1800, 1080, Nav::right, Does::nothing},
    {"equipment", 1800, 1080, Nav::up, Does::scroll, {}, "mpc_cont", kEarlier},
    {"equipment", 1800, 1080, Nav::down, Does::scroll, {}, "mpc_cont", kLater},
    {"stats", 1000, 360, Nav::left, Does::nothing},
    {"stats", 1000, 360, Nav::right, Does::nothing},
    {"stats", 1000, 360, Nav::up, Does::nothing},
    {"stats", 1000, 360, Nav::down, Does::move, {1000, 1080}},
    {"achievements", 1000, 1800, Nav::left, Does::nothing},
    {"achievements", 1000, 1800, Nav::right, Does::nothing},
    {"achievements", 1000, 1800, Nav::up, Does::move, {1000, 1080}},
    {"achievements", 1000, 1800, Nav::down, Does::nothing},
    {"fight", 200, 1080, Nav::left, Does::nothing},
    {"fight", 200, 1080, Nav::right, Does::nothing},
    {"fight", 200, 1080, Nav::up, Does::nothing},
    {"fight", 200, 1080, Nav::down, Does::nothing},
    {"challenge", 1800, 1800, Nav::left, Does::nothing},
    {"challenge", 1800, 1800, Nav::right, Does::nothing},
    {"challenge", 1800, 1800, Nav::up, Does::nothing},
    {"challenge", 1800, 1800, Nav::down, Does::nothing},
};

// The content follows the finger: to see the screen on the left, stroke toward the right.
void stroke_to_show(NavWorld& n, double x, double y, Nav show) {
  // 200 units in 3 frames is about 67 a frame, well past both limits, so a refusal in the map
  // tests comes from the screen and not from a weak stroke.
  switch (show) {
    case Nav::left: n.stroke(x, y, 200, 0, 3); break;
    case Nav::right: n.stroke(x, y, -200, 0, 3); break;
    case Nav::up: n.stroke(x, y, 0, 200, 3); break;
    case Nav::down: n.stroke(x, y, 0, -200, 3); break;
    case Nav::none: break;
  }
}

// Holds keys and strokes to one table. Each row gets a new world, because a target or shake left
// by the row before would change the result.
void check_map(bool by_key) {
  for (const MapCase& c : kMap) {
    SCOPED_TRACE(std::string(c.screen) + " show " + std::to_string(static_cast<int>(c.show)) +
                 (by_key ? " by key" : " by stroke"));
    NavWorld n;
    n.stand_on(c.x, c.y);
    n.s().shake = 1;
    if (by_key) n.key(c.show);
    else stroke_to_show(n, c.x, c.y, c.show);
    Target want = c.does == Does::move ? c.to : Target{c.x, c.y};
    EXPECT_EQ(n.camera().xTo, want.x);
    EXPECT_EQ(n.camera().yTo, want.y);
    // Only a move plays a sound and clears shake; a scroll request does neither.
    EXPECT_EQ(n.sounds().size(), c.does == Does::move ? 1u : 0u);
    EXPECT_EQ(n.s().shake, c.does == Does::move ? 0 : 1);
    if (c.does == Does::scroll) {
      ASSERT_EQ(n.scrolls.size(), 1u);
      EXPECT_EQ(n.scrolls[0].list, c.list);
      EXPECT_EQ(n.scrolls[0].dir, c.dir);
    } else {
      EXPECT_TRUE(n.scrolls.empty());
    }
    EXPECT_EQ(n.s().limit_clicks, 0);  // swipes and keys never touch the gate
  }
}

TEST(Swipe, EachScreenSwipesWhereItsNeighboursAre) { check_map(false); }
TEST(NavKeys, MakeTheSameMovesAsTheStrokes) { check_map(true); }

TEST(Swipe, ScrollStrokesNeedTheirTravelAndSpeedToo) {
  NavWorld n;
  n.stand_on(1400, 1080);
  // One unit short, then too slow, as 180 / 31 is about 5.8. Both must leave the list empty before
  // the third stroke, at 90 a frame, adds the single request.
  n.stroke(1400, 1000, 0, -179, 2);
  n.stroke(1400, 1000, 0, -180, 31);
  EXPECT_TRUE(n.scrolls.empty());
  n.stroke(1400, 1000, 0, -180, 2);
  ASSERT_EQ(n.scrolls.size(), 1u);
  EXPECT_EQ(n.scrolls[0].dir, ScrollDirection::later_rows);
}

TEST(Swipe, TheRulesReadTheCameraNotItsTarget) {
  // Two quick strokes from the main screen: the camera is still in the main screen's range
  // at the second, which carries the target a further screen.
  NavWorld n;
  n.stroke(1000, 1080, -200, 0, 3);
  EXPECT_EQ(n.camera().xTo, 1400);
  // 1200 is half way from the main screen to the grocery shop. The main screen's move adds 400 to
  // the target instead of setting a fixed place, so 1400 becomes 1800.
  EXPECT_LT(n.camera().x, 1200);
  n.stroke(1000, 1080, -200, 0, 3);
  EXPECT_EQ(n.camera().xTo, 1800);
}

TEST(Swipe, QuickStrokesNeverCarryTheTargetPastTheLastScreen) {
  struct Case {
    const char* what;
    double x, y, dx, dy;
    Target stop;
  } cases[] = {
      {"two left strokes from the grocery shop", 1400, 1080, -200, 0, {1800, 1080}},
      {"three left strokes from the main screen", 1000, 1080, -200, 0, {1800, 1080}},
      {"two upward strokes from the main screen", 1000, 1080, 0, -200, {1000, 1800}},
      {"two downward strokes from the main screen", 1000, 1080, 0, 200, {1000, 360}},
      {"right strokes from the main screen reach the fight", 1000, 1080, 200, 0, {200, 1080}},
      {"downward strokes from the achievements", 1000, 1800, 0, 200, {1000, 360}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NavWorld n;
    n.stand_on(c.x, c.y);
    // Three strokes are at least one more than the way to any of these stops needs. Leftward from
    // the main screen the target goes to 1400, then 1800, and the step to 2200 must be refused.
    for (int k = 0; k < 3; ++k) n.stroke(c.x, c.y, c.dx, c.dy, 3);
    EXPECT_EQ(n.camera().xTo, c.stop.x);
    EXPECT_EQ(n.camera().yTo, c.stop.y);
    n.frames(200);
    EXPECT_NEAR(n.camera().x, c.stop.x, 1e-3);
    EXPECT_NEAR(n.camera().y, c.stop.y, 1e-3);
  }
}

TEST(NavKeys, HeldDownKeysAreRefusedAtTheEdge) {
  NavWorld n;
  // Two presses take the target to 1400 and 1800. The other eight are refused and silent, hence
  // two sounds.
  for (int k = 0; k < 10; ++k) n.key(Nav::right);
  EXPECT_EQ(n.camera().xTo, 1800);
  EXPECT_EQ(n.sounds().size(), 2u);
}

// Any sequence of strokes and keys, in any rhythm, leaves the target on a screen in use.
TEST(Swipe, AnySequenceKeepsTheTargetOnAScreenInUse) {
  // A fixed seed repeats the same sequence on each run, so a failing step can be reproduced.
  std::mt19937 rng(7);
  NavWorld n;
  auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
  for (int step = 0; step < 3000; ++step) {
    int what = pick(3);
    // The cast relies on the four directions having the values 1 to 4 in Nav.
    Nav dir = static_cast<Nav>(1 + pick(4));
    if (what == 0) {
      n.key(dir);
    } else if (what == 1) {
      stroke_to_show(n, n.world->view().x, n.world->view().y, dir);
    } else {
      n.frames(pick(70));
    }
    // Checked after each step, since a later move could carry a stray target back to a valid
    // screen.
    ASSERT_TRUE(is_screen_in_use(n.camera().xTo, n.camera().yTo))
        << "step " << step << ": target " << n.camera().xTo << "," << n.camera().yTo;
  }
}

}  // namespace
}  // namespace ic
