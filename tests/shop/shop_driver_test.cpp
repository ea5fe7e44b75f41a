// The shops through the real program: purchases and their price sequences, the multiplier of
// every twentieth purchase, the save after each purchase, and the gym across starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A save folder that lives for one test, shared by the runs of that test.
struct SaveDir {
  SaveDir() {
    // mkdtemp writes the unique name into its argument, so the template has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/ironclick-shop-XXXXXX";
    const char* made = mkdtemp(tmpl);
    root = made ? made : "";
    // The script, the output and the error text go beside this folder, not into it, so a save
    // found here was written by the program.
    fs::create_directory(root / "saves");
  }
  ~SaveDir() {
    // With an error code remove_all reports a failed removal instead of throwing, which matters
    // inside a destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string save_file() const {
    std::ifstream in(root / "saves" / "Save.sav");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path root;
};

// Runs `ironclick --headless` on the script; every `dump` line comes back parsed.
std::vector<json> run(const SaveDir& dir, const std::string& script) {
  std::ofstream(dir.root / "script") << script;
  std::string cmd = std::string("'") + IRONCLICK_BIN + "' --headless --save-dir '" + (dir.root / "saves").string() +
                    "' --script '" + (dir.root / "script").string() + "' > '" + (dir.root / "out").string() + "' 2> '" +
                    (dir.root / "err").string() + "'";
  int raw = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "the run failed";
  std::vector<json> dumps;
  std::ifstream out(dir.root / "out");
  for (std::string line; std::getline(out, line);)
    if (!line.empty() && line[0] == '{') dumps.push_back(json::parse(line));
  return dumps;
}

// A press, a frame for the gate, the release, then a dump of the frame of the release.
std::string buy(const std::string& kind, int n, bool dump = true) {
  std::string on = kind + " " + std::to_string(n) + "\n";
  return "press-on " + on + "frames 2\nrelease-on " + on + "frames 1\n" + (dump ? "dump\n" : "") + "frames 1\n";
}
std::string scroll_down(const std::string& arrow) {
  return "press-on " + arrow + "\nframes 2\nrelease-on " + arrow + "\nframes 30\n";
}
// The slide out at start, the gym bought, the machines back in view.
const std::string kUnlockGym = "frames 40\nset money 15000\n" + buy("buy_gym", 0, false) + "frames 40\n";

// Entries keep the order of the dump, and the tests rely on it when they use an index as the slot
// number.
std::vector<json> of_kind(const json& dump, const std::string& kind) {
  std::vector<json> out;
  for (const auto& e : dump["entities"])
    if (e["kind"] == kind) out.push_back(e);
  return out;
}
bool played(const json& dump, const std::string& sound) {
  for (const auto& s : dump["sounds"])
    if (s["sound"] == sound) return true;
  return false;
}

// Two attempts on one button: 299 against a price of 300 is refused, though the release still
// closes the gate (limit_clicks is 1). With exactly 300 the money ends at 0, so a price equal to
// the money is enough.
TEST(ShopDriver, APurchaseNeedsTheWholePriceAndOneGainLessChangesOnlyTheFrameAndTheGate) {
  SaveDir dir;
  auto d = run(dir, "set money 299\n" + buy("upgrade_mpc", 1) + "set money 300\n" + buy("upgrade_mpc", 1));
  ASSERT_EQ(d.size(), 2u);
  const json& short_of = d[0];
  EXPECT_EQ(short_of["globals"]["money"], 299);
  EXPECT_EQ(short_of["globals"]["mpc"], 1);
  EXPECT_EQ(short_of["globals"]["equipement"], 0);
  EXPECT_EQ(short_of["globals"]["limit_clicks"], 1);
  EXPECT_EQ(short_of["tables"]["MpcItems"][1][3], 0);
  EXPECT_EQ(of_kind(short_of, "upgrade_mpc")[1]["frame"], 0);
  EXPECT_FALSE(played(short_of, "snd_buy"));
  const json& bought = d[1];
  EXPECT_EQ(bought["globals"]["money"], 0);
  EXPECT_DOUBLE_EQ(bought["globals"]["mpc"].get<double>(), 2.1);
  EXPECT_EQ(bought["globals"]["equipement"], 1);
  // Column 3 of this table counts the purchases and column 4 holds the next price, which has gone
  // from 300 to 324.
  EXPECT_EQ(bought["tables"]["MpcItems"][1][3], 1);
  EXPECT_EQ(bought["tables"]["MpcItems"][1][4], 324);
  EXPECT_TRUE(played(bought, "snd_buy"));
}

TEST(ShopDriver, PricesGrowFromTheBasePrice) {
  struct Case {
    const char* name;
    std::string before;  // scrolls or the gym purchase
    std::string kind;
    int slot;
    const char* table;
    int row, price_column;
    std::vector<double> prices;
  };
  const Case cases[] = {
      {"equipment row 1",
       "",
       "upgrade_mpc",
       1,
       "MpcItems",
       1,
       4,
       {300, 324, 349, 377, 408, 440, 476, 514, 555, 599, 647, 699}},
      {"groceries row 1",
       "",
       "upgrade_mps",
       1,
       "MPSArray",
       1,
       3,
       {250, 277, 308, 341, 379, 421, 467, 519, 576, 639, 709, 787}},
      {"groceries row 10",
       scroll_down("mps_down") + scroll_down("mps_down") + scroll_down("mps_down") + scroll_down("mps_down") +
           scroll_down("mps_down"),
       "upgrade_mps",
       5,
       "MPSArray",
       10,
       3,
       {1500000, 1665000, 1848150, 2051446}},
      {"gym row 1", kUnlockGym, "upgrade_ofm", 1, "GymArray", 1, 3, {10000, 11500, 13224, 15208, 17490, 20113}},
      {"gym row 3", kUnlockGym, "upgrade_ofm", 3, "GymArray", 3, 3, {100000000, 114999999}},
  };
  for (const auto& c : cases) {
    SaveDir dir;
    std::string script = c.before + "set money 1000000000000000000\ndump\n";
    for (size_t k = 1; k < c.prices.size(); ++k) script += buy(c.kind, c.slot);
    auto d = run(dir, script);
    ASSERT_EQ(d.size(), c.prices.size()) << c.name;
    for (size_t k = 0; k < d.size(); ++k) {
      EXPECT_EQ(d[k]["tables"][c.table][c.row][c.price_column], c.prices[k]) << c.name << ", purchase " << k + 1;
      EXPECT_EQ(d[k]["tables"][c.table][c.row][c.price_column == 4 ? 3 : 2], k) << c.name;
    }
  }
}

TEST(ShopDriver, TheGymsFirstMachinePlacesTwoDecorations) {
  SaveDir dir;
  // The unlock uses up its 15000, so new money is needed; 100000 covers both machine prices, 10000
  // and 11500.
  auto d = run(dir, kUnlockGym + "set money 100000\ndump\n" + buy("upgrade_ofm", 1) + buy("upgrade_ofm", 1));
  ASSERT_EQ(d.size(), 3u);
  EXPECT_TRUE(of_kind(d[0], "gym_weights").empty());
  // The same counts are expected after both purchases: the second one raises gym_items but must
  // not place a second pair.
  for (size_t k : {1u, 2u}) {
    auto weights = of_kind(d[k], "gym_weights"), right = of_kind(d[k], "gym_weight_right");
    ASSERT_EQ(weights.size(), 1u) << "purchase " << k;
    ASSERT_EQ(right.size(), 1u) << "purchase " << k;
    EXPECT_EQ(weights[0]["x"], 736);
    EXPECT_EQ(weights[0]["y"], 1320);
    EXPECT_EQ(right[0]["x"], 448);
    EXPECT_EQ(right[0]["y"], 1095);
  }
  EXPECT_EQ(d[2]["globals"]["gym_items"], 2);
  EXPECT_DOUBLE_EQ(d[2]["globals"]["ofm"].get<double>(), 10);
}

// Purchases 20, 40 ... raise the multiplier for the purchases after them, never for their own.
TEST(ShopDriver, TheTwentiethPurchaseRaisesTheMultiplierForTheTwentyFirst) {
  struct Case {
    const char* kind;
    const char* table;
    const char* rate;
    // The tables order these columns differently, while the cycle (6) and the multiplier (7) stand
    // in the same place in both.
    int effect_col, times_col;
  };
  for (const Case& c : {Case{"upgrade_mpc", "MpcItems", "mpc", 2, 3}, Case{"upgrade_mps", "MPSArray", "mps", 4, 2}}) {
    SaveDir dir;
    std::string script = "set money 1000000000000\n";
    // Nineteen purchases without a dump, so the three dumps show the row after purchases 19, 20
    // and 21.
    for (int k = 1; k <= 19; ++k) script += buy(c.kind, 1, false);
    script += "dump\n" + buy(c.kind, 1) + buy(c.kind, 1);
    auto d = run(dir, script);
    ASSERT_EQ(d.size(), 3u);
    const json& row19 = d[0]["tables"][c.table][1];
    const json& row20 = d[1]["tables"][c.table][1];
    const json& row21 = d[2]["tables"][c.table][1];
    // The effect is read from the table, so the differences below hold for both lists without
    // numbers of their own.
    double effect = row19[c.effect_col];
    EXPECT_EQ(row19[c.times_col], 19);
    EXPECT_EQ(row19[6], 19) << "cycle";
    EXPECT_EQ(row19[7], 1) << "multiplier";
    // The 20th purchase restarts the cycle at 0 and sets the multiplier to 1.5, yet its own gain
    // is still the plain effect. For equipment, where one purchase adds 1.1, the 20th adds 1.1 and
    // the 21st 1.65.
    EXPECT_EQ(row20[6], 0);
    EXPECT_EQ(row20[7], 1.5);
    EXPECT_NEAR(d[1]["globals"][c.rate].get<double>() - d[0]["globals"][c.rate].get<double>(), effect, 1e-9)
        << c.kind << ": the 20th still adds 1 x effect";
    EXPECT_EQ(row21[6], 1);
    EXPECT_NEAR(d[2]["globals"][c.rate].get<double>() - d[1]["globals"][c.rate].get<double>(), 1.5 * effect, 1e-9)
        << c.kind << ": the 21st adds 1.5 x effect";
  }
}

// The runs end without `quit`, as a killed process would: only the purchases' saves remain.
TEST(ShopDriver, EveryPurchaseWritesTheSaveFile) {
  // The runs share one folder, and each later run dumps before it changes anything, so that dump
  // shows what the run before it left on disk.
  SaveDir dir;
  run(dir, "frames 5\n");
  EXPECT_FALSE(fs::exists(dir.root / "saves" / "Save.sav")) << "no purchase, no save";
  run(dir, "set money 1000\n" + buy("upgrade_mpc", 1, false));
  ASSERT_TRUE(fs::exists(dir.root / "saves" / "Save.sav"));
  auto d = run(dir, "dump\nset money 1000\n" + buy("upgrade_mps", 1, false) + buy("upgrade_mps", 1, false));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["globals"]["equipement"], 1) << "the first run's purchase was saved";
  // This dump is taken ahead of the unlock, so it reports the grocery run. The rest of the script
  // prepares the check of the last run.
  d = run(dir, "dump\n" + kUnlockGym + "set money 10000\n" + buy("upgrade_ofm", 1, false));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["globals"]["groceries"], 2) << "both grocery purchases were saved";
  EXPECT_EQ(d[0]["tables"]["MPSArray"][1][2], 2);
  d = run(dir, "dump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["globals"]["gym_items"], 1);
  EXPECT_EQ(d[0]["globals"]["gym_unlocked"], 1) << "the machine purchase saved the unlock with it";
  // 11500 is the gym's second price, so the raised price was stored along with the count.
  EXPECT_EQ(d[0]["tables"]["GymArray"][1][3], 11500);
}

