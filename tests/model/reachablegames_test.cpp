// Every game a player can reach by accepted entries is saved and opened again
// as it was: random entries on every page's rule, extreme ones included
// (huge pastes, exponents, negatives, commas), each taken only where its page
// takes it, with the saved game read back after every step and saved to a
// file and opened again from time to time.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include <QTemporaryDir>

#include "model/Figures.h"
#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Resources.h"
#include "model/SavedGame.h"
#include "model/rules/Advertising.h"
#include "model/rules/Advisers.h"
#include "model/rules/Loans.h"
#include "model/rules/Production.h"
#include "model/rules/Purchasing.h"
#include "model/rules/Sales.h"
#include "model/rules/Staff.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/FakeWeeklyServices.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"

namespace {

using Rules::Grade;

// The texts a careless or hostile player types or pastes.
const QStringList& Texts() {
  static const QStringList texts = [] {
    QStringList t = {"0", "1", "2", "5", "12", "-1", "-3", "-12", "250", "1000", "1,000", "1,5", "9,99",
                     "-2,600", "20,000", "0.5", "-0.5", "2.9", "", "-", "abc", "12ab", " 45", "nan",
                     "inf", "1e3", "1e308", "-1e308", "9e99", "-9e99", "99999999999999999999",
                     "1,000,000,000,000", "-1,000,000,000,000", "1e12", "999999999999", ",,,", "0x1F"};
    t << QString(10000, u'9') << QStringLiteral("-") + QString(10000, u'9') << QString(10000, u',') + u'7'
      << QString(3000, u'0') + QStringLiteral("3") << QString(200, u'9').replace(u'9', QStringLiteral("9,"));
    return t;
  }();
  return texts;
}

class ReachableGames : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    platform::seedRandom(3303);
    NewGame();
  }
  void TearDown() override {
    Resources::SetFolder(QString());
    platform::seedRandom(20261212);
  }

  void NewGame() {
    testing_support::StartGameFromFixtures();
    GameState::CalculateWageCost();
    GameState::CalculateStaffCapability();
    GameState::CalculateMorale();
  }

  // A number below n, the same in every run.
  qint64 Below(qint64 n) { return qint64(rng() % std::uint64_t(n)); }

  // Mostly a field left at 0 or a small number, an odd or extreme one otherwise.
  QString Text() {
    const qint64 kind = Below(12);
    if (kind < 2) return Texts().at(Below(Texts().size()));
    if (kind < 7) return QStringLiteral("0");
    return QString::number(Below(20) - 5);
  }
  // What a field of limited length keeps of a paste.
  QString Text(qsizetype maxLength) { return Text().left(maxLength); }

  // ---- the pages, as each takes an entry ------------------------------------------

  void Loan() {
    const qint64 request = Rules::LoanAmountOfText(Text(6));
    if (GameState::LoanTaken || !Rules::LoanWithinCredit(request, GameState::LoanBalance)) return;
    Rules::GrantLoan(request);
  }

  void Repayment() {
    const qint64 amount = Rules::LoanAmountOfText(Text(6));
    if (Rules::RepaymentAllowed(amount, GameState::LoanBalance, GameState::CurrentCapital))
      Rules::MakeRepayment(amount);
  }

  void Hiring() {
    Rules::WholePerGrade requests{};
    for (Grade g : Rules::kAllGrades) {
      requests.at(qint64(g)) = Rules::ReadStaffRequest(Text());
      // A request that would leave the grade below none clears the form.
      if (!Rules::RequestLeavesStaff(Rules::StaffLevel(g), requests.at(qint64(g)))) return;
    }
    Rules::HireStaff(requests);
  }

  void Wages() {
    Rules::PerGrade percents{};
    for (Grade g : Rules::kAllGrades) {
      percents.at(qint64(g)) = Rules::ReadWagePercent(Text(3));
      if (!Rules::WageChangeAllowed(g, Rules::WeeklyWage(g), percents.at(qint64(g)))) return;
    }
    Rules::ChangeWages(percents);
  }

  void Advertising() {
    const QString radio = Text(), newspaper = Text(), tv = Text();
    using platform::readAmount;
    const qint64 cost = Rules::AdvertisingSpotCost(readAmount(radio), readAmount(newspaper), readAmount(tv));
    Rules::PlaceAdvertisingOrder(cost, radio, newspaper, tv);
  }

  void Purchasing() {
    Rules::PartQuantities order;
    if (Below(2) == 0) {
      // Easy ordering writes whole quantities into the order fields.
      const qint64 computers = platform::truncToInteger(platform::readAmount(Text(3)));
      for (qint64 i = 0; i < GameState::kParts; ++i)
        order[i] = platform::readAmount(platform::integerText(Rules::EasyOrderQuantity(computers, i)));
    } else {
      for (qint64 i = 0; i < GameState::kParts; ++i) order[i] = Below(3) == 0 ? platform::readAmount(Text()) : 0.0;
    }
    const qint64 total = Rules::PartsOrderCost(order);
    if (!Rules::OrderWithinCapital(total) || !Rules::ReturnsCovered(order)) return;
    Rules::ApplyPartsOrder(order, total);
  }

  // The office's order field and the production centre.
  void Production() {
    using namespace GameState;
    const qint64 units = platform::truncToInteger(platform::readAmount(Text()));
    if (GameDone || units <= 0 || !Rules::WeekLeftToBuildIn(CurrentWeek)) return;
    Rules::TakeOrderIntoWeek(units);
    if (Rules::ExceedsCapability(Globals::ppcumulativeweeklytotal, CurrentStaffCapability))
      Rules::ApplyMoralePenalty(units);
    if (!Rules::PartsAllow(units, CurrentProductionPotential)) {
      Rules::WithdrawOrder(units);
      return;
    }
    CalculateStaffCapability();
    CurrentEfficiency = Rules::StaffEfficiency(CurrentStaffCapability, units);
    const Rules::ProductionRun run = Rules::RunOutcome(units, CurrentEfficiency, CurrentMorale);
    Rules::RecordRun(run);
    Rules::AddToStock(run.passed);
    Rules::UseParts(units);
    CalculateProductionPotential();
  }

  // The sales meeting (every question answered Yes), the sales scene and the
  // weekly close.
  void SalesWeek() {
    using namespace GameState;
    if (GameDone || CurrentStock <= 0) return;
    Globals::ppcumulativeweeklytotal = 0;
    CurrentUnitPrice = Figures::Whole(platform::readAmount(Text(5)));
    CurrentPriceFactor = Figures::Real(Rules::PriceFactor(CalculatePartsCost(), CurrentUnitPrice));
    Rules::SellTheWeek();
    WeekUpdate();
  }

  void Advice() { Rules::AnalystAdvice(); }

  // ---- saving and opening --------------------------------------------------------

  // The running game as the saved game's text.
  static QByteArray Member() { return SavedGame::WriteMember(SavedGame::CaptureGame()); }

  // The game as saved reads back whole: every line as written, log included.
  static void ExpectReadBackAsWritten(const std::string& step) {
    const QByteArray written = Member();
    const std::optional<SavedGame::GameData> read = SavedGame::ReadMember(written);
    ASSERT_TRUE(read) << step;
    const QList<QByteArray> before = written.split('\n');
    const QList<QByteArray> after = SavedGame::WriteMember(*read).split('\n');
    ASSERT_EQ(after.size(), before.size()) << step;
    for (qsizetype i = 0; i < SavedGame::kFixedLines; ++i)
      ASSERT_EQ(after.at(i).toStdString(), before.at(i).toStdString())
          << step << ", line " << i + 1 << ": " << SavedGame::HexDecode(before.at(i)).toStdString()
          << " reads back as " << SavedGame::HexDecode(after.at(i)).toStdString();
    ASSERT_EQ(*read, SavedGame::CaptureGame()) << step;
  }

  // Saves through the save command into a file and opens that file again.
  void SaveAndOpen(const std::string& step) {
    const QByteArray before = Member();
    Globals::saveas = true;
    prompts.files.push_back(folder.filePath(QStringLiteral("Reached.marlet")));
    ASSERT_TRUE(GameState::ExecuteSaveGame()) << step;
    ASSERT_TRUE(GameState::LoadGameFromFile(folder.filePath(QStringLiteral("Reached.marlet")))) << step;
    ASSERT_EQ(Member(), before) << step;
    ++reopened;
  }

  std::mt19937_64 rng{33};
  QTemporaryDir folder;
  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
  testing_support::FakeEndOfGame endOfGame;
  int reopened = 0;
};

}  // namespace

