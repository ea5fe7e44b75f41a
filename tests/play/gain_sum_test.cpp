// A burst of taps through the driver: from the third text that would overlap, the burst's
// gain texts are drawn as one sum that shows what the taps paid, standing over the finger
// while the taps go on, rising and fading once they pause; nothing moves with reduce motion
// on; slow taps keep their own texts. The texts keep their amounts and the balance its pay.
#include <gtest/gtest.h>

#include "game_world.h"

namespace ic {
namespace {

using nlohmann::json;
using test::drawn;
using test::dumped;
using test::GameRun;

constexpr const char* kTap = "press-on tap_gain_invisible\nrelease-on tap_gain_invisible\nframes 1\n";

TEST(GainSum, ABurstShowsOneSumOfWhatItsTapsPaid) {
  for (bool still : {false, true}) {
    SCOPED_TRACE(still ? "reduce motion" : "motion");
    GameRun run;
    std::string script = still ? "press-on motion\nrelease-on motion\nframes 2\n" : "frames 2\n";
    script += "set fast_multiplier 1.2\ndump\n";
    // Ten taps four frames apart; after the second, the third and the tenth: dump and texts.
    for (int k = 1; k <= 10; ++k) {
      script += kTap;
      if (k == 2 || k == 3 || k == 10) script += "dump\ntexts\n";
      script += "frames 3\n";
    }
    // The pause ends the burst 30 frames after the last tap; 40 frames later it is gone.
    script += "frames 27\ndump\nframes 20\ndump\ntexts\nframes 20\ndump\n";
    auto out = run.script(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(out.size(), 11u);
    const double before = out[0]["globals"]["money"];

    // Two texts drift apart alone.
    EXPECT_TRUE(dumped(out[1], "gain_sum").empty());
    EXPECT_EQ(drawn(out[2], "gain_text").size(), 2u);

    // The third merges: one sum on the tap's own frame, the texts no longer drawn alone.
    auto sum = dumped(out[3], "gain_sum");
    ASSERT_EQ(sum.size(), 1u);
    EXPECT_EQ(sum[0]["vars"]["taps"], 3);
    EXPECT_DOUBLE_EQ(sum[0]["vars"]["amount"].get<double>(), out[3]["globals"]["money"].get<double>() - before);
    EXPECT_TRUE(drawn(out[4], "gain_text").empty());
    ASSERT_EQ(drawn(out[4], "gain_sum").size(), 1u);
    EXPECT_EQ(drawn(out[4], "gain_sum")[0]["text"], "+ 3.60");
    const double x = sum[0]["x"], y = sum[0]["y"];

    // The tenth: the same sum, grown by each tap, where it began.
    sum = dumped(out[5], "gain_sum");
    ASSERT_EQ(sum.size(), 1u);
    EXPECT_EQ(sum[0]["vars"]["taps"], 10);
    EXPECT_DOUBLE_EQ(sum[0]["vars"]["amount"].get<double>(), out[5]["globals"]["money"].get<double>() - before);
    EXPECT_EQ(sum[0]["x"], x);
    EXPECT_EQ(sum[0]["y"], y);
    auto shown = drawn(out[6], "gain_sum");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["text"], "+ 12.00");
    if (still) EXPECT_EQ(shown[0]["y"], y) << "no bounce";
    else EXPECT_LT(shown[0]["y"].get<double>(), y) << "it jumps a little with the tap";
    // Every text lives on with its own amount, drawn only through the sum.
    auto texts = dumped(out[5], "gain_text");
    EXPECT_GE(texts.size(), 3u);
    for (const json& t : texts) {
      EXPECT_DOUBLE_EQ(t["vars"]["amount"].get<double>(), 1.2);
      EXPECT_EQ(t["vars"]["merged"], 1);
    }

    // After the pause: leaving, rising with motion, standing without; faded, then gone.
    sum = dumped(out[7], "gain_sum");
    ASSERT_EQ(sum.size(), 1u);
    EXPECT_EQ(sum[0]["vars"]["leaving"], 1);
    sum = dumped(out[8], "gain_sum");
    ASSERT_EQ(sum.size(), 1u);
    if (still) EXPECT_EQ(sum[0]["y"], y);
    else EXPECT_LT(sum[0]["y"].get<double>(), y - 15);
    EXPECT_LT(drawn(out[9], "gain_sum").at(0)["alpha"].get<double>(), 0.7);
    EXPECT_TRUE(dumped(out[10], "gain_sum").empty());
  }
}

TEST(GainSum, SlowTapsKeepTheirOwnTexts) {
  GameRun run;
  std::string script = "frames 2\nset fast_multiplier 1.2\n";
  for (int k = 0; k < 4; ++k) script += std::string(kTap) + "dump\ntexts\nframes 39\n";
  auto out = run.script(script);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 8u);
  for (size_t k = 0; k < out.size(); k += 2) {
    EXPECT_TRUE(dumped(out[k], "gain_sum").empty()) << "tap " << k / 2;
    bool own = false;
    for (const json& t : drawn(out[k + 1], "gain_text")) own |= t["text"] == "+ 1.20";
    EXPECT_TRUE(own) << "tap " << k / 2;
  }
}

}  // namespace
}  // namespace ic
