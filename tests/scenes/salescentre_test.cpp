// The sales scene: the week's sale worked out when the scene is made, the
// places of the sold computers, the packing tick by tick with its counters and
// sound, and the end of the week however the scene is left.

#include <gtest/gtest.h>

#include <limits>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "scenes/SalesCentreWindow.h"
#include "support/widgets/SalesSupport.h"

namespace {

using testing_support::SalesWorld;

// Each test gets a fresh SalesWorld, whose runner, prompts, office and sound members the tests
// read to see which windows the scene opened, what it asked, how often the office was refreshed
// and how many sounds played.
class SalesCentreTest : public ::testing::Test {
 protected:
  // A test may leave a scene open. The runner's hook is cleared before Continue so that nothing a
  // test set there runs when the week closes here. Closing the week here means
  // SalesCentreWindow::existing() finds nothing when the next test starts.
  void TearDown() override {
    if (SalesCentreWindow* s = SalesCentreWindow::existing()) {
      world.runner.always = {};
      s->ContinueBtn_Action();
    }
  }

  // A scene that sells exactly units computers of a stock of stock (at most
  // eight times as many) at price.
  static SalesCentreWindow* SceneSelling(qint64 units, qint64 stock, qint64 price = 1000) {
    GameState::CurrentStock = stock;
    GameState::CurrentUnitPrice = price;
    // With no trend and no advertising the rate is a third of the price factor.
    GameState::MarketTrends.fill(0.0);
    GameState::CurrentMarketingFactor = 0.0;
    // Rate = (price factor + marketing + trend) / 3, here just factor / 3. Example: 20 of 50 gives
    // 3 * 20 / 50 = 1.2, a rate of 0.4 and a sale of 0.4 * 50 = 20. The tiny addition keeps
    // floating-point rounding from leaving the product just under 20 and rounding the sale down to
    // 19.
    GameState::CurrentPriceFactor = 3.0 * double(units) / double(stock) + 1e-9;
    return SalesCentreWindow::instance();
  }

  // Ticks until the timer stops; the ticks taken, or -1 past the limit.
  static int RunToEnd(SalesCentreWindow* s, int limit = 5000) {
    // Ticks are driven by hand. The callers restart the real timer at 60 s so that it only serves
    // as the stop signal the scene clears at the end.
    for (int ticks = 1; ticks <= limit; ++ticks) {
      s->AnimationTimer_Action();
      if (!s->AnimationTimer()->isActive()) return ticks;
    }
    return -1;
  }

  SalesWorld world;
};

// The sale is rate * stock rounded down, with rate = (price factor + marketing + this week's
// trend) / 3, held at 0.8. Example: 0.5 + 0.6 = 1.1, so 1.1 / 3 = 0.367 of 100 gives 36. A factor
// of 0.36 or less, or a stock of 1, sells none.
TEST_F(SalesCentreTest, SaleOfTheWeekFromStockPriceAdvertisingAndTrend) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    qint64 stock;
    double priceFactor, marketing, trend;
    qint64 sold;
  };
  const Case cases[] = {
      {100, 0.5, 0.0, 0.6, 36},   // rate 1.1 / 3
      {100, 0.5, 0.9, 0.6, 66},   // rate 2.0 / 3
      {7, 1.0, 1.5, 0.8, 5},      // 3.3 / 3, held at 0.8
      {100, 0.36, 5.0, 0.8, 0},   // a factor of 0.36 or less sells nothing
      {100, 0.37, 0.0, 0.2, 19},  // rate 0.19
      {1, 1.0, 1.5, 0.8, 0},      // one computer never sells
      {4, 0.37, 0.0, 0.35, 0},    // rate 0.24
      {100, inf, 0.0, 0.2, 80},   // a price of 0
      {100, -16.0, 0.0, 0.6, 0},  // a negative price
      {100, 8e-10, 0.0, 0.6, 0},  // a price of a million million
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " " << c.priceFactor << " " << c.marketing << " " << c.trend);
    testing_support::StartSellingCompany();
    // The trend read is the current week's entry, so week and slot 5 must agree.
    GameState::CurrentWeek = 5;
    GameState::MarketTrends[5] = c.trend;
    GameState::CurrentStock = c.stock;
    GameState::CurrentPriceFactor = c.priceFactor;
    GameState::CurrentMarketingFactor = c.marketing;
    GameState::CurrentUnitPrice = 1250;
    // 99999 is overwritten by sold * unit price, which shows that revenue is set, not accumulated.
    GameState::CurrentSales = 99999;  // replaced, not added to
    SalesCentreWindow* s = SalesCentreWindow::instance();
    EXPECT_EQ(GameState::CurrentUnitSales, c.sold);
    EXPECT_EQ(GameState::CurrentStock, c.stock - c.sold);
    EXPECT_EQ(GameState::CurrentSales, c.sold * 1250);
    // The counters start at zero sold and the full stock, because they only move while packing
    // runs, even though the stock global already fell.
    EXPECT_EQ(s->ComputersSoldStaticText()->text(), QStringLiteral("0"));
    EXPECT_EQ(s->ComputersLeftStaticText()->text(), QString::number(c.stock));
    world.runner.always = {};
    s->ContinueBtn_Action();
  }
}

