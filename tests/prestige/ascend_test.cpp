// The ascension through the driver: the question and its two answers, what a yes leaves in
// memory and in the file, what a no leaves untouched, the hidden ascend button, the gate and
// the pressed looks.
#include <gtest/gtest.h>

#include <string>

#include "../state/save_test_util.h"
#include "game_world.h"
#include "state/resets.h"
#include "state/save_file.h"
#include "state/save_format.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

// Runs command scripts against a GameRun and checks the JSON that comes back, one element of the
// result for each dump or texts command in script order. A GameRun keeps its world between
// scripts, so a later script carries on from where the earlier one stopped. Opening the question
// closes the input gate, and the frames after it must pass before an answer is accepted. The two
// filters pick entities and drawn texts by kind, keeping their order, so an empty result means
// that nothing of the kind was there.
std::vector<json> of_kind(const json& dump, const std::string& kind) {
  std::vector<json> out;
  for (const json& e : dump["entities"])
    if (e["kind"] == kind) out.push_back(e);
  return out;
}

std::vector<std::string> texts_of(const json& texts, const std::string& kind) {
  std::vector<std::string> out;
  for (const json& t : texts)
    if (t["kind"] == kind) out.push_back(t["text"]);
  return out;
}

// Opens the question: a release on the ascend button, then a frame for the gate to reopen.
constexpr const char* kOpen = "release-on angel_ascend\nframes 2\n";

