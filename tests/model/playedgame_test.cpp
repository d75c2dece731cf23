// A game played for most of a year, saved by an earlier version of the
// program (tests/fixtures/games/Played Year.marlet): today's program must
// write the same game byte for byte, and read the file back whole.

#include <gtest/gtest.h>

#include <QFile>

#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/SavedGame.h"
#include "platform/Random.h"
#include "support/FakeWeeklyServices.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"

namespace {

const QString kPlayedYear = QStringLiteral(MARLET_FIXTURES_DIR "/games/Played Year.marlet");

// Thirty-three weeks from a seeded start: sales every week, production with
// failures, a loan, hiring and a wage rise, advertising, a price change, the
// random events that the seed schedules, and log entries with line ends of
// both kinds and currency signs. The order in the current week is left open.
void playThirtyThreeWeeks() {
  using namespace GameState;
  platform::seedRandom(5207);
  testing_support::StartGameFromFixtures();
  Preferences::CompanyName = QStringLiteral("Zoë's Byte Works £");
  Globals::NewsHeadlines.assign(12, QStringLiteral("Chip prices fall"));
  for (int week = 0; week < 33; ++week) {
    CurrentUnitSales = 2 + week % 5;
    CurrentSales = CurrentUnitSales * CurrentUnitPrice;
    CurrentStock = week % 3;
    ProductionPassed[CurrentWeek] = 4 + week % 4;
    ProductionFailed[CurrentWeek] = week % 3 == 0 ? 1 : 0;
    CurrentProductionCost = 615 * ProductionPassed[CurrentWeek];
    CurrentMiscCosts = week % 7 == 0 ? 250 : 0;
    if (week == 3) {
      LoanBalance = 10000;
      LoanMax = 20000;
      LoanTaken = true;
      LoanWeek = week;
      CurrentCapital += 10000;
      CurrentInterestCost = 19;
      UpdateLog(QStringLiteral("Loan of £10,000 taken.\r\nInterest: £19 a week"));
    }
    if (week == 7) {
      ApprenticeStaffLevel += 2;
      ManagerStaffLevel += 1;
      CurrentProductionLineWage = 371;
      CalculateWageCost();
      CalculateStaffCapability();
      CalculateMorale();
      CreateMoraleDescription();
      UpdateLog(QStringLiteral("Hired 2 Apprentices and 1 Manager\nProduction line wage now £371"));
    }
    if (week == 12 || week == 25) {
      CurrentAdvertisingCost = 1200;
      CurrentCapital -= 1200;
      CalculateMarketingFactor();
      UpdateLog(QStringLiteral("Advertising: 4 radio spots, £1,200"));
    }
    if (week == 20) {
      CurrentUnitPrice = 1349;
      CurrentPriceFactor = CalculatePartsCost() / 1349.0;
    }
    WeekUpdate();
  }
  CurrentStock = 7;
  CurrentProductionPotential = 11;
  CurrentAdvertisingCost = 600;
  CalculateMarketingFactor();
  LoanTaken = true;
}

QByteArray fixtureMember() {
  const std::optional<QByteArray> member = GameFiles::ReadGameFile(kPlayedYear);
  return member ? *member : QByteArray();
}

class PlayedGame : public ::testing::Test {
 protected:
  void TearDown() override {
    Resources::SetFolder(QString());
    platform::seedRandom(20261212);
  }
  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
  testing_support::FakeEndOfGame endOfGame;
};

}  // namespace

TEST_F(PlayedGame, IsWrittenByteForByteAsBefore) {
  const QByteArray before = fixtureMember();
  ASSERT_FALSE(before.isEmpty());
  playThirtyThreeWeeks();
  ASSERT_EQ(GameState::CurrentWeek, 33);
  ASSERT_FALSE(events.updates.empty()) << "the seed schedules events in these weeks";
  EXPECT_EQ(SavedGame::WriteMember(SavedGame::CaptureGame()), before);
}

TEST_F(PlayedGame, OpensAndSavesAgainUnchanged) {
  const QByteArray before = fixtureMember();
  testing_support::StartGameFromFixtures();
  Globals::NewsHeadlines.assign(12, QStringLiteral("Chip prices fall"));
  ASSERT_TRUE(GameState::LoadGameFromFile(kPlayedYear));
  EXPECT_EQ(Preferences::CompanyName, QStringLiteral("Zoë's Byte Works £"));
  EXPECT_EQ(GameState::CurrentWeek, 33);
  EXPECT_EQ(SavedGame::WriteMember(SavedGame::CaptureGame()), before);
}
