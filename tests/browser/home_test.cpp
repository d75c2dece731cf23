// The home page and the two hubs: what they show, where their links lead,
// and the way back home from every page.

#include "browser/accounts/AccountingWindow.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/BankingWindow.h"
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
#include "office/OfficeFixture.h"
#include "platform/widgets/WindowKit.h"

namespace {

using browser_tests::BrowserTest;
using HomeTest = BrowserTest;

// Instruction text shared by the home page and both hubs. The line break is part of the expected
// text, so a change to the pages' wording must be made here too.
const QString kInstruction =
    QStringLiteral("Click on the Department you wish to access.\nSome links are internal, others access the Internet.");

// Wraps a page class's static instance() as a plain function returning BrowserPage*, so one case
// table can hold makers for different page classes.
template <class Page>
BrowserPage* make() {
  return Page::instance();
}

}  // namespace

// Checks the home page as first made: the company name in bold in the given colour, the heading,
// the instruction, and six department links in two columns. The left column is at x 156 and the
// right at x 328, with rows at y 155, 205 and 256. Equal minimum and maximum sizes mean the window
// cannot be resized.
TEST_F(HomeTest, HomeListsTheCompanyAndItsSixDepartments) {
  HomeWindow* home = HomeWindow::instance();
  EXPECT_EQ(home->StaticText4()->text(), "Revov Adiduvira");
  EXPECT_TRUE(home->StaticText4()->font().bold());
  EXPECT_EQ(home->StaticText4()->palette().color(QPalette::WindowText), QColor(0xD5, 0x0D, 0x12));
  EXPECT_EQ(home->StaticText3()->text(), "Department Listing");
  EXPECT_EQ(home->StaticText11()->text(), kInstruction);
  struct Case { LinkClass* link; const char* text; QPoint at; };
  const Case cases[] = {
      {home->StaticText5(), "Accounts", {156, 155}},     {home->StaticText6(), "Personnel", {156, 205}},
      {home->LinkClass1(), "Purchasing", {156, 256}},    {home->StaticText8(), "Banking", {328, 155}},
      {home->StaticText9(), "Advertising", {328, 205}},  {home->StaticText10(), "Sales", {328, 256}},
  };
  // The link's text is streamed into the position check, so a failure names the misplaced link.
  for (const auto& c : cases) {
    EXPECT_EQ(c.link->text(), c.text);
    EXPECT_EQ(c.link->pos(), c.at) << c.text;
  }
  // Only the end of the address is checked, so the host part may be anything.
  EXPECT_TRUE(home->URLEditField()->text().endsWith("/home.html"));
  EXPECT_EQ(home->minimumSize(), home->maximumSize());
}

// The name is read when the page is built, not when it is shown. Changing Preferences::CompanyName
// leaves an open page as it was. Only closing it and calling instance() again gives a page with
// the new name. An empty preference gives an empty name label and leaves the heading unchanged.
TEST_F(HomeTest, CompanyNameIsReadWhenTheHomePageIsMade) {
  HomeWindow* home = HomeWindow::instance();
  Preferences::CompanyName = QStringLiteral("Blue Fern Systems");
  EXPECT_EQ(home->StaticText4()->text(), "Revov Adiduvira");  // an open page keeps its name
  home->close();
  EXPECT_EQ(HomeWindow::instance()->StaticText4()->text(), "Blue Fern Systems");
  HomeWindow::instance()->close();
  Preferences::CompanyName.clear();
  home = HomeWindow::instance();
  EXPECT_EQ(home->StaticText4()->text(), "");
  EXPECT_EQ(home->StaticText3()->text(), "Department Listing");
}

