// The rest of the settings screen through the driver: the sound switch, when the settings
// reach the file, the full reset and its question, and the credits overlay.
#include <gtest/gtest.h>

#include "kinds.h"
#include "settings_run.h"

namespace ic {
namespace {

using nlohmann::json;
using test::count_kind;
using test::entity;
using test::GameRun;
using test::global;
using test::tap;

// A press at the centre of a placed button, by position (for taps that something covers).
std::string tap_at(double x, double y) {
  // std::to_string writes a double with six decimals, so 1128 goes into the script as
  // "1128.000000". The rhythm is that of tap(): two frames held and two after the release, so the
  // gate is open again for the next action.
  std::string at = std::to_string(x) + " " + std::to_string(y);
  return "press " + at + "\nframes 2\nrelease " + at + "\nframes 2\n";
}

// The three dumps are the state before, after one press and after a second, so the last must equal
// the first. No release is sent: the press alone does the switching. The two extra frames before
// the second press let the gate reopen; without them that press could be swallowed.
TEST(Mute, APressSwitchesTheSoundByTheMasterGain) {
  GameRun run(test::kSoundOnSave);
  auto out = run.script("dump\npress-on mute\nframes 1\ndump\nframes 2\npress-on mute\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const struct {
    double sound;
    const char* look;
  } expect[] = {{1, "spr_ui_mute"}, {0, "spr_ui_unmute"}, {1, "spr_ui_mute"}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(global(out[k], "is_sound_on"), expect[k].sound);
    EXPECT_EQ(out[k]["master_gain"], expect[k].sound);
    EXPECT_EQ((*entity(out[k], "mute"))["sprite"], expect[k].look);
  }
  EXPECT_EQ(global(out[1], "limit_clicks"), 1) << "through the gate";
}

// The switch acts on a gain of exactly 1 or 0. At 0.5 the press matches neither, so flag and gain
// both stay put, yet the click still counts and limit_clicks goes to 1.
TEST(Mute, AGainThatIsNeitherOnNorOffOnlyClosesTheGate) {
  GameRun run(test::kSoundOnSave);
  // Set after the game has started, because the start takes the gain from the save's sound value
  // and would overwrite it.
  run.g.audio.set_master_gain(0.5);
  auto out = run.script("press-on mute\nframes 1\ndump\n");
  EXPECT_EQ(global(out[0], "is_sound_on"), 1);
  EXPECT_EQ(out[0]["master_gain"], 0.5);
  EXPECT_EQ(global(out[0], "limit_clicks"), 1);
}

// The sprite names what a press would do, not the present state: a silent game shows
// spr_ui_unmute.
TEST(Mute, AMutedSaveStartsSilentWithTheSwitchOff) {
  GameRun run("[save1]\ntutorial=1\nofm=0\nsound=0\n");
  auto out = run.script("dump\n");
  EXPECT_EQ(out[0]["master_gain"], 0);
  EXPECT_EQ((*entity(out[0], "mute"))["sprite"], "spr_ui_unmute");
}

// Colour and sound change at once on screen, and reach the file with the next save: the
// periodic one, or the one at the end of the game.
TEST(SettingsSave, ColourAndSoundReachTheFileWithTheNextSaveNotBefore) {
  // Each way of saving gets a new game, so a file written by one cannot satisfy the check of the
  // other.
  for (const char* save : {"frames 1800\n", "quit\n"}) {
    SCOPED_TRACE(save);
    GameRun run(test::kSoundOnSave);
    // The script's own frames add up to 3 + 4 + 2 + 1700 = 1709, which must pass without a
    // periodic save. The 1800 more in the first case bring the total to 3509, and the save has to
    // fall between the two. Changing the save period means adjusting both numbers.
    run.script("release-on color\nframes 3\n" + tap("color_yellow") + "press-on mute\nframes 2\nrelease-on mute\n" +
               "frames 1700\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The whole file is compared with the text the game started from, so a write of any kind
    // during those frames fails here.
    EXPECT_EQ(run.g.saves.files["Save.sav"], test::kSoundOnSave) << "nothing saved yet";
    EXPECT_EQ(run.g.s().biceps_color, 3);
    EXPECT_EQ(run.g.s().is_sound_on, 0);
    run.script(save);
    const std::string& file = run.g.saves.files["Save.sav"];
    // The line breaks around the key pin the whole line: "color=30", or a longer key ending in
    // "color", would not match.
    EXPECT_NE(file.find("\ncolor=3\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nsound=0\n"), std::string::npos) << file;
  }
}

// A whole run's worth of progress, then the full reset: only the sound and the colour are
// left, in memory and in the file, and the tutorial opens again.
TEST(FullReset, KeepsOnlySoundAndColourAndOpensTheTutorialAgain) {
  GameRun run("[save1]\ntutorial=1\nofm=0\nsound=0\ncolor=3\ngym_unlocked=1\n");
  // The question opens on the release over full_restart. The second dump catches reset_yes while
  // it is held, still there with its pressed frame; the third comes after its release, when the
  // reset is done.
  auto out = run.script(
      "set money 5000\nset lifetime_earning 90000\nset lifetime_number_of_taps 700\nset mpc 9\n"
      "set PermaUArray[0][5] 3\nset PermaUArray[0][2] 2\nset AchArray[12][4] 1\nset AchArray[2][4] 1\n"
      "frames 2\nrelease-on full_restart\nframes 3\ndump\npress-on reset_yes\nframes 1\ndump\nframes 1\n"
      "release-on reset_yes\nframes 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ((*entity(out[1], "reset_yes"))["frame"], 1) << "pressed look";
  const json& after = out[2];
  for (const char* zero : {"money", "lifetime_earning", "lifetime_number_of_taps", "tutorial", "gym_unlocked"})
    EXPECT_EQ(global(after, zero), 0) << zero;
  // Earning per tap falls back to 1 rather than 0, which is why it stands outside the loop of
  // zeros.
  EXPECT_EQ(global(after, "mpc"), 1);
  EXPECT_EQ(after["tables"]["PermaUArray"][0][5], 0) << "claimed angels go too";
  EXPECT_EQ(after["tables"]["PermaUArray"][0][2], 0);
  EXPECT_EQ(after["tables"]["AchArray"][12][4], 0);
  EXPECT_EQ(after["tables"]["AchArray"][2][4], 0);
  EXPECT_EQ(global(after, "is_sound_on"), 0);
  EXPECT_EQ(after["master_gain"], 0);
  EXPECT_EQ(global(after, "biceps_color"), 3);
  EXPECT_EQ((*entity(after, "biceps"))["sprite"], "spr_yellow_01");
  EXPECT_EQ(count_kind(after, "reset_yes") + count_kind(after, "reset_no"), 0);
  // The tutorial is looked for only where make_kind has something to offer for "tut_01"; otherwise
  // the count would be 0 whatever the reset did.
  if (make_kind("tut_01").first) {
    EXPECT_EQ(count_kind(after, "tut_01"), 1) << "the tutorial opens again";
  }

  // The script has run only 9 frames and never quits, far short of a periodic save, so these lines
  // can only come from the reset writing the file itself.
  const std::string& file = run.g.saves.files["Save.sav"];
  for (const char* line : {"\nsound=0\n", "\ncolor=3\n", "\ntutorial=0\n", "\nclaimedangels=0\n", "\nmpc=1\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
}

TEST(FullReset, OneQuestionAtATimeAndNoLeavesEverythingAsItWas) {
  GameRun run(test::kSoundOnSave);
  // The first dump is the baseline for the comparison at the end. The second release on
  // full_restart comes while the question is open; if it were taken, the counts below would be 2
  // instead of 1.
  auto out = run.script(
      "set money 777\nframes 60\ndump\nrelease-on full_restart\nframes 3\nrelease-on full_restart\n"
      "frames 3\ndump\n" +
      tap("reset_no") + "dump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 3u);
  const json& asking = out[1];
  EXPECT_EQ((*entity(asking, "full_restart"))["visible"], false);
  for (const char* kind : {"reset_yes", "reset_no", "reset_card"})
    EXPECT_EQ(count_kind(asking, kind), 1) << kind << ": the hidden button took the second release";
  const json* button = entity(asking, "full_restart");
  // The answers stand on the hidden button's own row, 90 to each side: for a button at x 1000, yes
  // is at 910 and no at 1090.
  EXPECT_EQ((*entity(asking, "reset_yes"))["x"], (*button)["x"].get<double>() - 90);
  EXPECT_EQ((*entity(asking, "reset_no"))["x"], (*button)["x"].get<double>() + 90);
  EXPECT_EQ((*entity(asking, "reset_yes"))["y"], (*button)["y"]);

  const json& idle = out[2];
  for (const char* kind : {"reset_yes", "reset_no", "reset_card"}) EXPECT_EQ(count_kind(idle, kind), 0) << kind;
  EXPECT_EQ((*entity(idle, "full_restart"))["visible"], true);
  EXPECT_EQ((*entity(idle, "full_restart"))["frame"], 0);
  // All globals are compared except limit_clicks, which belongs to the clicks made since the
  // baseline and not to the player's progress.
  json before = out[0]["globals"], now = idle["globals"];
  before.erase("limit_clicks");
  now.erase("limit_clicks");
  EXPECT_EQ(before, now);
  EXPECT_EQ(out[0]["tables"], idle["tables"]);
  EXPECT_EQ(run.g.saves.files["Save.sav"], test::kSoundOnSave);
}

TEST(FullReset, TheQuestionSaysWhatIsLostAndCoversTheButtonsUnderIt) {
  GameRun run(test::kSoundOnSave);
  auto out = run.script("frames 2\nrelease-on full_restart\nframes 3\ntexts\ndump\n");
  ASSERT_EQ(out.size(), 2u);
  // The card draws its words as several texts. Joining them with a space lets a phrase that breaks
  // across two of them still be found.
  std::string words;
  for (const json& t : out[0])
    if (t["kind"] == "reset_card") words += t["text"].get<std::string>() + " ";
  for (const char* w : {"angel", "achievements", "sound, colour and motion stay"})
    EXPECT_NE(words.find(w), std::string::npos) << words;
  const json* mute = entity(out[1], "mute");
  const json* picker = entity(out[1], "color");
  // This script goes on in the same game with the question still open. Both taps must miss the
  // buttons beneath, and reset_no still being there shows that they did not answer the question
  // either.
  auto more = run.script(tap_at((*mute)["x"], (*mute)["y"]) + tap_at((*picker)["x"], (*picker)["y"]) + "dump\n");
  EXPECT_EQ(global(more[0], "is_sound_on"), 1);
  EXPECT_EQ(global(more[0], "color_pick"), 0);
  EXPECT_EQ(count_kind(more[0], "reset_no"), 1);
}

TEST(Credits, OpensWithItsPiecesTurnsAndFlapsAndClosesOnARelease) {
  GameRun run(test::kSoundOnSave);
  // Four dumps: the button held, the overlay just opened, the same six frames later, and after the
  // tap that closes it.
  auto out = run.script(
      "press-on credits\nframes 1\ndump\nframes 1\nrelease-on credits\nframes 1\ndump\nframes 6\n"
      "dump\n" +
      tap("credits_show") + "dump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ((*entity(out[0], "credits"))["frame"], 1);
  const json& open = out[1];
  EXPECT_EQ((*entity(open, "credits"))["frame"], 0);
  const struct {
    const char* kind;
    double x, y, scale;
  } at[] = {{"credits_show", 800, 0, 1}, {"credits_spiner", 1122, 317, 0.3}, {"credits_flying", 849, 464, 1}};
  for (const auto& c : at) {
    const json* e = entity(open, c.kind);
    ASSERT_NE(e, nullptr) << c.kind;
    EXPECT_EQ((*e)["x"], c.x) << c.kind;
    EXPECT_EQ((*e)["y"], c.y) << c.kind;
    EXPECT_EQ((*e)["xscale"], c.scale) << c.kind;
    EXPECT_EQ((*e)["yscale"], c.scale) << c.kind;
  }
  // Six frames lie between the two dumps, so half a degree a frame makes 3 degrees; the sprite
  // frames below advance by 3 in the same way. The plain difference holds as long as neither value
  // wraps round within those frames.
  const json *s0 = entity(open, "credits_spiner"), *s1 = entity(out[2], "credits_spiner");
  EXPECT_DOUBLE_EQ((*s1)["angle"].get<double>() - (*s0)["angle"].get<double>(), 3) << "half a degree a frame";
  for (const char* kind : {"credits_spiner", "credits_flying"}) {
    EXPECT_DOUBLE_EQ((*entity(out[2], kind))["frame"].get<double>() - (*entity(open, kind))["frame"].get<double>(), 3)
        << kind << ": half a sprite frame a frame";
  }
  for (const char* kind : {"credits_show", "credits_spiner", "credits_flying"})
    EXPECT_EQ(count_kind(out[3], kind), 0) << kind;
}

// The overlay covers the settings buttons, the picker included, which does not use the gate:
// a tap over any of them closes the overlay and does nothing else. "Exit" and the way down
// stay free.
TEST(Credits, TheOverlayTakesTheTapsOfWhatItCoversAndLeavesExitFree) {
  GameRun run(test::kSoundOnSave);
  // The dump is taken with the overlay open, to read the areas and positions. The last tap closes
  // it again, so each turn of the loop below starts from a closed overlay.
  auto out = run.script(tap("credits") + "dump\n" + tap("credits_show"));
  ASSERT_EQ(run.status, 0) << run.errors;
  // Index 3 of an area is its bottom edge and index 1 its top, with y growing downwards. The
  // overlay may touch a free button's top edge but not reach past it.
  const double overlay_bottom = (*entity(out[0], "credits_show"))["area"][3];
  for (const char* free : {"exit", "back_down"})
    EXPECT_LE(overlay_bottom, (*entity(out[0], free))["area"][1].get<double>()) << free;
  for (const char* covered : {"mute", "color", "full_restart"}) {
    SCOPED_TRACE(covered);
    const json* b = entity(out[0], covered);
    auto more = run.script(tap("credits") + tap_at((*b)["x"], (*b)["y"]) + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(count_kind(more[0], "credits_show"), 0);
    EXPECT_EQ(global(more[0], "is_sound_on"), 1);
    EXPECT_EQ(global(more[0], "color_pick"), 0);
    EXPECT_EQ(count_kind(more[0], "reset_card"), 0);
  }
}

// No icon to guess: each settings icon has its name just under it, and the colour picker's
// swatches name their colours (the labels they cover step aside).
TEST(SettingsLabels, EachIconIsNamedUnderItAndEachSwatchByItsColour) {
  GameRun run(test::kSoundOnSave);
  auto out = run.script("frames 2\ntexts\ndump\nrelease-on color\nframes 3\ntexts\n");
  ASSERT_EQ(out.size(), 3u);
  // Finds a text by its kind and exact words. The result points into the given dump, so it serves
  // both as a yes or no and for reading the position, and null means the text was not drawn.
  auto said = [](const json& texts, const char* kind, const std::string& words) -> const json* {
    for (const json& t : texts)
      if (t["kind"] == kind && t["text"] == words) return &t;
    return nullptr;
  };
  const struct {
    const char *kind, *label;
  } icons[] = {{"motion", "Motion"},      {"mute", "Sound"},         {"credits", "Credits"},
               {"color", "Colour"},       {"save_export", "Export"}, {"full_restart", "Reset"},
               {"save_import", "Import"}, {"notation", "Notation"},  {"volume", "Volume"}};
  for (const auto& icon : icons) {
    const json* e = entity(out[1], icon.kind);
    const json* t = said(out[0], "settings_labels", icon.label);
    // Both pointers are read just below, so a missing icon or label has to end the test here.
    ASSERT_TRUE(e && t) << icon.kind;
    EXPECT_EQ((*t)["x"], (*e)["x"]) << icon.label;
    // With y growing downwards, an icon at y 546 needs its label below 566.
    EXPECT_GT((*t)["y"].get<double>(), (*e)["y"].get<double>() + 20) << icon.label << " stands under its icon";
  }
  // A swatch's name is drawn under the swatch's own kind, not under settings_labels. One pair has
  // to spell out its type, since the loop cannot deduce it from bare braces.
  for (const auto& [kind, name] :
       {std::pair{"color_white", "Light"}, {"color_black", "Dark"}, {"color_yellow", "Gold"}})
    EXPECT_TRUE(said(out[2], kind, name)) << kind;
  EXPECT_FALSE(said(out[2], "settings_labels", "Sound")) << "covered by a swatch";
}

}  // namespace
}  // namespace ic