// Each computer takes 8 ticks, so 20 take 160. The timer period follows ProductionSpeed held to
// 1..60000 ms. The pack sound plays once per computer in these cases except where the speed is 1
// or less.
TEST_F(SalesCentreTest, TwentySoldArePackedInEightTicksEachAndTheLastPlaceStaysEmpty) {
  struct Case {
    qint64 speed;
    int period;  // the timer's, kept within 1 ms to 60 s
    int sounds;
  };
  const Case cases[] = {{2, 2, 20}, {1, 1, 0}, {200, 200, 20}, {0, 1, 0}, {-7, 1, 0}, {1000000000000, 60000, 20}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.speed);
    testing_support::StartSellingCompany();
    Preferences::ProductionSpeed = c.speed;
    world.pack->plays = 0;
    world.office.refreshes = 0;
    SalesCentreWindow* s = SceneSelling(20, 50);
    ASSERT_EQ(GameState::CurrentUnitSales, 20);
    EXPECT_EQ(s->AnimationTimer()->interval(), c.period);
    EXPECT_TRUE(s->AnimationTimer()->isActive());
    // Places holds one entry more than the sale. Index 20 is the spot after the last computer.
    ASSERT_EQ(s->Places().size(), 21u);
    EXPECT_EQ(s->LastPlace(), 20);
    EXPECT_EQ(s->Places()[20].X, 235);
    EXPECT_EQ(s->Places()[20].Y, 82);
    s->AnimationTimer()->stop();
    s->AnimationTimer()->start(60000);  // keep the real timer out of the count
    // This snapshots the 40x60 area at that spare place so that it can be compared after packing.
    const QImage before = s->SceneBuffer().copy(235, 82, 40, 60);

    EXPECT_EQ(RunToEnd(s), 160);
    EXPECT_EQ(s->ComputersSoldStaticText()->text(), QStringLiteral("20"));
    EXPECT_EQ(s->ComputersLeftStaticText()->text(), QStringLiteral("30"));
    EXPECT_EQ(world.pack->plays, c.sounds);
    // The office is refreshed once in all by the end of packing.
    EXPECT_EQ(world.office.refreshes, 1);
    EXPECT_TRUE(s->IsPackingDone());
    // The place after the last computer was never drawn on.
    EXPECT_EQ(s->SceneBuffer().copy(235, 82, 40, 60), before);
    // A stray tick after the end counts nothing more.
    s->AnimationTimer_Action();
    EXPECT_EQ(s->ComputersSoldStaticText()->text(), QStringLiteral("20"));
    world.runner.always = {};
    s->ContinueBtn_Action();
    testing_support::DeleteClosedWindows();
  }
}

