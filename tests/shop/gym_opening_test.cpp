// The gym's opening moment through the driver: on the purchase's frame the room shows with the
// machines it can hold and a card saying what the gym is for, heard by a screen reader too; it
// goes by itself after a second and a half or at the next tap, which still reaches the card
// beneath. With reduce motion on the machines stand there from the first frame; nothing moves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game_world.h"
#include "shop/gym_opening.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

const json* entity(const json& dump, const std::string& kind, int nth = 0) {
  for (const json& e : dump["entities"])
    if (e["kind"] == kind && nth-- == 0) return &e;
  return nullptr;
}

// The machines the moment drew in the last frame that was read, by their sizes.
std::vector<double> machine_scales(const GameRun& run) {
  std::vector<double> out;
  for (const auto& item : run.g.world->last_frame().items)
    if (auto* sp = std::get_if<DrawSprite>(&item.cmd); sp && item.kind == "gym_opening" && sp->sprite &&
                                                       sp->sprite->name.starts_with("spr_gym_"))
      out.push_back(sp->xscale);
  return out;
}

TEST(GymOpening, TheRoomShowsOnThePurchasesFrameAndGoesAfterAWhileOrAtATap) {
  constexpr size_t kMachines = 8;  // seven machines and the second rack of weights
  const json said = "Your gym is open! Buy machines: they earn while you're away";
  for (bool still : {false, true})
    for (bool tapped : {false, true}) {
      SCOPED_TRACE(std::string(still ? "reduce motion" : "motion") + (tapped ? ", tapped" : ", waited"));
      GameRun run;
      run.g.s().settings.reduce_motion = still;
      auto out = run.script(
          "set money 20000\nframes 2\npress-on buy_gym\nframes 2\ndump\nrelease-on buy_gym\nframes 1\ndump\ntexts\n");
      ASSERT_EQ(run.status, 0) << run.errors;
      ASSERT_EQ(out.size(), 3u);
      EXPECT_EQ(entity(out[0], "gym_opening"), nullptr) << "nothing before the purchase";
      const json* moment = entity(out[1], "gym_opening");
      ASSERT_NE(moment, nullptr) << "on the purchase's frame";
      EXPECT_EQ(out[1]["globals"]["money"], 5000);
      EXPECT_EQ(out[1]["globals"]["gym_unlocked"], 1);
      EXPECT_EQ(out[1]["sounds"], json::parse(R"([{"sound":"snd_buy","priority":2,"loop":false},
                                                   {"sound":"snd_gym","priority":2,"loop":false}])"));
      int texts = 0;
      for (const json& t : out[2])
        if (t["kind"] == "gym_opening")
          texts += t["text"] == GymOpening::kTitle || t["text"] == GymOpening::kLine;
      EXPECT_EQ(texts, 2) << "the card's two lines";
      bool heard = false;
      for (const json& line : out[1]["spoken"]) heard |= line["text"] == said;
      EXPECT_TRUE(heard) << out[1]["spoken"].dump();
      const std::vector<double> first = machine_scales(run);
      if (still) EXPECT_EQ(first, std::vector<double>(kMachines, 1.0)) << "all there at once";
      else EXPECT_LT(first.size(), 2u) << "they pop in one after another";

      if (tapped) {
        auto after = run.script("frames 45\npress-on upgrade_ofm 1\nframes 1\ndump\n");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(entity(after[0], "gym_opening"), nullptr) << "a tap ends it, the list in place beneath";
        EXPECT_EQ((*entity(after[0], "upgrade_ofm", 1))["frame"], 1) << "and goes on to the card beneath";
        continue;
      }
      auto later = run.script("frames 60\ndump\ntexts\n");
      ASSERT_EQ(later.size(), 2u);
      const json* still_there = entity(later[0], "gym_opening");
      ASSERT_NE(still_there, nullptr) << "a second on";
      EXPECT_EQ((*still_there)["x"], (*moment)["x"]);
      EXPECT_EQ((*still_there)["y"], (*moment)["y"]) << "the moment itself never moves";
      EXPECT_EQ(machine_scales(run), std::vector<double>(kMachines, 1.0)) << "every machine in its place";
      auto gone = run.script("frames 30\ndump\n");
      ASSERT_EQ(gone.size(), 1u);
      EXPECT_EQ(entity(gone[0], "gym_opening"), nullptr) << "gone after a second and a half";
      EXPECT_EQ(gone[0]["globals"]["overview_on"], 0) << "the list is in view, as the purchase put it";
    }
}

TEST(GymOpening, AMachinePopsPastItsSizeAndSettles) {
  EXPECT_EQ(gym_opening_scale(2, 2 * GymOpening::kStagger, false), 0) << "not before its turn";
  double most = 0;
  for (int f = 0; f <= GymOpening::kPop; ++f) most = std::max(most, gym_opening_scale(0, f, false));
  EXPECT_GT(most, 1.02);
  EXPECT_LT(most, 1.2);
  EXPECT_EQ(gym_opening_scale(0, GymOpening::kPop, false), 1);
  EXPECT_EQ(gym_opening_scale(7, 0, true), 1) << "reduce motion: in place from the start";
}

}  // namespace
}  // namespace ic
