// Amounts up to the largest finite double through the program's driver, on a phone's display:
// every caller writes them in one notation (the game's own, scientific or engineering, as the
// settings file says), and every text with a width to keep stands inside it, drawn no smaller
// than a readable share of its font's size.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "support.h"

namespace ic::test {
namespace {

using json = nlohmann::json;

// The texts of the frame after a tap on the biceps, with every amount at `v`.
json texts_at(double v, int notation, const std::string& display) {
  TempDir dir("fit");
  std::ofstream(dir / "Save.sav") << "[save1]\ntutorial=1\nofm=0\ngym_unlocked=1\n";
  std::ofstream(dir / "settings.ini") << "[settings]\nnotation=" << notation << "\n";
  std::ostringstream script;
  script.precision(17);
  script << "frames 2\n";
  for (const char* name : {"mpc", "mps", "ofm", "lifetime_earning", "session_earning", "number_of_taps",
                           "lifetime_number_of_taps", "groceries", "equipement", "gym_items"})
    script << "set " << name << " " << v << "\n";
  // Fights won enough that the next fight asks about v: the fight's note and the record's lines.
  script << "set fights_won " << std::ceil(std::log(v / 1000) / std::log(1.07)) << "\n";
  script << "set MpcItems[1][4] " << v << "\nset MPSArray[1][4] " << v << "\nset GymArray[1][4] " << v
         << "\nset PermaUArray[0][2] " << v << "\nframes 2\npress 1000 1110\nframes 2\nrelease 1000 1110\n"
         << "set money " << v << "\nframes 2\ntexts\nquit\n";
  ProgramRun r = run_program({"--headless", "--save-dir", dir.path().string(), "--display", display}, script.str());
  EXPECT_EQ(r.status, 0) << r.err;
  return json::parse(r.out.substr(0, r.out.find('\n')), nullptr, false);
}

// The first text that `kind` drew starting with `head` ("" for any), or "".
std::string text_of(const json& texts, const std::string& kind, const std::string& head = "") {
  for (const json& t : texts)
    if (t["kind"] == kind && t["text"].get<std::string>().starts_with(head)) return t["text"];
  return "";
}

TEST(AmountFit, EveryCallerWritesOneNotationInsideItsBoxUpToTheTop) {
  struct Case {
    double v;
    const char* game;  // the game's own, and scientific: the same past the rows
    const char* engineering;
  } cases[] = {{1e21, "1.00e21", "1.00e21"},
               {1e46, "1.00e46", "10.0e45"},
               {1e100, "1.00e100", "10.0e99"},
               {1e300, "1.00e300", "1.00e300"}};
  for (const char* display : {"1080x2400", "1536x2048"}) {
    for (const Case& c : cases) {
      for (int notation : {0, 1, 2}) {
        SCOPED_TRACE(std::string(display) + " " + c.game + " notation " + std::to_string(notation));
        const json texts = texts_at(c.v, notation, display);
        ASSERT_TRUE(texts.is_array());
        const std::string a = notation == 2 ? c.engineering : c.game;
        EXPECT_EQ(text_of(texts, "main_top", a), a + " Gains") << "the HUD";
        EXPECT_EQ(text_of(texts, "grocery_top"), a + " Gains") << "a shop header";
        EXPECT_EQ(text_of(texts, "upgrade_mpc", a), a) << "a price";
        EXPECT_EQ(text_of(texts, "stats", a), a) << "the stats card";
        EXPECT_EQ(text_of(texts, "gain_text"), "+ " + a) << "a gain text";
        EXPECT_NE(text_of(texts, "PemoAngels", a), "") << "the angel panel";
        EXPECT_TRUE(std::regex_search(text_of(texts, "text", "Come back"), std::regex("#[0-9.]+e[0-9]+ \\$$")))
            << "the fight's note: " << text_of(texts, "text", "Come back");
        EXPECT_NE(text_of(texts, "fight_record", "Next fight from: "), "") << "the fight record";
        // Every text with a width to keep: inside it, and readable.
        int kept = 0;
        for (const json& t : texts) {
          if (!t.contains("fit")) continue;
          ASSERT_TRUE(t.contains("width")) << "the program measures what it draws";
          ++kept;
          EXPECT_LE(t["width"].get<double>(), t["fit"].get<double>() + 0.5) << t.dump();
          EXPECT_GE(t["size"].get<double>(), t["own_size"].get<double>() * 0.6 - 0.5) << t.dump();
        }
        EXPECT_GT(kept, 20);
      }
    }
  }
}

}  // namespace
}  // namespace ic::test
