// What the item cards read: price, name, gain and count, one table per shop: every row as
// filled at start, then rows set to the amounts where each rule changes its mind.
#include <gtest/gtest.h>

#include <cmath>

#include "shop_world.h"

namespace ic {
namespace {

// What one row reads straight after the fill. The count is left out because check_start expects X
// 0 on every row.
struct StartCase {
  const char* name;
  const char* price;
  const char* gain;
};

// Amounts to write into a row, then the three texts they should give. The gain is the effect times
// the multiplier.
struct TextCase {
  double price, effect, multiplier, times;  // the gym has no multiplier
  const char* price_text;
  const char* gain_text;
  const char* count_text;
};

// Shop is a constant describing one shop, and its table is a pointer to a GameState member, so the
// same check serves all three shops without a running game.
template <const auto& Shop>
void check_start(const std::vector<StartCase>& rows) {
  GameState s;
  Shop.fill(s);
  // The sizes must agree before the loop, which indexes the expected rows and the table with the
  // same number.
  ASSERT_EQ((s.*Shop.table).size(), rows.size()) << Shop.kind;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    CardTexts t = UpgradeItem<Shop>::texts(s, r);
    EXPECT_EQ(t.name, rows[r].name) << Shop.kind << " row " << r;
    EXPECT_EQ(t.price, rows[r].price) << Shop.kind << " row " << r;
    EXPECT_EQ(t.gain, rows[r].gain) << Shop.kind << " row " << r;
    EXPECT_EQ(t.count, "X 0") << Shop.kind << " row " << r;
  }
}

// Each case gets a fresh state and overwrites row 1, whichever row its amounts resemble. The name
// is not checked, so the choice of row does not matter.
template <const auto& Shop>
void check_cases(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    GameState s;
    Shop.fill(s);
    auto& row = (s.*Shop.table)[1];
    row.price = c.price;
    row.effect = c.effect;
    row.times_bought = c.times;
    // Gym rows have no multiplier member, so the assignment is compiled only for rows that do. In
    // the gym's cases the 1 merely fills the column and shows up in failure messages.
    if constexpr (requires { row.multiplier; }) row.multiplier = c.multiplier;
    CardTexts t = UpgradeItem<Shop>::texts(s, 1);
    EXPECT_EQ(t.price, c.price_text) << Shop.kind << " price " << c.price;
    EXPECT_EQ(t.gain, c.gain_text) << Shop.kind << " effect " << c.effect << " x " << c.multiplier;
    EXPECT_EQ(t.count, c.count_text) << Shop.kind << " times " << c.times;
  }
}

TEST(CardTexts, Equipment) {
  check_start<kEquipmentShop>({{"Jump Rope", "200", "+0.40 GPC"},
                               {"Hand Grip", "300", "+1.10 GPC"},
                               {"Jump Rope", "13.70 K", "+19.19 GPC"},
                               {"bPod", "625.84 K", "+334.93 GPC"},
                               {"Boxing gloves", "28.58 M", "+5 K GPC"},
                               {"Weight", "1.31 B", "+101 K GPC"},
                               {"Tyre", "59.63 B", "+1 M GPC"},
                               {"Muscle Oil", "2.72 T", "+31 M GPC"},
                               {"Synthol", "124.40 T", "+541 M GPC"},
                               {"Steroids", "5.68 Q", "+9 B GPC"},
                               {"Steroids", "259.51 Q", "+164 B GPC"}});
  // Prices round to two decimals while gains from 1000 are cut to whole units. So 999999.999 reads
  // 1000.00 K as a price, since the unit is chosen before rounding, but +999 K as a gain. A whole
  // amount drops its decimals: 1000 reads 1 K.
  check_cases<kEquipmentShop>({
      {999, 1.1, 1.5, 0, "999", "+1.65 GPC", "X 0"},            // the 1.5 multiplier shows at once
      {1000, 999.99, 1, 1, "1 K", "+999.99 GPC", "X 1"},        // at the threshold: taken
      {1500, 1000, 1, 12, "1.50 K", "+1 K GPC", "X 12"},        // a gain from 1000 drops its fraction
      {13702.27, 1999.99, 1, 3, "13.70 K", "+1 K GPC", "X 3"},  // a base price after a reset
      {999999.999, 999999.999, 1, 0, "1000.00 K", "+999 K GPC", "X 0"},
      {1e15, 1e9, 1, 0, "1 Q", "+1 B GPC", "X 0"},                   // " Q", not " Qua"
      {3.15e12, 3.15e12, 1, 0, "3.15 T", "+3150 B GPC", "X 0"},      // no trillions step in the gain
      {std::ldexp(1.0, 64), 1, 1, 97, "1.84e19", "+1 GPC", "X 97"},  // past its rows
  });
}

