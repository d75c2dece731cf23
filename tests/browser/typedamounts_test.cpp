// One reading of a typed amount on every page: a comma groups digits and is
// ignored, so "1,000" is a thousand wherever it is typed, and "1,5" fifteen.

#include <functional>

#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "browser/BrowserFixture.h"

namespace {

using browser_tests::BrowserTest;

class TypedAmountsTest : public BrowserTest {
 protected:
  // Opens a page, types the text into one of its fields and presses Submit.
  template <class Page>
  static void Submit(QLineEdit* (Page::*field)() const, const QString& text) {
    Page* page = Page::instance();
    page->Show();
    Type((page->*field)(), text);
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    page->close();
  }
};

}  // namespace

TEST_F(TypedAmountsTest, ACommaGroupsDigitsOnEveryPage) {
  using namespace GameState;
  struct Case {
    const char* page;
    const char* typed;
    std::function<void(const QString&)> submit;
    std::function<qint64()> figure;  // what the entry changes
    qint64 before, after;
  };
  const Case cases[] = {
      {"loan", "1,000", [](const QString& t) { Submit<LoanApplicationWindow>(&LoanApplicationWindow::LoanAmountEditField, t); },
       [] { return CurrentCapital; }, 20000, 21000},
      {"loan", "20,000", [](const QString& t) { Submit<LoanApplicationWindow>(&LoanApplicationWindow::LoanAmountEditField, t); },
       [] { return LoanBalance; }, 0, 20000},
      {"repayment", "1,000", [](const QString& t) { Submit<LoanRepaymentWindow>(&LoanRepaymentWindow::RepayAmountEditField, t); },
       [] { return LoanBalance; }, 5000, 4000},
      {"hiring", "1,000", [](const QString& t) { Submit<NewHireWindow>(&NewHireWindow::ApprenticeEditField, t); },
       [] { return ApprenticeStaffLevel; }, 3, 1003},
      {"hiring", "-2,", [](const QString& t) { Submit<NewHireWindow>(&NewHireWindow::ApprenticeEditField, t); },
       [] { return ApprenticeStaffLevel; }, 3, 1},
      {"wages", "1,5", [](const QString& t) { Submit<WageWindow>(&WageWindow::ApprenticeEditField, t); },
       [] { return CurrentApprenticeWage; }, 230, 264},  // 15 %, not 1 %
      {"advertising", "1,5", [](const QString& t) { Submit<AdvertisingWindow>(&AdvertisingWindow::RadioEditField, t); },
       [] { return CurrentAdvertisingCost; }, 0, 15 * 50},
      {"purchasing", "1,000", [](const QString& t) {
         PurchasingWindow* page = PurchasingWindow::instance();
         page->Show();
         Type(page->OrderQtyEditField(0), t);
         QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
         page->close();
       },
       [] { return PartsInventory[0]; }, 20, 1020},
      {"easy order", "1,0", [](const QString& t) {
         PurchasingWindow* page = PurchasingWindow::instance();
         page->Show();
         Type(page->EasyOrderEditField(), t);
         QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
         page->close();
       },
       [] { return PartsInventory[2]; }, 80, 80 + 10 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.typed);
    testing_support::StartNewCompany();
    CurrentCapital = 20000;
    LoanBalance = 5000 * (QLatin1String(c.page) == QLatin1String("repayment"));
    for (qint64 i = 0; i < kParts; ++i) PartCost[i] = 10;
    ASSERT_EQ(c.figure(), c.before);
    c.submit(QString::fromLatin1(c.typed));
    EXPECT_EQ(c.figure(), c.after);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
    Settle();
  }
}

// The log quotes the amount that was taken, and the week's loan is not
// spent on a pound.
TEST_F(TypedAmountsTest, AGroupedLoanIsLoggedAsTheAmountGranted) {
  GameState::LoanInterestRate = 10.0;
  Submit<LoanApplicationWindow>(&LoanApplicationWindow::LoanAmountEditField, QStringLiteral("1,000"));
  EXPECT_EQ(GameState::EventLog,
            "Week 1\nA bank loan was approved for £1000 creating a total loan balance of £1000.\n\n");
  EXPECT_EQ(GameState::LoanMax, 19000);
  EXPECT_EQ(GameState::CurrentInterestCost, 1);
}

// A percentage field of the wage page takes three characters, and whatever
// form they take ("1e9" fits), a raise never passes what three digits write:
// 999 %. A fourth character is not taken ("-1e9" is typed as "-1e", -1 %).
TEST_F(TypedAmountsTest, AWageRaiseNeverPassesWhatThreeDigitsWrite) {
  using namespace GameState;
  struct Case {
    const char* typed;
    const char* applied;  // the percentage the log quotes
    qint64 wage;          // the apprentice's weekly wage after Submit, from 230
  };
  const Case cases[] = {
      {"1e9", "999", 2527}, {"9e9", "999", 2527}, {"1E2", "100", 460},
      {"-1e9", "-1", 227},  {"99", "99", 457},    {"999", "999", 2527},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::StartNewCompany();
    ASSERT_EQ(CurrentApprenticeWage, 230);
    Submit<WageWindow>(&WageWindow::ApprenticeEditField, QString::fromLatin1(c.typed));
    EXPECT_EQ(CurrentApprenticeWage, c.wage);
    EXPECT_EQ(CurrentWageCost, ApprenticeStaffLevel * CurrentApprenticeWage +
                                   ProductionLineStaffLevel * CurrentProductionLineWage +
                                   ManagerStaffLevel * CurrentManagerWage);
    EXPECT_TRUE(EventLog.contains(QStringLiteral("were made: ") + QLatin1String(c.applied) + QStringLiteral("% apprentice")))
        << EventLog.toStdString();
    Settle();
    prompts.shown.clear();
  }
}
