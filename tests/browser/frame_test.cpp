// The browser pages' frame: the addresses, the page table, the placement
// over the office, the geometry the pages store, and resizing.

#include <array>

#include <QScrollBar>

#include "browser/accounts/AccountingWindow.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/BankingWindow.h"
#include "browser/frame/BrowserAddress.h"
#include "browser/frame/HomeWindow.h"
#include "browser/frame/HubPage.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "browser/BrowserFixture.h"
#include "platform/widgets/WindowKit.h"

namespace {

using browser_tests::BrowserTest;
using FrameTest = BrowserTest;

// Every page, made (or found) by its accessor.
struct PageCase {
  // Each page's accessor. The frame test calls them in turn and closes every page it gets before
  // moving to the next.
  BrowserPage* (*make)();
  const char* title;
  QSize size;          // as the page opens: its design size within its limits
  const char* address;
  const char* close;   // the Close button's name and place as the page opens
  QPoint closeAt;
  const char* home;    // the home link's, nullptr for none
  QPoint homeAt;
  // Whether the page carries ScrollBar1. Only the accounting row has none, and where one exists
  // the test expects it to be disabled.
  bool scrollBar;
};

template <class Page>
BrowserPage* make() {
  // Wrapping each page's static instance() this way lets every page type fit the one
  // function-pointer field in PageCase.
  return Page::instance();
}

// One row per page. The frame test compares every field of a row against the opened page, so
// changing a page's design size or button placement means changing its row here too.
const PageCase kPages[] = {
    {make<HomeWindow>, "Home", {550, 410}, "http://192.168.1.20/home.html", "CloseBevelButton", {460, 368}, nullptr,
     {}, true},
    {make<BankingWindow>, "Banking", {551, 410}, "http://192.168.1.20/banking.html", "CloseBevelButton", {461, 365},
     "HomeLinkClass1", {47, 365}, true},
    {make<PersonnelWindow>, "Personnel", {551, 410}, "http://192.168.1.20/personnel.html", "CloseBevelButton",
     {461, 365}, "HomeLinkClass1", {47, 365}, true},
    {make<PurchasingWindow>, "Purchasing", {550, 410}, "http://192.168.1.20/purchasing.html", "CloseBevelButton",
     {452, 373}, "LinkClass1", {42, 373}, true},
    {make<AdvertisingWindow>, "Advertising", {550, 418}, "http://ads.uruzozoze.example/adrequest.html",
     "BevelButton1", {455, 379}, "LinkClass1", {42, 379}, true},
    {make<NewHireWindow>, "Hire", {550, 414}, "http://192.168.1.20/hire.html", "BevelButton1", {456, 378},
     "LinkClass1", {42, 378}, true},
    {make<WageWindow>, "Wages", {550, 420}, "http://192.168.1.20/wages.html", "CloseBevelButton", {453, 380},
     "LinkClass1", {42, 380}, true},
    {make<LoanApplicationWindow>, "Loan Application", {552, 446}, "http://192.168.1.20/loan application.html",
     "BevelButton1", {455, 403}, "LinkClass1", {42, 402}, true},
    {make<LoanRepaymentWindow>, "Loan Repayment", {551, 429}, "http://www.zubarabank.example/loanrepayment.html",
     "BevelButton1", {454, 392}, "LinkClass1", {42, 392}, true},
    {make<AccountingWindow>, "Accounting", {550, 400}, "http://192.168.1.20/accounting.html", "CloseBevelButton",
     {470, 357}, "LinkClass1", {39, 357}, false},
    {make<SalesWindow>, "Sales/Production History", {551, 461},
     "http://192.168.1.20/sales/production history.html", "CloseBevelButton", {462, 413}, "LinkClass1", {47, 413},
     true},
};

}  // namespace

