// The bank's loan pages: borrowing once a week up to the ceiling, repaying
// any time, the figures each page shows, the log lines, the currency, and
// how the pages open, close and stretch.

#include <QPointer>

#include "browser/frame/BankingWindow.h"
#include "browser/frame/BrowserAddress.h"
#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/BrowserFixture.h"
#include "office/OfficeFixture.h"
#include "support/FakeWeeklyServices.h"

namespace {

using browser_tests::BrowserTest;

// Status colours: red on a rejection, black on an acceptance.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

// Prompt texts, compared in full.
const QString kOneAWeek = QStringLiteral("You can only be granted one loan per week.");
const QString kTooMuch =
    QStringLiteral("Loan amount requested is higher than maximum allowed. Request a lower amount.");
const QString kCannotRepay = QStringLiteral(
    "You have exceeded the maximum loan outstanding or have insufficient funds for that repayment.\n\n"
    "Enter a lower amount.");

// Balance, capital, credit left, weekly charge.
using LoanFigures = std::array<qint64, 4>;

// Each test starts from the browser fixture with a loan ceiling of 20000 at a 10 percent rate.
// Tests that restart the company set these again afterwards.
class LoansTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    GameState::LoanMax = 20000;
    GameState::LoanInterestRate = 10.0;
  }

  // A page as the bank's hub opens it: its first or second link.
  template <class Page>
  Page* FromTheBank() {
    // Goes through the Banking hub as a player would: the first link opens the application page,
    // the second the repayment page. EXPECT_NE only reports a failure, so callers still ASSERT on
    // the result.
    BankingWindow* bank = BankingWindow::instance();
    bank->Show();
    PressAndRelease(std::is_same_v<Page, LoanApplicationWindow> ? bank->StaticText5() : bank->StaticText6());
    Page* page = Page::existing();
    EXPECT_NE(page, nullptr);
    return page;
  }

  template <class Page>
  static Page* Open() {
    Page* page = Page::instance();
    page->Show();
    return page;
  }

  // Types the amount and presses Submit.
  static void Submit(LoanPage* page, const QString& amount) {
    // The amount field is looked up by object name, because the two page classes name it
    // differently.
    Type(page->findChild<QLineEdit*>(AmountName(page)), amount);
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  }

  static QString AmountName(const LoanPage* page) {
    return qobject_cast<const LoanApplicationWindow*>(page) ? QStringLiteral("LoanAmountEditField")
                                                           : QStringLiteral("RepayAmountEditField");
  }

  // The company's loan figures now.
  static LoanFigures Now() {
    using namespace GameState;
    // Same order as LoanFigures: balance, capital, credit left (LoanMax) and weekly charge.
    return {LoanBalance, CurrentCapital, LoanMax, CurrentInterestCost};
  }
};

}  // namespace

