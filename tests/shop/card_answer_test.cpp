// A shop card's answers through the driver: a purchase sends its cost up from the card, a
// refusal says how much is missing and reddens the price; with reduce motion on the same texts
// stand still. None of it changes what the purchase does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

const json* answer(const json& dump) {
  for (const json& e : dump["entities"])
    if (e["kind"] == "card_answer") return &e;
  return nullptr;
}
const json* text_of(const json& texts, const std::string& kind, const std::string& text) {
  for (const json& t : texts)
    if (t["kind"] == kind && t["text"] == text) return &t;
  return nullptr;
}

// Row 1 of the equipment costs 300; the gym costs 15000.
TEST(CardAnswer, APurchaseShowsItsCostAndARefusalWhatIsMissingOnTheActionsFrame) {
  struct Case {
    const char* what;
    std::string setup, target, shown, price_kind, price;
    bool refusal, still;
    double money_after;
    int quantity = 1;
  };
  const Case cases[] = {
      {"refused", "set money 115.4\n", "upgrade_mpc 1", "need 185 more", "upgrade_mpc", "300", true, false, 115.4},
      {"refused, still", "set money 115.4\n", "upgrade_mpc 1", "need 185 more", "upgrade_mpc", "300", true, true,
       115.4},
      {"bought", "set money 1000\n", "upgrade_mpc 1",
       "\xE2\x88\x92"
       "300",
       "", "", false, false, 700},
      {"bought, still", "set money 1000\n", "upgrade_mpc 1",
       "\xE2\x88\x92"
       "300",
       "", "", false, true, 700},
      {"batch of ten", "set money 100000\n", "upgrade_mpc 1",
       "\xE2\x88\x92"
       "4.34 K",
       "", "", false, false, 100000 - 4342, 10},
      {"gym refused", "set money 14000\n", "buy_gym", "need 1000 more", "buy_gym", "15000", true, false, 14000},
      {"bought, the second card", "set money 100000\n", "upgrade_mpc 2",
       "\xE2\x88\x92"
       "13.70 K",
       "", "", false, false, 100000 - 13702},
  };
  // Over the top card an answer begins just under the shop's header and a cost stops there:
  // the header above holds the balance.
  constexpr double kUnderTheHeader = 814;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    run.g.s().settings.reduce_motion = c.still;
    run.g.s().settings.buy_quantity = c.quantity;
    auto out = run.script(c.setup + "frames 2\npress-on " + c.target + "\nframes 2\ndump\nrelease-on " + c.target +
                          "\nframes 1\ndump\ntexts\nframes 20\ndump\nframes 60\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(answer(out[0]), nullptr) << "nothing before the release";
    const json* a = answer(out[1]);
    ASSERT_NE(a, nullptr) << "the answer on the release's frame";
    EXPECT_EQ((*a)["vars"]["refusal"], c.refusal ? 1 : 0);
    EXPECT_NEAR(out[1]["globals"]["money"].get<double>(), c.money_after, 1e-6);
    EXPECT_NE(text_of(out[2], "card_answer", c.shown), nullptr) << c.shown;
    if (!c.price_kind.empty()) {
      const json* price = text_of(out[2], c.price_kind, c.price);
      ASSERT_NE(price, nullptr);
      EXPECT_EQ((*price)["color"], json::array({226, 58, 52})) << "the refused price flashes red";
    }
    const json* later = answer(out[3]);
    ASSERT_NE(later, nullptr) << "it stays a while";
    const bool top_card = c.target.starts_with("upgrade_") && c.target.ends_with(" 1");
    if (top_card) {
      EXPECT_GE((*a)["y"].get<double>(), kUnderTheHeader) << "never over the header";
    }
    if (c.refusal || c.still) {
      EXPECT_EQ((*later)["y"], (*a)["y"]) << "a refusal, or any answer with reduce motion, stands still";
    } else if (top_card) {
      EXPECT_EQ((*later)["y"], kUnderTheHeader) << "a cost over the top card stops under the header";
    } else {
      EXPECT_LT((*later)["y"].get<double>(), (*a)["y"].get<double>() - 10) << "a cost rises";
    }
    EXPECT_EQ(answer(out[4]), nullptr) << "then goes";
  }
}

}  // namespace
}  // namespace ic
