#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "support/CountingSound.h"
#include "support/FakeWeeklyServices.h"
#include "support/StartCompany.h"
#include "support/Fakes.h"

namespace {

const QString kBankrupt = QStringLiteral("You Are Now Bankrupt!!!");
const QString kBankruptWhy = QStringLiteral(
    "Unfortunately you have not managed the company very well and will have to go to Business School to learn how "
    "to be a better Manager.");
const QString kCongratulations = QStringLiteral("Congratulations on finishing your 1 Year contract!!!");
const QString kAudited =
    QStringLiteral("Your management performance is being Audited. Print the Auditor's Report to read your assessment.");

// A new company, as the player finds it at the start of a game, with no
// random events unless a test schedules one.
class WeeklyClose : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartGameFromFixtures();
    GameState::RandomEvents.fill(-1);
    Preferences::GameOverSound = sound;
    prompts.shown.clear();
  }
  void TearDown() override {
    Preferences::GameOverSound.reset();
    Resources::SetFolder(QString());
  }

  // Closes weeks until the game ends or the limit is reached; the number of
  // the close that ended it, or 0.
  int playUntilEnd(int limit, qint64 weeklySales) {
    for (int close = 1; close <= limit; ++close) {
      GameState::CurrentSales = weeklySales;
      if (GameState::WeekUpdate()) return close;
    }
    return 0;
  }

  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
  testing_support::FakeEndOfGame endOfGame;
  std::shared_ptr<testing_support::CountingSound> sound = testing_support::countingSound();
};

}  // namespace

TEST_F(WeeklyClose, FirstWeekOfANewCompanyBooksRentAndWages) {
  using namespace GameState;
  Globals::gsavegame = true;
  EXPECT_FALSE(WeekUpdate());
  EXPECT_EQ(WeeklyWageCost[0], 1862);
  EXPECT_EQ(WeeklyAdvertisingCost[0], 0);
  EXPECT_EQ(WeeklySales[0], 0);
  EXPECT_EQ(WeeklyRentCost[0], 100);
  EXPECT_EQ(WeeklyInterestCost[0], 0);
  EXPECT_EQ(WeeklyProductionCost[0], 15000);
  EXPECT_EQ(WeeklyMiscCosts[0], 0);
  EXPECT_EQ(CurrentCapital, 20000 - 100 - 0 - 1862 - 0);
  EXPECT_EQ(CurrentCompanyPosition, 6);
  EXPECT_EQ(CurrentWeek, 1);
  EXPECT_EQ(office.refreshes, 1);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(EventLog, "");
  EXPECT_TRUE(Globals::gsavegame);  // the close itself saves nothing and changes nothing of it
  EXPECT_FALSE(GameDone);
}

TEST_F(WeeklyClose, BooksTheWeekThenClearsOnlyTheWeeklyFigures) {
  using namespace GameState;
  CurrentWeek = 9;
  CurrentSales = 12000;
  CurrentUnitSales = 12;
  CurrentAdvertisingCost = 700;
  CurrentMarketingFactor = 0.9;
  CurrentProductionCost = 4300;
  CurrentMiscCosts = 50;
  CurrentInterestCost = 40;
  LoanBalance = 5000;
  LoanTaken = true;
  Globals::ppcumulativeweeklytotal = 0;

  EXPECT_FALSE(WeekUpdate());
  // Advertising and parts were paid when ordered: only recorded here.
  EXPECT_EQ(CurrentCapital, 20000 + 12000 - 100 - 40 - 1862 - 50);
  EXPECT_EQ(CurrentCompanyPosition, 5);  // 30048 less the loan of 5000
  EXPECT_EQ(WeeklySales[9], 12000);
  EXPECT_EQ(WeeklyAdvertisingCost[9], 700);
  EXPECT_EQ(WeeklyProductionCost[9], 4300);
  EXPECT_EQ(WeeklyMiscCosts[9], 50);
  EXPECT_EQ(WeeklyInterestCost[9], 40);
  EXPECT_EQ(WeeklySales[8], 0);
  EXPECT_EQ(WeeklySales[10], 0);
  // Cleared for the new week.
  EXPECT_EQ(CurrentMarketingFactor, 0.0);
  EXPECT_EQ(CurrentAdvertisingCost, 0);
  EXPECT_EQ(CurrentProductionCost, 0);
  EXPECT_EQ(CurrentMiscCosts, 0);
  EXPECT_FALSE(LoanTaken);
  // Charged every week until changed, or set anew by the next sales scene.
  EXPECT_EQ(CurrentSales, 12000);
  EXPECT_EQ(CurrentUnitSales, 12);
  EXPECT_EQ(CurrentInterestCost, 40);
  EXPECT_EQ(CurrentWageCost, 1862);
  EXPECT_EQ(CurrentRentCost, 100);
  EXPECT_EQ(CurrentWeek, 10);
}