// A new game in pounds, laptop -> Banking -> Loan Applications, as a new
// player meets it.
TEST_F(LoansTest, NewPlayerBorrowsOnceAWeek) {
  // Starting at capital 20000, a ceiling of 20000 and 10 percent, a grant of 7800 gives balance
  // 7800, capital 27800, credit left 12200 (20000 − 7800) and weekly charge 15. Every charge
  // expected in this document matches balance × rate ÷ 100 ÷ 52 rounded down, so here 780 ÷ 52 =
  // 15.
  LoanApplicationWindow* page = FromTheBank<LoanApplicationWindow>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(OpenPages(), QStringList{"Loan Application"});
  EXPECT_EQ(page->URLEditField()->text(),
            QStringLiteral("http://") + browser::kHosts.office + QStringLiteral("/loan application.html"));
  Submit(page, "7800");
  EXPECT_EQ(page->LoanStatus()->text(), "Loan Accepted");
  EXPECT_EQ(ColourOf(page->LoanStatus()), kBlack);
  EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "15");
  EXPECT_EQ(page->MaxLoanAmtEditField()->text(), "12200");
  EXPECT_EQ(page->NewCapitalEditField()->text(), "27800");
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "20000");
  EXPECT_EQ(page->InterestRateEditField()->text(), "10");
  EXPECT_EQ(page->LoanAmountEditField()->text(), "7800");
  // After a grant, Reset is disabled while Submit stays enabled.
  EXPECT_FALSE(page->ResetBevelButton()->isEnabled());
  EXPECT_TRUE(page->SubmitBevelButton()->isEnabled());
  EXPECT_EQ(Now(), (LoanFigures{7800, 27800, 12200, 15}));
  EXPECT_TRUE(GameState::LoanTaken);
  EXPECT_TRUE(Globals::gsavegame);
  EXPECT_EQ(GameState::EventLog,
            "Week 1\nA bank loan was approved for £7800 creating a total loan balance of £7800.\n\n");
  EXPECT_TRUE(prompts.shown.empty());
  // A grant does not refresh the office.
  EXPECT_EQ(office.refreshes, 0);

  // A second request that week, there or on a page opened again, is refused
  // before it is judged.
  Submit(page, "100");
  page->close();
  Settle();
  page = Open<LoanApplicationWindow>();
  Submit(page, "100");
  EXPECT_EQ(prompts.messages(), QStringList({kOneAWeek, kOneAWeek}));
  EXPECT_TRUE(prompts.shown.back().title.isEmpty());
  EXPECT_EQ(page->LoanStatus()->text(), "");
  EXPECT_TRUE(page->ResetBevelButton()->isEnabled());
  EXPECT_EQ(Now(), (LoanFigures{7800, 27800, 12200, 15}));
  EXPECT_EQ(GameState::EventLog.count("A bank loan"), 1);
}

// Each request on a page of its own: granted or rejected, with the figures
// that follow.
TEST_F(LoansTest, RequestsAreGrantedUpToTheCreditLeft) {
  struct Case {
    qint64 balance;
    double rate;
    const char* typed;
    bool granted;
    LoanFigures after;
    const char* weekly;
  };
  // Negative readings count by their size, and fractions are dropped: "-3000" asks for 3000 and
  // "2500.9" for 2500. Text that is not a number asks for 0, which is granted and still logged.
  // With a balance of 20000, a request of 1 is refused even though LoanMax holds 20000, so the
  // check is against the balance. On refusal, no figure is recomputed and the weekly field reads
  // "0".
  const Case cases[] = {
      {0, 10, "20000", true, {20000, 40000, 0, 38}, "38"},   // the ceiling itself
      {0, 10, "20001", false, {0, 20000, 20000, 0}, "0"},
      {0, 10, "-3000", true, {3000, 23000, 17000, 5}, "5"},
      {0, 10, "2500.9", true, {2500, 22500, 17500, 4}, "4"},
      {0, 10, "1e99", false, {0, 20000, 20000, 0}, "0"},     // huge readings are refused
      {0, 10, "9e18", false, {0, 20000, 20000, 0}, "0"},
      {20000, 10, "1", false, {20000, 20000, 20000, 0}, "0"},  // the stored credit left is not asked
      {20000, 10, "abc", true, {20000, 20000, 0, 38}, "38"},   // no number asks for 0
      {5200, 20, "", true, {5200, 20000, 14800, 20}, "20"},     // 0 puts the doubled rate in force
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The company is restarted for each case, and the case's values are set after the restart so
    // they are the ones in force.
    testing_support::StartNewCompany();
    Globals::ccurrency = 1;
    GameState::LoanBalance = c.balance;
    GameState::LoanMax = 20000;
    GameState::LoanInterestRate = c.rate;
    prompts.shown.clear();
    LoanApplicationWindow* page = Open<LoanApplicationWindow>();
    Submit(page, c.typed);
    EXPECT_EQ(page->LoanStatus()->text(), c.granted ? "Loan Accepted" : "Loan Rejected");
    EXPECT_EQ(ColourOf(page->LoanStatus()), c.granted ? kBlack : kRed);
    EXPECT_EQ(prompts.messages(), c.granted ? QStringList() : QStringList{kTooMuch});
    EXPECT_EQ(Now(), c.after);
    EXPECT_EQ(GameState::LoanTaken, c.granted);
    EXPECT_EQ(Globals::gsavegame, c.granted);
    EXPECT_EQ(GameState::EventLog.isEmpty(), !c.granted);
    EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), c.weekly);
    // Reset is disabled exactly when the request was granted.
    EXPECT_EQ(page->ResetBevelButton()->isEnabled(), !c.granted);
    page->close();
    Settle();
  }
}

