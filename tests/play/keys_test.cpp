// The game's keys through the driver's `key` lines: each acts once per press, through the
// input gate, on what is in view; Escape closes what is open before it is the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

// Gives each global as a double, so counts and money compare alike. The dump is const, so indexing
// adds nothing to it: the name must already be there.
double global(const json& d, const char* name) { return d["globals"][name].get<double>(); }
// The comparison adds 0 or 1 for each entity, so a kind with no entity gives 0; the cases use that
// to show that a card has gone.
int live(const json& d, const char* kind) {
  int n = 0;
  for (const auto& e : d["entities"]) n += e["kind"] == kind;
  return n;
}
// Only the first entity of the kind is read. With none the result is -1, so a check for 0, as on
// the closed keys card, fails if the card itself is missing.
double var(const json& d, const char* kind, const char* name) {
  for (const auto& e : d["entities"])
    if (e["kind"] == kind) return e["vars"][name].get<double>();
  return -1;
}

// The camera to the grocery shop, the equipment shop, the stats screen.
const std::string kToGrocery = "key right\nframes 80\n";
// Built from kToGrocery, which must stay defined above it: these strings are initialised in the
// order they stand here.
const std::string kToEquipment = kToGrocery + "key right\nframes 80\n";
const std::string kToStats = "key up\nframes 80\n";
// The save to the clipboard, Escape on the card that says so, and the clipboard's line back:
// the import's question opens.
const std::string kCopyEscapePaste = "key copy\nframes 4\nkey escape\nframes 2\nkey paste\nframes 4\n";
// The press is held for two frames before the release, and two more frames follow so that what the
// tap opens is there before the script's next line.
std::string tap_on(const std::string& kind) {
  return "press-on " + kind + "\nframes 2\nrelease-on " + kind + "\nframes 2\n";
}

struct KeyCase {
  const char* what;
  std::string before;  // driver lines that set the scene
  const char* key;
  // Gets the dump taken just before the key and the one seven frames after it, so a check can
  // compare the two instead of relying on a fixed starting value.
  std::function<void(const json& before, const json& after)> check;
};

