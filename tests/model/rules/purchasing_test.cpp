// Buying and returning parts: the order's cost, the capital and return tests,
// and what an accepted order does to the company.

#include <gtest/gtest.h>

#include <limits>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Purchasing.h"
#include "platform/Numbers.h"
#include "support/StartCompany.h"

namespace {

using Rules::PartQuantities;

// Unit prices of the eight parts, Monitor first.
constexpr qint64 kPrices[] = {120, 40, 25, 90, 70, 15, 45, 10};

PartQuantities Order(std::initializer_list<double> quantities) {
  PartQuantities q;
  q.fill(0.0);
  qint64 i = 0;
  for (double v : quantities) q[i++] = v;
  return q;
}

class Purchasing : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    for (qint64 i = 0; i < 8; ++i) GameState::PartCost[i] = kPrices[i];
  }
};

}  // namespace

TEST_F(Purchasing, CostCountsWholePartsAndReturnsOffsetPurchases) {
  struct Case { PartQuantities order; qint64 cost; };
  const Case cases[] = {
      {Order({}), 0},
      {Order({1, 1, 4, 3, 1, 1, 1, 3}), 120 + 40 + 100 + 270 + 70 + 15 + 45 + 30},
      {Order({2.9}), 240},                 // whole parts, toward zero
      {Order({-2.9}), -240},
      {Order({-0.5, 0.99}), 0},
      {Order({10, -4}), 1200 - 160},       // a return offsets a purchase at the full price
      {Order({-3, 0, -8}), -360 - 200},    // returns alone give a negative total
  };
  for (const auto& c : cases) EXPECT_EQ(Rules::PartsOrderCost(c.order), c.cost) << c.cost;
}

TEST_F(Purchasing, AbsurdQuantitiesAreClampedAndNeverOverflow) {
  // The reader clamps "1e99" and forty digits to 1e12 parts.
  for (const char* typed : {"1e99", "9999999999999999999999999999999999999999"}) {
    const double q = platform::readNumber(QString::fromLatin1(typed));
    EXPECT_EQ(Rules::PartsOrderCost(Order({q})), 120'000'000'000'000) << typed;
    EXPECT_FALSE(Rules::OrderWithinCapital(Rules::PartsOrderCost(Order({q})))) << typed;
  }
  // Prices from a damaged game: the sum stops at the ends of the range.
  GameState::PartCost[0] = std::numeric_limits<qint64>::max();
  GameState::PartCost[1] = std::numeric_limits<qint64>::max();
  EXPECT_EQ(Rules::PartsOrderCost(Order({1e12, 1e12})), std::numeric_limits<qint64>::max());
  EXPECT_EQ(Rules::PartsOrderCost(Order({-1e12, -1e12})), std::numeric_limits<qint64>::min());
}

TEST_F(Purchasing, CapitalTestIsStrict) {
  struct Case { qint64 capital, total; bool accepted; };
  const Case cases[] = {
      {20000, 20000, false},  // exactly the capital is refused
      {20001, 20000, true},
      {20000, 0, true},
      {0, 0, false},          // no capital refuses even an empty order
      {0, -30, true},         // a return alone is taken
      {-500, -400, false},
      {-500, -501, true},
  };
  for (const auto& c : cases) {
    GameState::CurrentCapital = c.capital;
    EXPECT_EQ(Rules::OrderWithinCapital(c.total), c.accepted) << c.capital << " / " << c.total;
  }
}

TEST_F(Purchasing, ReturnTestAllowsExactlyTheStock) {
  using GameState::PartsInventory;
  PartsInventory.fill(10);
  PartsInventory[7] = 0;
  struct Case { PartQuantities order; bool covered; };
  const Case cases[] = {
      {Order({-10}), true},                          // the whole stock
      {Order({-11}), false},                         // one part more
      {Order({-10.9}), true},                        // whole parts only
      {Order({5, -10, -10, -10, -10, -10, -10}), true},
      {Order({0, 0, 0, 0, 0, 0, 0, -0.5}), true},    // less than a part, on no stock
      {Order({0, 0, 0, 0, 0, 0, 0, -1}), false},
      {Order({-1e12}), false},
      {Order({1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12}), true},
  };
  for (qint64 n = 0; n < qint64(std::size(cases)); ++n)
    EXPECT_EQ(Rules::ReturnsCovered(cases[n].order), cases[n].covered) << "case " << n;
}

