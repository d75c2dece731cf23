/*
 * Checks the company figures that GameState computes from its global state: wage cost, staff
 * capability, morale and its description, company position, production potential, parts cost and
 * marketing factor. Each fixture test starts from launch values plus the start company. It sets a
 * few globals, calls a Calculate function and reads the result from another global. So the
 * calculations must run in the order their inputs need. The last tests check that checked arrays
 * throw on bad indexes and that huge inputs are clamped instead of overflowing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/FileLimits.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "support/StartCompany.h"

namespace {

// The company as a new game leaves it.
class Figures : public ::testing::Test {
 protected:
  // Runs before every test, so globals changed by one test never reach the next.
  void SetUp() override {
    GameState::ResetToLaunchValues();
    testing_support::SetStartCompany();
  }
};

}  // namespace

TEST_F(Figures, StartValues) {
  using namespace GameState;
  // Wage cost comes before morale, which reads CurrentWageCost, as the next test shows.
  CalculateWageCost();
  CalculateStaffCapability();
  CalculateMorale();
  CalculateCompanyPosition();
  CalculateProductionPotential();
  EXPECT_EQ(CurrentWageCost, 1862);
  EXPECT_EQ(CurrentStaffCapability, 24);
  EXPECT_NEAR(CurrentMorale, 0.6517, 1e-12);
  EXPECT_EQ(CurrentMoraleDescription, "Okay");
  // Position 6 covers net capital above 10000 up to 20000, as the boundary table below shows.
  EXPECT_EQ(CurrentCompanyPosition, 6);
  EXPECT_EQ(CurrentProductionPotential, 20);
}

TEST_F(Figures, MoraleFromWagesAndCapital) {
  using namespace GameState;
  struct Case { qint64 wages, capital; double morale; const char* text; };
  // The expected values match 7 × wages / capital, capped at 1 from above only: 1862 / 20000 × 7 =
  // 0.6517 at the start, 3000 / 20000 × 7 = 1.05, 1862 / -5000 × 7 = -2.6068.
  const Case cases[] = {
      {3000, 20000, 1.0, "Very High"},   // 1.05 is capped at 1
      {1862, -5000, -2.6068, "Very Low"},
      {1862, 0, 1.0, "Very High"},       // +infinity, capped
      {0, 0, 0.0, "Very Low"},           // no quotient: 0, never NaN
      {0, 20000, 0.0, "Very Low"},
  };
  for (const auto& c : cases) {
    CurrentWageCost = c.wages;
    CurrentCapital = c.capital;
    CalculateMorale();
    // Zero wages over zero capital must give 0, since NaN would fall outside every description
    // threshold.
    EXPECT_FALSE(std::isnan(CurrentMorale));
    EXPECT_NEAR(CurrentMorale, c.morale, 1e-9) << c.wages << " on " << c.capital;
    EXPECT_EQ(CurrentMoraleDescription, c.text) << c.wages << " on " << c.capital;
  }
}

TEST_F(Figures, MoraleDescriptionBoundaries) {
  using namespace GameState;
  struct Case { double morale; const char* text; };
  // Each threshold is strict: exactly 0.9 is High and only values above it are Very High; 0.7, 0.5
  // and 0.3 likewise belong to the band below them.
  const Case cases[] = {{1.0, "Very High"}, {0.90001, "Very High"}, {0.9, "High"}, {0.7, "Okay"},
                        {0.5, "Low"},       {0.3, "Very Low"},      {0.30001, "Low"}, {-3, "Very Low"}};
  for (const auto& c : cases) {
    CurrentMorale = c.morale;
    CreateMoraleDescription();
    EXPECT_EQ(CurrentMoraleDescription, c.text) << c.morale;
  }
}

TEST_F(Figures, CompanyPositionBoundaries) {
  using namespace GameState;
  struct Case { qint64 capital, loan, position; };
  // Position goes by capital less loan: above 100000 is 1, one step per 20000 down to 5 above
  // 20000, 6 above 10000, else 7; {100001, 1} nets 100000 and gets 2.
  const Case cases[] = {{100001, 1, 2}, {100001, 0, 1}, {100000, 0, 2}, {80001, 0, 2}, {80000, 0, 3},
                        {60001, 0, 3},  {60000, 0, 4},  {40001, 0, 4},  {40000, 0, 5}, {20001, 0, 5},
                        {20000, 0, 6},  {10001, 0, 6},  {10000, 0, 7},  {0, 50000, 7}};
  for (const auto& c : cases) {
    CurrentCapital = c.capital;
    LoanBalance = c.loan;
    CalculateCompanyPosition();
    EXPECT_EQ(CurrentCompanyPosition, c.position) << c.capital << " less " << c.loan;
  }
}

TEST_F(Figures, ProductionPotentialIsTheScarcestPart) {
  using namespace GameState;
  PartsInventory[2] = 79;  // SIMMS at 4 a computer
  CalculateProductionPotential();
  // 79 SIMMS at 4 a computer make 79 / 4 = 19 whole computers, below the start's 20, so the
  // scarcest part decides.
  EXPECT_EQ(CurrentProductionPotential, 19);
  PartsInventory[5] = 0;
  CalculateProductionPotential();
  EXPECT_EQ(CurrentProductionPotential, 0);
}

TEST_F(Figures, PartsCostAtBothEndsOfThePriceRanges) {
  using namespace GameState;
  const qint64 low[] = {100, 21, 21, 81, 121, 21, 100, 6};
  const qint64 high[] = {139, 40, 40, 110, 160, 30, 139, 10};
  for (qint64 i = 0; i < 8; ++i) PartCost[i] = low[i];
  EXPECT_EQ(CalculatePartsCost(), 708.0);
  for (qint64 i = 0; i < 8; ++i) PartCost[i] = high[i];
  EXPECT_EQ(CalculatePartsCost(), 1028.0);
}

TEST_F(Figures, MarketingFactor) {
  using namespace GameState;
  MarketTrends[0] = 0.6;
  MarketTrends[3] = 0.2;
  CurrentAdvertisingCost = 1000;
  CurrentWeek = 0;
  CalculateMarketingFactor();
  EXPECT_NEAR(CurrentMarketingFactor, 0.9, 1e-12);
  CurrentAdvertisingCost = 2000;
  CurrentWeek = 3;
  CalculateMarketingFactor();
  EXPECT_NEAR(CurrentMarketingFactor, 2.0, 1e-12);
  // After the last close there is no week 52: the factor stays, nothing is raised.
  CurrentWeek = 52;
  // Week 52 is one past the checked arrays, where WeeklySales[52] throws, so the calculation must
  // keep the last factor rather than index.
  EXPECT_NO_THROW(CalculateMarketingFactor());
  EXPECT_NEAR(CurrentMarketingFactor, 2.0, 1e-12);
}

TEST(CheckedState, OutOfRangeIndexesThrow) {
  EXPECT_THROW(GameState::WeeklySales[52], std::out_of_range);
  EXPECT_THROW(GameState::WeeklySales[-1], std::out_of_range);
  EXPECT_THROW(GameState::PartsInventory[8], std::out_of_range);
  EXPECT_THROW(GameState::RandomEvents[10], std::out_of_range);
  EXPECT_THROW(GameState::PartTitle(8), std::out_of_range);
  EXPECT_EQ(GameState::PartTitle(3), "Printed Circuit Boards");
}

TEST_F(Figures, HugeFiguresStopAtTheBoundsOfAFigure) {
  using namespace GameState;
  // Products of these levels and wages would overflow qint64; the wage cost must stop at
  // kFigureLimit instead.
  ApprenticeStaffLevel = 1000000000000;
  CurrentApprenticeWage = 1000000000000;
  ManagerStaffLevel = 1000000000000;
  CalculateWageCost();
  EXPECT_EQ(CurrentWageCost, FileLimits::kFigureLimit);
  CalculateStaffCapability();
  EXPECT_GT(CurrentStaffCapability, 0);
  // Subtracting the loan from the smallest qint64 would wrap to a huge positive net; position 7
  // shows it does not.
  CurrentCapital = std::numeric_limits<qint64>::min();
  LoanBalance = 1;
  CalculateCompanyPosition();
  EXPECT_EQ(CurrentCompanyPosition, 7);
}