TEST_F(ReachableGames, ReopenAsTheyWereSaved) {
  struct Page {
    const char* name;
    void (ReachableGames::*act)();
    int weight;
  };
  const Page pages[] = {
      {"loan", &ReachableGames::Loan, 2},           {"repayment", &ReachableGames::Repayment, 2},
      {"hiring", &ReachableGames::Hiring, 3},       {"wages", &ReachableGames::Wages, 3},
      {"advertising", &ReachableGames::Advertising, 2}, {"purchasing", &ReachableGames::Purchasing, 4},
      {"production", &ReachableGames::Production, 5}, {"sales week", &ReachableGames::SalesWeek, 6},
      {"advice", &ReachableGames::Advice, 1},
  };
  int total = 0;
  for (const Page& p : pages) total += p.weight;

  constexpr int kActions = 400;
  int weeks = 0, games = 1, hugeWageBills = 0;
  for (int step = 0; step < kActions; ++step) {
    // A finished game is left for a new one now and then, as a player does.
    if (GameState::GameDone && Below(4) == 0) {
      NewGame();
      ++games;
    }
    int pick = int(Below(total));
    const Page* page = pages;
    while (pick >= page->weight) pick -= (page++)->weight;
    const qint64 week = GameState::CurrentWeek;
    (this->*page->act)();
    weeks += GameState::CurrentWeek != week;
    if (GameState::CurrentWageCost == Figures::kLimit) ++hugeWageBills;

    const std::string where = "step " + std::to_string(step) + " (" + page->name + ")";
    ExpectReadBackAsWritten(where);
    if (HasFatalFailure()) return;
    if (step % 40 == 39) SaveAndOpen(where);
    if (HasFatalFailure()) return;
  }
  // The run reached what it is meant to try.
  EXPECT_GE(weeks, 30);
  EXPECT_GE(games, 2);
  EXPECT_GT(hugeWageBills, 0);
  EXPECT_EQ(reopened, kActions / 40);
}