TEST_F(WeeklyClose, RandomEventOfTheWeekEntersItsRecordsAndLog) {
  using namespace GameState;
  struct Case {
    qint64 event;
    double morale;
    bool shown;
    qint64 misc, sales;
  };
  const Case cases[] = {
      {1, 0.65, true, 1000, 0},  // a cost
      {9, 0.65, true, 0, 7000},  // an income
      {7, 0.65, false, 0, 0},    // strike only when morale is 0.5 or less
      {7, 0.5, true, 3000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    SetUp();
    events.updates.clear();
    events.shows = 0;
    CurrentWeek = 14;
    RandomEvents[c.event] = 14;
    RandomEvents[2] = 15;  // next week's event does not run now
    CurrentMorale = c.morale;
    EXPECT_FALSE(WeekUpdate());
    EXPECT_EQ(events.updates, std::vector<qint64>{c.event});
    EXPECT_EQ(events.shows, c.shown ? 1 : 0);
    EXPECT_EQ(WeeklyMiscCosts[14], c.misc);
    EXPECT_EQ(WeeklySales[14], c.sales);
    EXPECT_EQ(CurrentCapital, 20000 + c.sales - 100 - 1862 - c.misc);
    EXPECT_EQ(EventLog, c.shown ? "Week 15\nRandom event " + QString::number(c.event) + "\n\n" : QString());
  }
}

TEST_F(WeeklyClose, NewsStoryAndStaffRemarkWrapAtTheirLists) {
  using namespace GameState;
  struct Case {
    int headlines, closes;
    qint64 story;
  };
  const Case cases[] = {{40, 39, 39}, {40, 40, 0}, {40, 41, 1}, {1, 3, 0}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.headlines << " headlines, " << c.closes << " closes");
    SetUp();
    Globals::NewsHeadlines.assign(c.headlines, QStringLiteral("Chip prices fall"));
    for (int i = 0; i < c.closes; ++i) WeekUpdate();
    EXPECT_EQ(CurrentNewsStory, c.story);
    // Always three staff members: the remark index runs 0, 1, 2, 0...
    EXPECT_EQ(CurrentStaffDialog, c.closes % 3);
  }
}

TEST_F(WeeklyClose, AFullYearEndsWithTheCongratulationsAndTheRating) {
  using namespace GameState;
  InitRandomEvents();  // the year's events, drawn as for any game
  prompts.onShow = [&](const platform::Message&) {
    // The week has advanced and the office shows it before the player reads the box.
    EXPECT_EQ(CurrentWeek, 52);
    EXPECT_EQ(office.refreshes, 52);
    EXPECT_FALSE(GameDone);
    EXPECT_EQ(sound->plays, 1);
  };
  EXPECT_EQ(playUntilEnd(52, 2500), 52);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].message, kCongratulations);
  EXPECT_EQ(prompts.shown[0].explanation, kAudited);
  EXPECT_EQ(prompts.shown[0].icon, platform::MessageIcon::Note);
  EXPECT_EQ(prompts.shown[0].actionCaption, "OK");
  EXPECT_TRUE(prompts.shown[0].cancelCaption.isEmpty());
  EXPECT_EQ(sound->plays, 1);
  // The rating ran before the game was marked as done, against an empty
  // table: the company took a row under the company's own name.
  EXPECT_EQ(endOfGame.nameAsks, 1);
  EXPECT_EQ(endOfGame.prints, 0);
  EXPECT_TRUE(ResultText.startsWith("Congratulations")) << ResultText.toStdString();
  EXPECT_TRUE(ResultText.contains("Bright Byte Computers has made the top ten company list!"));
  EXPECT_EQ(Preferences::TopTen[0][0], "Bright Byte Computers");
  EXPECT_TRUE(GameDone);
  EXPECT_GT(CurrentCapital, 0);
  // Every scheduled event that was due ran in the close of its week.
  for (qint64 e = 0; e < 10; ++e) {
    if (RandomEvents[e] >= 0) {
      EXPECT_NE(std::count(events.updates.begin(), events.updates.end(), e), 0) << e;
    }
  }
}

