// The sales meeting: the price typed, its questions against the parts cost,
// what is stored at each stop, and the hand-over to the sales scene.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "model/FileLimits.h"
#include "scenes/SalesCentreWindow.h"
#include "scenes/SalesMeetingWindow.h"
#include "support/FakeScreen.h"
#include "support/widgets/SalesSupport.h"

namespace {

using platform::Choice;
using testing_support::SalesWorld;

// This is the window title the runner records when the meeting hands over to the sales scene.
const QString kScene = QStringLiteral("Computer Sales Centre");

// The price and cost arrive already formatted, so each case states the exact currency text that
// the over-three-times question must show.
QString over(const char* price, const char* cost) {
  return QStringLiteral("Your selected price of ") + QLatin1String(price) + QStringLiteral(" is over three times the ") +
         QLatin1String(cost) + QStringLiteral(" cost of the unit.\n\nDo you still want to use this price?");
}

// The under-cost question differs from the over question in its middle and adds the bankruptcy
// warning.
QString under(const char* price, const char* cost) {
  return QStringLiteral("Your selected price of ") + QLatin1String(price) + QStringLiteral(" is under the ") +
         QLatin1String(cost) +
         QStringLiteral(" cost of the unit. You are likely to go bankrupt if you continue this strategy.\n\nDo you "
                        "still want to use this price?");
}

class SalesMeetingTest : public ::testing::Test {
 protected:
  // The total is set to 7 so that tests can tell whether Continue reset it to 0.
  void SetUp() override {
    Globals::ppcumulativeweeklytotal = 7;
    // What the scene saw when it opened.
    world.runner.always = [this](QWidget* w) {
      sceneLeft = w->x();
      soldInScene = GameState::CurrentUnitSales;
      salesInScene = GameState::CurrentSales;
    };
  }
  void TearDown() override {
    // Any meeting a test left open is closed.
    if (SalesMeetingWindow* m = SalesMeetingWindow::instance()) m->close();
  }

  // Types a price into a fresh meeting and presses Continue.
  SalesMeetingWindow* press(const QString& typed) {
    // Continue is pressed with a real mouse click, so the button's wiring is tested too.
    SalesMeetingWindow* m = SalesMeetingWindow::instance();
    m->UnitPriceEditField()->setText(typed);
    QTest::mouseClick(m->ContinueBtn(), Qt::LeftButton);
    return m;
  }