// The first place is (35,22), and 90 places fill a layer. The 91st place is (31,32), up and left
// of the first. Three layers give at most 270 places, so 300 sold packs 269 at 8 ticks each (2152)
// and then counts the other 31 at one tick each, 2183 in all.
TEST_F(SalesCentreTest, PlacesFillThreeStackedLayersAndCountingGoesOnPastThem) {
  struct Case {
    qint64 sold;
    std::size_t places;
    qint64 lastX, lastY;
    int ticks;
  };
  const Case cases[] = {
      {1, 2, 75, 22, 8},
      {90, 91, 31, 32, 720},
      {269, 270, 587, 342, 2152},
      {300, 270, 587, 342, 2183},  // 269 packed on screen, then 31 counted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sold);
    testing_support::StartSellingCompany();
    // Because the stock is twice the sale, the stock-left counter ends equal to the sold counter.
    SalesCentreWindow* s = SceneSelling(c.sold, 2 * c.sold);
    ASSERT_EQ(GameState::CurrentUnitSales, c.sold);
    ASSERT_EQ(s->Places().size(), c.places);
    EXPECT_EQ(s->Places().front().X, 35);
    EXPECT_EQ(s->Places().front().Y, 22);
    EXPECT_EQ(s->Places().back().X, c.lastX);
    EXPECT_EQ(s->Places().back().Y, c.lastY);
    s->AnimationTimer()->start(60000);
    EXPECT_EQ(RunToEnd(s), c.ticks);
    EXPECT_EQ(s->ComputersSoldStaticText()->text(), QString::number(c.sold));
    EXPECT_EQ(s->ComputersLeftStaticText()->text(), QString::number(c.sold));
    world.runner.always = {};
    s->ContinueBtn_Action();
    testing_support::DeleteClosedWindows();
  }
}

// With nothing sold there are no places and no scene buffer, and the timer is never started. The
// one office refresh happens at opening, not after packing.
TEST_F(SalesCentreTest, AWeekWithoutSalesStandsStillOverTheBackdrop) {
  GameState::CurrentPriceFactor = 0.36;
  world.office.refreshes = 0;
  SalesCentreWindow* s = SalesCentreWindow::instance();
  EXPECT_EQ(GameState::CurrentUnitSales, 0);
  EXPECT_TRUE(s->Places().empty());
  EXPECT_TRUE(s->SceneBuffer().isNull());
  EXPECT_FALSE(s->AnimationTimer()->isActive());
  EXPECT_EQ(world.office.refreshes, 1);
  // A tick that arrives anyway leaves both counters at their opening values.
  s->AnimationTimer_Action();
  EXPECT_EQ(s->ComputersSoldStaticText()->text(), QStringLiteral("0"));
  EXPECT_EQ(s->ComputersLeftStaticText()->text(), QStringLiteral("100"));
  // The window still paints its backdrop without a scene buffer.
  EXPECT_FALSE(s->grab().isNull());
  EXPECT_TRUE(world.prompts.shown.empty());
}

// Every route leaves through the same week close. The last case leaves four times, and a week of
// 10 rather than more shows that later attempts do nothing.
TEST_F(SalesCentreTest, EveryWayOfLeavingClosesTheWeekExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(SalesCentreWindow*)> leave;
  };
  const Case cases[] = {
      {"Continue", [](SalesCentreWindow* s) { QTest::mouseClick(s->ContinueBtn(), Qt::LeftButton); }},
      {"close box", [](SalesCentreWindow* s) { s->close(); }},
      {"Escape", [](SalesCentreWindow* s) { QTest::keyClick(s, Qt::Key_Escape); }},
      {"Return", [](SalesCentreWindow* s) { QTest::keyClick(s, Qt::Key_Return); }},
      {"Continue, then the close box and Escape",
       [](SalesCentreWindow* s) {
         QTest::mouseClick(s->ContinueBtn(), Qt::LeftButton);
         s->close();
         s->reject();
         s->ContinueBtn_Action();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::StartSellingCompany();
    // A factor of 0.5 with the company's starting stock and trend sells 36 at 1000 each. That
    // matches WeeklySales[9] and the capital of 20000 + 36000 - 100 rent.
    GameState::CurrentPriceFactor = 0.5;
    GameState::CurrentWeek = 9;
    GameState::CurrentRentCost = 100;
    SalesCentreWindow* s = SalesCentreWindow::instance();
    s->show();
    // Mid-animation: the sale was settled when the scene opened.
    for (int i = 0; i < 30; ++i) s->AnimationTimer_Action();
    c.leave(s);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->AnimationTimer()->isActive());
    EXPECT_TRUE(s->WeekClosed());
    EXPECT_EQ(GameState::CurrentWeek, 10);
    EXPECT_EQ(GameState::WeeklySales[9], 36 * 1000);
    EXPECT_EQ(GameState::CurrentCapital, 20000 + 36000 - 100);
    EXPECT_EQ(SalesCentreWindow::existing(), nullptr);
    testing_support::DeleteClosedWindows();
  }
}

