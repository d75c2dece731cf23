// Rules of production: an order weighed against the staff (the capability
// test and the morale penalty) and the parts in store, and what a run of
// computers makes, records and uses up.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Production.h"
#include "support/StartCompany.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

class ProductionRules : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartNewCompany(); }
};

}  // namespace

// Orders that get past the first checks count towards the week; an
// abandoned one leaves the count again but not the unsaved changes.
TEST_F(ProductionRules, TheWeeksRunningTotal) {
  Rules::TakeOrderIntoWeek(15);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 15);
  EXPECT_TRUE(Globals::gsavegame);
  Rules::TakeOrderIntoWeek(10);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 25);
  Globals::gsavegame = false;
  Rules::WithdrawOrder(10);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 15);
  EXPECT_FALSE(Globals::gsavegame);
  // A damaged count stops at the ends of the range.
  Globals::ppcumulativeweeklytotal = kMax;
  Rules::TakeOrderIntoWeek(1000000000000);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, kMax);
}

TEST_F(ProductionRules, CapabilityTestIsStrictlyMoreThanATenthOver) {
  struct Case { qint64 total, capability; bool exceeds; };
  const Case cases[] = {
      {22, 20, false}, {23, 20, true}, {25, 20, true},  // 15 and then 10
      {26, 24, false}, {27, 24, true}, {0, 0, false},   {1, 0, true},
      {1, -5, true},   {1000000000000, kMax, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rules::ExceedsCapability(c.total, c.capability), c.exceeds) << c.total << " for " << c.capability;
}

TEST_F(ProductionRules, MoralePenaltyFactorByCapabilityOverThisOrder) {
  struct Case { qint64 capability, units; double factor; };
  const Case cases[] = {
      {24, 30, 0.8},   // ratio 0.8
      {24, 35, 0.6},   // 0.69
      {24, 40, 0.4},   // 0.6
      {20, 10, 0.8},   // 2.0
      {20, 30, 0.6},   // 0.67
      {20, 40, 0.4},   // 0.5
      {0, 10, 0.4},    // no staff
      {-5, 10, -0.5},  // a negative ratio is its own factor
      {24, 0, 1.0},    // no order, no cut
      {24, 1000000000000, 0.4},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Rules::MoralePenaltyFactor(c.capability, c.units), c.factor) << c.capability << " / " << c.units;
}

TEST_F(ProductionRules, MoraleAfterAPenaltyStaysWithinItsBounds) {
  struct Case { double morale, factor, after; };
  const Case cases[] = {
      {0.9, 0.8, 0.72}, {0.65, 0.8, 0.52}, {0.65, 0.6, 0.39}, {0.65, 0.4, 0.26},
      {-2.6068, 0.8, 0.2},  // still negative: 0.2
      {2.0, 0.8, 1.0},      // at most 1
      {-2.0, -0.5, 1.0},    // a negative factor on a negative morale
      {0.0, 0.4, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Rules::MoraleAfterPenalty(c.morale, c.factor), c.after, 1e-12) << c.morale << " x " << c.factor;
  EXPECT_TRUE(std::isnan(Rules::MoraleAfterPenalty(kNaN, 0.8)));
}

// The penalty on the company: the new morale and its word.
TEST_F(ProductionRules, ApplyingThePenaltyRenamesTheMorale) {
  struct Case { qint64 capability; double morale; qint64 units; double after; const char* words; };
  const Case cases[] = {
      {20, 0.9, 30, 0.54, "Okay"},      {20, 0.9, 40, 0.36, "Low"},  {24, 0.65, 30, 0.52, "Okay"},
      {24, 0.65, 35, 0.39, "Low"},      {24, 0.65, 40, 0.26, "Very Low"},
      {20, 0.9, 23, 0.72, "High"},      {24, -2.6068, 30, 0.2, "Very Low"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    testing_support::SetCapability(c.capability);
    GameState::CurrentMorale = c.morale;
    Rules::ApplyMoralePenalty(c.units);
    EXPECT_NEAR(GameState::CurrentMorale, c.after, 1e-12);
    EXPECT_EQ(GameState::CurrentMoraleDescription, c.words);
  }
}

TEST_F(ProductionRules, PartsLimitAndTheWeeksToBuildIn) {
  struct Parts { qint64 units, potential; bool allowed; };
  const Parts parts[] = {{20, 20, true}, {21, 20, false}, {1, 0, false}, {1, -3, false}, {19, 20, true}};
  for (const Parts& c : parts) EXPECT_EQ(Rules::PartsAllow(c.units, c.potential), c.allowed) << c.units;

  struct Week { qint64 week; bool left; };
  const Week weeks[] = {{0, true}, {51, true}, {52, false}, {kMax, false}};
  for (const Week& c : weeks) EXPECT_EQ(Rules::WeekLeftToBuildIn(c.week), c.left) << c.week;
}

TEST_F(ProductionRules, EfficiencyIsCapabilityOverUnitsAtMostOne) {
  struct Case { qint64 capability, units; double efficiency; };
  const Case cases[] = {{40, 50, 0.8}, {40, 40, 1.0}, {40, 10, 1.0}, {0, 10, 0.0}, {-8, 10, -0.8}, {24, 0, 1.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Rules::StaffEfficiency(c.capability, c.units), c.efficiency) << c.capability << " for " << c.units;
}

// Passed computers are units x the average of efficiency and morale,
// truncated; morale counts from 0 to 1 whatever the figure says.
TEST_F(ProductionRules, RunOutcome) {
  struct Case { const char* what; qint64 units; double efficiency, morale, percentage; qint64 passed, failed; };
  const Case cases[] = {
      {"a new game's order of 10", 10, 1.0, 0.6517, 0.82585, 8, 2},
      {"over capability", 50, 0.8, 0.6, 0.7, 35, 15},
      {"within capability", 40, 1.0, 0.6, 0.8, 32, 8},
      {"no staff: half the morale", 10, 0.0, 0.6, 0.3, 3, 7},
      {"truncated, not rounded", 7, 1.0, 0.4, 0.7, 4, 3},
      {"full morale passes all", 10, 1.0, 1.0, 1.0, 10, 0},
      {"one unit below 100% fails", 1, 1.0, 0.5, 0.75, 0, 1},
      {"negative morale counts as 0", 10, 1.0, -2.6068, 0.5, 5, 5},
      {"no number for morale counts as 0", 10, 1.0, kNaN, 0.5, 5, 5},
      {"morale above 1 counts as 1", 10, 1.0, 7.5, 1.0, 10, 0},
      {"no number for efficiency counts as 0", 10, kNaN, 1.0, 0.5, 5, 5},
      {"a negative efficiency fails all", 10, -0.8, 0.2, -0.3, 0, 10},
      {"no units", 0, 1.0, 1.0, 1.0, 0, 0},
      {"a huge order", 1000000000000, 1.0, 1.0, 1.0, 1000000000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rules::ProductionRun run = Rules::RunOutcome(c.units, c.efficiency, c.morale);
    EXPECT_NEAR(run.percentage, c.percentage, 1e-12);
    EXPECT_EQ(run.passed, c.passed);
    EXPECT_EQ(run.failed, c.failed);
  }
}

// A run goes into the current week's records on top of the week's earlier
// runs; passed computers go into stock, and every computer uses its parts.
TEST_F(ProductionRules, RecordsStockAndParts) {
  using namespace GameState;
  CurrentWeek = 51;
  Rules::RecordRun({0.8, 8, 2});
  Rules::RecordRun({0.7, 7, 3});
  EXPECT_EQ(ProductionPassed[51], 15);
  EXPECT_EQ(ProductionFailed[51], 5);
  EXPECT_EQ(ProductionPassed[50], 0);

  CurrentStock = 3;
  Rules::AddToStock(8);
  EXPECT_EQ(CurrentStock, 11);

  Rules::UseParts(10);  // from 20 computers' worth
  const qint64 left[] = {10, 10, 40, 30, 10, 10, 10, 30};
  for (qint64 i = 0; i < 8; ++i) EXPECT_EQ(PartsInventory[i], left[i]) << "part " << i;
  CalculateProductionPotential();
  EXPECT_EQ(CurrentProductionPotential, 10);

  // Damaged figures stop at the bounds of a figure instead of wrapping.
  constexpr qint64 limit = Figures::kLimit;
  CurrentStock = kMax;
  Rules::AddToStock(5);
  EXPECT_EQ(CurrentStock, limit);
  Rules::UseParts(kMax);
  for (qint64 i = 0; i < 8; ++i) EXPECT_EQ(PartsInventory[i], left[i] - limit) << "part " << i;
  ProductionPassed[51] = kMax;
  Rules::RecordRun({1.0, 5, 0});
  EXPECT_EQ(ProductionPassed[51], limit);

  // After the last week there is no week to record a run in.
  CurrentWeek = 52;
  EXPECT_THROW(Rules::RecordRun({1.0, 1, 0}), std::out_of_range);
}