  SalesWorld world;
  // -1 means the scene never opened.
  int sceneLeft = -1;
  qint64 soldInScene = -1, salesInScene = -1;
};

// The factor is parts cost / price with a cost of 800. Only a price over 3 * 800 = 2400, or under
// 800, is questioned, so 2400 and 400 pass silently. The typed text is cut to a whole number:
// 399.9 is stored as 399.
TEST_F(SalesMeetingTest, PriceIsQuestionedOnlyFarFromThePartsCostAndStoredAsAWholeNumber) {
  // A price of 0 has no factor: the factor stops at the largest figure.
  const double none = double(FileLimits::kFigureLimit);
  struct Case {
    const char* typed;
    QString question;  // "" for none
    Choice answer;
    qint64 price;
    double factor;
    bool opened;
    qint64 sold;  // of a stock of 100 at a trend of 0.6
  };
  const Case cases[] = {
      {"2400", "", Choice::Action, 2400, 800.0 / 2400.0, true, 0},
      {"400", "", Choice::Action, 400, 2.0, true, 80},
      {"1600", "", Choice::Action, 1600, 0.5, true, 36},
      {"1,600", "", Choice::Action, 1600, 0.5, true, 36},  // a comma groups digits
      {"2,401", over("$2,401.00", "$800.00"), Choice::Cancel, 2401, 1.0, false, -1},
      {"2401", over("$2,401.00", "$800.00"), Choice::Action, 2401, 800.0 / 2401.0, true, 0},
      {"2401", over("$2,401.00", "$800.00"), Choice::Cancel, 2401, 1.0, false, -1},
      {"399.9", under("$399.00", "$800.00"), Choice::Action, 399, 800.0 / 399.0, true, 80},
      {"399.9", under("$399.00", "$800.00"), Choice::Cancel, 399, 800.0 / 399.0, false, -1},
      // Five characters write 99999 at most, whatever their form.
      {"9e99", over("$99,999.00", "$800.00"), Choice::Action, 99999, 800.0 / 99999.0, true, 0},
      {"0", under("$0.00", "$800.00"), Choice::Action, 0, none, true, 80},
      {"", under("$0.00", "$800.00"), Choice::Action, 0, none, true, 80},
      {"abc", under("$0.00", "$800.00"), Choice::Action, 0, none, true, 80},
      {"-50", "", Choice::Action, -50, -16.0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" answered " << int(c.answer));
    testing_support::StartSellingCompany();
    // The total is reset to 7 for each case, since every case expects it zeroed.
    Globals::ppcumulativeweeklytotal = 7;
    world.prompts.shown.clear();
    world.prompts.answers = {c.answer};
    world.runner.titles.clear();
    world.office.refreshes = 0;
    soldInScene = -1;
    SalesMeetingWindow* m = press(QString::fromLatin1(c.typed));

    if (c.question.isEmpty()) {
      EXPECT_TRUE(world.prompts.shown.empty());
    } else {
      ASSERT_EQ(world.prompts.shown.size(), 1u);
      EXPECT_EQ(world.prompts.shown[0].message, c.question);
      EXPECT_EQ(world.prompts.shown[0].icon, platform::MessageIcon::Question);
      EXPECT_EQ(world.prompts.shown[0].actionCaption, QStringLiteral("Yes"));
      EXPECT_EQ(world.prompts.shown[0].cancelCaption, QStringLiteral("No"));
    }
    EXPECT_EQ(GameState::CurrentUnitPrice, c.price);
    EXPECT_DOUBLE_EQ(GameState::CurrentPriceFactor, c.factor);
    // The total is zeroed even when No keeps the meeting open.
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
    if (c.opened) {
      EXPECT_EQ(world.runner.titles, QStringList{kScene});
      // Opening the scene also marks the game for saving and refreshes the office.
      EXPECT_TRUE(Globals::gsavegame);
      EXPECT_GE(world.office.refreshes, 1);
      EXPECT_EQ(soldInScene, c.sold);
      EXPECT_NE(SalesMeetingWindow::instance(), m) << "the meeting closed";
    } else {
      // No keeps the meeting open with the typed text, and nothing else is done.
      EXPECT_TRUE(world.runner.titles.isEmpty());
      EXPECT_FALSE(Globals::gsavegame);
      EXPECT_EQ(world.office.refreshes, 0);
      EXPECT_EQ(SalesMeetingWindow::instance(), m);
      EXPECT_EQ(m->UnitPriceEditField()->text(), QString::fromLatin1(c.typed));
      m->close();
    }
    testing_support::DeleteClosedWindows();
  }
}

TEST_F(SalesMeetingTest, WithoutPartsCostsAFreeComputerIsNotQuestionedAndSellsNothing) {
  // With a parts cost of 0, no price is under cost. The factor 0 / 0 comes out as 0, which is at
  // or below 0.36, so nothing sells.
  testing_support::SetPartsCost(0);
  press(QStringLiteral("0"));
  EXPECT_TRUE(world.prompts.shown.empty());
  EXPECT_EQ(GameState::CurrentPriceFactor, 0.0);
  EXPECT_EQ(soldInScene, 0);
}

// The price is read as every page reads an amount: a comma groups digits in
// every locale, "." is the decimal point; only the question shows the
// locale's marks.
TEST_F(SalesMeetingTest, PriceIsReadAsOnEveryPageWhateverTheLocale) {
  // German marks would read "9,99" as nine and "399.9" oddly. Here the comma still groups, giving
  // 999, and the point is still decimal, giving 399.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The first price is not questioned, so only the second answer is used, and its No leaves the
  // meeting open.
  world.prompts.answers = {Choice::Cancel, Choice::Cancel};
  press(QStringLiteral("9,99"));
  const qint64 grouped = GameState::CurrentUnitPrice;
  press(QStringLiteral("399.9"));
  // The locale is restored before any check can fail, so later tests do not run in German.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(grouped, 999);
  EXPECT_EQ(GameState::CurrentUnitPrice, 399);
  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_TRUE(world.prompts.shown[0].message.startsWith(QStringLiteral("Your selected price of $399,00 is under")));
}

TEST_F(SalesMeetingTest, QuestionsShowDollarsWhateverTheCurrency) {
  // Currency 1 shows "£" on the meeting's label, but the question still formats in dollars.
  Globals::ccurrency = 1;
  world.prompts.answers = {Choice::Cancel};
  press(QStringLiteral("5000"));
  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_EQ(world.prompts.shown[0].message, over("$5,000.00", "$800.00"));
}

TEST_F(SalesMeetingTest, WithoutStockOnlyTheMessageComesUpAndNothingChanges) {
  // A stock of zero or below stops Continue at a single plain message with no cancel button. The
  // stored price, factor, total and save flag keep the values the meeting opened with.
  for (const qint64 stock : {qint64(0), qint64(-3)}) {
    SCOPED_TRACE(stock);
    GameState::CurrentStock = stock;
    world.prompts.shown.clear();
    SalesMeetingWindow* m = press(QStringLiteral("1500"));
    ASSERT_EQ(world.prompts.messages(), QStringList{QStringLiteral("There are no units in stock.")});
    EXPECT_EQ(world.prompts.shown[0].cancelCaption, QString());
    EXPECT_EQ(GameState::CurrentUnitPrice, 1000);
    EXPECT_EQ(GameState::CurrentPriceFactor, 1.0);
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 7);
    EXPECT_FALSE(Globals::gsavegame);
    EXPECT_TRUE(world.runner.titles.isEmpty());
    EXPECT_EQ(SalesMeetingWindow::instance(), m);
  }
}

