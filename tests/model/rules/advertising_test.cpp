// Buying advertising spots: the cost of the spots, the capital test, and what
// an accepted order does to the company, its marketing factor and its log.

#include <gtest/gtest.h>

#include "model/rules/Advertising.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"
#include "support/StartCompany.h"

namespace {

// Each test starts from a freshly started company; the balances expected below show its capital of
// 20000 (200 paid leaves 19800), and its log shows the starting week as Week 1.
class Advertising : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    // Currency code 1 makes the log entries name the cost in pounds, as the entries expected below
    // show.
    Globals::ccurrency = 1;
    // A trend of 0.6 for every week gives the marketing factor a known multiplier whichever week
    // an order falls in.
    GameState::MarketTrends.fill(0.6);
  }
};

}  // namespace

// The cases work out at 50 per radio spot, 100 per newspaper spot and 300 per TV spot, each on the
// size of its count: {2, 1, 1} gives 100 + 100 + 300 = 500, {0, -2, 0} gives 2 × 100 = 200, and a
// trillion of each gives 450 × 10^12.
TEST_F(Advertising, SpotCostTruncatesAfterEachMedium) {
  struct Case { double radio, newspaper, tv; qint64 cost; };
  const Case cases[] = {
      {2, 1, 1, 500},
      {1.5, 0, 0, 75},
      {0, -2, 0, 200},          // counts are taken as their size
      {-3, 0, 0, 150},
      {0.01, 0, 0, 0},
      {0.019, 0.0051, 0.0033, 0},  // 0.95, then 0.51, then 0.99: each step truncated
      {0.03, 0.01, 0, 2},          // 1.5 -> 1, then 1 + 1 = 2
      {0, 0, 2.5, 750},
      {1e12, 1e12, 1e12, 450'000'000'000'000},  // the reader's limit
  };
  // Streaming the three counts names the failing case, since the loop makes one assertion for all
  // of them.
  for (const auto& c : cases)
    EXPECT_EQ(Rules::AdvertisingSpotCost(c.radio, c.newspaper, c.tv), c.cost)
        << c.radio << ", " << c.newspaper << ", " << c.tv;
}

TEST_F(Advertising, AcceptedOrderPaysLogsAndMarksTheGame) {
  using namespace GameState;
  // A cost already spent this week, so the test shows the order adds to it rather than replacing
  // it.
  CurrentAdvertisingCost = 100;
  // The order is charged the cost passed in, 200, and not the 500 these counts would cost by
  // AdvertisingSpotCost; the counts only go into the log.
  ASSERT_TRUE(Rules::PlaceAdvertisingOrder(200, "2", "1", "0"));
  EXPECT_EQ(CurrentCapital, 19800);
  EXPECT_EQ(CurrentAdvertisingCost, 300);
  // The factor follows the week's whole advertising cost: 300 / 2000 + 1 = 1.15, times the 0.6
  // trend, is 0.69.
  EXPECT_NEAR(CurrentMarketingFactor, (300 / 2000.0 + 1.0) * 0.6, 1e-12);
  EXPECT_EQ(EventLog, QStringLiteral("Week 1\nAdvertising Order for 2 radio, 1 newspaper and 0 TV spots were placed "
                                     "at a cost of £200.\n\n"));
  // An accepted order marks the game as needing a save.
  EXPECT_TRUE(Globals::gsavegame);
}

// The cases show an order accepted exactly when the capital is at least the cost, so the whole
// capital may be spent and nothing beyond it.
TEST_F(Advertising, CapitalTestAcceptsTheWholeCapital) {
  using namespace GameState;
  struct Case { qint64 capital, cost; bool accepted; qint64 after; };
  const Case cases[] = {
      {20000, 20000, true, 0},
      {20000, 20001, false, 20000},
      {0, 0, true, 0},
      {-1, 0, false, -1},      // a negative capital refuses even no spots
      {-5000, 50, false, -5000},
  };
  for (const auto& c : cases) {
    // Restarting each case clears the capital, cost, log and save flag that an earlier accepted
    // case changed, so the checks below see only this order.
    testing_support::StartNewCompany();
    CurrentCapital = c.capital;
    EXPECT_EQ(Rules::PlaceAdvertisingOrder(c.cost, "1", "0", "0"), c.accepted) << c.capital << " / " << c.cost;
    EXPECT_EQ(CurrentCapital, c.after);
    // A refused order leaves the week's advertising cost at the 0 of a new company.
    EXPECT_EQ(CurrentAdvertisingCost, c.accepted ? c.cost : 0);
    EXPECT_EQ(EventLog.isEmpty(), !c.accepted);
    EXPECT_EQ(Globals::gsavegame, c.accepted);
  }
}