// The weeks of the story: a loan, a repayment, a refused one, the
// weekly close, a rejected request and a granted one.
TEST_F(LoansTest, BorrowRepayAndBorrowAgainAfterTheWeeklyClose) {
  Submit(Open<LoanApplicationWindow>(), "7800");
  LoanApplicationWindow::existing()->close();

  // The repayment page opens with balance 7800 and capital 27800. Its weekly field reads 0 until a
  // repayment is made.
  LoanRepaymentWindow* page = FromTheBank<LoanRepaymentWindow>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), "Loan Repayment");
  EXPECT_EQ(page->URLEditField()->text(),
            QStringLiteral("http://") + browser::kHosts.bank + QStringLiteral("/loanrepayment.html"));
  EXPECT_EQ(page->LoanBalanceEditField()->text(), "7800");
  EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "0");  // not the charge of 15
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "27800");
  // Cleared so that the repayment setting it again can be seen.
  Globals::gsavegame = false;
  // "-2600.5" repays 2600. That gives balance 5200, capital 25200, credit left 14800 (20000 −
  // 5200) and charge 10 (520 ÷ 52).
  Submit(page, "-2600.5");
  EXPECT_EQ(Now(), (LoanFigures{5200, 25200, 14800, 10}));
  EXPECT_EQ(page->LoanBalanceEditField()->text(), "5200");
  EXPECT_EQ(page->NewCapitalEditField()->text(), "25200");
  EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "10");
  // The current-capital field keeps the figure from when the page opened; only the new-capital
  // field follows the repayment.
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "27800");
  // A repayment does not clear LoanTaken.
  EXPECT_TRUE(GameState::LoanTaken);
  EXPECT_TRUE(Globals::gsavegame);
  EXPECT_TRUE(GameState::EventLog.endsWith(
      "Week 1\nA payment of £2600 was made on the bank loan leaving a balance of £5200.\n\n"));
  EXPECT_TRUE(prompts.shown.empty());

  const QString log = GameState::EventLog;
  Globals::gsavegame = false;
  // 5201 is more than the balance of 5200, so it is refused. The typed text stays in the field,
  // and no figure, log line or save flag changes.
  Submit(page, "5201");
  EXPECT_EQ(prompts.messages(), QStringList{kCannotRepay});
  EXPECT_EQ(page->RepayAmountEditField()->text(), "5201");
  EXPECT_EQ(Now(), (LoanFigures{5200, 25200, 14800, 10}));
  EXPECT_EQ(GameState::EventLog, log);
  EXPECT_FALSE(Globals::gsavegame);
  page->close();
  Settle();

  testing_support::FakeRandomEventWindow events;
  testing_support::FakeEndOfGame endOfGame;
  GameState::RandomEvents.fill(-1);
  // The weekly close returns false and clears LoanTaken, so a new grant is allowed in week 2.
  ASSERT_FALSE(GameState::WeekUpdate());
  ASSERT_FALSE(GameState::LoanTaken);
  const qint64 capital = GameState::CurrentCapital;
  prompts.shown.clear();
  LoanApplicationWindow* application = Open<LoanApplicationWindow>();
  // The credit left is 14800, so 14801 is rejected and exactly 14800 is granted. That brings the
  // balance to the 20000 ceiling, with credit left 0 and charge 38.
  Submit(application, "14801");
  EXPECT_EQ(application->LoanStatus()->text(), "Loan Rejected");
  EXPECT_EQ(ColourOf(application->LoanStatus()), kRed);
  EXPECT_EQ(prompts.messages(), QStringList{kTooMuch});
  EXPECT_FALSE(GameState::LoanTaken);
  Submit(application, "14800");
  EXPECT_EQ(application->LoanStatus()->text(), "Loan Accepted");
  EXPECT_EQ(Now(), (LoanFigures{20000, capital + 14800, 0, 38}));
  EXPECT_TRUE(GameState::EventLog.endsWith(
      "Week 2\nA bank loan was approved for £14800 creating a total loan balance of £20000.\n\n"));
}