TEST(ShopDriver, TheGymIsLockedAtAFreshStartAndItsMachinesStandAgainAfterARestart) {
  SaveDir dir;
  const std::string buy_gym = buy("buy_gym", 0);
  // The six dumps are, in order: the start, the machines slid out, the refused purchase at 14999,
  // the accepted one at 15000, the machines back in, and the state after the restart.
  auto d = run(dir, "dump\nframes 40\ndump\nset money 14999\n" + buy_gym + "set money 15000\n" + buy_gym +
                        "frames 40\ndump\nset money 1000000000000\n" + buy("upgrade_ofm", 1, false) +
                        buy("upgrade_ofm", 1, false) + buy("upgrade_ofm", 3, false) + "restart\ndump\nquit\n");
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(of_kind(d[0], "buy_gym").size(), 1u);
  EXPECT_EQ(of_kind(d[0], "gym_blur").size(), 1u);
  auto machines = of_kind(d[1], "upgrade_ofm");
  ASSERT_EQ(machines.size(), 6u);
  // The resting place of machine k is 717 + 133 x k, and the slide adds 720. Machine 5 thus rests
  // at 1382 and waits at 2102.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(machines[k]["y"], 717 + 133 * k + 720) << "slid away";
  EXPECT_EQ(d[1]["globals"]["overview_on"], 1);
  EXPECT_EQ(d[2]["globals"]["money"], 14999);
  EXPECT_EQ(d[2]["globals"]["gym_unlocked"], 0);
  EXPECT_EQ(of_kind(d[2], "buy_gym")[0]["sprite"], "spr_buy_gym");
  EXPECT_EQ(d[3]["globals"]["money"], 0);
  EXPECT_EQ(d[3]["globals"]["gym_unlocked"], 1);
  EXPECT_TRUE(of_kind(d[3], "buy_gym").empty());
  EXPECT_TRUE(of_kind(d[3], "gym_blur").empty());
  machines = of_kind(d[4], "upgrade_ofm");
  for (int k = 0; k < 6; ++k) EXPECT_EQ(machines[k]["y"], 717 + 133 * k) << "back in view";
  EXPECT_EQ(d[4]["globals"]["overview_on"], 0);
  // Counts the entities in a fixed order, so that one comparison covers decorations that must
  // stand and things that must be absent.
  auto placed = [](const json& dump) {
    std::vector<size_t> n;
    for (const char* kind : {"gym_weights", "gym_weight_right", "gym_squat_rack", "gym_treadmill", "buy_gym"})
      n.push_back(of_kind(dump, kind).size());
    return n;
  };
  // Row 1 was bought twice and row 3 once. A restart must rebuild one of each decoration, not one
  // per purchase, and must not bring back the button that sells the gym.
  const std::vector<size_t> want = {1, 1, 1, 0, 0};
  EXPECT_EQ(placed(d[5]), want) << "after the restart";
  // A new process has only the save folder to go by, unlike the restart above, which happens
  // within one run.
  d = run(dir, "dump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(placed(d[0]), want) << "in the next run";
  EXPECT_EQ(d[0]["globals"]["overview_on"], 0);
}

}  // namespace