// The cases show how titles are matched. Matching ignores case. The advertising rule reads only
// the first four letters, so "aDvErb" still reaches the ad host. The loan rules need the whole
// title, so "Loan Repayments" falls through. Anything unmatched becomes the office host plus the
// lower-cased title plus ".html".
TEST(BrowserAddress, FirstMatchingRuleGivesTheAddress) {
  struct Case { const char* title; const char* address; };
  const Case cases[] = {
      {"Home", "http://192.168.1.20/home.html"},
      {"Sales/Production History", "http://192.168.1.20/sales/production history.html"},
      {"Advertising", "http://ads.uruzozoze.example/adrequest.html"},
      {"ADVERTS", "http://ads.uruzozoze.example/adrequest.html"},
      {"aDvErb", "http://ads.uruzozoze.example/adrequest.html"},
      {"Adv", "http://192.168.1.20/adv.html"},               // four letters decide
      {" Advertising", "http://192.168.1.20/ advertising.html"},
      {"Loan Applications", "http://www.zubarabank.example/loanapplication.html"},
      {"LOAN APPLICATIONS", "http://www.zubarabank.example/loanapplication.html"},
      {"Loan Application", "http://192.168.1.20/loan application.html"},
      {"loan repayment", "http://www.zubarabank.example/loanrepayment.html"},
      {"Loan Repayments", "http://192.168.1.20/loan repayments.html"},
      {"", "http://192.168.1.20/.html"},
  };
  // Each failure prints its title, so a miss shows which rule misfired.
  for (const auto& c : cases)
    EXPECT_EQ(browser::AddressForTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.address)) << c.title;
}

// The two named hosts must end in the reserved ".example" domain, which does not resolve to any
// real site.
TEST(BrowserAddress, HostsCannotReachARealSite) {
  EXPECT_TRUE(QString::fromLatin1(browser::kHosts.bank).endsWith(".example"));
  EXPECT_TRUE(QString::fromLatin1(browser::kHosts.publisher).endsWith(".example"));
  // The office server is a numeric address of a private network.
  const QStringList parts = QString::fromLatin1(browser::kHosts.office).split(u'.');
  // There must be exactly four dotted parts, each a decimal from 0 to 255. A failed parse stops
  // the test and prints the offending part.
  ASSERT_EQ(parts.size(), 4);
  std::array<int, 4> n{};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    n[i] = parts[i].toInt(&ok);
    ASSERT_TRUE(ok && n[i] >= 0 && n[i] <= 255) << parts[i].toStdString();
  }
  // This passes only for the 10, 172.16 to 172.31, and 192.168 blocks.
  EXPECT_TRUE(n[0] == 10 || (n[0] == 172 && n[1] >= 16 && n[1] <= 31) || (n[0] == 192 && n[1] == 168));
}

// CentredLeft is officeLeft + (officeWidth - pageWidth) / 2, truncated toward zero. For example, 0
// + (500 - 551) / 2 = -25.5 gives -25, not -26, and -300 + 24.5 = -275.5 gives -275.
TEST(BrowserCentring, LeftEdgeIsTruncatedTowardZero) {
  struct Case { qint64 officeLeft, officeWidth, pageWidth, left; };
  const Case cases[] = {
      {0, 500, 551, -25},    // -25.5
      {100, 1024, 551, 336}, // 336.5
      {-300, 600, 551, -275},
      {10, 1000, 551, 234},
      {100, 1024, 550, 337},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::CentredLeft(c.officeLeft, c.officeWidth, c.pageWidth), c.left)
        << c.officeLeft << ", " << c.officeWidth << ", " << c.pageWidth;
}