// A repayment is accepted only when it is no more than both the balance and the capital. A
// negative capital refuses even 0, and with no loan only 0 is accepted. LoanMax and the charge are
// set to 0 and 99 beforehand, so a rejected case shows them untouched. An accepted one shows
// credit left as 20000 minus the new balance even though LoanMax was 0: for example, 5000 of 7800
// leaves 2800 and 17200.
TEST_F(LoansTest, RepaymentsUpToTheBalanceAndTheCapital) {
  struct Case {
    qint64 balance, capital;
    const char* typed;
    bool accepted;
    LoanFigures after;
  };
  const Case cases[] = {
      {7800, 27800, "7800", true, {0, 20000, 20000, 0}},   // clears the loan
      {7800, 27800, "7801", false, {7800, 27800, 0, 99}},
      {7800, 5000, "5000", true, {2800, 0, 17200, 5}},     // the whole capital
      {7800, 5000, "5001", false, {7800, 5000, 0, 99}},
      {0, 20000, "", true, {0, 20000, 20000, 0}},          // 0 without a loan
      {0, 20000, "1", false, {0, 20000, 0, 99}},
      {7800, -1, "0", false, {7800, -1, 0, 99}},           // a negative capital refuses even 0
      {7800, 27800, "250.75", true, {7550, 27550, 12450, 14}},
      {7800, 27800, "1e99", false, {7800, 27800, 0, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::StartNewCompany();
    Globals::ccurrency = 1;
    GameState::LoanBalance = c.balance;
    GameState::CurrentCapital = c.capital;
    GameState::LoanMax = 0;
    GameState::CurrentInterestCost = 99;
    GameState::LoanInterestRate = 10.0;
    prompts.shown.clear();
    LoanRepaymentWindow* page = Open<LoanRepaymentWindow>();
    Submit(page, c.typed);
    EXPECT_EQ(prompts.messages(), c.accepted ? QStringList() : QStringList{kCannotRepay});
    EXPECT_EQ(Now(), c.after);
    EXPECT_EQ(Globals::gsavegame, c.accepted);
    EXPECT_EQ(GameState::EventLog.isEmpty(), !c.accepted);
    // A repayment never sets LoanTaken.
    EXPECT_FALSE(GameState::LoanTaken);
    // On acceptance, the weekly field shows the new charge; on refusal, it shows "0".
    EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), c.accepted ? QString::number(c.after[3]) : "0");
    page->close();
    Settle();
  }
}