TEST(Keys, EachKeyActsOncePerPressOnWhatIsInView) {
  const KeyCase cases[] = {
      {"Space taps the biceps", "", "space",
       [](const json& b, const json& a) { EXPECT_EQ(global(a, "number_of_taps"), global(b, "number_of_taps") + 1); }},
      {"Enter taps the biceps", "", "enter",
       [](const json& b, const json& a) { EXPECT_EQ(global(a, "number_of_taps"), global(b, "number_of_taps") + 1); }},
      {"Space off the main screen taps nothing", kToGrocery, "space",
       [](const json& b, const json& a) { EXPECT_EQ(global(a, "number_of_taps"), global(b, "number_of_taps")); }},
      {"1 buys the first visible grocery", "set money 1000\n" + kToGrocery, "1",
       [](const json&, const json& a) {
         // The total shows that one thing was bought, the table that it was row 1; the total alone
         // would also pass for a purchase in another row.
         EXPECT_EQ(global(a, "groceries"), 1);
         EXPECT_EQ(a["tables"]["MPSArray"][1][2], 1);
       }},
      {"5 buys the fifth visible equipment", "set money 2e9\n" + kToEquipment, "5",
       [](const json&, const json& a) {
         // Here too the digit is the row: key 5 must raise row 5, and the total of 1 rules out a
         // second purchase.
         EXPECT_EQ(global(a, "equipement"), 1);
         EXPECT_EQ(a["tables"]["MpcItems"][5][3], 1);
       }},
      {"a digit buys nothing on the main screen", "set money 1000\n", "1",
       [](const json&, const json& a) { EXPECT_EQ(global(a, "groceries") + global(a, "equipement"), 0); }},
      {"X steps the quantity once", kToGrocery, "x",
       [](const json&, const json& a) { EXPECT_EQ(var(a, "buy_quantity", "quantity"), 10); }},
      {"? opens the keys card", "", "help",
       [](const json&, const json& a) { EXPECT_EQ(var(a, "keys_card", "open"), 1); }},
      {"Escape closes the keys card", "key help\nframes 2\n", "escape",
       [](const json&, const json& a) { EXPECT_EQ(var(a, "keys_card", "open"), 0); }},
      {"Escape closes the credits and the game goes on", kToStats + tap_on("credits"), "escape",
       [](const json& b, const json& a) {
         // The dump before the key must show the credits open, or a tap that missed its button
         // would leave nothing to close and the case would still pass.
         EXPECT_EQ(live(b, "credits_show"), 1);
         EXPECT_EQ(live(a, "credits_show"), 0);
       }},
      {"Escape closes the colour choice", kToStats + tap_on("color"), "escape",
       [](const json& b, const json& a) {
         EXPECT_EQ(global(b, "color_pick"), 1);
         EXPECT_EQ(global(a, "color_pick"), 0);
       }},
      {"N answers no to the full reset", "set money 500\n" + kToStats + tap_on("full_restart"), "n",
       [](const json& b, const json& a) {
         EXPECT_EQ(live(b, "reset_yes"), 1);
         EXPECT_EQ(live(a, "reset_yes") + live(a, "reset_card"), 0);
         EXPECT_EQ(global(a, "money"), 500);
       }},
      {"Escape answers no to the ascension", kToStats + tap_on("angel_ascend"), "escape",
       [](const json& b, const json& a) {
         EXPECT_EQ(live(b, "angel_reset_no"), 1);
         EXPECT_EQ(live(a, "angel_reset_no"), 0);
       }},
      {"N answers no to the import", kToStats + kCopyEscapePaste, "n",
       [](const json& b, const json& a) {
         EXPECT_EQ(live(b, "import_no"), 1);
         EXPECT_EQ(live(a, "import_no") + live(a, "save_card"), 0);
       }},
      {"Enter answers yes to the import", kToStats + kCopyEscapePaste, "enter",
       [](const json& b, const json& a) {
         EXPECT_EQ(live(b, "import_yes"), 1);
         EXPECT_EQ(live(a, "import_yes") + live(a, "save_card"), 0) << "imported, and the game started again";
         // Seven frames run between the dumps (1 + 6), so the frame number may grow by 7 but not
         // reach 10 more.
         EXPECT_LT(a["frame"].get<double>() - b["frame"].get<double>(), 10);
       }},
      {"Enter with the reset question out of view taps and answers nothing",
       "set money 500\n" + kToStats + tap_on("full_restart") + "key down\nframes 80\n", "enter",
       [](const json& b, const json& a) {
         EXPECT_EQ(live(a, "reset_yes"), 1);
         EXPECT_EQ(global(a, "number_of_taps"), global(b, "number_of_taps") + 1);
         // The tap may pay, so the money only has a lower bound; a yes to the reset would have
         // left 0, as the Y case expects.
         EXPECT_GE(global(a, "money"), 500);
       }},
      {"Y answers yes to the full reset", "set money 500\n" + kToStats + tap_on("full_restart"), "y",
       [](const json&, const json& a) { EXPECT_EQ(global(a, "money"), 0); }},
  };
  // Each case gets a game of its own, so no purchase, open card or camera position reaches the
  // next one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    auto dumps = run.script(c.before + "frames 2\ndump\nkey " + c.key + "\nframes 1\nframes 6\ndump\n");
    // The checks index both dumps, so the count is asserted first. A scene in `before` must not
    // dump anything itself, or the count and the indices shift.
    ASSERT_EQ(dumps.size(), 2u) << c.what << ": " << run.errors;
    c.check(dumps[0], dumps[1]);
  }
}

TEST(Keys, TheGateTakesOneActionInTwoFramesAndHeldKeysDoNotRepeat) {
  GameRun run;
  // Two keys in consecutive frames: the second finds the gate closed.
  auto d = run.script("frames 2\nkey space\nframes 1\nkey space\nframes 1\nframes 4\ndump\n");
  // Both presses come before the dump, yet only the first one counts.
  EXPECT_EQ(global(d.back(), "number_of_taps"), 1);
  d = run.script("key space\nframes 2\nkey space\nframes 2\ndump\n");
  // The same game goes on from 1 tap; with two frames after each press both count, 1 + 2 = 3.
  EXPECT_EQ(global(d.back(), "number_of_taps"), 3);
}

TEST(Keys, EscapeWithNothingOpenEndsTheGameAsTheBackKeyDoes) {
  GameRun run;
  auto d = run.script("frames 2\nkey escape\nframes 2\ndump\n");
  EXPECT_TRUE(run.g.world->ended());
  // The dump line comes after the game has ended, so it yields nothing.
  EXPECT_TRUE(d.empty());
  EXPECT_TRUE(run.g.saves.exists("Save.sav")) << "the game's end saves";
}

TEST(Keys, TheDriverRefusesAKeyItDoesNotKnow) {
  GameRun run;
  run.script("key f13\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("key takes"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace ic
