// Rules of the random business events: what each of the ten does to the
// company, the two that depend on the staff, and their texts in the
// player's currency.

#include <gtest/gtest.h>

#include <limits>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/RandomEvents.h"

namespace {

// Every test begins from launch values for both the game state and the globals, then sets figures
// that are easy to check. Efficiency and morale of 0.2 are low enough for both staff events to
// take place.
class RandomEventRules : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace GameState;
    ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    CurrentEfficiency = 0.2;  // the two staff events take place
    CurrentMorale = 0.2;
    LoanInterestRate = 10.0;
    CurrentInterestCost = 25;
    CurrentMiscCosts = 40;
    CurrentSales = 900;
  }
};

}  // namespace

// Each event moves one figure from the fixture's values. Event 0 doubles the rate from 10 to 20.
// Events 1, 2, 4, 5, 7 and 8 add 1000, 750, 1500, 750, 3000 and 1200 to the miscellaneous costs.
// Events 3, 6 and 9 add 3000, 500 and 7000 to the sales.
TEST_F(RandomEventRules, EachEventChangesOneFigure) {
  struct Case { qint64 event; qint64 misc, sales; double rate; };
  const Case cases[] = {
      {0, 40, 900, 20.0},   {1, 1040, 900, 10.0}, {2, 790, 900, 10.0},  {3, 40, 3900, 10.0},
      {4, 1540, 900, 10.0}, {5, 790, 900, 10.0},  {6, 40, 1400, 10.0},  {7, 3040, 900, 10.0},
      {8, 1240, 900, 10.0}, {9, 40, 7900, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // SetUp is called again so that each event starts from the fixture's figures and not from what
    // the previous event left.
    SetUp();
    EXPECT_TRUE(Rules::ApplyRandomEvent(c.event));
    EXPECT_EQ(GameState::CurrentMiscCosts, c.misc);
    EXPECT_EQ(GameState::CurrentSales, c.sales);
    EXPECT_DOUBLE_EQ(GameState::LoanInterestRate, c.rate);
    // The rate alone changes: the weekly charge stays until the loan pages work it out.
    EXPECT_EQ(GameState::CurrentInterestCost, 25);
    EXPECT_TRUE(GameState::EventLog.isEmpty()) << "the window logs the event";
  }
}

TEST_F(RandomEventRules, StaffEventsNeedLowEfficiencyOrLowMorale) {
  struct Case { qint64 event; double efficiency, morale; bool happens; };
  const Case cases[] = {
      {5, 0.5, 1.0, false}, {5, 0.4999, 1.0, true}, {5, 0.0, 1.0, true},   {5, 0.9, 0.0, false},
      {7, 1.0, 0.5, true},  {7, 1.0, 0.5001, false}, {7, 1.0, -2.0, true}, {7, 0.0, 0.9, false},
      {-1, 0.0, 0.0, false}, {10, 0.0, 0.0, false}, {std::numeric_limits<qint64>::min(), 0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << " at " << c.efficiency << " and " << c.morale);
    SetUp();
    GameState::CurrentEfficiency = c.efficiency;
    GameState::CurrentMorale = c.morale;
    EXPECT_EQ(Rules::RandomEventTakesPlace(c.event), c.happens);
    // The check and the apply step must agree, and an event that does not take place changes no
    // figure.
    EXPECT_EQ(Rules::ApplyRandomEvent(c.event), c.happens);
    // The expected costs are 40 plus 750 for event 5 or 3000 for event 7, or 40 when nothing
    // happens.
    EXPECT_EQ(GameState::CurrentMiscCosts, c.happens ? 40 + (c.event == 5 ? 750 : 3000) : 40);
    EXPECT_EQ(GameState::CurrentSales, 900);
  }
}

TEST_F(RandomEventRules, TextsNameTheAmountInThePlayersCurrency) {
  struct Case { qint64 currency; const char* symbol; qint64 event; const char* text; };
  const Case cases[] = {
      {0, "", 1, "Council has applied an Environmental Levy to all industries in the area. Your one off cost is $1000."},
      {1, "", 7, "Your staff go on strike for higher wages. You loose £3000 in lost production."},
      {2, "", 9, "A Government contract allows you to make additional profit of €7000."},
      {3, "NZ$", 2, "You have underestimated your packaging costs. Pay an additional NZ$750."},
      {1, "", 0,
       "Bank interest has doubled due to poor bank management. You would change banks if you could but they are the "
       "only bank that will lend a new business money."},
      {0, "", 10, ""},
      {0, "", -1, ""},
  };
  for (const Case& c : cases) {
    // Codes 0, 1 and 2 give "$", "£" and "€" and ignore the stored symbol; code 3 uses the stored
    // one. Event 0's text has no amount, and events outside the range give empty text.
    Globals::ccurrency = c.currency;
    Globals::currencysymbol = QString::fromUtf8(c.symbol);
    EXPECT_EQ(Rules::RandomEventText(c.event), QString::fromUtf8(c.text)) << c.event;
  }
}

// Figures of a damaged game stop at the top instead of wrapping.
TEST_F(RandomEventRules, AmountsStopAtTheBoundOfAFigure) {
  // Doubling a rate of 0.75 of the limit gives 1.5 times the limit, and the result is held at the
  // limit. Sales that start above the limit also end at it after event 9 adds 7000.
  const qint64 top = Figures::kLimit;
  GameState::CurrentMiscCosts = top - 10;
  GameState::CurrentSales = std::numeric_limits<qint64>::max() - 10;
  GameState::LoanInterestRate = 0.75 * double(top);
  EXPECT_TRUE(Rules::ApplyRandomEvent(0));
  EXPECT_TRUE(Rules::ApplyRandomEvent(1));
  EXPECT_TRUE(Rules::ApplyRandomEvent(9));
  EXPECT_EQ(GameState::CurrentMiscCosts, top);
  EXPECT_EQ(GameState::CurrentSales, top);
  EXPECT_EQ(GameState::LoanInterestRate, double(top));
}