TEST_F(SalesMeetingTest, OpeningShowsThePriceSelectedAndTheCurrencySymbol) {
  Globals::currencysymbol = QStringLiteral("R");
  struct Case {
    qint64 currency;
    const char* symbol;
  };
  // Currency codes 0 to 2 have fixed symbols and 3 uses Globals::currencysymbol. Any other code,
  // including -1, shows nothing.
  for (const Case c : {Case{0, "$"}, Case{1, "£"}, Case{2, "€"}, Case{3, "R"}, Case{4, ""}, Case{-1, ""}}) {
    SCOPED_TRACE(c.currency);
    Globals::ccurrency = c.currency;
    GameState::CurrentUnitPrice = 1234 + c.currency;
    SalesMeetingWindow* m = SalesMeetingWindow::instance();
    EXPECT_EQ(m->StaticText1()->text(), QString::fromUtf8(c.symbol));
    // The field opens with the stored price, fully selected and focused, so typing replaces it.
    EXPECT_EQ(m->UnitPriceEditField()->text(), QString::number(1234 + c.currency));
    EXPECT_EQ(m->UnitPriceEditField()->selectedText(), m->UnitPriceEditField()->text());
    EXPECT_EQ(m->focusWidget(), m->UnitPriceEditField());
    m->close();
  }
}

TEST_F(SalesMeetingTest, CancelEscapeAndTheCloseBoxChangeNothingAndTheNextVisitShowsTheStoredPrice) {
  // These are the three ways out that store nothing: the Cancel button, Escape in the field and
  // the close box.
  const std::function<void(SalesMeetingWindow*)> ways[] = {
      [](SalesMeetingWindow* m) { QTest::mouseClick(m->CancelBtn(), Qt::LeftButton); },
      [](SalesMeetingWindow* m) { QTest::keyClick(m->UnitPriceEditField(), Qt::Key_Escape); },
      [](SalesMeetingWindow* m) { m->close(); },
  };
  for (const auto& leave : ways) {
    testing_support::StartSellingCompany();
    Globals::ppcumulativeweeklytotal = 7;
    SalesMeetingWindow* m = SalesMeetingWindow::instance();
    m->show();
    m->UnitPriceEditField()->setText(QStringLiteral("1500"));
    leave(m);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(GameState::CurrentUnitPrice, 1000);
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 7);
    EXPECT_FALSE(Globals::gsavegame);
    EXPECT_TRUE(world.runner.titles.isEmpty());
    // After leaving, instance() makes a new meeting rather than returning the one just closed.
    EXPECT_NE(SalesMeetingWindow::instance(), m);
    // The meeting left gives back what it held.
    const QPointer<SalesMeetingWindow> left(m);
    // The closed meeting is deleted through deferred deletion, which the QPointer shows by going
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull());
    SalesMeetingWindow::instance()->close();
    testing_support::DeleteClosedWindows();
  }
  // A No, then Cancel: the typed price stays stored and shows at the next visit.
  world.prompts.answers = {Choice::Cancel};
  // A No after the over question still stores 2401, so the next meeting opens showing it although
  // the scene never opened.
  press(QStringLiteral("2401"))->close();
  EXPECT_EQ(SalesMeetingWindow::instance()->UnitPriceEditField()->text(), QStringLiteral("2401"));
  EXPECT_FALSE(Globals::gsavegame);
}