// Both pages on opening: texts, figures, focus, the keyboard's way through
// them, and an amount field of six characters that nothing watches.
TEST_F(LoansTest, PagesOpenWithTheirFormAndTheCompanysFigures) {
  GameState::LoanBalance = 5200;
  GameState::LoanMax = 14800;
  GameState::CurrentInterestCost = 10;
  GameState::CurrentCapital = 25200;
  struct Case {
    LoanPage* (*open)();
    const char* heading;
    const char* advice;
    const char* amount;
    const char* figure;
    const char* figureText;
    int adviceHeight;
  };
  const Case cases[] = {
      {[]() -> LoanPage* { return Open<LoanApplicationWindow>(); }, "Loan Application Form",
       "You need capital to buy computer parts, pay your employees and advertise your product in a competitive "
       "market.\n\nRemember that your profit margin must cover the interest on your loan each week.",
       "LoanAmountEditField", "MaxLoanAmtEditField", "14800", 227},
      {[]() -> LoanPage* { return Open<LoanRepaymentWindow>(); }, "Loan Repayment Form",
       "Repaying all or part of your loan will reduce your debt and your expenses.\n\nIt will, however, reduce "
       "your ability to buy computer parts and employ more staff.",
       "RepayAmountEditField", "LoanBalanceEditField", "5200", 265},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    LoanPage* page = c.open();
    EXPECT_EQ(page->StaticText3()->text(), c.heading);
    EXPECT_EQ(page->StaticText11()->text(), c.advice);
    // The two advice texts are given different heights, 227 and 265.
    EXPECT_EQ(page->StaticText11()->height(), c.adviceHeight);
    auto* amount = page->findChild<QLineEdit*>(c.amount);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(page->focusWidget(), amount);
    EXPECT_EQ(amount->selectedText(), "0");
    EXPECT_EQ(amount->maxLength(), 6);
    EXPECT_EQ(page->CurrentCapitalEditField()->text(), "25200");
    EXPECT_EQ(page->findChild<QLineEdit*>(c.figure)->text(), c.figureText);
    EXPECT_EQ(page->InterestRateEditField()->text(), "10");
    EXPECT_EQ(page->NewCapitalEditField()->text(), "25200");
    EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "0");
    for (QLabel* symbol : {page->StaticText12(), page->StaticText13(), page->StaticText14(), page->StaticText15(),
                           page->StaticText16()})
      EXPECT_EQ(symbol->text(), "£");
    // Typing changes nothing else.
    QTest::keyClicks(amount, "1234567");
    EXPECT_EQ(amount->text(), "123456");
    EXPECT_EQ(page->NewCapitalEditField()->text(), "25200");
    EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "0");
    QStringList tabOrder;
    QWidget* w = page->URLEditField();
    // Walks the focus chain from the address field until it comes back round, keeping only enabled
    // widgets that take Tab focus. The loop relies on the chain being circular.
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) tabOrder << w->objectName();
      w = w->nextInFocusChain();
    } while (w != page->URLEditField());
    EXPECT_EQ(tabOrder, QStringList({"URLEditField", "CurrentCapitalEditField", c.amount, "WeeklyPaymentsEditField",
                                     "InterestRateEditField", c.figure, "NewCapitalEditField"}));
    for (QLineEdit* f : {page->CurrentCapitalEditField(), page->WeeklyPaymentsEditField(),
                         page->InterestRateEditField(), page->NewCapitalEditField()})
      EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
    EXPECT_FALSE(amount->isReadOnly());
    page->close();
  }
}

// After a rejected 30000, Reset puts 0 back but leaves the status. After a grant of 1000, Reset is
// disabled, so clicking it keeps "1000".
TEST_F(LoansTest, ResetOnEachPage) {
  LoanApplicationWindow* application = Open<LoanApplicationWindow>();
  Submit(application, "30000");
  QTest::mouseClick(application->ResetBevelButton(), Qt::LeftButton);
  EXPECT_EQ(application->LoanAmountEditField()->text(), "0");
  EXPECT_EQ(application->LoanStatus()->text(), "Loan Rejected");  // the status stays
  Submit(application, "1000");
  QTest::mouseClick(application->ResetBevelButton(), Qt::LeftButton);  // disabled now
  EXPECT_EQ(application->LoanAmountEditField()->text(), "1000");
  application->close();

  LoanRepaymentWindow* repayment = Open<LoanRepaymentWindow>();
  Submit(repayment, "400");
  // Capital is 21000 after the 1000 grant. Pressing Submit again repays the same 400 a second
  // time. The current-capital field stays 21000, while new capital is 20200 (21000 − 800).
  EXPECT_EQ(repayment->CurrentCapitalEditField()->text(), "21000");
  QTest::mouseClick(repayment->SubmitBevelButton(), Qt::LeftButton);  // the same amount again
  EXPECT_EQ(GameState::EventLog.count("A payment of £400"), 2);
  EXPECT_EQ(repayment->CurrentCapitalEditField()->text(), "21000");
  EXPECT_EQ(repayment->NewCapitalEditField()->text(), "20200");
  // Reset reloads the figures: current capital 20200, balance 200 (1000 − 800) and weekly 0. The
  // stored charge is also 0, since 20 ÷ 52 rounds down to 0, and credit left is 19800.
  QTest::mouseClick(repayment->ResetBevelButton(), Qt::LeftButton);
  EXPECT_EQ(repayment->RepayAmountEditField()->text(), "0");
  EXPECT_EQ(repayment->CurrentCapitalEditField()->text(), "20200");
  EXPECT_EQ(repayment->NewCapitalEditField()->text(), "20200");
  EXPECT_EQ(repayment->LoanBalanceEditField()->text(), "200");
  EXPECT_EQ(repayment->WeeklyPaymentsEditField()->text(), "0");
  EXPECT_EQ(Now(), (LoanFigures{200, 20200, 19800, 0}));
}