// For each row, the opened page must match the row's title, size, address and control placement.
// It must also be modal and show the fixed frame texts. The Close button must be 60 x 22 and take
// no focus, and the home link must be 70 x 20 and report the page as its parent.
TEST_F(FrameTest, EveryPageWearsTheFrameOfItsRow) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.title);
    BrowserPage* page = c.make();
    EXPECT_EQ(page->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(page->size(), c.size);
    EXPECT_TRUE(page->isModal());
    EXPECT_EQ(page->URLEditField()->text(), QString::fromUtf8(c.address));
    EXPECT_EQ(page->StaticText1()->text(), "ZizEvudevi Browser V4.2");
    EXPECT_EQ(page->StaticText2()->text(), "Location");
    EXPECT_EQ(page->Rectangle1()->width(), c.size.width());
    // Finding the button by object name and comparing it with CloseButton() proves the accessor
    // returns that named control.
    QPushButton* close = page->findChild<QPushButton*>(QString::fromLatin1(c.close));
    ASSERT_EQ(close, page->CloseButton());
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(close->geometry(), QRect(c.closeAt, QSize(60, 22)));
    if (c.home) {
      auto* home = page->findChild<HomeLinkClass*>(QString::fromLatin1(c.home));
      ASSERT_EQ(home, page->HomeLink());
      EXPECT_EQ(home->text(), "Home Page");
      EXPECT_EQ(home->geometry(), QRect(c.homeAt, QSize(70, 20)));
      EXPECT_EQ(home->ParentWindow(), page);
    } else {
      EXPECT_EQ(page->findChild<HomeLinkClass*>(), nullptr);
    }
    // This is an assert because a row that promises a scroll bar the page lacks would otherwise
    // dereference null just below.
    ASSERT_EQ(page->ScrollBar1() != nullptr, c.scrollBar);
    if (c.scrollBar) {
      EXPECT_FALSE(page->ScrollBar1()->isEnabled());
    }
    // Closing deletes the page, so later tests get a fresh instance.
    page->close();
  }
}

// The bank's 336 is CentredLeft(100, 1024, 551), the same value as the centring case above.
TEST_F(FrameTest, PagesStandOverTheOfficeAtEveryOpening) {
  BankingWindow* bank = BankingWindow::instance();
  const int top = bank->y();
  EXPECT_EQ(bank->x(), 336);
  bank->Show();
  // A hand-made move must not carry over: the next opening places the page afresh.
  bank->move(5, 7);
  bank->close();
  Settle();
  // Opened again over an office that has moved: placed afresh, its top
  // where the screen placement put it.
  office.left = 10;
  office.width = 1000;
  bank = BankingWindow::instance();
  EXPECT_EQ(bank->x(), 234);
  EXPECT_EQ(bank->y(), top);
  EXPECT_EQ(HomeWindow::instance()->x(), 235);  // the home page is 550 wide
}

// While the page is open, instance() returns the same object. After close it returns a new one
// with the default address text.
TEST_F(FrameTest, AccessorGivesTheOpenPageAndAFreshOneAfterClosing) {
  QPointer<BankingWindow> first = BankingWindow::instance();
  EXPECT_EQ(BankingWindow::instance(), first.data());
  first->URLEditField()->setText(QStringLiteral("changed"));
  first->close();
  BankingWindow* second = BankingWindow::instance();
  EXPECT_NE(second, first.data());
  EXPECT_EQ(second->URLEditField()->text(), "http://192.168.1.20/banking.html");
  // The closed page is deleted only once pending events run, so the pointer is checked after
  // Settle.
  Settle();
  EXPECT_TRUE(first.isNull());  // a closed page is deleted
}

// The field is read-only, so typed keys and Backspace leave the address as it was. The disabled
// scroll bar ignores a click in its track and stays at 0.
TEST_F(FrameTest, AddressCannotBeTypedOverAndTheScrollBarStaysPut) {
  PurchasingWindow* page = PurchasingWindow::instance();
  page->Show();
  QLineEdit* address = page->URLEditField();
  EXPECT_TRUE(address->isReadOnly());
  address->setFocus();
  QTest::keyClicks(address, QStringLiteral("www.elsewhere.example"));
  QTest::keyClick(address, Qt::Key_Backspace);
  EXPECT_EQ(address->text(), "http://192.168.1.20/purchasing.html");
  QTest::mouseClick(page->ScrollBar1(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 300));
  EXPECT_EQ(page->ScrollBar1()->value(), 0);
}