TEST_F(WeeklyClose, AGameWithoutSalesEndsInBankruptcy) {
  using namespace GameState;
  prompts.onShow = [&](const platform::Message&) {
    // The box counts the week just closed, and the game is not over yet.
    EXPECT_EQ(CurrentWeek, 11);
    EXPECT_FALSE(GameDone);
  };
  prompts.answers = {platform::Choice::Action};
  // 1962 of rent and wages a week: 20000 lasts ten weeks.
  EXPECT_EQ(playUntilEnd(52, 0), 11);
  EXPECT_EQ(CurrentCapital, 20000 - 11 * 1962);
  ASSERT_EQ(prompts.shown.size(), 1u);
  const platform::Message& box = prompts.shown[0];
  EXPECT_EQ(box.message, kBankrupt);
  EXPECT_EQ(box.explanation, kBankruptWhy);
  EXPECT_EQ(box.icon, platform::MessageIcon::Note);
  EXPECT_EQ(box.actionCaption, "Print Report");
  EXPECT_EQ(box.cancelCaption, "Cancel");
  EXPECT_TRUE(box.alternateCaption.isEmpty());
  EXPECT_EQ(endOfGame.prints, 1);
  // A bankrupt company is not rated.
  EXPECT_EQ(endOfGame.nameAsks, 0);
  EXPECT_EQ(ResultText, "");
  EXPECT_EQ(sound->plays, 0);
  EXPECT_TRUE(GameDone);
}

TEST_F(WeeklyClose, CancelAtBankruptcyPrintsNothingAndStillEndsTheGame) {
  using namespace GameState;
  prompts.answers = {platform::Choice::Cancel};
  EXPECT_EQ(playUntilEnd(52, 0), 11);
  EXPECT_EQ(prompts.messages(), QStringList{kBankrupt});
  EXPECT_EQ(endOfGame.prints, 0);
  EXPECT_TRUE(GameDone);
}

TEST_F(WeeklyClose, TheLastCloseByItsCapital) {
  using namespace GameState;
  struct Case {
    const char* name;
    qint64 capitalAfter;
    bool withSound;
    bool bankrupt;
  };
  const Case cases[] = {
      {"exactly nothing left is not bankrupt", 0, true, false},
      {"one below nothing is bankrupt only", -1, true, true},
      {"a missing sound still rates the company", 5000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ResultText.clear();
    sound->plays = 0;
    if (!c.withSound) Preferences::GameOverSound.reset();
    CurrentWeek = 51;
    CurrentCapital = c.capitalAfter + 1962;
    EXPECT_TRUE(WeekUpdate());
    EXPECT_EQ(CurrentCapital, c.capitalAfter);
    EXPECT_TRUE(GameDone);
    EXPECT_EQ(prompts.messages(), QStringList{c.bankrupt ? kBankrupt : kCongratulations});
    EXPECT_EQ(ResultText.isEmpty(), c.bankrupt);
    EXPECT_EQ(sound->plays, !c.bankrupt && c.withSound ? 1 : 0);
  }
}

TEST_F(WeeklyClose, OnlyAWeekOfTheContractCanBeClosed) {
  using namespace GameState;
  for (const qint64 week : {qint64(52), qint64(-1)}) {
    CurrentWeek = week;
    RandomEvents[1] = week;
    EXPECT_THROW(WeekUpdate(), std::out_of_range);
    EXPECT_EQ(CurrentWeek, week);
    EXPECT_EQ(CurrentCapital, 20000);
    EXPECT_TRUE(events.updates.empty());
    EXPECT_EQ(office.refreshes, 0);
  }
}

TEST_F(WeeklyClose, CapitalStopsAtTheBoundsOfAFigure) {
  using namespace GameState;
  constexpr qint64 top = std::numeric_limits<qint64>::max();
  constexpr qint64 bottom = std::numeric_limits<qint64>::min();
  constexpr qint64 limit = Figures::kLimit;
  struct Case {
    qint64 capital, sales, misc, expected;
  };
  const Case cases[] = {
      {limit - 10, 5000, 0, limit},
      {limit - 10, 1000, 0, limit - 972},  // the costs keep it within the bounds
      {-limit + 10, 0, 5000, -limit},
      {bottom + 10, top, 0, bottom + 10 + top - 1962},  // worked out wide, whatever a damaged game holds
      {top, top, 0, limit},
      {bottom, 0, top, -limit},
  };
  for (const Case& c : cases) {
    SetUp();
    CurrentCapital = c.capital;
    CurrentSales = c.sales;
    CurrentMiscCosts = c.misc;
    WeekUpdate();
    EXPECT_EQ(CurrentCapital, c.expected);
  }
}