// Code 0 gives "$" and code 3 gives the stored currency symbol. With code 7 the labels are blank,
// and neither the grant nor the repayment writes a log line, though the balance still ends at 400.
TEST_F(LoansTest, CurrencyOfTheLabelsAndTheLogLines) {
  struct Case { qint64 code; const char* symbol; const char* loan; const char* payment; };
  const Case cases[] = {
      {0, "$", "A bank loan was approved for $500 creating a total loan balance of $500.",
       "A payment of $100 was made on the bank loan leaving a balance of $400."},
      {3, "kr", "A bank loan was approved for kr500 creating a total loan balance of kr500.",
       "A payment of kr100 was made on the bank loan leaving a balance of kr400."},
      {7, "", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    testing_support::StartNewCompany();
    GameState::LoanMax = 20000;
    Globals::currencysymbol = QStringLiteral("kr");
    Globals::ccurrency = c.code;
    LoanApplicationWindow* application = Open<LoanApplicationWindow>();
    EXPECT_EQ(application->StaticText16()->text(), c.symbol);
    EXPECT_EQ(application->StaticText12()->text(), c.symbol);
    Submit(application, "500");
    application->close();
    LoanRepaymentWindow* repayment = Open<LoanRepaymentWindow>();
    EXPECT_EQ(repayment->StaticText14()->text(), c.symbol);
    Submit(repayment, "100");
    repayment->close();
    EXPECT_EQ(GameState::LoanBalance, 400);
    const QString log = c.loan ? QStringLiteral("Week 1\n") + c.loan + "\n\nWeek 1\n" + c.payment + "\n\n" : QString();
    EXPECT_EQ(GameState::EventLog, log);
    Settle();
  }
}

// However a page closes, its geometry is stored, and the next opening is a
// new page.
TEST_F(LoansTest, EveryWayOfClosingStoresTheGeometryAndReopeningStartsAfresh) {
  // Close, the close box and the two links all store geometry. The Home and Banking links leave
  // their own page open afterwards.
  struct Way { const char* name; void (*close)(LoanPage*); const char* stillOpen; };
  const Way ways[] = {
      {"Close", [](LoanPage* p) { QTest::mouseClick(p->BevelButton1(), Qt::LeftButton); }, nullptr},
      {"close box", [](LoanPage* p) { p->close(); }, nullptr},
      {"Home Page", [](LoanPage* p) { PressAndRelease(p->LinkClass1()); }, "Home"},
      {"Banking Page", [](LoanPage* p) { PressAndRelease(p->LinkClass2()); }, "Banking"},
  };
  for (const Way& way : ways) {
    for (const bool application : {true, false}) {
      SCOPED_TRACE(std::string(way.name) + (application ? " application" : " repayment"));
      // LoanTraken is cleared so that submitting 0 on the application page is granted. That
      // changes the page's state, such as disabling Reset, so the reopened page can be shown to be
      // new.
      GameState::LoanTaken = false;
      LoanPage* page = application ? static_cast<LoanPage*>(Open<LoanApplicationWindow>())
                                   : static_cast<LoanPage*>(Open<LoanRepaymentWindow>());
      Submit(page, "0");
      page->move(33, 44);
      page->resize(600, 470);
      // Lets the move and resize be processed before the stored geometry is zeroed and the page
      // closed.
      Settle();
      // Zeroed so that only the closing can supply the values checked below.
      Globals::BrowserTop = Globals::BrowserLeft = Globals::BrowserWidth = Globals::BrowserHeight = 0;
      QPointer<LoanPage> closing = page;
      way.close(page);
      Settle();
      EXPECT_TRUE(closing.isNull());
      EXPECT_EQ(Globals::BrowserTop, 44);
      EXPECT_EQ(Globals::BrowserLeft, 33);
      EXPECT_EQ(Globals::BrowserWidth, 600);
      EXPECT_EQ(Globals::BrowserHeight, 470);
      EXPECT_EQ(OpenPages(), way.stillOpen ? QStringList{way.stillOpen} : QStringList());
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BrowserPage*>(w)) w->close();
      Settle();
      GameState::LoanTaken = false;
      page = application ? static_cast<LoanPage*>(Open<LoanApplicationWindow>())
                         : static_cast<LoanPage*>(Open<LoanRepaymentWindow>());
      EXPECT_EQ(page->WeeklyPaymentsEditField()->text(), "0");
      EXPECT_EQ(page->findChild<QLineEdit*>(AmountName(page))->text(), "0");
      if (application) {
        EXPECT_EQ(static_cast<LoanApplicationWindow*>(page)->LoanStatus()->text(), "");
      }
      EXPECT_TRUE(page->ResetBevelButton()->isEnabled());
      page->close();
      Settle();
    }
  }
}

