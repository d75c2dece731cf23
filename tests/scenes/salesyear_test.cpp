// Whole games played through the real windows: the office's order field and
// hot spots, the production centre, the conference room, the sales centre,
// the random events and the end of the game. The parts that the purchasing
// page will provide are put in store by the test each week.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "office/HotSpotClass.h"
#include "office/MaskedField.h"
#include "office/Office1024Window.h"
#include "platform/ScreenArea.h"
#include "scenes/ProductionWindow.h"
#include "scenes/SalesCentreWindow.h"
#include "support/widgets/SalesSupport.h"

namespace {

using testing_support::SalesWorld;

const QString kProduction = QStringLiteral("Computer Production Centre");
const QString kMeeting = QStringLiteral("Conference Room");
const QString kSales = QStringLiteral("Computer Sales Centre");
const QString kTopTen = QStringLiteral("Top Ten Companies");
const QString kCongratulations = QStringLiteral("Congratulations on finishing your 1 Year contract!!!");
const QString kBankrupt = QStringLiteral("You Are Now Bankrupt!!!");
const QString kFinished = QStringLiteral("The game has finished. Load a saved game or select NEW.");

// How the player leaves one week's sales scene.
enum class Leave { AfterPacking, ContinueMidway, CloseBoxMidway, EscapeMidway };

class SalesYearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::kPricePoint = 1000;
    GameState::GameStateDefaults();
    Preferences::ProductionSpeed = 60000;  // the test ticks the scenes itself
    platform::setAvailableScreenArea(QRect(0, 0, 1707, 1280));
    office = new Office1024Window();
    Globals::InstallOfficeWindow([this]() -> OfficeServices* { return office.data(); });
    world.runner.always = [this](QWidget* w) { Play(w); };
  }
  void TearDown() override {
    Globals::InstallOfficeWindow(nullptr);
    Globals::AlreadyDoneSaveCheck = true;
    delete office.data();
    testing_support::DeleteClosedWindows();
    platform::setAvailableScreenArea(std::nullopt);
  }

  // The player's part in every modal window.
  void Play(QWidget* w) {
    const QString title = w->windowTitle();
    if (title == kProduction) {
      auto* scene = qobject_cast<ProductionWindow*>(w);
      ASSERT_NE(scene, nullptr);
      for (int i = 0; i < 1000 && scene->AnimationTimer()->isActive(); ++i) scene->AnimationTimer_Action();
      QTest::mouseClick(scene->ContinueBtn(), Qt::LeftButton);
    } else if (title == kMeeting) {
      w->findChild<QLineEdit*>(QStringLiteral("UnitPriceEditField"))->setText(price);
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ContinueBtn")), Qt::LeftButton);
    } else if (title == kSales) {
      auto* scene = qobject_cast<SalesCentreWindow*>(w);
      ASSERT_NE(scene, nullptr);
      sold.push_back(GameState::CurrentUnitSales);
      const int ticks = leave == Leave::AfterPacking ? 100000 : 5;
      for (int i = 0; i < ticks && scene->AnimationTimer()->isActive(); ++i) scene->AnimationTimer_Action();
      if (leave == Leave::AfterPacking) {
        EXPECT_EQ(scene->ComputersSoldStaticText()->text(), QString::number(GameState::CurrentUnitSales));
        EXPECT_EQ(scene->ComputersLeftStaticText()->text(), QString::number(GameState::CurrentStock));
      }
      switch (leave) {
        case Leave::AfterPacking:
        case Leave::ContinueMidway: QTest::mouseClick(scene->ContinueBtn(), Qt::LeftButton); break;
        case Leave::CloseBoxMidway: scene->close(); break;
        case Leave::EscapeMidway: QTest::keyClick(scene, Qt::Key_Escape); break;
      }
    } else if (title.isEmpty()) {
      ++events;
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ContinuePushButton")), Qt::LeftButton);
    }
  }

  // One week as the player plays it: an order, then the price at the meeting.
  void PlayWeek(const QString& order) {
    MaskedField* field = office->ProductionOrderEditField();
    field->clear();
    QTest::keyClicks(field, order);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(office->SalesMeetingHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
  }

  static qint64 Sum(const GameState::WeekArray& a) {
    qint64 sum = 0;
    for (const qint64 v : a) sum += v;
    return sum;
  }

  SalesWorld world;
  QPointer<Office1024Window> office;
  QString price;
  Leave leave = Leave::AfterPacking;
  std::vector<qint64> sold;  // by each sales scene, in order
  int events = 0;
};

