// Export and import of the save through the clipboard: a line from one game makes another the
// same game; a bad line is refused with a message and changes nothing; the question can be
// declined; a clipboard that answers later (a browser's) brings the same outcomes.
#include <gtest/gtest.h>

#include "settings/save_transfer.h"
#include "settings_run.h"
#include "state/settings_file.h"
#include "state/save_file.h"
#include "state/save_format.h"
#include "state/save_transfer.h"
#include "../state/save_test_util.h"

namespace ic {
namespace {

using nlohmann::json;
using test::count_kind;
using test::entity;
using test::GameRun;
using test::global;
using test::tap;

const char* kProgress =
    "set money 98765.5\nset mpc 7\nset lifetime_earning 200000\nset PermaUArray[0][5] 2\nset PermaUArray[0][2] 1\n"
    "set AchArray[3][4] 1\nset gym_unlocked 1\nset biceps_color 3\nframes 3\n";

// The line a game with some progress exports.
std::string exported_line() {
  GameRun a(test::kSoundOnSave);
  a.script(std::string(kProgress) + "key copy\nframes 1\n");
  return a.g.device.clipboard.contents;
}

// What a dump says of the game itself: its tables and the values a run carries (not the ids
// of the entities a start makes, nor where the screens' glides stand).
json game_of(const json& dump) {
  json g = {{"tables", dump["tables"]}};
  for (const char* v : {"money", "mpc", "mps", "ofm", "lifetime_earning", "session_earning", "number_of_taps",
                        "lifetime_number_of_taps", "fights_won", "tutorial", "gym_unlocked", "gym_items", "groceries",
                        "equipement", "is_sound_on", "biceps_color", "video_boost", "fast_multiplier", "shake"})
    g[v] = dump["globals"][v];
  return g;
}

TEST(SaveTransfer, AnExportedLineImportedIntoAFreshGameGivesTheSameGame) {
  GameRun a(test::kSoundOnSave);
  auto before = a.script(std::string(kProgress) + "key copy\nframes 1\ndump\n");
  ASSERT_EQ(a.status, 0) << a.errors;
  const std::string line = a.g.device.clipboard.contents;
  EXPECT_EQ(line.rfind(kExportPrefix, 0), 0u);
  EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(entity(before[0], "save_card")->at("vars")["title"], "Save copied");

  GameRun b("");  // no save: a first start
  b.g.close_tutorial();
  b.g.device.clipboard.contents = line;
  const std::string fresh = save_text(b.g.s(), b.g.device.clock.now());
  auto out = b.script("frames 2\nkey paste\nframes 1\ndump\n" + tap("import_yes") + "frames 2\ndump\n");
  ASSERT_EQ(b.status, 0) << b.errors;
  const json* card = entity(out[0], "save_card");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ((*card)["vars"]["title"], "Import this save?");
  const std::string body = (*card)["vars"]["body"];
  for (const char* shown : {"98765.50", "angels 2", "+1", "achievements 1 of 31"})
    EXPECT_NE(body.find(shown), std::string::npos) << body;
  EXPECT_EQ(game_of(out[1]), game_of(before[0]));
  const std::string& kept = b.g.saves.files[kSaveBeforeImport];
  int keys = 0;
  EXPECT_EQ(verify_check(kept, keys), CheckVerdict::passed) << "the replaced save is kept whole";
  EXPECT_EQ(kept.substr(0, kept.find("\ntime=")), fresh.substr(0, fresh.find("\ntime=")));
  EXPECT_NE(kept.find("\nmoney=0\n"), std::string::npos);
  EXPECT_EQ((*entity(out[1], "biceps"))["sprite"], "spr_yellow_03");
}

TEST(SaveTransfer, ABadLineIsRefusedWithAMessageAndChangesNothing) {
  const std::string line = exported_line();
  std::string changed = line;
  changed[line.size() / 2] = changed[line.size() / 2] == 'A' ? 'B' : 'A';
  const struct {
    const char* what;
    std::string clipboard;
    const char* says;
  } cases[] = {
      {"a changed character", changed, "damaged"},
      {"a truncated line", line.substr(0, line.size() - 9), "damaged"},
      {"the prefix alone", kExportPrefix, "damaged"},
      {"an empty clipboard", "", "empty"},
      {"blanks only", "  \n ", "empty"},
      {"another program's text", "Meeting at 10, room 4", "no Ironclick save"},
      {"a later version", "IRONCLICK-SAVE-2:" + line.substr(17), "newer"},
      {"no base64", std::string(kExportPrefix) + "!!!!", "damaged"},
      {"a text of 272 KB", std::string(kExportPrefix) + std::string(272 * 1024 - 17, 'A'), "holds 272 KB of text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run(test::kSoundOnSave);
    run.g.device.clipboard.contents = c.clipboard;
    auto out = run.script("set money 55\nframes 2\ndump\nkey paste\nframes 1\ndump\n" + tap("save_card") + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json* card = entity(out[1], "save_card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)["vars"]["title"], "Nothing imported");
    EXPECT_NE((*card)["vars"]["body"].get<std::string>().find(c.says), std::string::npos) << (*card)["vars"]["body"];
    EXPECT_EQ(count_kind(out[1], "import_yes"), 0);
    EXPECT_EQ(count_kind(out[2], "save_card"), 0) << "a tap closes the message";
    EXPECT_EQ(game_of(out[2]), game_of(out[0]));
    EXPECT_EQ(run.g.saves.files["Save.sav"], test::kSoundOnSave);
    EXPECT_EQ(run.g.saves.files.count(kSaveBeforeImport), 0u);
  }
}

// On the settings screen, a click held as a person holds it: its release lands on the answer
// that opens over Import.
TEST(SaveTransfer, TheQuestionOutlivesTheClickThatOpensItAndCanBeDeclined) {
  GameRun run(test::kSoundOnSave);
  run.g.device.clipboard.contents = exported_line();
  auto out =
      run.script("key up\nframes 80\ndump\npress-on save_import\nframes 6\nrelease-on save_import\nframes 2\ndump\n" +
                 tap("import_no") + "dump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(count_kind(out[1], "import_yes"), 1);
  for (const char* kind : {"save_card", "import_yes", "import_no"}) EXPECT_EQ(count_kind(out[2], kind), 0) << kind;
  EXPECT_EQ(game_of(out[2]), game_of(out[0]));
  EXPECT_EQ(run.g.saves.files["Save.sav"], test::kSoundOnSave);
  EXPECT_EQ(run.g.saves.files.count(kSaveBeforeImport), 0u);
}

// A clipboard that answers later, as a browser's does: Import asks it, and its answer comes
// with a later frame, as a paste or as a refusal. Each ends in the question or a clear message.
TEST(SaveTransfer, AClipboardThatAnswersLaterBringsTheQuestionOrAClearRefusal) {
  const std::string line = exported_line();
  struct SettingsWorld : test::GameWorld {
    explicit SettingsWorld(Clipboard::Read answer) {
      saves.files["Save.sav"] = test::kSoundOnSave;
      saves.files[kSettingsFile] = "[settings]\nreduce_motion=1\n";  // the settings screen at once
      device.clipboard.answer = answer;
      start();
      InputFrame up;
      up.nav = Nav::up;
      world->frame(up);
      frames(2);
    }
    void click(double x, double y) {
      press(x, y);
      frames(6);
      release(x, y);
      frames(2);
    }
    void answer(InputFrame in) {
      world->frame(in);
      frames(1);
    }
    std::string card() {
      const SaveCard* c = world->first<SaveCard>();
      return c ? c->title + " / " + c->body : "none";
    }
  };
  constexpr double kImport = 1128, kExport = 872, kButtonY = 546;
  InputFrame pasted, read_refused, write_refused;
  pasted.paste = true;
  read_refused.refused = ClipboardRefusal::read;
  write_refused.refused = ClipboardRefusal::write;

  {
    SettingsWorld g(Clipboard::Read::later);
    g.click(kImport, kButtonY);
    EXPECT_EQ(g.card(), "none") << "nothing until the clipboard answers";
    g.device.clipboard.contents = line;
    g.answer(pasted);
    EXPECT_EQ(g.card().rfind("Import this save?", 0), 0u) << g.card();
  }
  {
    SettingsWorld g(Clipboard::Read::later);
    g.click(kImport, kButtonY);
    g.answer(read_refused);
    EXPECT_NE(g.card().find("Nothing imported / The browser kept the clipboard"), std::string::npos) << g.card();
    EXPECT_EQ(g.count("import_yes"), 0);
    EXPECT_EQ(g.saves.files["Save.sav"], test::kSoundOnSave);
  }
  {
    SettingsWorld g(Clipboard::Read::impossible);
    g.click(kImport, kButtonY);
    EXPECT_NE(g.card().find("paste the save with Ctrl+V"), std::string::npos) << g.card();
    g.click(1000, 520);  // a tap on the message closes it; Ctrl+V still brings a save in
    g.device.clipboard.contents = line;
    g.answer(pasted);
    EXPECT_EQ(g.card().rfind("Import this save?", 0), 0u) << g.card();
  }
  {
    SettingsWorld g(Clipboard::Read::later);
    g.click(kExport, kButtonY);
    EXPECT_EQ(g.card().rfind("Save copied", 0), 0u) << g.card();
    g.answer(write_refused);
    EXPECT_NE(g.card().find("Nothing copied / The browser kept the clipboard"), std::string::npos) << g.card();
    EXPECT_EQ(g.count("save_card"), 1);
  }
}

// Imports in a row: each keeps the run it replaced, and the three newest of those stay.
TEST(SaveTransfer, EveryImportKeepsTheRunItReplaced) {
  MemorySaveStore store;
  GameState s = test::fresh_state();
  load_save(s, store, 0, 365 * 86400.0);
  auto line_with = [](double money) {
    GameState other = test::fresh_state();
    other.money = money;
    return read_export_line(export_line(save_text(other, 0)));
  };
  s.money = 1;  // the run before any import
  for (double imported : {10, 20, 30, 40}) {
    ASSERT_TRUE(import_save(s, store, line_with(imported), 0));
    ASSERT_EQ(s.money, imported);
  }
  const struct {
    const char* name;
    const char* money;
  } kept[] = {{"Save.sav.before-import", "30"}, {"Save.sav.before-import.2", "20"}, {"Save.sav.before-import.3", "10"}};
  for (const auto& k : kept)
    EXPECT_NE(store.files[k.name].find(std::string("\nmoney=") + k.money + "\n"), std::string::npos) << k.name;
  EXPECT_EQ(store.files.count("Save.sav.before-import.4"), 0u);

  // Three imports after a run: its save is still there.
  MemorySaveStore fresh;
  GameState run = test::fresh_state();
  load_save(run, fresh, 0, 365 * 86400.0);
  run.money = 1;
  for (double imported : {10, 20, 30}) ASSERT_TRUE(import_save(run, fresh, line_with(imported), 0));
  EXPECT_NE(fresh.files["Save.sav.before-import.3"].find("\nmoney=1\n"), std::string::npos);
}

// The messages fit the device: the desktop names its keys and the file it keeps, a touch
// device neither, and a page that cannot read the clipboard points to its paste box.
TEST(SaveTransfer, TheMessagesNameOnlyWhatTheDeviceHas) {
  const std::string line = exported_line();
  struct Device {
    const char* name;
    bool touch, box;
    Clipboard::Read answer;
  };
  for (Device d : {Device{"desktop", false, false, Clipboard::Read::now},
                   Device{"phone page", true, true, Clipboard::Read::impossible}}) {
    SCOPED_TRACE(d.name);
    // What each card says: after an export, an import of a foreign line, and an import of a save.
    std::string said;
    for (const std::string& clip : {std::string("copied"), std::string("hello"), line}) {
      test::GameWorld g(Display{1080, 1920, 6, false, d.touch});
      g.saves.files["Save.sav"] = test::kSoundOnSave;
      g.saves.files[kSettingsFile] = "[settings]\nreduce_motion=1\n";
      g.device.clipboard.answer = d.answer;
      g.device.clipboard.box = d.box;
      g.start();
      InputFrame up;
      up.nav = Nav::up;
      g.world->frame(up);
      g.frames(2);
      InputFrame key;
      if (clip == "copied") key.copy = true;
      else {
        g.device.clipboard.contents = clip;
        key.paste = true;
      }
      g.world->frame(key);
      g.frames(1);
      const SaveCard* c = g.world->first<SaveCard>();
      ASSERT_NE(c, nullptr);
      said += c->body + "\n";
    }
    if (!d.touch) {
      // Read impossible on a desktop browser without a box: the keys are the way.
      EXPECT_NE(said.find("Ctrl+V"), std::string::npos) << said;
      EXPECT_NE(said.find("Ctrl+C"), std::string::npos) << said;
      EXPECT_NE(said.find(kSaveBeforeImport), std::string::npos) << said;
      continue;
    }
    EXPECT_EQ(said.find("Ctrl"), std::string::npos) << said;
    EXPECT_EQ(said.find("Save.sav"), std::string::npos) << said;
  }
  // The Import button on a page that may read no clipboard points to the box.
  test::GameWorld g(Display{1080, 1920, 6, false, true});
  g.saves.files["Save.sav"] = test::kSoundOnSave;
  g.saves.files[kSettingsFile] = "[settings]\nreduce_motion=1\n";
  g.device.clipboard.answer = Clipboard::Read::later;
  g.device.clipboard.box = true;
  g.start();
  InputFrame up;
  up.nav = Nav::up;
  g.world->frame(up);
  g.frames(2);
  InputFrame refused;
  refused.refused = ClipboardRefusal::read;
  g.world->frame(refused);
  g.frames(1);
  const SaveCard* c = g.world->first<SaveCard>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->body, "The browser kept the clipboard from#the game: paste the save in the box.");
}

}  // namespace
}  // namespace ic