// Enlarged, a page stretches its frame and advice and keeps its panel; it
// cannot be made smaller than 550 x 410.
TEST_F(LoansTest, PagesStretchTheirAdviceAndKeepThePanel) {
  struct Case { LoanPage* (*open)(); QRect panel, advice, banking, close; };
  const Case cases[] = {
      {[]() -> LoanPage* { return Open<LoanApplicationWindow>(); }, QRect(218, 94, 295, 279),
       QRect(42, 99, 164, 427), QRect(115, 602, 90, 20), QRect(655, 603, 60, 22)},
      {[]() -> LoanPage* { return Open<LoanRepaymentWindow>(); }, QRect(218, 92, 295, 279),
       QRect(42, 99, 164, 465), QRect(118, 592, 90, 20), QRect(654, 592, 60, 22)},
  };
  for (const Case& c : cases) {
    LoanPage* page = c.open();
    SCOPED_TRACE(page->windowTitle().toStdString());
    const QSize design = page->size();
    page->resize(design + QSize(200, 200));
    EXPECT_EQ(page->Rectangle5()->geometry(), c.panel);
    EXPECT_EQ(page->StaticText3()->geometry(), QRect(109, 63, 350, 24));
    EXPECT_EQ(page->StaticText11()->geometry(), c.advice);
    EXPECT_EQ(page->LinkClass2()->geometry(), c.banking);
    EXPECT_EQ(page->BevelButton1()->geometry(), c.close);
    EXPECT_EQ(page->SubmitBevelButton()->geometry(), QRect(433, 339, 60, 22));
    EXPECT_EQ(page->Rectangle1()->width(), design.width() + 200);
    if (auto* app = qobject_cast<LoanApplicationWindow*>(page)) {
      EXPECT_EQ(app->LoanStatus()->geometry(), QRect(42, 331, 163, 20));
    }
    page->resize(100, 100);
    // Asking for 100 x 100 gives the minimum of 550 x 410.
    EXPECT_EQ(page->size(), QSize(550, 410));
    page->close();
  }
}

// With the real office: a grant or a repayment is a change to save.
class LoansOfficeTest : public office_tests::OfficeTest {};

// Each page is submitted with its initial 0, which is accepted because there is a balance of 1000.
// The company-worth label does not change.
TEST_F(LoansOfficeTest, QuitAsksToSaveAfterAGrantOrARepayment) {
  GameState::LoanMax = 20000;
  GameState::LoanBalance = 1000;
  Office1024Window& o = MakeOffice();
  o.show();
  const QString worth = o.CompanyWorthStaticText()->text();
  for (LoanPage* (*open)() : {+[]() -> LoanPage* { return LoanApplicationWindow::instance(); },
                              +[]() -> LoanPage* { return LoanRepaymentWindow::instance(); }}) {
    Globals::gsavegame = false;
    LoanPage* page = open();
    page->Show();
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    EXPECT_EQ(o.CompanyWorthStaticText()->text(), worth);
    page->close();
    prompts.shown.clear();
    // Cancel answers the save prompt that quitting raises. Exactly one prompt must appear each
    // round.
    prompts.answers.push_back(platform::Choice::Cancel);
    o.close();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.back().message, "Do you want to save changes to your game before quitting?");
  }
  // A grant of 0 and a repayment of 0 each wrote one week-1 log line.
  EXPECT_EQ(GameState::EventLog.count("Week 1"), 2);
}