// Column 5 of the first PermaUArray row holds the claimed angels and column 2 the unclaimed ones.
// With 2 claimed and 3 waiting, the factor goes from 1 + 2 / 5 = 1.40 to 1 + 5 / 5 = 2, and the
// whole number is written without decimals.
TEST(Ascend, TheQuestionShowsTwoAnswersAndSaysWhatAYesDoes) {
  GameRun run;
  auto out = run.script("set PermaUArray[0][5] 2\nset PermaUArray[0][2] 3\n" + std::string(kOpen) + "dump\ntexts\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  const json& d = out[0];
  auto ascend = of_kind(d, "angel_ascend"), yes = of_kind(d, "angel_reset_yes"), no = of_kind(d, "angel_reset_no");
  ASSERT_EQ(ascend.size(), 1u);
  ASSERT_EQ(yes.size(), 1u);
  ASSERT_EQ(no.size(), 1u);
  EXPECT_EQ(ascend[0]["visible"], false);
  // The answers take the place of the hidden button, 90 pixels to either side of it and at the
  // same height.
  EXPECT_EQ(yes[0]["x"], ascend[0]["x"].get<double>() - 90);
  EXPECT_EQ(no[0]["x"], ascend[0]["x"].get<double>() + 90);
  EXPECT_EQ(yes[0]["y"], ascend[0]["y"]);
  EXPECT_EQ(no[0]["y"], ascend[0]["y"]);
  EXPECT_EQ(yes[0]["sprite"], "spr_ui_ascend_accept");
  EXPECT_EQ(no[0]["sprite"], "spr_ui_ascend_decline");
  EXPECT_EQ(of_kind(d, "PemoAngels")[0]["sprite"], "spr_ui_angel_text");
  auto lines = texts_of(out[1], "PemoAngels");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Claims 3 angels: income \u00d71.40 \u2192 \u00d72");
  EXPECT_EQ(lines[1], "Gains, shops and the gym start again;");
  EXPECT_EQ(lines[2], "lifetime totals and tap achievements stay.");
  // With nothing unclaimed the question says so, and a yes still starts the run again.
  out = run.script("release-on angel_reset_no\nframes 2\nset PermaUArray[0][2] 0\nset money 500\n" +
                   std::string(kOpen) + "texts\nrelease-on angel_reset_yes\nframes 1\ndump\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  lines = texts_of(out[0], "PemoAngels");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "No unclaimed angels: ascending gains nothing.");
  // The balance of 500 is gone while the claimed count stays at 2, which shows that the restart
  // does not depend on there being angels to claim.
  EXPECT_EQ(out[1]["globals"]["money"], 0);
  EXPECT_EQ(out[1]["tables"]["PermaUArray"][0][5], 2);
}

TEST(Ascend, AYesClaimsTheAngelsAndRestartsFromTheAscensionState) {
  GameRun run;
  auto out = run.script(
      "set PermaUArray[0][5] 2\nset PermaUArray[0][2] 3\nset money 5000000\nset lifetime_earning 9000000\n"
      "set mpc 40\nset number_of_taps 77\nset lifetime_number_of_taps 99\nset MpcItems[1][3] 4\n"
      "set AchArray[10][4] 1\nset AchArray[1][4] 1\nframes 1\n" +
      std::string(kOpen));
  ASSERT_EQ(run.status, 0) << run.errors;
  // The copy is taken with the question already open, just before the yes, and restart_new is
  // applied to it directly. The comparison below thus proves that the button leads to the same
  // state as that function; the literal numbers check the function's own result.
  GameState expected = run.g.s();
  restart_new(expected);

  out = run.script("release-on angel_reset_yes\nframes 1\ndump\n");
  ASSERT_EQ(out.size(), 1u) << run.errors;
  EXPECT_EQ(out[0]["tables"]["PermaUArray"][0][5], 5);
  EXPECT_EQ(out[0]["tables"]["PermaUArray"][0][2], 0);
  EXPECT_EQ(out[0]["tables"]["PermaUArray"][0][1], 2.5);
  EXPECT_TRUE(of_kind(out[0], "angel_reset_yes").empty()) << "the restart closed the question";
  EXPECT_EQ(of_kind(out[0], "angel_ascend")[0]["visible"], true);
  EXPECT_EQ(of_kind(out[0], "PemoAngels")[0]["sprite"], "spr_ui_angel_info");

  // Every saved value, in memory after the restart and in the file it read, is the ascension's.
  GameState& got = run.g.s();
  auto lines = test::save_lines(run.g.saves.files[kSaveFile]);
  // The exact count makes a key lost from the save fail here, since the loop only checks the keys
  // it finds. Adding a saved value means raising this number.
  ASSERT_EQ(lines.size(), 136u);
  for (const auto& [key, text] : lines) {
    // The time entry is the one line left out of the comparison with the expected state.
    if (key == "time") continue;
    auto v = save_text_to_number(text);
    ASSERT_TRUE(v) << key << "=" << text;
    EXPECT_EQ(*v, *test::key_place(expected, key).value) << "in the file: " << key;
    EXPECT_EQ(*test::key_place(got, key).value, *test::key_place(expected, key).value) << "in memory: " << key;
  }
  // These two were set before the ascension and must come through it unchanged, unlike the run's
  // own money and number_of_taps.
  EXPECT_EQ(got.lifetime_earning, 9000000);
  EXPECT_EQ(got.lifetime_number_of_taps, 99);

  // The ascension opens the tutorial again; past its eight pages, the new factor, 1 + 5 / 5,
  // pays the next tap.
  std::string pages;
  // Each page needs a press and a release, with two frames after each so that the gate is open for
  // the next one.
  for (int k = 0; k < 8; ++k) pages += "press-on tut_01\nframes 2\nrelease-on tut_01\nframes 2\n";
  out = run.script(pages + "frames 2\npress-on tap_gain_invisible\nframes 1\ndump\n");
  ASSERT_EQ(out.size(), 1u) << run.errors;
  // The balance was emptied by the restart, so it now holds this one tap. Reading mpc from the
  // same dump checks the factor of 2 without fixing what mpc is reset to.
  EXPECT_EQ(out[0]["globals"]["money"], 2 * out[0]["globals"]["mpc"].get<double>());
}

// The first dump comes after 60 frames, so that anything set off by the new values has already
// happened and cannot show up as a difference caused by the no.
TEST(Ascend, ANoClosesTheQuestionAndChangesNothing) {
  GameRun run;
  auto out = run.script("set PermaUArray[0][5] 1\nset PermaUArray[0][2] 4\nset money 123456\nframes 60\ndump\n" +
                        std::string(kOpen) + "release-on angel_reset_no\nframes 1\ndump\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  json before = out[0], after = out[1];
  EXPECT_EQ(after["tables"], before["tables"]);
  // Answering closes the gate in the dumped frame, so limit_clicks differs for that reason alone;
  // every other global must be equal.
  before["globals"].erase("limit_clicks");
  after["globals"].erase("limit_clicks");
  EXPECT_EQ(after["globals"], before["globals"]);
  EXPECT_TRUE(of_kind(after, "angel_reset_yes").empty());
  EXPECT_TRUE(of_kind(after, "angel_reset_no").empty());
  auto ascend = of_kind(after, "angel_ascend");
  ASSERT_EQ(ascend.size(), 1u);
  EXPECT_EQ(ascend[0]["visible"], true);
  EXPECT_EQ(ascend[0]["sprite"], "spr_ui_ascend");
  EXPECT_EQ(of_kind(after, "PemoAngels")[0]["sprite"], "spr_ui_angel_info");
}

// If the hidden button took the release, it would open the question a second time over the first.
// The checks therefore want exactly one of each answer after it, and none once a single no has
// been given.
TEST(Ascend, TheHiddenAscendButtonTakesNoReleaseWhileTheQuestionIsOpen) {
  GameRun run;
  auto out = run.script(std::string(kOpen) + "release-on angel_ascend\nframes 1\ndump\nframes 1\n" +
                        "release-on angel_reset_no\nframes 1\ndump\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  EXPECT_EQ(of_kind(out[0], "angel_reset_yes").size(), 1u);
  EXPECT_EQ(of_kind(out[0], "angel_reset_no").size(), 1u);
  EXPECT_EQ(out[0]["globals"]["limit_clicks"], 0) << "an ignored release leaves the gate open";
  EXPECT_TRUE(of_kind(out[1], "angel_reset_yes").empty()) << "no stray button after the no";
  EXPECT_TRUE(of_kind(out[1], "angel_reset_no").empty());
}

TEST(Ascend, AClosedGateStopsEveryAnswerButNotThePressedLook) {
  struct Case {
    const char* kind;
    const char* pressed;
    const char* released;
  } cases[] = {{"angel_ascend", "spr_ui_ascend_pressed", "spr_ui_ascend"},
               {"angel_reset_yes", "spr_ui_ascend_accpet_pressed", "spr_ui_ascend_accept"},
               {"angel_reset_no", "spr_ui_ascend_decline_pressed", "spr_ui_ascend_decline"}};
  for (const Case& c : cases) {
    GameRun run;
    // The answer buttons exist only while the question is open, so their cases open it first; the
    // ascend case must start without it.
    const bool answer = std::string(c.kind) != "angel_ascend";
    // The gate reopens as frames pass, so limit_clicks is set again before the release. Otherwise
    // the release would be accepted and the button would act.
    auto out = run.script(std::string(answer ? kOpen : "") + "set money 777\nset limit_clicks 1\npress-on " + c.kind +
                          "\nframes 1\ndump\nset limit_clicks 1\nrelease-on " + c.kind + "\nframes 1\ndump\n");
    ASSERT_EQ(out.size(), 2u) << c.kind << ": " << run.errors;
    // Access through at(0) throws when the button is missing, which fails the test instead of
    // reading past an empty vector.
    EXPECT_EQ(of_kind(out[0], c.kind).at(0)["sprite"], c.pressed) << c.kind;
    EXPECT_EQ(of_kind(out[1], c.kind).at(0)["sprite"], c.released) << c.kind;
    // Nothing acted: the question is as it was and the balance is untouched.
    EXPECT_EQ(of_kind(out[1], "angel_reset_yes").size(), answer ? 1u : 0u) << c.kind;
    // A yes that got through would have emptied the balance, so 777 shows that no restart took
    // place.
    EXPECT_EQ(out[1]["globals"]["money"], 777) << c.kind;
  }
}

}  // namespace
}  // namespace ic

namespace ic {
namespace {

// Scans all the sounds listed in the dump, so other sounds played around the same time do not
// matter.
bool heard(const json& dump, const char* sound) {
  for (const json& s : dump["sounds"])
    if (s["sound"] == sound) return true;
  return false;
}

// After a yes: the card with the new factor (1 + 3 / 5), its sound, the tutorial open under it;
// it goes after two seconds, or at once at a tap that the tutorial still takes.
TEST(Ascend, TheRestartShowsTheNewFactorOverTheTutorialUntilTimeOrATap) {
  struct Case {
    const char* what;
    std::string then;
    bool tutorial_page_turned;
  };
  const Case cases[] = {
      {"waited", "frames 120\ndump\n", false},
      {"tapped", "press-on tut_01\nframes 2\nrelease-on tut_01\nframes 2\ndump\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    auto out = run.script("set PermaUArray[0][2] 3\nframes 1\n" + std::string(kOpen) + "frames 1\ndump\n" +
                          "release-on angel_reset_yes\nframes 2\ndump\ntexts\n" + c.then);
    ASSERT_EQ(out.size(), 4u) << run.errors;
    EXPECT_TRUE(of_kind(out[0], "ascend_card").empty());
    auto card = of_kind(out[1], "ascend_card");
    ASSERT_EQ(card.size(), 1u) << "the card on the restart's frame";
    EXPECT_EQ(card[0]["vars"]["factor"], 1.6);
    EXPECT_TRUE(heard(out[1], "snd_ascend"));
    auto tut = of_kind(out[1], "tut_01");
    ASSERT_EQ(tut.size(), 1u) << "the tutorial opens as before";
    EXPECT_EQ(texts_of(out[2], "ascend_card"), std::vector<std::string>{"Ascended: income \u00d71.60"});
    EXPECT_TRUE(of_kind(out[3], "ascend_card").empty()) << "then it goes";
    auto tut_after = of_kind(out[3], "tut_01");
    ASSERT_EQ(tut_after.size(), 1u);
    // The tutorial's sprite frame stands for its page: a changed frame means the press reached it
    // through the card.
    EXPECT_EQ(tut_after[0]["frame"] != tut[0]["frame"], c.tutorial_page_turned) << "the tap still turns the page";
  }
}

}  // namespace
}  // namespace ic
