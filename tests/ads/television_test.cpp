// The television and its boost through the driver and in-process: the first load, the
// "Ready" rule, the 32000 frames, the looks, the retried load and the card over the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "ads/banners.h"
#include "ads/television.h"
#include "game_world.h"

namespace ic::test {
namespace {

using nlohmann::json;

const json& entity(const json& dump, const std::string& kind) {
  for (const json& e : dump["entities"])
    if (e["kind"] == kind) return e;
  static const json none;
  return none;
}

std::string frames(long n) { return "frames " + std::to_string(n) + "\n"; }

// Presses and releases on the television, one frame each.
const char* kPressTv = "press-on TEST_INTERSTITIAL\nframes 1\nrelease-on TEST_INTERSTITIAL\nframes 1\n";

TEST(Television, OneBoostFromTheFirstLoadToItsEnd) {
  GameRun run;
  auto d = run.script(std::string("set mps 6\n") +
                      // A press before any load: nothing but the closed gate, and the tap
                      // area under the television earns nothing.
                      "press-on TEST_INTERSTITIAL\nframes 1\ndump\nrelease-on TEST_INTERSTITIAL\nframes 1\n" +
                      frames(97) + "dump\n" + frames(1) + "dump\n" +
                      // Ready 120 frames after the request; the press shows the card.
                      frames(120) + "dump\n" + kPressTv + "dump\n" +
                      // The card takes the pointer until its close button is pressed.
                      "press-on tap_gain_invisible\nframes 1\nrelease-on tap_gain_invisible\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(d.size(), 6u);

  EXPECT_EQ(d[0]["globals"]["limit_clicks"], 1);
  EXPECT_EQ(d[0]["globals"]["video_boost"], 1);
  EXPECT_EQ(d[0]["globals"]["number_of_taps"], 0) << "the television took the press";
  EXPECT_EQ(d[0]["ads"]["card"], 0);

  EXPECT_EQ(d[1]["frame"], 99);
  EXPECT_EQ(d[1]["ads"]["interstitial"], "Not loaded");
  EXPECT_EQ(d[2]["frame"], 100);
  EXPECT_EQ(d[2]["ads"]["interstitial"], "Loading") << "the first load is asked for 100 frames after the start";
  EXPECT_EQ(d[2]["ads"]["unit"], "house-interstitial-television");
  EXPECT_EQ(d[3]["ads"]["interstitial"], "Ready");

  const json& boosted = d[4];
  EXPECT_EQ(boosted["globals"]["video_boost"], 2);
  EXPECT_EQ(boosted["ads"]["card"], 1);
  EXPECT_EQ(boosted["ads"]["interstitial"], "Not loaded") << "a shown advertisement is used up";
  EXPECT_EQ(entity(boosted, "TEST_INTERSTITIAL")["timers"], json::array({kBoostFrames - 1, kBoostFrames - 1, -1}));
  EXPECT_EQ(entity(boosted, "gui")["vars"]["mpc_mod"], 2);
  EXPECT_EQ(entity(boosted, "gui")["vars"]["mps_mod"], 12);

  EXPECT_EQ(d[5]["globals"]["number_of_taps"], 0) << "a tap under the card reaches nothing";
  EXPECT_EQ(d[5]["ads"]["card"], 1);

  // Close the card: its button shows after the countdown and acts on the release.
  GameState& s = run.g.s();
  run.g.frames(400);
  ASSERT_EQ(run.g.ads.close_shown(), true);
  Rect close = run.g.ads.close_area(run.g.world->port());
  double cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2;
  run.g.press(cx, cy);
  EXPECT_TRUE(run.g.ads.card_shown()) << "the press alone does not close it";
  run.g.release(cx, cy);
  EXPECT_FALSE(run.g.ads.card_shown());

  // Tap and passive income are doubled now.
  run.g.frames(2);
  s.mps = 0;  // the tap alone first
  double money = s.money;
  auto taps = run.g.world->all_of("tap_gain_invisible");
  Entity* tap = taps.empty() ? nullptr : taps[0];
  Rect area;
  ASSERT_TRUE(tap && tap->area(area));
  run.g.press((area.left + area.right) / 2, (area.top + area.bottom) / 2 + 60, true);
  EXPECT_DOUBLE_EQ(s.money - money, 2) << "GPC 1, doubled";
  s.mps = 6;
  money = s.money;
  run.g.frames(60);
  EXPECT_DOUBLE_EQ(s.money - money, 12) << "GPS 6, doubled, over a second";

  // Presses during the boost do nothing: the boost cannot be lengthened.
  auto* tv = run.g.world->first<Television>();
  ASSERT_NE(tv, nullptr);
  int left = tv->timer(0);
  run.g.frames(1);
  run.g.press(tv->x, tv->y, true);
  EXPECT_FALSE(run.g.ads.card_shown());
  EXPECT_EQ(tv->timer(0), left - 2);
  EXPECT_EQ(tv->timer(1), left - 2);

  // Both timers fire in the same frame: the boost ends and the next advertisement is asked for.
  run.g.frames(tv->timer(0) - 1);
  EXPECT_EQ(s.video_boost, 2);
  EXPECT_EQ(run.g.ads.interstitial_status(), "Not loaded");
  run.g.frames(1);
  EXPECT_EQ(s.video_boost, 1);
  EXPECT_EQ(run.g.ads.interstitial_status(), "Loading");
}

TEST(Television, ARestartDuringABoostStartsUnboosted) {
  GameRun run;
  auto d = run.script(frames(220) + kPressTv + "dump\nrestart\ndump\n");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]["globals"]["video_boost"], 2);
  EXPECT_EQ(d[1]["globals"]["video_boost"], 1);
  EXPECT_EQ(entity(d[1], "TEST_INTERSTITIAL")["timers"], json::array({kFirstLoadFrames, -1, -1}));
  EXPECT_EQ(entity(d[1], "TEST_INTERSTITIAL")["sprite"], "spr_tv_bad");
}

TEST(Television, LooksFollowTheBoostAndTheEquipment) {
  struct Case {
    double boost, gloves, oil;
    const char* sprite;
    double scale, speed;
  };
  const Case cases[] = {
      {2, 1, 1, "spr_tv_best_2", 0.55, 0.05},
      {2, 0, 1, "spr_tv_best_2", 0.55, 0.05},
      {2, 1, 0, "spr_tv_middle_2", 0.6, 0.05},
      {2, 0, 0, "spr_tv_bad_2", 0.69, 0.05},
      {1, 1, 1, "spr_tv_best", 0.55, 1},
      {1, 0, 3, "spr_tv_best", 0.55, 1},
      {1, 2, 0, "spr_tv_middle", 0.6, 1},
      {1, 0, 0, "spr_tv_bad", 0.5, 1},
      // Only a boost of exactly 2 is a boost.
      {3, 0, 0, "spr_tv_bad", 0.5, 1},
  };
  GameWorld g;
  g.start();
  auto* tv = g.world->first<Television>();
  ASSERT_NE(tv, nullptr);
  for (const Case& c : cases) {
    g.s().video_boost = c.boost;
    g.s().MpcItems[4].times_bought = c.gloves;
    g.s().MpcItems[7].times_bought = c.oil;
    g.frames(1);
    SCOPED_TRACE(testing::Message() << "boost " << c.boost << ", gloves " << c.gloves << ", oil " << c.oil);
    EXPECT_EQ(tv->sprite_name(), c.sprite);
    EXPECT_EQ(tv->xscale, c.scale);
    EXPECT_EQ(tv->yscale, c.scale);
    EXPECT_EQ(tv->anim_speed, c.speed);
  }
  // Buying "Muscle Oil" with the gloves owned switches the set in the next frame.
  g.s().video_boost = 1;
  g.s().MpcItems[4].times_bought = 1;
  g.s().MpcItems[7].times_bought = 0;
  g.frames(1);
  ASSERT_EQ(tv->sprite_name(), "spr_tv_middle");
  g.s().MpcItems[7].times_bought = 1;
  g.frames(1);
  EXPECT_EQ(tv->sprite_name(), "spr_tv_best");
}

// The frames in which a load is asked for, over a run of n frames.
std::vector<long> requests(GameWorld& g, long n) {
  std::vector<long> at;
  std::string was = g.ads.interstitial_status();
  for (long k = 0; k < n; ++k) {
    g.frames(1);
    std::string now = g.ads.interstitial_status();
    if (now == "Loading" && was != "Loading") at.push_back(g.world->frame_count());
    was = now;
  }
  return at;
}

TEST(Television, AFailedLoadIsAskedForAgainEverTwiceAsLateUpToAMinute) {
  GameWorld g;
  g.ads = HouseAds(HouseAdSettings{10, -1, 300}, house_ad_card());
  g.start();
  // Each load fails 10 frames after it is asked for; the next is asked for 100, 200, 400 ...
  // frames after the failure, never more than 3600.
  std::vector<long> expected{100};
  for (long delay : {100, 200, 400, 800, 1600, 3200, 3600, 3600}) expected.push_back(expected.back() + 10 + delay);
  EXPECT_EQ(requests(g, expected.back() + 1), expected);
  EXPECT_EQ(g.s().video_boost, 1);
}

TEST(Television, AfterTwoFailedLoadsTheThirdOneBoosts) {
  GameWorld g;
  g.ads = HouseAds(HouseAdSettings{10, 2, 300}, house_ad_card());
  g.start();
  g.close_tutorial();
  EXPECT_EQ(requests(g, 440), (std::vector<long>{100, 210, 420}));
  EXPECT_EQ(g.ads.interstitial_status(), "Ready");
  auto* tv = g.world->first<Television>();
  EXPECT_EQ(tv->retry_delay, kFirstLoadFrames) << "a load that succeeds starts the schedule afresh";
  g.press(tv->x, tv->y, true);
  EXPECT_EQ(g.s().video_boost, 2);
  EXPECT_TRUE(g.ads.card_shown());
}

// The texts the card drew in the last frame.
std::vector<std::string> card_texts(GameWorld& g) {
  std::vector<std::string> out;
  for (const auto& item : g.world->last_frame().items)
    if (const auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "ads") out.push_back(t->text);
  return out;
}

TEST(HouseAdCard, CountsDownToItsCloseButton) {
  GameWorld g;
  g.start();
  g.close_tutorial();
  g.frames(220);
  auto* tv = g.world->first<Television>();
  g.press(tv->x, tv->y, true);
  const std::vector<std::string> counting{"DOUBLE GAINS!", "Every tap and every second#pays twice for 8:53",
                                          "Back to lifting in 5"};
  EXPECT_EQ(card_texts(g), counting) << "drawn in the frame of the press";
  // Each is kept inside the card's lime rim (x 14..346 of its 360), however large the text.
  const Rect card = g.ads.card_area(g.world->port());
  for (const auto& item : g.world->last_frame().items)
    if (const auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "ads") {
      EXPECT_GT(t->fit, 0) << t->text;
      EXPECT_LE(t->fit, (card.right - card.left) * 332 / 360) << t->text;
    }
  g.frames(299);  // one frame left
  EXPECT_EQ(card_texts(g).back(), "Back to lifting in 1");
  EXPECT_FALSE(g.ads.close_shown());
  g.frames(1);
  EXPECT_EQ(card_texts(g).back(), "Close the ad and lift!");
  EXPECT_TRUE(g.ads.close_shown());
  // A press that starts off the button and ends on it closes nothing.
  Rect close = g.ads.close_area(g.world->port());
  g.press(close.left - 40, close.bottom + 40);
  g.release((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  EXPECT_TRUE(g.ads.card_shown());
}

// The back key and Escape alike.
TEST(HouseAdCard, TakesTheBackKeyOnlyOnceItsCloseButtonShows) {
  for (bool escape : {false, true}) {
    GameWorld g;
    g.start();
    g.close_tutorial();
    g.frames(220);
    auto* tv = g.world->first<Television>();
    g.press(tv->x, tv->y, true);
    ASSERT_TRUE(g.ads.card_shown());
    InputFrame back;
    back.back = !escape;
    back.key = escape ? Key::escape : Key::none;
    g.world->frame(back);
    EXPECT_TRUE(g.ads.card_shown()) << escape;
    EXPECT_FALSE(g.world->ended()) << "the back key under the card does not end the game";
    g.frames(300);
    g.world->frame(back);
    EXPECT_FALSE(g.ads.card_shown()) << escape;
    EXPECT_FALSE(g.world->ended()) << escape;
  }
}

TEST(Banners, EachAsksForWhatItShould) {
  {
    GameWorld g({1080, 1920, 6});
    g.start();
    g.world->create<TestBanner>(0, 0);
    auto b = g.ads.banner_area(g.platform.display);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->left, 0);
    EXPECT_EQ(b->right, 1080);
    EXPECT_EQ(b->bottom, 1920) << "centred on the bottom edge";
    EXPECT_EQ(b->bottom - b->top, 150);
    EXPECT_FALSE(g.ads.card_shown()) << "nothing was ready to show";
  }
  {
    GameWorld g({1080, 1920, 6});
    g.start();
    g.world->create<TestPlacedBanner>(40, 60).on_game_start();
    g.frames(99);
    EXPECT_FALSE(g.ads.banner_area(g.platform.display));
    g.frames(1);
    auto b = g.ads.banner_area(g.platform.display);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->left, 40);
    EXPECT_EQ(b->top, 60);
    EXPECT_EQ(b->right - b->left, 960) << "a standard banner, 320 units of a 360-wide display";
  }
  for (int os : {4, 6}) {
    GameWorld g({1080, 1920, os});
    g.start();
    EXPECT_EQ(g.ads.interstitial_status(), os == 4 ? "Loading" : "Not loaded") << "system " << os;
  }
}

// What the television drew in the last frame: its sprites' names and its texts.
struct TvDrawn {
  std::vector<std::string> sprites, texts;
};
TvDrawn tv_drawn(const World& w) {
  TvDrawn out;
  for (const DrawItem& item : w.last_frame().items) {
    if (item.kind != Television::kKind) continue;
    if (auto* sp = std::get_if<DrawSprite>(&item.cmd)) out.sprites.push_back(sp->sprite ? sp->sprite->name : "");
    if (auto* t = std::get_if<DrawText>(&item.cmd)) out.texts.push_back(t->text);
  }
  return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Television, ThePlaySignOnlyWhileReadyAndTheTimeLeftWhileBoosting) {
  const struct {
    const char* when;
    HouseAdSettings ads;
    long frames;
    bool play, wait;
  } cases[] = {
      {"before the first load is asked for", {120, 0, 300}, 50, false, true},
      {"while it loads", {120, 0, 300}, 150, false, true},
      {"ready", {120, 0, 300}, 221, true, false},
      {"after a failed load", {10, -1, 300}, 115, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    GameWorld g;
    g.ads = HouseAds(c.ads, house_ad_card());
    g.start();
    g.close_tutorial();
    g.frames(static_cast<int>(c.frames));
    TvDrawn d = tv_drawn(*g.world);
    EXPECT_EQ(has(d.sprites, "spr_tv_play"), c.play);
    EXPECT_EQ(has(d.sprites, "spr_tv_wait"), c.wait);
    EXPECT_TRUE(d.texts.empty());
  }

  GameWorld g;
  g.ads = HouseAds(HouseAdSettings{120, 0, 300}, house_ad_card());
  g.start();
  g.close_tutorial();
  g.frames(221);
  auto* tv = g.world->first<Television>();
  g.press(tv->x, tv->y, true);  // frame P: the boost begins
  TvDrawn d = tv_drawn(*g.world);
  EXPECT_EQ(d.texts, std::vector<std::string>{"8:54"}) << "31999 frames: 533.3 s, shown rounded up";
  EXPECT_FALSE(has(d.sprites, "spr_tv_play"));
  g.frames(60 * 7);
  EXPECT_EQ(tv_drawn(*g.world).texts, std::vector<std::string>{"8:47"});
  g.frames(tv->timer(1) - 1);
  EXPECT_EQ(tv_drawn(*g.world).texts, std::vector<std::string>{"0:01"});
  g.frames(1);
  EXPECT_EQ(g.s().video_boost, 1);
  EXPECT_TRUE(tv_drawn(*g.world).texts.empty());

  const struct {
    int frames;
    const char* text;
  } times[] = {{32000, "8:54"}, {31980, "8:53"}, {3600, "1:00"}, {3601, "1:01"},
               {1, "0:01"},     {0, "0:00"},     {-5, "0:00"}};
  for (const auto& t : times) EXPECT_EQ(boost_left_text(t.frames), t.text) << t.frames;
}

}  // namespace
}  // namespace ic::test