TEST_F(SalesYearTest, AYearOfOrdersAndSalesEndsWithTheTopTen) {
  testing_support::SalesWorld& w = world;
  const Leave ways[] = {Leave::AfterPacking, Leave::ContinueMidway, Leave::AfterPacking, Leave::CloseBoxMidway,
                        Leave::AfterPacking, Leave::EscapeMidway};
  for (qint64 week = 0; week < 52; ++week) {
    SCOPED_TRACE(week + 1);
    ASSERT_EQ(GameState::CurrentWeek, week);
    ASSERT_FALSE(GameState::GameDone);
    // The parts the purchasing page would have bought.
    GameState::InitPartsInventory(20);
    GameState::CalculateProductionPotential();
    // A quarter above the cost of the parts.
    price = QString::number(qint64(GameState::CalculatePartsCost() * 1.25));
    leave = ways[week % 6];
    PlayWeek(QStringLiteral("20"));
    ASSERT_EQ(GameState::CurrentWeek, week + 1) << w.prompts.messages().join(" | ").toStdString();
  }
  EXPECT_EQ(sold.size(), 52u);
  EXPECT_GE(events, 1);
  EXPECT_TRUE(GameState::GameDone);
  EXPECT_GT(GameState::CurrentCapital, 20000);
  EXPECT_EQ(w.prompts.messages().count(kCongratulations), 1);
  EXPECT_FALSE(w.prompts.messages().contains(kBankrupt));
  EXPECT_EQ(w.complete->plays, 1);
  EXPECT_EQ(w.runner.titles.count(kTopTen), 1);
  EXPECT_EQ(w.runner.titles.last(), kTopTen);
  EXPECT_EQ(w.runner.titles.count(kSales), 52);
  EXPECT_TRUE(GameState::ResultText.contains(QStringLiteral("Bright Sparks has made the top ten company list!")));
  // The year's books balance: what came in less the running costs.
  EXPECT_EQ(GameState::CurrentCapital, 20000 + Sum(GameState::WeeklySales) - Sum(GameState::WeeklyRentCost) -
                                           Sum(GameState::WeeklyInterestCost) - Sum(GameState::WeeklyWageCost) -
                                           Sum(GameState::WeeklyMiscCosts));
  // Every computer built was sold or is still in stock.
  qint64 soldInYear = 0;
  for (const qint64 units : sold) soldInYear += units;
  EXPECT_GT(soldInYear, 52);
  EXPECT_EQ(Sum(GameState::ProductionPassed), soldInYear + GameState::CurrentStock);

  // The meeting is closed for good.
  w.prompts.shown.clear();
  const int windows = int(w.runner.titles.size());
  QTest::mouseClick(office->SalesMeetingHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.prompts.messages(), QStringList{kFinished});
  EXPECT_EQ(w.runner.titles.size(), windows);
}

TEST_F(SalesYearTest, AStandingStartWithNothingAddedEndsInBankruptcyWithoutTheTopTen) {
  testing_support::SalesWorld& w = world;
  // The first week builds from the parts a new company has; after that the
  // price is set so high that nothing sells, and the wages eat the capital.
  price = QString::number(qint64(GameState::CalculatePartsCost() * 2.9));
  PlayWeek(QStringLiteral("20"));
  ASSERT_EQ(GameState::CurrentWeek, 1);
  ASSERT_GT(GameState::CurrentStock, 1);
  for (int week = 1; week < 52 && !GameState::GameDone; ++week) {
    SCOPED_TRACE(week + 1);
    QTest::mouseClick(office->SalesMeetingHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(GameState::CurrentWeek, week + 1);
  }
  EXPECT_TRUE(GameState::GameDone);
  EXPECT_LT(GameState::CurrentWeek, 52);
  EXPECT_LT(GameState::CurrentCapital, 0);
  EXPECT_EQ(w.prompts.messages().count(kBankrupt), 1);
  EXPECT_FALSE(w.prompts.messages().contains(kCongratulations));
  EXPECT_EQ(w.runner.titles.count(kTopTen), 0);
  EXPECT_EQ(w.complete->plays, 0);
  ASSERT_FALSE(sold.empty());
  EXPECT_EQ(std::count(sold.begin(), sold.end(), 0), qint64(sold.size()));

  w.prompts.shown.clear();
  QTest::mouseClick(office->SalesMeetingHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.prompts.messages(), QStringList{kFinished});
}

}  // namespace
