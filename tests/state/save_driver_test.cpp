// The save file across real runs of the game through the headless driver: what a run leaves
// on disk, what the next run reads back and pays for the time between, and a damaged file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

#include "runtime/file_save_store.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/save_format.h"

namespace ic {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SaveDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ironclick-save-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::create_directories(dir + "/saves");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the game on `script` with the clock at `clock`; the JSON lines it printed.
  std::vector<json> run(double clock, const std::string& script) {
    std::string file = dir + "/script" + std::to_string(runs++);
    std::ofstream(file) << script;
    std::ostringstream cmd;
    cmd.precision(17);
    cmd << IRONCLICK_BIN << " --headless --save-dir " << dir << "/saves --clock " << clock << " --script " << file;
    FILE* p = popen(cmd.str().c_str(), "r");
    EXPECT_NE(p, nullptr);
    std::string out;
    char buf[65536];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = p ? pclose(p) : -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
    std::vector<json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(json::parse(line));
    return lines;
  }
  std::string file(const std::string& name) {
    std::ifstream in(dir + "/saves/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool has(const std::string& name) { return fs::exists(dir + "/saves/" + name); }
  static const json* entity(const json& dump, const std::string& kind) {
    for (const auto& e : dump["entities"])
      if (e["kind"] == kind) return &e;
    return nullptr;
  }

  std::string dir;
  int runs = 0;
};

TEST_F(SaveDriver, ARunLeavesTheKeysAndTheNextPaysTheTimeBetween) {
  run(1000,
      "set money 1234.5\nset mpc 1.5\nset ofm 5\nset lifetime_earning 99.25\nset session_earning 10\n"
      "set MpcItems[1][7] 1.5\nset MpcItems[9][4] 2e19\nset AchArray[3][4] 1\nset is_sound_on 0\n"
      // the money rows the offline earnings reach are held, so no reward joins the payment
      "set AchArray[1][4] 1\nset AchArray[2][4] 1\nquit\n");
  std::string header;
  auto lines = test::save_lines(file("Save.sav"), &header);
  EXPECT_EQ(header, "[save1]");
  ASSERT_EQ(lines.size(), 136u);
  std::map<std::string, std::string> v;
  for (size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].first, save_key_names()[k]);
    v[lines[k].first] = lines[k].second;
  }
  EXPECT_EQ(v["money"], "1234.5");
  EXPECT_EQ(v["mpc"], "1.5");
  EXPECT_EQ(v["ofm"], "5");
  EXPECT_EQ(v["time"], "1000");
  EXPECT_EQ(v["mpc1_multiplier"], "1.5");
  EXPECT_EQ(save_text_to_number(v["mpc9_price"]), 2e19);
  EXPECT_EQ(v["ach_money_3"], "1");
  EXPECT_EQ(v["sound"], "0");

  // Two hours later: an hour is paid at OFG 5 on top of the stored totals, and announced.
  std::string first = file("Save.sav");
  auto out = run(8200, "dump\nframes 1\ntexts\nquit\n");
  ASSERT_EQ(out.size(), 2u);
  const json& g = out[0]["globals"];
  EXPECT_EQ(g["money"], 1234.5 + 18000);
  EXPECT_EQ(g["lifetime_earning"], 99.25 + 18000);
  EXPECT_EQ(g["session_earning"], 10 + 18000);
  EXPECT_EQ(g["time_passed"], 3600);
  EXPECT_EQ(g["mpc"], 1.5);
  EXPECT_EQ(g["is_sound_on"], 0);
  EXPECT_EQ(out[0]["tables"]["MpcItems"][1][7], 1.5);
  EXPECT_EQ(out[0]["tables"]["MpcItems"][9][4], 2e19);
  EXPECT_EQ(out[0]["tables"]["AchArray"][3][4], 1);
  const json* notice = entity(out[0], "offline_gain_show");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ((*notice)["x"], 1000);
  EXPECT_EQ((*notice)["y"], 1080);
  EXPECT_EQ((*notice)["vars"]["fading"], 0);
  bool shown = false, told = false;
  for (const auto& t : out[1])
    if (t["kind"] == "offline_gain_show" && t["font"] == "font2") {
      EXPECT_EQ(t["text"], "While you weren't lifitng# your gym earned#18 K Gains");
      shown = true;
    } else if (t["kind"] == "offline_gain_show") {
      EXPECT_EQ(t["text"], "away 2 h 00 min \u00b7 paid 1 h, the gym's limit");
      told = true;
    }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(told) << "the tab under the notice";
  EXPECT_NE(file("Save.sav.bak").find("\nmoney=19234.5\n"), std::string::npos)
      << "the backup is the save before the last: the quit saves twice";
  EXPECT_NE(file("Save.sav"), first) << "the quit saved anew";

