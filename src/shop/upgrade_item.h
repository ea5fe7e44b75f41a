// The item buttons of the three shops: `upgrade_mpc` (equipment, GPC), `upgrade_mps`
// (groceries, GPS) and `upgrade_ofm` (gym machines, OFG). One button shows one row of its
// shop's table as a card and sells it on release; the table below says what differs per shop.
#pragma once
#include <cmath>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/amount_text.h"
#include "shop/item_list.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

template <class Row>
struct ShopTraits {
  using RowType = Row;
  const char* kind;
  ShopList list;
  const char* row_var;  // the button's row index, as the dump names it
  std::vector<Row> GameState::*table;
  void (*fill)(GameState&);    // every button refills the whole table when created
  double growth;               // price = base price x growth ^ times bought
  double GameState::*rate;     // what a purchase raises
  double GameState::*counter;  // purchases of the shop, whatever the row
  std::span<const AmountRow> price_rows;
  bool whole_price;  // the gym writes its prices in whole units
  std::span<const AmountRow> gain_rows;
  const char* gain_unit;
  Color colour;  // the card's own, as its art has it
};

// kind, list, row index, table, filler, growth, rate, counter, price rows, whole units,
// gain rows, gain unit, colour.
inline constexpr ShopTraits<MpcItem> kEquipmentShop{"upgrade_mpc",       ShopList::equipment,
                                                    "mpc_array",         &GameState::MpcItems,
                                                    fill_mpc_items,      1.08,
                                                    &GameState::mpc,     &GameState::equipement,
                                                    amounts::kShopPrice, false,
                                                    amounts::kGainB,     " GPC",
                                                    {74, 123, 209}};
inline constexpr ShopTraits<MpsItem> kGroceryShop{"upgrade_mps",       ShopList::grocery,
                                                  "mps_array",         &GameState::MPSArray,
                                                  fill_mps_array,      1.11,
                                                  &GameState::mps,     &GameState::groceries,
                                                  amounts::kShopPrice, false,
                                                  amounts::kGainT,     " GPS",
                                                  {79, 174, 74}};
inline constexpr ShopTraits<GymItem> kGymShop{"upgrade_ofm",      ShopList::gym, "ofm_array",     &GameState::GymArray,
                                              fill_gym_array,     1.15,          &GameState::ofm, &GameState::gym_items,
                                              amounts::kGymPrice, true,          amounts::kGainB, " OFG",
                                              {255, 138, 61}};

// The integer part a price is tested and paid by: cut toward zero in floating point, so a
// price beyond 2^63 keeps its size.
inline double whole_price(double price) { return std::trunc(price); }

// The texts of a card, as drawn. `quantity` is empty at x1, else what the release buys
// ("×10"; for Max, how many the balance buys now, "Max" when it buys none); `next` counts
// the purchases toward the next multiplier ("7/20"; empty for the gym, which has none).
struct CardTexts {
  std::string price, name, gain, count, quantity, next;
};

// What a release buys at the chosen quantity: how many units and what they cost together,
// each unit at the price it will have then. At x10 and x100 the count is the quantity
// whatever the balance; at Max it is what the balance pays now (0 when it pays none, the
// price then that of one unit).
struct Batch {
  double units = 0;
  double price = 0;
};
// A batch never goes beyond this many units, whatever the balance (a damaged save could hold
// a price of 0).
inline constexpr int kMostUnits = 100000;

template <const auto& Shop>
class UpgradeItem : public ListItem {
 public:
  using Row = typename std::remove_cvref_t<decltype(Shop)>::RowType;
  static constexpr const char* kKind = Shop.kind;

  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // The digit of its slot (1 to 5) with its shop in view: the release's purchase.
  bool on_key(Key k) override;
  void on_begin_step() override;
  // Works out the card's batch again when what it depends on changed since the last frame.
  void on_step() override;
  void on_draw() const override;
  void show_row(int r) override;
  void vars(Vars& out) const override {
    out.emplace_back(Shop.row_var, static_cast<double>(row()));
    out.emplace_back("affordable", affordable() ? 1.0 : 0.0);
    out.emplace_back("refused", refused_);
  }
  // Whether the balance pays the row shown (a card with no row counts as payable: it shows
  // nothing to refuse).
  bool affordable() const;

  // The purchase of the row shown at the chosen quantity: unit after unit through the single
  // purchase, up to the first the balance cannot pay; one sound and one save for the batch.
  // The number of units bought (0, and no change, when the balance is short).
  int buy();
  // The chosen quantity's batch of row r; units 0 for a row the table lacks.
  static Batch batch(const GameState& s, int r);
  // What the card of row r reads; empty texts for a row the table lacks.
  // `known`: the batch of row r, if the caller has it.
  static CardTexts texts(const GameState& s, int r, const Batch* known = nullptr);

 private:
  Row* shown_row();
  void buy_unit(Row& r);
  void buy_or_refuse();
  // "250" as the card writes its prices.
  static std::string price_text(double amount, Notation n);
  double refused_ = 0;  // frames left of the refusal shake
  int popped_ = 0;      // frames left of the purchase's pop
  // The batch the card shows, and what it was worked out from: at Max with a large balance it
  // takes thousands of units, too many to count again in every frame's drawing.
  struct BatchFrom {
    int row = -1, quantity = 0;
    double money = 0, price = 0, times = 0, base = 0;
    bool operator==(const BatchFrom&) const = default;
  };
  BatchFrom batch_from_;
  Batch batch_;
};

using UpgradeMpc = UpgradeItem<kEquipmentShop>;
using UpgradeMps = UpgradeItem<kGroceryShop>;
using UpgradeOfm = UpgradeItem<kGymShop>;

extern template class UpgradeItem<kEquipmentShop>;
extern template class UpgradeItem<kGroceryShop>;
extern template class UpgradeItem<kGymShop>;

}  // namespace ic
