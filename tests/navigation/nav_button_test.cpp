// The navigation buttons: pressed look on the press, the move on the release, both through
// the input gate; move_mps and exit outside it; a move toward no screen in use is not made.
#include <gtest/gtest.h>

#include <algorithm>

#include "navigation/nav_button.h"
#include "nav_world.h"

namespace ic {
namespace {

using test::NavWorld;

struct ButtonCase {
  NavRowId row;
  double from_x, from_y;  // the screen it stands on
  double to_x, to_y;      // where its release leads
};

// Every row, on a screen where the game places it.
constexpr ButtonCase kMoves[] = {
    {kMoveGym, 1000, 1080, 600, 1080},   {kMoveShop, 1000, 1080, 1400, 1080},  {kMoveStats, 1000, 1080, 1000, 360},
    {kMoveAch, 1000, 1080, 1000, 1800},  {kMoveRight, 1400, 1080, 1800, 1080}, {kBackLeft, 1400, 1080, 1000, 1080},
    {kBackLeft, 1800, 1080, 1400, 1080}, {kBackRight, 600, 1080, 1000, 1080},  {kBackRight, 200, 1080, 600, 1080},
    {kBackUp, 1000, 1800, 1000, 1080},   {kBackUp, 1800, 1800, 1800, 1080},    {kBackDown, 1000, 360, 1000, 1080},
};

Entity& place_button(NavWorld& n, NavRowId row, double x, double y) {
  Entity* e = n.world->create_kind(kNavRows[row].kind, x, y);
  EXPECT_NE(e, nullptr) << kNavRows[row].kind;
  return *e;
}

TEST(NavButton, PressShowsPressedLookReleaseMovesPlaysAndStopsTheShake) {
  for (const ButtonCase& c : kMoves) {
    const NavRow& row = kNavRows[c.row];
    SCOPED_TRACE(row.kind);
    NavWorld n;
    n.stand_on(c.from_x, c.from_y);
    double bx = c.from_x, by = c.from_y + 300;
    Entity& b = place_button(n, c.row, bx, by);
    EXPECT_EQ(b.sprite_name(), row.sprite);
    n.s().shake = 2;
    n.sounds();

    n.press(bx, by);
    EXPECT_EQ(b.sprite_name(), row.sprite_pressed);
    EXPECT_EQ(n.s().limit_clicks, 1);
    EXPECT_EQ(n.camera().xTo, c.from_x);
    n.frames(1);  // the gate reopens at the end of the frame after the press
    n.release(bx, by);

    EXPECT_EQ(n.camera().xTo, c.to_x);
    EXPECT_EQ(n.camera().yTo, c.to_y);
    EXPECT_EQ(b.sprite_name(), row.sprite);
    EXPECT_EQ(n.s().limit_clicks, 1);
    EXPECT_EQ(n.s().shake, row.resets_shake ? 0 : 2);
    auto sounds = n.sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].sound, Sound::snd_move);
    EXPECT_EQ(sounds[0].priority, 2);
    EXPECT_FALSE(sounds[0].loop);
  }
}

TEST(NavButton, OnlyTheFourMainScreenButtonsStopTheShake) {
  std::vector<std::string> resetting;
  for (const NavRow& r : kNavRows)
    if (r.resets_shake) resetting.push_back(r.kind);
  EXPECT_EQ(resetting, (std::vector<std::string>{"move_gym", "move_shop", "move_stats", "move_ach"}));
}

TEST(NavButton, AReleaseInTheFrameAfterThePressIsDropped) {
  NavWorld n;
  Entity& b = place_button(n, kMoveShop, 1000, 1380);
  n.press(1000, 1380);
  n.release(1000, 1380);  // the gate is still closed
  EXPECT_EQ(n.camera().xTo, 1000);
  EXPECT_EQ(b.sprite_name(), "spr_ui_shop_pressed");
  n.frames(1);
  EXPECT_EQ(n.sounds().size(), 0u);
  // The button keeps its pressed look until a later release passes the gate.
  n.release(1000, 1380);
  EXPECT_EQ(n.camera().xTo, 1400);
  EXPECT_EQ(b.sprite_name(), "spr_ui_shop");
}

TEST(NavButton, APressAndReleaseInOneFrameDoNothingButThePress) {
  NavWorld n;
  Entity& b = place_button(n, kMoveGym, 1000, 1380);
  InputFrame in = n.at(1000, 1380);
  in.pressed = in.released = true;
  n.world->frame(in);
  EXPECT_EQ(n.camera().xTo, 1000);
  EXPECT_EQ(b.sprite_name(), "spr_ui_gym_pressed");
}