TEST_F(SalesMeetingTest, ReturnInThePriceFieldPressesContinue) {
  SalesMeetingWindow* m = SalesMeetingWindow::instance();
  m->show();
  m->UnitPriceEditField()->setText(QStringLiteral("1600"));
  // Return in the field acts as the default Continue button.
  QTest::keyClick(m->UnitPriceEditField(), Qt::Key_Return);
  EXPECT_EQ(world.runner.titles, QStringList{kScene});
  EXPECT_EQ(GameState::CurrentUnitPrice, 1600);
}

TEST_F(SalesMeetingTest, SalesSceneStandsCentredOverTheOfficeAndClosesTheWeek) {
  // The fake screen lets the office position decide where the scene is placed.
  testing_support::FakeScreen screen;
  world.office.left = 100;
  world.office.width = 1024;
  press(QStringLiteral("1600"));
  EXPECT_EQ(sceneLeft, 292);  // trunc((1024 - 640) / 2 + 100)
  // The sale of 36 at 1600 was already stored when the scene appeared. The scene closed the week
  // as it left, so the week reads 1.
  EXPECT_EQ(salesInScene, 36 * 1600);
  EXPECT_EQ(GameState::CurrentWeek, 1);
}

// This is the conference room's fixed layout. The field's limit of 5 characters is what caps
// "9e99" at 99999 in the price test.
TEST_F(SalesMeetingTest, LayoutOfTheConferenceRoom) {
  SalesMeetingWindow* m = SalesMeetingWindow::instance();
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Conference Room"));
  EXPECT_EQ(m->size(), QSize(640, 480));
  EXPECT_EQ(m->minimumSize(), m->maximumSize());
  struct Case {
    QWidget* control;
    const char* name;
    QRect place;
  };
  const Case cases[] = {
      {m->Rectangle1(), "Rectangle1", {124, 147, 135, 43}},
      {m->UnitPriceEditField(), "UnitPriceEditField", {148, 156, 80, 24}},
      {m->StaticText1(), "StaticText1", {133, 157, 10, 20}},
      {m->CancelBtn(), "CancelBtn", {67, 351, 100, 20}},
      {m->ContinueBtn(), "ContinueBtn", {67, 387, 100, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m->findChild<QWidget*>(QLatin1String(c.name)), c.control) << c.name;
    EXPECT_EQ(c.control->geometry(), c.place) << c.name;
  }
  EXPECT_EQ(m->UnitPriceEditField()->maxLength(), 5);
  EXPECT_TRUE(m->ContinueBtn()->isDefault());
  EXPECT_EQ(m->CancelBtn()->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(m->ContinueBtn()->text(), QStringLiteral("Continue"));
  // Tab goes from the price to Continue, then Cancel.
  m->show();
  // The window must be active for Tab to move keyboard focus in the test.
  QApplication::setActiveWindow(m);
  m->UnitPriceEditField()->setFocus();
  QTest::keyClick(m->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(m->focusWidget(), m->ContinueBtn());
  QTest::keyClick(m->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(m->focusWidget(), m->CancelBtn());

  // The backdrop fills the window; without its picture the window is plain
  // yellow and painting raises nothing.
  const QImage painted = m->grab().toImage();
  Resources::SetFolder(QStringLiteral("/nonexistent"));
  Resources::ResetCaches();
  const QImage plain = m->grab().toImage();
  // The same pixel is compared with and without the backdrop picture. It is yellow only when the
  // picture is missing.
  EXPECT_EQ(plain.pixelColor(600, 20), QColor(0xFF, 0xD9, 0x59));
  EXPECT_NE(painted.pixelColor(600, 20), QColor(0xFF, 0xD9, 0x59));
  EXPECT_TRUE(world.prompts.shown.empty());
  m->close();
}

}  // namespace