// Codes 0 to 2 give $, £ and €, and code 3 gives the player's own symbol; any other code, here 7
// and -1, still takes the money but writes no entry.
TEST_F(Advertising, LogEntryNamesTheCurrencyAndQuotesTheCountsAsTyped) {
  struct Case { qint64 code; const char* own; QString entry; };
  const Case cases[] = {
      {0, "", "Advertising Order for -3 radio, 0 newspaper and x TV spots were placed at a cost of $150."},
      {1, "", "Advertising Order for -3 radio, 0 newspaper and x TV spots were placed at a cost of £150."},
      {2, "", "Advertising Order for -3 radio, 0 newspaper and x TV spots were placed at a cost of €150."},
      {3, "kr", "Advertising Order for -3 radio, 0 newspaper and x TV spots were placed at a cost of kr150."},
      {7, "kr", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    testing_support::StartNewCompany();
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    // The counts reach the log as typed, even the negative and the non-numeric, because the cost
    // of 150 is passed in and not worked out from them.
    ASSERT_TRUE(Rules::PlaceAdvertisingOrder(150, "-3", "0", "x"));
    EXPECT_EQ(GameState::CurrentCapital, 19850) << c.code;  // paid whatever the currency
    // An empty expected entry stands for a log left empty.
    EXPECT_EQ(GameState::EventLog, c.entry.isEmpty() ? QString() : "Week 1\n" + c.entry + "\n\n") << c.code;
  }
}

TEST_F(Advertising, LongCountsAreQuotedUpToTheirLimitSoAPasteCannotFillTheLog) {
  const QString limit(Rules::kQuotedCountLength, QLatin1Char('9'));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xBB");  // one character, two UTF-16 units
  struct Case { QString typed, quoted; };
  // The fourth case has kQuotedCountLength + 1 UTF-16 units; cutting at the limit would split the
  // emoji's pair, so the whole emoji goes and the dots follow the last 1.
  const Case cases[] = {
      {limit, limit},                                                   // at the limit: as typed
      {limit + "9", limit + "..."},                                     // one over: cut
      {QString(1000000, QLatin1Char('9')), limit + "..."},              // a pasted megabyte
      {QString(Rules::kQuotedCountLength - 1, QLatin1Char('1')) + emoji,  // never cut inside a character
       QString(Rules::kQuotedCountLength - 1, QLatin1Char('1')) + "..."},
  };
  for (const auto& c : cases) {
    // The same typed text goes in as both the radio and the TV count, so one call checks the cut
    // in two places; the cost is 0 and code 1 from SetUp gives the pound sign.
    EXPECT_EQ(Rules::AdvertisingOrderEntry(c.typed, "0", c.typed, 0),
              "Advertising Order for " + c.quoted + " radio, 0 newspaper and " + c.quoted +
                  " TV spots were placed at a cost of \u00A30.")
        << c.typed.size();
  }
}

TEST_F(Advertising, MarketingFactorFollowsTheWeeksAdvertising) {
  using namespace GameState;
  // Week 3 with a cost of 1000: 1000 / 2000 + 1 = 1.5, times the 0.6 trend, gives 0.9.
  CurrentWeek = 3;
  ASSERT_TRUE(Rules::PlaceAdvertisingOrder(1000, "20", "0", "0"));
  EXPECT_NEAR(CurrentMarketingFactor, 0.9, 1e-12);
  // After a close has put the week back to nothing, an order of no spots
  // still works the factor out again.
  CurrentAdvertisingCost = 0;
  // Zeroing the factor first means the value expected below can only come from a fresh
  // calculation.
  CurrentMarketingFactor = 0.0;
  MarketTrends[3] = 0.25;
  ASSERT_TRUE(Rules::PlaceAdvertisingOrder(0, "0", "0", "0"));
  EXPECT_NEAR(CurrentMarketingFactor, 0.95, 1e-12);
}

TEST_F(Advertising, OrderAfterTheLastWeekKeepsTheFactorAndLogsWeek53) {
  using namespace GameState;
  // Week 52 is past the last week: the order is still paid and logged, as Week 53, but the factor
  // stays at the 0.42 set here.
  CurrentWeek = 52;
  CurrentMarketingFactor = 0.42;
  ASSERT_TRUE(Rules::PlaceAdvertisingOrder(300, "0", "0", "1"));
  EXPECT_EQ(CurrentCapital, 19700);
  EXPECT_EQ(CurrentAdvertisingCost, 300);
  // Compared exactly, since a factor left untouched keeps its value bit for bit.
  EXPECT_EQ(CurrentMarketingFactor, 0.42);
  EXPECT_TRUE(EventLog.startsWith(QStringLiteral("Week 53\nAdvertising Order for 0 radio")));
}
