// Buying in bulk through the driver: a batch leaves what the same single purchases in a row
// leave, stops at the first unit the balance cannot pay, crosses a twentieth purchase as the
// singles do, and is one sound and one save; the card's price, quantity and next-multiplier
// mark; the main screen's badge.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"
#include "shop/upgrade_item.h"
#include "state/resets.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

// The finished tutorial keeps its pages from opening over the cards, and the unlocked gym lets the
// gym case press its card.
const std::string kSave = "[save1]\ntutorial=1\nofm=0\ngym_unlocked=1\n";

// One full click on slot 1 takes four frames, so a run of ten singles lasts far longer than one
// batch. That is why balances are never compared directly below.
std::string release_on(const std::string& kind) {
  return "press-on " + kind + " 1\nframes 2\nrelease-on " + kind + " 1\nframes 2\n";
}

// One purchase scenario, played twice: once as a batch of the given quantity and once as that many
// separate releases. Quantity 0 is the Max choice.
struct BatchCase {
  const char* what;
  const char* kind;  // the card, slot 1 (row 1)
  const char* table;
  int quantity;       // as settings.ini holds it
  const char* setup;  // driver lines before the purchase
  int singles;        // single releases the other run makes (refused ones included)
  int times_after;    // the row's times bought after both
};

// Each comparison adds 0 or 1, so the result is how many entries in the dump carry that name.
int sounds(const json& dump, const char* name) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["sound"] == name;
  return n;
}

TEST(BulkBuying, ABatchLeavesWhatTheSameSinglePurchasesLeave) {
  // In the Max case ten Hand Grips cost 4342, so 5000 leaves 658. That pays an eleventh but no
  // twelfth, and the last three of the 14 single releases are refused. In the Eggs case both the
  // multiplier's counter (column 6) and the times bought (column 2) start at 15, so the fifth unit
  // of the batch is the twentieth.
  const BatchCase cases[] = {
      {"x10 of Eggs", "upgrade_mps", "MPSArray", 10, "set money 100000\n", 10, 10},
      {"x10 across the 20th Eggs", "upgrade_mps", "MPSArray", 10,
       "set money 100000\nset MPSArray[1][6] 15\nset MPSArray[1][2] 15\n", 10, 25},
      {"x100 of the Hand Grip", "upgrade_mpc", "MpcItems", 100, "set money 1e9\n", 100, 100},
      {"Max stops at the first refusal", "upgrade_mpc", "MpcItems", 0, "set money 5000\n", 14, 11},
      {"x10 with money for three", "upgrade_mpc", "MpcItems", 10, "set money 1000\n", 10, 3},
      {"x10 of the gym's weights", "upgrade_ofm", "GymArray", 10, "set money 1e6\n", 10, 10},
  };
  for (const auto& c : cases) {
    // Both games start from the same save. Only the batch game gets a settings file; the other
    // keeps the default quantity of one.
    GameRun batch(kSave), singles(kSave);
    save_settings(
        [&] {
          GameState s;
          s.settings.buy_quantity = c.quantity;
          return s;
        }(),
        batch.g.platform.settings_store());
    batch.g.world->request_restart();  // reads the settings anew
    batch.script("frames 1\n");
    // If the restart had not taken the quantity up, the batch run would be buying singles and the
    // comparison would mean nothing, so the test stops here.
    ASSERT_EQ(batch.g.s().settings.buy_quantity, c.quantity) << c.what;

    batch.script(std::string(c.setup) + "frames 1\ndump\n");
    // Counted after the setup and its frame, so that writes made by the start, the restart or the
    // setup are not charged to the purchase.
    const int writes = batch.g.saves.writes_to["Save.sav"];
    json b = batch.script(release_on(c.kind) + "dump\n").back();
    EXPECT_EQ(batch.g.saves.writes_to["Save.sav"], writes + 1) << c.what << ": one save for the batch";
    EXPECT_EQ(sounds(b, "snd_buy"), 1) << c.what;

    std::string lines = std::string(c.setup) + "frames 1\n";
    for (int k = 0; k < c.singles; ++k) lines += release_on(c.kind);
    json s = singles.script(lines + "dump\n").back();

    // The whole table is compared, so prices and multiplier counters must match as well as the
    // times bought.
    EXPECT_EQ(b["tables"][c.table], s["tables"][c.table]) << c.what;
    json row = s["tables"][c.table][1];
    // Equal tables could still be equally wrong, so the count is also held to a fixed number.
    // MpcItems keeps its times bought in column 3, the other two tables in column 2.
    EXPECT_EQ(row[c.table == std::string("MpcItems") ? 3 : 2], c.times_after) << c.what;
    for (const char* g : {"mpc", "mps", "ofm", "equipement", "groceries", "gym_items"})
      EXPECT_DOUBLE_EQ(b["globals"][g].get<double>(), s["globals"][g].get<double>()) << c.what << " " << g;
    // What passive income added since differs with the frames the singles took; what was paid does not.
    auto paid = [](const json& d) {
      // Income raises the balance and the lifetime earnings alike, so it cancels out. What remains
      // is the money set minus the cost.
      return d["globals"]["money"].get<double>() - d["globals"]["lifetime_earning"].get<double>();
    };
    // The two runs add their income in different numbers of steps, so rounding may differ
    // slightly.
    EXPECT_NEAR(paid(b), paid(s), 1e-6) << c.what;
    if (c.table == std::string("GymArray")) {
      EXPECT_EQ(batch.g.count("gym_weights"), singles.g.count("gym_weights")) << c.what;
      EXPECT_EQ(batch.g.count("gym_weight_right"), 1) << c.what << ": the decorations once";
    }
  }
}