// Each press must leave exactly one open page, the department's, so home is gone. That page is the
// active modal widget, and its left edge is what CentredLeft gives for an area starting at x 100
// and 1024 wide. Two titles differ from their link texts: Accounts opens "Accounting" and Sales
// opens "Sales/Production History".
TEST_F(HomeTest, EachDepartmentLinkOpensItsPageOverTheOfficeAndClosesHome) {
  // A member-function pointer, not a link pointer, because each round needs the link of a newly
  // made home page.
  struct Case { LinkClass* (HomeWindow::*link)() const; const char* title; };
  const Case cases[] = {
      {&HomeWindow::StaticText5, "Accounting"}, {&HomeWindow::StaticText6, "Personnel"},
      {&HomeWindow::LinkClass1, "Purchasing"},  {&HomeWindow::StaticText8, "Banking"},
      {&HomeWindow::StaticText9, "Advertising"}, {&HomeWindow::StaticText10, "Sales/Production History"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // A new home page each round, because the previous press closed the old one.
    HomeWindow* home = HomeWindow::instance();
    home->Show();
    PressAndRelease((home->*c.link)());
    ASSERT_EQ(OpenPages(), QStringList{QString::fromUtf8(c.title)});
    auto* page = qobject_cast<BrowserPage*>(QApplication::activeModalWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->x(), platform::CentredLeft(100, 1024, page->width()));
    page->close();
    // Lets deferred deletions finish, so OpenPages() starts each round empty.
    Settle();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(HomeTest, ALinkToAnOpenPageShowsThatSamePage) {
  // The home page places its target over the office again; a hub only shows it.
  struct Case {
    BrowserPage* (*target)();
    BrowserPage* (*from)();
    LinkClass* (*link)(BrowserPage*);
    QPoint at;
  };
  const Case cases[] = {
      {make<PurchasingWindow>, make<HomeWindow>,
       [](BrowserPage* p) { return static_cast<HomeWindow*>(p)->LinkClass1(); }, {337, 9}},
      {make<LoanRepaymentWindow>, make<BankingWindow>,
       [](BrowserPage* p) { return static_cast<BankingWindow*>(p)->StaticText6(); }, {3, 9}},
  };
  for (const auto& c : cases) {
    // The target is shown and moved to (3, 9) first, so any placement done by the link shows up as
    // a change of position.
    BrowserPage* target = c.target();
    target->Show();
    target->move(3, 9);
    BrowserPage* from = c.from();
    from->Show();
    PressAndRelease(c.link(from));
    // Asking the maker again must return the same object, so the link reused the open page instead
    // of making a second one.
    EXPECT_EQ(c.target(), target);
    // From home, the page is placed again: x becomes 337 and y stays 9. From the Banking hub, the
    // page stays at (3, 9).
    EXPECT_EQ(target->pos(), c.at);
    EXPECT_EQ(OpenPages(), QStringList{target->windowTitle()});
    target->close();
    Settle();
  }
}

// For every page, pressing its home link leaves only Home open, and after Settle the old page has
// been deleted. Making the page again gives a new object whose home link points at that new page,
// not at the deleted one.
TEST_F(HomeTest, HomePageLinkOfEveryOtherPageLeadsBackAndPagesAreMadeAfresh) {
  struct Case { BrowserPage* (*make)(); const char* title; };
  const Case cases[] = {
      {make<BankingWindow>, "Banking"},           {make<PersonnelWindow>, "Personnel"},
      {make<PurchasingWindow>, "Purchasing"},     {make<AdvertisingWindow>, "Advertising"},
      {make<NewHireWindow>, "Hire"},              {make<WageWindow>, "Wages"},
      {make<LoanApplicationWindow>, "Loan Application"}, {make<LoanRepaymentWindow>, "Loan Repayment"},
      {make<AccountingWindow>, "Accounting"},     {make<SalesWindow>, "Sales/Production History"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // A QPointer so the page's deletion can be seen without reading a dangling pointer.
    QPointer<BrowserPage> page = c.make();
    page->Show();
    PressAndRelease(page->HomeLink());
    EXPECT_EQ(OpenPages(), QStringList{"Home"});
    Settle();
    EXPECT_TRUE(page.isNull());
    BrowserPage* again = c.make();
    EXPECT_EQ(again->HomeLink()->ParentWindow(), again);
    again->close();
    HomeWindow::instance()->close();
    Settle();
  }
}

// Both hubs share the HubPage layout: a heading, the instruction and two links. Link texts and
// page titles can differ, as "New Hires" opens "Hire".
TEST_F(HomeTest, HubsLeadToTheirDepartmentsPages) {
  struct Case {
    HubPage* (*make)();
    const char* heading;
    const char* first;
    const char* firstTitle;
    const char* second;
    const char* secondTitle;
  };
  const Case cases[] = {
      {[]() -> HubPage* { return BankingWindow::instance(); }, "Banking Options", "Loan Applications",
       "Loan Application", "Loan Repayments", "Loan Repayment"},
      {[]() -> HubPage* { return PersonnelWindow::instance(); }, "Personnel Options", "New Hires", "Hire", "Wages",
       "Wages"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    HubPage* hub = c.make();
    EXPECT_EQ(hub->StaticText3()->text(), c.heading);
    EXPECT_EQ(hub->StaticText11()->text(), kInstruction);
    for (const auto& [link, text, title] : {std::tuple{&HubPage::StaticText5, c.first, c.firstTitle},
                                            std::tuple{&HubPage::StaticText6, c.second, c.secondTitle}}) {
      // The hub is made again for each link, because following the previous link closed it.
      hub = c.make();
      hub->Show();
      EXPECT_EQ((hub->*link)()->text(), text);
      // The release at (400, 400) falls outside the link, yet the link is still followed.
      PressAndRelease((hub->*link)(), QPoint(400, 400));
      EXPECT_EQ(OpenPages(), QStringList{QString::fromUtf8(title)});
      QApplication::activeModalWidget()->close();
      Settle();
    }
  }
}

// The laptop on a new game.
class LaptopTest : public office_tests::OfficeTest {};

// With the screen area set to 1707 x 1280 and the office at (100, 40), a click at (600, 477) in
// the office opens the home page modally. The runner hands the shown widget to the script.
TEST_F(LaptopTest, LaptopOpensHomeOverTheOfficeAndALinkEndsTheModalWait) {
  Preferences::CompanyName = QStringLiteral("Revov Adiduvira");
  platform::setAvailableScreenArea(QRect(0, 0, 1707, 1280));
  Office1024Window& o = MakeOffice();
  o.move(100, 40);
  QPointer<HomeWindow> seen;
  // The script runs while the modal home page is up. It checks that home is centred over the
  // office for a 550-wide page, then follows the Purchasing link. Without that click, the modal
  // wait would not end.
  runner.script.push_back([&](QWidget* w) {
    seen = qobject_cast<HomeWindow*>(w);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->x(), platform::CentredLeft(100, o.width(), 550));
    EXPECT_EQ(seen->StaticText4()->text(), "Revov Adiduvira");
    QTest::mouseClick(seen->LinkClass1(), Qt::LeftButton);
  });
  ClickAt(QPoint(600, 477));
  // Only Home was run modally; Purchasing is then open on its own.
  EXPECT_EQ(runner.titles, QStringList{"Home"});
  PurchasingWindow* page = PurchasingWindow::existing();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  // Either outcome is accepted: home may already be deleted, or only closed.
  EXPECT_TRUE(seen.isNull() || seen->IsClosed());
  page->close();
}