  // A second later (the quit above saved one frame after 8200): paid, but 5 Gains is no news.
  auto again = run(8201, "dump\nquit\n");
  ASSERT_EQ(again.size(), 1u);
  double paid = again[0]["globals"]["money"].get<double>() - (1234.5 + 18000);
  EXPECT_NEAR(paid, (8201 - (8200 + 1.0 / 60)) * 5, 1e-6);
  EXPECT_EQ(entity(again[0], "offline_gain_show"), nullptr);
}

TEST_F(SaveDriver, ADamagedFileIsMovedAsideAndTheLastStartsCopyRead) {
  run(1000, "set money 777\nquit\n");
  run(1000, "quit\n");  // this start keeps its copy of the file it read
  ASSERT_TRUE(has("Save.sav.bak"));
  std::string good = file("Save.sav.bak");
  std::ofstream(dir + "/saves/Save.sav", std::ios::binary | std::ios::trunc) << std::string("\0\x01[save\xff", 9);

  auto out = run(1000, "dump\n");  // ends without quit: nothing is saved at the end
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["globals"]["money"], 777);
  EXPECT_EQ(file("Save.sav.bad"), std::string("\0\x01[save\xff", 9));
  EXPECT_EQ(file("Save.sav"), good) << "the copy stands in for the damaged file at once";
}

TEST_F(SaveDriver, ARestartSavesAndReadsBack) {
  auto out = run(500, "set money 42.5\nset fights_won 3\nrestart\ndump\nquit\n");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["globals"]["money"], 42.5);
  EXPECT_EQ(out[0]["globals"]["fights_won"], 3);
  EXPECT_EQ(out[0]["globals"]["tutorial"], 0);
}

// The texts drawn by the save notice in a `texts` line.
std::vector<std::string> notice_texts(const json& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts)
    if (t["kind"] == "save_notice") out.push_back(t["text"]);
  return out;
}

TEST_F(SaveDriver, ASecondCopyOnTheFolderSaysSoAndSavesNothing) {
  run(1000, "set money 5\nquit\n");
  std::string before = file("Save.sav");
  FileSaveStore first(dir + "/saves");  // the first copy, still running
  ASSERT_TRUE(first.claim());
  auto out = run(2000, "set money 99\nframes 2\ntexts\ndump\nrestart\nquit\n");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(notice_texts(out[0]), std::vector<std::string>{kNoticeOtherCopy});
  EXPECT_EQ(out[1]["globals"]["money"], 99);
  EXPECT_EQ(file("Save.sav"), before) << "neither the restart's nor the quit's save reached the file";
  EXPECT_FALSE(has("Save.sav.bad"));
}

TEST_F(SaveDriver, AFolderNamedSaveSavReadsTheBackupAndSaysNothingCanBeSaved) {
  run(1000, "set money 321\nquit\n");
  run(1000, "quit\n");  // the backup of this start
  fs::remove(dir + "/saves/Save.sav");
  fs::create_directories(dir + "/saves/Save.sav/inside");
  auto out = run(1000, "frames 2\ntexts\ndump\nquit\n");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(notice_texts(out[0]), std::vector<std::string>{kNoticeNotAFile});
  EXPECT_EQ(out[1]["globals"]["money"], 321);
  EXPECT_TRUE(fs::is_directory(dir + "/saves/Save.sav/inside")) << "nothing of the player's is removed";
}

}  // namespace
}  // namespace ic