// Week 51 rolls over to 52 and ends the contract. Capital above 0 gets the congratulation, one
// fanfare, then name entry followed by the top ten. Capital 0 gets only the congratulation. A
// negative capital ends the game as bankrupt in any week.
TEST_F(SalesCentreTest, EndOfTheYearOpensTheTopTenOnlyWithCapitalAboveNothing) {
  struct Case {
    const char* name;
    qint64 week, capital;
    QStringList boxes;
    QStringList windows;
    int fanfares;
  };
  const QString congratulations = QStringLiteral("Congratulations on finishing your 1 Year contract!!!");
  const QString bankrupt = QStringLiteral("You Are Now Bankrupt!!!");
  const QString topTen = QStringLiteral("Top Ten Companies");
  const QString nameEntry = QStringLiteral("Top Ten Entry");
  const Case cases[] = {
      {"week 52, capital 1", 51, 1, {congratulations}, {nameEntry, topTen}, 1},
      {"week 52, capital 0", 51, 0, {congratulations}, {}, 1},
      {"week 52, capital -1", 51, -1, {bankrupt}, {}, 0},
      {"bankrupt in week 20", 19, -1, {bankrupt}, {}, 0},
      {"an ordinary week", 19, 5000, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::StartSellingCompany();
    GameState::CurrentWeek = c.week;
    GameState::CurrentCapital = c.capital;
    GameState::CurrentPriceFactor = 0.1;  // no sales: the capital stays as set
    world.prompts.shown.clear();
    world.runner.titles.clear();
    world.complete->plays = 0;
    SalesCentreWindow::instance()->ContinueBtn_Action();
    EXPECT_EQ(world.prompts.messages(), c.boxes);
    EXPECT_EQ(world.runner.titles, c.windows);
    EXPECT_EQ(world.complete->plays, c.fanfares);
    // GameDone is set exactly when a closing message box was shown.
    EXPECT_EQ(GameState::GameDone, !c.boxes.isEmpty());
    if (c.week == 51 && c.capital >= 0) {
      // The rating ran: 1 takes the first row of the empty table, 0 beats no row.
      EXPECT_EQ(GameState::ResultText,
                c.capital > 0 ? QStringLiteral("Congratulations Bright Sparks has made the top ten company list! The "
                                               "Board should hire you for another year.")
                              : QStringLiteral("With Capital of $0, Bright Sparks, should look for new management."));
    }
    testing_support::DeleteClosedWindows();
  }
}

TEST_F(SalesCentreTest, MissingPicturesAndSoundsDrawAndPlayNothingAndTheYearStillEnds) {
  // With the picture folder gone, the caches are emptied so that earlier-loaded pictures are not
  // reused.
  Resources::SetFolder(QStringLiteral("/nonexistent"));
  Resources::ResetCaches();
  Preferences::PackSound = nullptr;
  Preferences::GameOverSound = nullptr;
  Preferences::ProductionSpeed = 2;
  GameState::CurrentWeek = 51;
  SalesCentreWindow* s = SceneSelling(100, 400);
  s->show();
  s->AnimationTimer()->start(60000);
  // 100 sold at 8 ticks each still takes 800 ticks without pictures or sounds.
  EXPECT_EQ(RunToEnd(s), 800);
  EXPECT_FALSE(s->grab().isNull());
  // Without pictures the hall is the window's plain colour.
  EXPECT_EQ(s->SceneBuffer().pixelColor(100, 100), SalesCentreWindow::BackgroundColour());
  s->ContinueBtn_Action();
  EXPECT_TRUE(GameState::GameDone);
  EXPECT_TRUE(GameState::ResultText.startsWith(QStringLiteral("Congratulations")));
  // The capital from the world's starting state is positive, so the year ends with the
  // congratulation.
  EXPECT_EQ(world.prompts.messages(), QStringList{QStringLiteral("Congratulations on finishing your 1 Year contract!!!")});
}

// The window has a fixed 640x480 size. Each control is looked up by object name and must match
// both the accessor and its exact rectangle.
TEST_F(SalesCentreTest, LayoutOfTheSalesCentre) {
  GameState::CurrentPriceFactor = 0.1;
  SalesCentreWindow* s = SalesCentreWindow::instance();
  EXPECT_EQ(s->windowTitle(), QStringLiteral("Computer Sales Centre"));
  EXPECT_EQ(s->size(), QSize(640, 480));
  EXPECT_EQ(s->minimumSize(), s->maximumSize());
  struct Case {
    QWidget* control;
    const char* name;
    QRect place;
    const char* text;
  };
  const Case cases[] = {
      {s->Rectangle2(), "Rectangle2", {164, 433, 52, 24}, nullptr},
      {s->ComputersSoldStaticText(), "ComputersSoldStaticText", {164, 436, 52, 20}, "0"},
      {s->Rectangle1(), "Rectangle1", {391, 433, 52, 24}, nullptr},
      {s->ComputersLeftStaticText(), "ComputersLeftStaticText", {391, 435, 52, 20}, "100"},
      {s->StaticText1(), "StaticText1", {50, 435, 110, 20}, "Computers Sold"},
      {s->StaticText2(), "StaticText2", {253, 435, 135, 20}, "Stock Remaining"},
      {s->ContinueBtn(), "ContinueBtn", {520, 436, 100, 20}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s->findChild<QWidget*>(QLatin1String(c.name)), c.control) << c.name;
    EXPECT_EQ(c.control->geometry(), c.place) << c.name;
    if (c.text) {
      EXPECT_EQ(static_cast<QLabel*>(c.control)->text(), QLatin1String(c.text)) << c.name;
    }
  }
  // Continue is the default button, which is how Return leaves the scene in the leaving test.
  EXPECT_TRUE(s->ContinueBtn()->isDefault());
  EXPECT_TRUE(s->ContinueBtn()->isEnabled());
  EXPECT_EQ(s->findChild<QTimer*>(QStringLiteral("AnimationTimer")), s->AnimationTimer());
}

TEST_F(SalesCentreTest, PackingShowsFramesAtTheirPlacesAndTheBoxesStayStacked) {
  // 100 sold: the 91st computer stands on the first, one layer up.
  SalesCentreWindow* s = SceneSelling(100, 400);
  s->AnimationTimer()->start(60000);
  const QImage frame0 = Resources::SalesIcon0Pict();
  const QImage packed = Resources::SalesIcon6Pict();
  ASSERT_FALSE(frame0.isNull());
  ASSERT_FALSE(packed.isNull());
  const QImage backdrop = s->SceneBuffer().copy();

  s->AnimationTimer_Action();  // frame 0 of the first computer
  const QRect first(35, 22, frame0.width(), frame0.height());
  // The first tick draws frame 0 at the first place, so the buffer differs from the backdrop
  // there.
  EXPECT_NE(s->SceneBuffer().copy(first), backdrop.copy(first));
  // One tick was already taken, so 799 remain.
  ASSERT_EQ(RunToEnd(s), 800 - 1);
  // Where the first and the 91st stand, the buffer shows the packed box on
  // top, differently from a single box on the floor.
  const QRect onTop(31, 32, packed.width(), packed.height());
  EXPECT_NE(s->SceneBuffer().copy(onTop), backdrop.copy(onTop));
  EXPECT_TRUE(world.prompts.shown.empty());
}

}  // namespace