TEST_F(Purchasing, AcceptedOrderMovesCapitalStockPotentialAndSpending) {
  using namespace GameState;
  CurrentProductionCost = 300;
  const PartQuantities order = Order({5, 5, 20, 15, 5, 5, 5, 15});
  const qint64 total = Rules::PartsOrderCost(order);
  ASSERT_EQ(total, 5 * (120 + 40 + 4 * 25 + 3 * 90 + 70 + 15 + 45 + 3 * 10));
  Rules::ApplyPartsOrder(order, total);
  EXPECT_EQ(CurrentCapital, 20000 - total);
  EXPECT_EQ(PartsInventory[0], 25);
  EXPECT_EQ(PartsInventory[2], 100);
  EXPECT_EQ(PartsInventory[7], 75);
  EXPECT_EQ(CurrentProductionPotential, 25);
  EXPECT_EQ(CurrentProductionCost, 300 + total);
  EXPECT_TRUE(Globals::gsavegame);
}

TEST_F(Purchasing, FractionalQuantitiesMoveTheStockByWholeParts) {
  using namespace GameState;
  struct Case { double quantity; qint64 stock, capital, spending; };
  // A stock of 10 monitors at 120 each; the capital is 20000.
  const Case cases[] = {
      {-2.5, 8, 20240, -240},   // two parts leave and two are credited
      {-0.5, 10, 20000, 0},     // less than a part moves nothing
      {2.7, 12, 19760, 240},
      {-10, 0, 21200, -1200},
  };
  for (const auto& c : cases) {
    testing_support::StartNewCompany();
    for (qint64 i = 0; i < 8; ++i) PartCost[i] = kPrices[i];
    PartsInventory[0] = 10;
    const PartQuantities order = Order({c.quantity});
    Rules::ApplyPartsOrder(order, Rules::PartsOrderCost(order));
    EXPECT_EQ(PartsInventory[0], c.stock) << c.quantity;
    EXPECT_EQ(CurrentCapital, c.capital) << c.quantity;
    EXPECT_EQ(CurrentProductionCost, c.spending) << c.quantity;
  }
}

// The easy-order field takes three characters: 999 computers at most, however
// the number is written.
TEST_F(Purchasing, EasyOrderComputersAreWholeAndWithinTheFieldsDigits) {
  struct Case { const char* typed; qint64 computers; };
  const Case cases[] = {{"5", 5},       {"2.9", 2},     {"1,0", 10},   {"", 0},      {"abc", 0},
                        {"999", 999},   {"1e9", 999},   {"9e9", 999},  {"1E2", 100}, {"-1e9", -99}};
  for (const Case& c : cases) EXPECT_EQ(Rules::EasyOrderComputers(QString::fromUtf8(c.typed)), c.computers) << c.typed;
}

TEST_F(Purchasing, EasyOrderFillsWhatTheComputersNeedWhateverTheStock) {
  GameState::PartsInventory.fill(1000);
  struct Case { qint64 computers; qint64 quantities[8]; };
  const Case cases[] = {
      {5, {5, 5, 20, 15, 5, 5, 5, 15}},
      {-2, {-2, -2, -8, -6, -2, -2, -2, -6}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {999, {999, 999, 3996, 2997, 999, 999, 999, 2997}},
  };
  for (const auto& c : cases)
    for (qint64 i = 0; i < 8; ++i)
      EXPECT_EQ(Rules::EasyOrderQuantity(c.computers, i), c.quantities[i]) << c.computers << " part " << i;
  EXPECT_EQ(Rules::EasyOrderQuantity(std::numeric_limits<qint64>::max(), 2), std::numeric_limits<qint64>::max());
  EXPECT_THROW(Rules::EasyOrderQuantity(1, 8), std::out_of_range);
}