TEST(CardTexts, Groceries) {
  check_start<kGroceryShop>({{"Fruit Basket", "10", "+2 GPS"},
                             {"Eggs", "250", "+1.40 GPS"},
                             {"Fruit", "10.11 K", "+20.66 GPS"},
                             {"Steak", "408.49 K", "+304.91 GPS"},
                             {"Chicken", "16.51 M", "+4 K GPS"},
                             {"Rice", "667.45 M", "+66 K GPS"},
                             {"Energy Bar", "26.98 B", "+980 K GPS"},
                             {"Biceps Bull", "1.09 T", "+14 M GPS"},
                             {"Shaker", "44.08 T", "+213 M GPS"},
                             {"Whey", "1.78 Q", "+3 B GPS"},
                             {"Jebach", "1.50 M", "+5 K GPS"}});
  // The multiplier applies before the unit is chosen and the fraction cut: 5780 at 1.5 is 8670 and
  // reads +8 K, and 1000 at 2 reads +2 K. Unlike equipment, 3.15e12 here reads +3 T, not +3150 B.
  check_cases<kGroceryShop>({
      {277, 1.4, 1.5, 1, "277", "+2.10 GPS", "X 1"},
      {1665000, 5780, 1.5, 1, "1.67 M", "+8 K GPS", "X 1"},  // row 10's gain at 1.5
      {999.5, 999.99, 1, 0, "999.50", "+999.99 GPS", "X 0"},
      {2e15, 3.15e12, 1, 0, "2 Q", "+3 T GPS", "X 0"},  // the grocery gain has T
      {1e12, 999.999e9, 1, 0, "1 T", "+999 B GPS", "X 0"},
      {std::ldexp(1.0, 63) * 3, 1e3, 2, 82, "2.77e19", "+2 K GPS", "X 82"},  // past its rows
  });
}

TEST(CardTexts, GymWritesWholeUnitsAndQua) {
  check_start<kGymShop>({{"Weights", "0", "+5 OFG"},
                         {"Weights", "10 K", "+5 OFG"},
                         {"Treadmill", "1 M", "+237.96 OFG"},
                         {"Squat Rack", "100 M", "+11 K OFG"},
                         {"Bench", "10 B", "+538 K OFG"},
                         {"Leg Press", "1 T", "+25 M OFG"},
                         {"PecDeck", "100 T", "+1 B OFG"},
                         {"Pull Machine", "10 Qua", "+58 B OFG"},
                         {"PecDeck", "200 K", "+1 K OFG"}});
  // Here the price is cut as well: 999999 reads 999 K where equipment would round up, and 1322499
  // reads 1 M. Gains below 1000 still keep two decimals, as in +999.50.
  check_cases<kGymShop>({
      {11500, 5, 1, 1, "11 K", "+5 OFG", "X 1"},  // cut toward zero: 11.5 K reads 11 K
      {1322499, 999.5, 1, 2, "1 M", "+999.50 OFG", "X 2"},
      {999, 1000, 1, 0, "999", "+1 K OFG", "X 0"},
      {999999, 1e12, 1, 0, "999 K", "+1000 B OFG", "X 0"},           // no trillions step in the gain
      {1e16, 5, 1, 7, "10 Qua", "+5 OFG", "X 7"},                    // " Qua", not " Q"
      {std::ldexp(1.0, 64), 5, 1, 49, "1.84e19", "+5 OFG", "X 49"},  // past its rows
  });
}

// Where and how a card draws: its icon in its frame, then the four texts in black while the
// balance pays it.
TEST(CardTexts, ACardDrawsItsIconAndFourTextsAroundItsPosition) {
  // The balance is exactly the Hand Grip's price, the least that still pays for it, so the texts
  // must be black.
  test::ShopWorld g;
  ListItem* card = g.slot(ShopList::equipment, 1);
  g.s().money = 300;
  g.press_on(*card);  // frame 1: pressed
  std::vector<const DrawText*> texts;
  const DrawSprite* icon = nullptr;
  for (const auto& item : g.world->last_frame().items) {
    // The other equipment cards draw under the same kind, so position has to tell them apart. The
    // icon sits exactly on the card; its texts lie within 30 units above or below and not to the
    // right of its centre.
    if (item.kind != "upgrade_mpc") continue;
    if (auto* sp = std::get_if<DrawSprite>(&item.cmd); sp && sp->x == card->x && sp->y == card->y) icon = sp;
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && std::abs(t->y - card->y) < 30 && t->x <= card->x)
      texts.push_back(t);
  }
  // The pointers collected above lead into the last frame's items, so no further frame may run
  // before the checks are done.
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sprite->name, "spr_icon_hand_grip");
  EXPECT_EQ(icon->frame, 1);
  // The loop below indexes four texts, so a missing or extra one must stop the test here.
  ASSERT_EQ(texts.size(), 4u);
  // Offsets from the card's position at scale 1, in the order the card draws them: price, name,
  // gain, count. A changed drawing order fails the test too.
  struct Want {
    const char* text;
    double dx, dy;
    Font font;
  } want[] = {{"300", -109, -18, Font::font3},
              {"Hand Grip", 0, -24, Font::font1},
              {"+1.10 GPC", 0, 0, Font::font1},
              {"X 0", 0, 18, Font::font1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(texts[k]->text, want[k].text);
    // The offsets grow and shrink with the card, so they are multiplied by its present scale and
    // hold whatever size the press gives it.
    EXPECT_EQ(texts[k]->x, card->x + want[k].dx * card->xscale) << want[k].text;
    EXPECT_EQ(texts[k]->y, card->y + want[k].dy * card->yscale) << want[k].text;
    EXPECT_EQ(texts[k]->font, want[k].font) << want[k].text;
    EXPECT_EQ(texts[k]->color, kBlack);
    EXPECT_EQ(texts[k]->alpha, 1);
    EXPECT_EQ(texts[k]->halign, HAlign::center);
    EXPECT_EQ(texts[k]->valign, VAlign::middle);
  }
}

}  // namespace
}  // namespace ic