// A balance of 299 is one short of the first Hand Grip. Max then comes to zero units, which must
// sound as a refusal and leave the money and the row untouched, not pass as an empty purchase.
TEST(BulkBuying, ACardThatPaysForNoneRefusesAsAnUnaffordableCardDoes) {
  GameRun run(kSave);
  run.g.s().settings.buy_quantity = kBuyMax;
  json d = run.script("set money 299\nframes 1\n" + release_on("upgrade_mpc") + "dump\n").back();
  EXPECT_EQ(d["globals"]["money"], 299);
  EXPECT_EQ(sounds(d, "snd_buy"), 0);
  EXPECT_EQ(sounds(d, "snd_refuse"), 1);
  EXPECT_EQ(d["tables"]["MpcItems"][1][3], 0);
}

// A balance and a chosen quantity, with the price and quantity mark they should give. The ten-unit
// price ignores the balance: with no money it still shows the full 4177, as 4.18 K. Only Max
// depends on what can be paid.
struct CardCase {
  int quantity;
  double money;
  const char* price;
  const char* quantity_text;
};

TEST(BulkBuying, TheCardShowsTheChosenQuantitysPrice) {
  // Eggs: 250, 277, 308, 341, 379, 421, 467, 519, 576, 639 for the first ten.
  const CardCase cases[] = {
      {1, 0, "250", ""},
      {10, 0, "4.18 K", "×10"},
      {kBuyMax, 1000, "835", "×3"},  // 250 + 277 + 308; four would be 1176
      {kBuyMax, 249, "250", "Max"},  // none: the price of one
  };
  for (const auto& c : cases) {
    GameState s;
    fill_mps_array(s);
    s.settings.buy_quantity = c.quantity;
    s.money = c.money;
    CardTexts t = UpgradeMps::texts(s, 1);
    EXPECT_EQ(t.quantity, c.quantity_text) << c.quantity;
    EXPECT_EQ(t.price, c.price) << c.quantity;
  }
}

// The mark reads the counter in column 6: set to 6, it shows 7/20 after one purchase. Eggs, not
// bought, stay at 0/20, so each row counts for itself.
TEST(BulkBuying, TheNextMultiplierMarkCountsTowardTheTwentiethAndStartsAgainAfterAnAscension) {
  GameRun run(kSave);
  run.script("set money 1e6\nset MpcItems[1][6] 6\nframes 1\n" + release_on("upgrade_mpc"));
  EXPECT_EQ(UpgradeMpc::texts(run.g.s(), 1).next, "7/20");
  EXPECT_EQ(UpgradeMps::texts(run.g.s(), 1).next, "0/20");
  EXPECT_EQ(UpgradeOfm::texts(run.g.s(), 1).next, "") << "machines have no multiplier";
  restart_new(run.g.s());
  run.g.world->request_restart();
  run.script("frames 2\n");
  EXPECT_EQ(UpgradeMpc::texts(run.g.s(), 1).next, "0/20");
}

// This save leaves the gym locked, so money alone must not light its badge. The calls share one
// run and each builds on the state before: the gym's badge lights on the 1e6 set one call earlier.
// At 249 the shop's badge stays off although the grocery table's row 0 costs only 10, so that row
// does not count.
TEST(BulkBuying, TheShopButtonsBadgeFollowsTheBalance) {
  GameRun run("[save1]\ntutorial=1\nofm=0\n");
  auto badge = [&](const char* kind, const std::string& lines) {
    json d = run.script(lines + "frames 1\ndump\n").back();
    for (const auto& e : d["entities"])
      if (e["kind"] == kind) return e["vars"]["badge"].get<double>();
    // No entity of that kind gives -1, which matches neither badge value and fails the check.
    return -1.0;
  };
  EXPECT_EQ(badge("move_shop", "set money 249\n"), 0);
  EXPECT_EQ(badge("move_shop", "set money 250\n"), 1) << "Eggs";
  EXPECT_EQ(badge("move_gym", "set money 1e6\n"), 0) << "the gym is not bought";
  EXPECT_EQ(badge("move_gym", "set gym_unlocked 1\n"), 1);
  EXPECT_EQ(badge("move_gym", "set money 9999\n"), 0);
  EXPECT_EQ(badge("move_shop", "set money 0\n"), 0);
}

// The file holds Max as 0. A number that is not an offered quantity, such as 7, and a word, such
// as ten, both fall back to 1. The settings are loaded straight into a bare state, without
// starting the game.
TEST(BulkBuying, TheQuantityIsKeptInTheSettingsFileAndABadOneIsTheSingle) {
  for (const auto& [text, want] : std::vector<std::pair<std::string, int>>{{"[settings]\nquantity=100\n", 100},
                                                                           {"[settings]\nquantity=0\n", kBuyMax},
                                                                           {"[settings]\nquantity=7\n", 1},
                                                                           {"[settings]\nquantity=ten\n", 1},
                                                                           {"", 1}}) {
    GameState s;
    test::GameWorld g;
    if (!text.empty()) g.saves.files[kSettingsFile] = text;
    load_settings(s, g.saves, false);
    EXPECT_EQ(s.settings.buy_quantity, want) << text;
  }
}

}  // namespace
}  // namespace ic