TEST_F(FrameTest, MovingResizingAndClosingStoreTheGeometry) {
  using Geometry = std::array<qint64, 4>;  // top, left, width, height
  // The order is top, left, width, height. Top comes from y and left from x, so move(40, 50)
  // stores top 50 and left 40.
  auto stored = [] {
    return Geometry{Globals::BrowserTop, Globals::BrowserLeft, Globals::BrowserWidth, Globals::BrowserHeight};
  };
  // These marker values show which steps write the globals: opening must leave them untouched.
  Globals::BrowserTop = 1, Globals::BrowserLeft = 2, Globals::BrowserWidth = 3, Globals::BrowserHeight = 4;
  BankingWindow* bank = BankingWindow::instance();
  bank->Show();
  Settle();
  EXPECT_EQ(stored(), (Geometry{1, 2, 3, 4}));  // opening stores nothing

  bank->move(40, 50);
  Settle();
  EXPECT_EQ(stored(), (Geometry{50, 40, 3, 4}));
  bank->resize(700, 500);
  Settle();
  EXPECT_EQ(stored(), (Geometry{50, 40, 700, 500}));

  // With a second page open as well, each close writes the closing page's own geometry, so the
  // page closed last decides the stored values.
  PersonnelWindow* staff = PersonnelWindow::instance();
  staff->Show();
  staff->move(60, 70);
  Settle();
  bank->close();
  EXPECT_EQ(stored(), (Geometry{50, 40, 700, 500}));
  staff->close();
  // 551 x 410 is the personnel page's design size, since it was moved but never resized.
  EXPECT_EQ(stored(), (Geometry{70, 60, 551, 410}));  // the second page closed last
}

// After growing by 300 x 200, anchored controls stretch or shift. The address field widens to 752,
// and the Close button moves from its design place (461, 365) to (761, 565). Unanchored labels
// keep their place.
TEST_F(FrameTest, HubStretchesWithinItsLimits) {
  BankingWindow* bank = BankingWindow::instance();
  bank->Show();
  bank->resize(851, 610);  // 300 wider and 200 higher than designed
  Settle();
  struct Case { QWidget* control; QRect at; };
  const Case cases[] = {
      {bank->Rectangle1(), {0, 0, 851, 30}},
      {bank->StaticText1(), {140, 5, 571, 20}},
      {bank->Rectangle2(), {0, 30, 851, 32}},
      {bank->StaticText2(), {7, 35, 60, 20}},
      {bank->URLEditField(), {79, 34, 752, 22}},
      {bank->ScrollBar1(), {836, 62, 16, 533}},
      {bank->Rectangle4(), {0, 62, 30, 548}},
      {bank->StaticText3(), {100, 74, 350, 24}},   // no anchors: stays
      {bank->StaticText5(), {175, 123, 500, 20}},
      {bank->StaticText6(), {175, 173, 500, 20}},
      {bank->StaticText11(), {70, 508, 710, 34}},
      {bank->HomeLinkClass1(), {47, 565, 70, 20}},
      {bank->CloseBevelButton(), {761, 565, 60, 22}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.control->geometry(), c.at) << c.control->objectName().toStdString();

  // Shrinking too far stops at 550 x 410, one pixel narrower than the design width. The
  // right-anchored Close button then sits at 460, one pixel left of its design place.
  bank->resize(100, 100);
  EXPECT_EQ(bank->size(), QSize(550, 410));
  EXPECT_EQ(bank->CloseBevelButton()->geometry(), QRect(460, 365, 60, 22));

  // The home page does not grow: a resize to 800 x 600 leaves it at 550 x 410.
  HomeWindow* home = HomeWindow::instance();
  home->resize(800, 600);
  EXPECT_EQ(home->size(), QSize(550, 410));
}
