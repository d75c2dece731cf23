// Rules of the sales and production history: the span of the year its graph
// shows and the values of the bars.

#include <gtest/gtest.h>

#include <limits>

#include "model/GameState.h"
#include "model/rules/SalesHistory.h"
#include "support/StartCompany.h"

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

}  // namespace

TEST(SalesHistoryRules, TheSpanHoldingTheWeekInPlay) {
  struct Case { qint64 week, start; };
  const Case cases[] = {
      {0, 0},   {19, 0},  {20, 20}, {39, 20}, {40, 40}, {51, 40},
      {52, 40},  // the game is over: still the last span
      {60, 60},  {-1, 0}, {-20, -20}, {kMax, kMax}, {kMin, kMin},  // stops at the ends of the range
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::HistorySpanStart(c.week), c.start) << c.week;
}

TEST(SalesHistoryRules, TwentyOneBarsFromTheSeriesRecordsAndZeroPastThem) {
  testing_support::StartNewCompany();
  for (qint64 i = 0; i < 52; ++i) {
    GameState::WeeklySales.at(i) = 1000 + i;
    GameState::ProductionPassed.at(i) = 100 + i;
    GameState::ProductionFailed.at(i) = -i;  // read as they are, even negative
  }
  struct Case { Rules::HistorySeries series; qint64 start; double first, last; };
  const Case cases[] = {
      {Rules::HistorySeries::Sales, 0, 1000, 1020},    // the 21st bar is week 21
      {Rules::HistorySeries::Passed, 20, 120, 140},
      {Rules::HistorySeries::Failed, 20, -20, -40},
  };
  for (const Case& c : cases) {
    const std::vector<double> values = Rules::HistoryValues(c.series, c.start);
    ASSERT_EQ(values.size(), 21u);
    EXPECT_EQ(values.front(), c.first);
    EXPECT_EQ(values.back(), c.last);
  }

  // The last span reads weeks 41 to 52 and adds zeros for the rest.
  const std::vector<double> last = Rules::HistoryValues(Rules::HistorySeries::Sales, 40);
  ASSERT_EQ(last.size(), 21u);
  for (qint64 i = 0; i < 21; ++i) EXPECT_EQ(last.at(i), i < 12 ? 1040.0 + i : 0.0) << i;

  // Spans outside the records read nothing and never fail.
  const std::vector<double> zeros(21, 0.0);
  for (const qint64 start : {qint64{-21}, qint64{60}, kMax, kMin})
    EXPECT_EQ(Rules::HistoryValues(Rules::HistorySeries::Passed, start), zeros) << start;
  std::vector<double> straddling = Rules::HistoryValues(Rules::HistorySeries::Passed, -10);
  EXPECT_EQ(straddling.at(9), 0.0);
  EXPECT_EQ(straddling.at(10), 100.0);
}