TEST(NavButton, AMoveTowardNoScreenInUseIsNotMade) {
  struct Case {
    NavRowId row;
    double from_x, from_y;
  } cases[] = {{kBackLeft, 200, 1080}, {kMoveRight, 1800, 1080}, {kBackUp, 1000, 360},
               {kMoveAch, 1000, 1800}, {kMoveGym, 1000, 360},    {kBackDown, 1800, 1800}};
  for (const Case& c : cases) {
    const NavRow& row = kNavRows[c.row];
    SCOPED_TRACE(row.kind);
    NavWorld n;
    n.stand_on(c.from_x, c.from_y);
    Entity& b = place_button(n, c.row, c.from_x, c.from_y);
    n.s().shake = 1;
    n.press(c.from_x, c.from_y);
    n.frames(1);
    n.sounds();
    n.release(c.from_x, c.from_y);
    EXPECT_EQ(n.camera().xTo, c.from_x);
    EXPECT_EQ(n.camera().yTo, c.from_y);
    EXPECT_TRUE(n.sounds().empty());
    EXPECT_EQ(n.s().shake, 1);
    // The release is still the button's: its look comes back and the gate closes.
    EXPECT_EQ(b.sprite_name(), row.sprite);
    EXPECT_EQ(n.s().limit_clicks, 1);
  }
}

TEST(NavButton, TheBackArrowIsTurnedTowardWhereItLeads) {
  NavWorld n;
  Entity& left = place_button(n, kBackLeft, 100, 100);
  Entity& right = place_button(n, kBackRight, 100, 200);
  Entity& up = place_button(n, kBackUp, 100, 300);
  Entity& down = place_button(n, kBackDown, 100, 400);
  static_cast<NavButton&>(right).on_shop_header();
  EXPECT_EQ(left.angle, 0);
  EXPECT_EQ(left.xscale, 1);
  EXPECT_EQ(right.xscale, -0.75);  // mirrored, and scaled like a shop header's button
  EXPECT_EQ(right.yscale, 0.75);
  EXPECT_EQ(up.angle, 270);
  EXPECT_EQ(down.angle, 90);
  Rect r;
  ASSERT_TRUE(right.area(r));
  EXPECT_EQ(r.left, 100 - 24);
  EXPECT_EQ(r.right, 100 + 24);
  // Over the header and the locked gym's veil, so it shows and takes the press before them.
  EXPECT_LT(right.depth, depth::kShopEdge);
  EXPECT_LT(right.depth, depth::kVeil);
  EXPECT_EQ(left.depth, depth::kButton);
}

TEST(HomeButton, MovesUpOnThePressWhateverTheGate) {
  NavWorld n;
  n.stand_on(1000, 1800);
  Entity* b = n.world->create_kind("move_mps", 1100, 1480);
  ASSERT_TRUE(b);
  n.s().limit_clicks = 1;
  n.s().shake = 2;
  n.sounds();
  n.press(1100, 1480);
  EXPECT_EQ(n.camera().yTo, 1080);
  EXPECT_EQ(n.s().limit_clicks, 1);  // neither tested nor closed: the opener runs later
  EXPECT_EQ(n.s().shake, 2);
  EXPECT_TRUE(n.sounds().empty());
  EXPECT_EQ(b->sprite_name(), "spr_ui_button");
  n.release(1100, 1480);
  EXPECT_EQ(n.camera().yTo, 1080);  // the release does nothing
}

TEST(HomeButton, DoesNotLeaveTheScreensInUse) {
  NavWorld n;
  n.stand_on(1000, 360);
  n.world->create_kind("move_mps", 1000, 500);
  n.press(1000, 500);
  EXPECT_EQ(n.camera().yTo, 360);
}

class EndWatcher : public Entity {
 public:
  static constexpr const char* kKind = "end_watcher";
  void on_game_end() override { ++ends; }
  int ends = 0;
};

TEST(Exit, EndsTheGameOnThePressEvenWithTheGateClosed) {
  EndWatcher* watcher = nullptr;
  NavWorld n([&](World& w) { watcher = &w.create<EndWatcher>(0, 0); });
  n.stand_on(1000, 360);
  n.world->create_kind("exit", 1000, 612);
  n.s().limit_clicks = 1;
  n.press(1000, 612);
  EXPECT_TRUE(n.world->ended());
  EXPECT_EQ(watcher->ends, 1);
}

TEST(LabelledButtons, DrawTheirLabelInFont1BlackOnTheirCentre) {
  NavWorld n;
  n.stand_on(1000, 360);
  n.world->create_kind("exit", 1000, 300);
  n.world->create_kind("move_mps", 1000, 400);
  n.frames(1);
  std::vector<DrawText> texts;
  for (const auto& item : n.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd)) texts.push_back(*t);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Exit");
  EXPECT_EQ(texts[1].text, "Home");
  for (const DrawText& t : texts) {
    EXPECT_EQ(t.font, Font::font1);
    EXPECT_EQ(t.color, kBlack);
    EXPECT_EQ(t.halign, HAlign::center);
    EXPECT_EQ(t.valign, VAlign::middle);
    EXPECT_EQ(t.x, 1000);
  }
  EXPECT_EQ(texts[0].y, 300);
  EXPECT_EQ(texts[1].y, 400);
}

}  // namespace
}  // namespace ic
