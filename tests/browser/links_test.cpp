// The links of the browser pages: their look under the pointer, the press
// they claim, and the home link's page.

#include <QEnterEvent>

#include "browser/frame/BankingWindow.h"
#include "browser/frame/HomeWindow.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/BrowserFixture.h"

namespace {

using browser_tests::BrowserTest;
using LinkTest = BrowserTest;

// The exact message expected when a home link has no page to close.
const QString kNil =
    QStringLiteral("The program is missing a needed item. Contact Vorn Software and tell them where it is happening.");

// Sends the enter event straight to the widget, so the hover look changes without moving a real
// pointer. Point (1, 1) lies inside any link.
void Enter(QWidget* w) {
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(w, &e);
}

// The matching leave event, which restores the normal look.
void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Links on home and on a hub, including the hub's home link, share one look: blue, underlined,
// pale blue while the pointer is over them, and blue again on leave.
TEST_F(LinkTest, LinksAreBlueAndUnderlinedAndPaleUnderThePointer) {
  HomeWindow* home = HomeWindow::instance();
  BankingWindow* bank = BankingWindow::instance();
  const QColor blue(0x00, 0x00, 0xFF), pale(0xAA, 0xAA, 0xFF);
  for (LinkClass* link : {home->StaticText5(), home->LinkClass1(), bank->StaticText6(),
                          static_cast<LinkClass*>(bank->HomeLinkClass1())}) {
    SCOPED_TRACE(link->text().toStdString());
    EXPECT_EQ(ColourOf(link), blue);
    EXPECT_TRUE(link->font().underline());
    Enter(link);
    EXPECT_EQ(ColourOf(link), pale);
    Leave(link);
    EXPECT_EQ(ColourOf(link), blue);
  }
  // The page's look first, then the link's own: blue and underlined whatever it was given.
  LinkClass own(QStringLiteral("x"));
  // The font is made plain before Event_Open, to show that opening puts the underline and the
  // colour back whatever font the link was given.
  QFont plain = own.font();
  plain.setUnderline(false);
  own.setFont(plain);
  own.Event_Open();
  EXPECT_TRUE(own.font().underline());
  EXPECT_EQ(ColourOf(&own), blue);
}

// Once the link takes the press, MouseUp reports the release point even far outside it, as at
// (-40, 300). A release with no press on the link is ignored, so the count stays at 2.
TEST_F(LinkTest, APressClaimedByTheLinkActsWhereverItIsReleased) {
  LinkClass link(QStringLiteral("Go"));
  link.resize(60, 20);
  QList<QPoint> ups;
  QObject::connect(&link, &LinkClass::MouseUp, [&](int x, int y) { ups << QPoint(x, y); });
  BrowserTest::PressAndRelease(&link, QPoint(-40, 300));
  BrowserTest::PressAndRelease(&link, QPoint(10, 10));
  EXPECT_EQ(ups, (QList<QPoint>{{-40, 300}, {10, 10}}));
  // A release without a press on the link does nothing.
  QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(ups.size(), 2);
}

TEST_F(LinkTest, HomeLinkShowsHomeThenClosesItsPage) {
  QPointer<BankingWindow> bank = BankingWindow::instance();
  bank->Show();
  // The release is outside the link, yet Home is still shown and Banking is deleted after Settle,
  // with no prompt.
  PressAndRelease(bank->HomeLinkClass1(), QPoint(-30, -30));  // let go outside the link
  EXPECT_EQ(OpenPages(), QStringList{"Home"});
  Settle();
  EXPECT_TRUE(bank.isNull());
  EXPECT_TRUE(prompts.shown.empty());
}

// A second SetParentWindow replaces the first. The press then closes Personnel instead of Banking,
// so Banking and Home stay open.
TEST_F(LinkTest, SetParentWindowKeepsTheLaterPage) {
  BankingWindow* bank = BankingWindow::instance();
  PersonnelWindow* staff = PersonnelWindow::instance();
  bank->Show();
  staff->Show();
  bank->HomeLinkClass1()->SetParentWindow(bank);
  bank->HomeLinkClass1()->SetParentWindow(staff);
  EXPECT_EQ(bank->HomeLinkClass1()->ParentWindow(), staff);
  PressAndRelease(bank->HomeLinkClass1());
  EXPECT_EQ(OpenPages(), (QStringList{"Banking", "Home"}));
}

// Two ways of having no page: one was never set, and one was deleted. In both, the press still
// shows Home and reports kNil exactly once, and the holder widget stays visible because nothing is
// closed.
TEST_F(LinkTest, HomeLinkWithoutItsPageShowsHomeAndReportsTheMissingPage) {
  struct Case { const char* what; bool pageGone; };
  for (const Case c : {Case{"never given its page", false}, Case{"its page gone", true}}) {
    SCOPED_TRACE(c.what);
    prompts.shown.clear();
    QWidget holder;
    auto* link = new HomeLinkClass(QStringLiteral("Home Page"), &holder);
    link->resize(70, 20);
    if (c.pageGone) {
      auto* page = new QWidget;
      link->SetParentWindow(page);
      delete page;
    }
    // Deleting the page clears the stored pointer, so the link reads null just as if no page had
    // been set.
    EXPECT_EQ(link->ParentWindow(), nullptr);
    holder.show();
    PressAndRelease(link);
    EXPECT_EQ(OpenPages(), QStringList{"Home"});
    EXPECT_EQ(prompts.messages(), QStringList{kNil});
    EXPECT_TRUE(holder.isVisible());
    HomeWindow::instance()->close();
    Settle();
  }
}
