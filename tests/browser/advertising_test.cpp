// The advertising request form: prices in the currency, the cost following
// every keystroke, Submit, Reset, and the log entry.

#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/BrowserFixture.h"
#include "office/OfficeFixture.h"

namespace {

using browser_tests::BrowserTest;

// The status line's colours: red when an order is rejected, black otherwise.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

class AdvertisingTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    GameState::MarketTrends.fill(0.6);
  }
  // instance() gives the page and Show() puts it on screen, so focus and tab order can be checked.
  AdvertisingWindow* Open() {
    AdvertisingWindow* page = AdvertisingWindow::instance();
    page->Show();
    return page;
  }
  // Each field is replaced, not appended to, through the fixture's Type(), so the cost is worked
  // out again after every keystroke.
  static void Order(AdvertisingWindow* page, const char* radio, const char* newspaper, const char* tv) {
    Type(page->RadioEditField(), QString::fromLatin1(radio));
    Type(page->NewspaperField(), QString::fromLatin1(newspaper));
    Type(page->TVEditField(), QString::fromLatin1(tv));
  }
};

}  // namespace

TEST_F(AdvertisingTest, NewFormShowsPricesCapitalAndAdvice) {
  AdvertisingWindow* page = Open();
  EXPECT_EQ(page->StaticText3()->text(), "Advertising Request Form");
  // ccurrency is 1 from the fixture, so prices carry the pound sign: radio 50, newspaper 100, TV
  // 300.
  EXPECT_EQ(page->StaticText12()->text(), "£50");
  EXPECT_EQ(page->StaticText13()->text(), "£100");
  EXPECT_EQ(page->StaticText14()->text(), "£300");
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "20000");
  EXPECT_EQ(page->NewCapitalEditField()->text(), "20000");
  for (QLineEdit* f : {page->RadioEditField(), page->NewspaperField(), page->TVEditField()}) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(page->focusWidget(), page->RadioEditField());
  EXPECT_EQ(page->RadioEditField()->selectedText(), "0");
  EXPECT_EQ(page->StatusStaticText()->text(), "");
  EXPECT_EQ(page->AdvertisingCost, 0);
  EXPECT_EQ(page->StaticText11()->text(),
            "Advertising at the right time of year can boost sales above your competition.\n\n"
            "When the market is slow, advertising will encourage more buyers into the store.\n\n"
            "Adverising while your production levels are low will have little effect.");
  // Tab visits the address and then the five fields of the form.
  QStringList tabOrder;
  // Walks the whole focus chain once from the address field, keeping the enabled widgets that take
  // tab focus.
  QWidget* w = page->URLEditField();
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) tabOrder << w->objectName();
    w = w->nextInFocusChain();
  } while (w != page->URLEditField());
  EXPECT_EQ(tabOrder, QStringList({"URLEditField", "RadioEditField", "NewspaperField", "TVEditField",
                                   "CurrentCapitalEditField", "NewCapitalEditField"}));
}

TEST_F(AdvertisingTest, PriceLabelsFollowTheCurrencyCode) {
  struct Case { qint64 code; const char* own; const char* radio; const char* tv; };
  // Code 0 gives dollars and code 2 euros. Code 3 uses the company's own symbol. Code 7 is unknown
  // and falls back to dollars even though an own symbol is set.
  const Case cases[] = {{0, "", "$50", "$300"}, {2, "", "€50", "€300"}, {3, "kr", "kr50", "kr300"}, {7, "kr", "$50", "$300"}};
  for (const auto& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    AdvertisingWindow* page = Open();
    EXPECT_EQ(page->StaticText12()->text(), QString::fromUtf8(c.radio)) << c.code;
    EXPECT_EQ(page->StaticText14()->text(), QString::fromUtf8(c.tv)) << c.code;
    page->close();
  }
}

TEST_F(AdvertisingTest, CostAndNewCapitalFollowEveryKeystroke) {
  struct Case { const char* radio; const char* newspaper; const char* tv; qint64 cost; };
  // Cost is 50 per radio, 100 per newspaper and 300 per TV spot: 2, 1, 1 gives 100 + 100 + 300 =
  // 500. Fractional spots count (1.5 gives 75), and a negative count is charged as positive (-2
  // newspaper gives 200). 0.01 gives 0.5, which comes to 0. Empty or non-numeric text counts as 0.
  // 1e99 gives 50 x 10^12, a cost of 10^12 radio spots.
  const Case cases[] = {
      {"2", "1", "1", 500}, {"1.5", "0", "0", 75}, {"0", "-2", "0", 200}, {"0.01", "0", "0", 0},
      {"", "abc", "0", 0},  {"1e99", "0", "0", 50'000'000'000'000},
  };
  AdvertisingWindow* page = Open();
  for (const auto& c : cases) {
    Order(page, c.radio, c.newspaper, c.tv);
    EXPECT_EQ(page->AdvertisingCost, c.cost) << c.radio << " " << c.newspaper << " " << c.tv;
    EXPECT_EQ(page->NewCapitalEditField()->text(), QString::number(20000 - c.cost));
  }
  Type(page->RadioEditField(), "");
  QStringList seen;
  for (const char* key : {"1", "2", "0"}) {
    QTest::keyClicks(page->RadioEditField(), QString::fromLatin1(key));
    seen << page->NewCapitalEditField()->text();
  }
  // Typing 1, 2, 0 into the cleared radio field gives 1, 12 and 120 spots: 20000 - 50, 20000 - 600
  // and 20000 - 6000.
  EXPECT_EQ(seen, QStringList({"19950", "19400", "14000"}));
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "20000");
  EXPECT_EQ(page->StatusStaticText()->text(), "");
}

TEST_F(AdvertisingTest, AcceptedOrderPaysLogsAndRedrawsTheOffice) {
  AdvertisingWindow* page = Open();
  // 2 radio and 1 newspaper cost 200, which is taken from 20000, logged under week 1, and marked
  // for saving. The office redraws once.
  Order(page, "2", "1", "0");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->StatusStaticText()->text(), "Order Processed");
  EXPECT_EQ(ColourOf(page->StatusStaticText()), kBlack);
  EXPECT_EQ(GameState::CurrentCapital, 19800);
  EXPECT_EQ(GameState::CurrentAdvertisingCost, 200);
  EXPECT_EQ(GameState::EventLog, "Week 1\nAdvertising Order for 2 radio, 1 newspaper and 0 TV spots were placed at a "
                                 "cost of £200.\n\n");
  EXPECT_EQ(office.refreshes, 1);
  EXPECT_TRUE(Globals::gsavegame);
  // The form keeps its entries and its capital figures as they were.
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "20000");
  EXPECT_EQ(page->NewCapitalEditField()->text(), "19800");
  EXPECT_EQ(page->RadioEditField()->text(), "2");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(AdvertisingTest, CapitalDecidesWithoutAMessageBox) {
  struct Case { qint64 capital; const char* radio; const char* status; qint64 after; };
  const Case cases[] = {
      {300, "6", "Order Processed", 0},     // the whole capital is accepted
      {299, "6", "Order Rejected", 299},
      {-1, "0", "Order Rejected", -1},      // a negative capital refuses everything
  };
  for (const auto& c : cases) {
    GameState::CurrentCapital = c.capital;
    GameState::EventLog.clear();
    AdvertisingWindow* page = Open();
    Order(page, c.radio, "0", "0");
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    EXPECT_EQ(page->StatusStaticText()->text(), c.status) << c.capital;
    EXPECT_EQ(ColourOf(page->StatusStaticText()), c.after == c.capital ? kRed : kBlack) << c.capital;
    EXPECT_EQ(GameState::CurrentCapital, c.after) << c.capital;
    EXPECT_EQ(GameState::EventLog.isEmpty(), c.after == c.capital) << c.capital;
    page->close();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(AdvertisingTest, OwnCurrencyIsLoggedAndAnUnknownOneIsNot) {
  struct Case { qint64 code; const char* price; const char* logged; };
  const Case cases[] = {
      {3, "kr50", "Week 1\nAdvertising Order for 1 radio, 0 newspaper and 0 TV spots were placed at a cost of kr50.\n\n"},
      {7, "$50", ""},
  };
  Globals::currencysymbol = QStringLiteral("kr");
  for (const auto& c : cases) {
    Globals::ccurrency = c.code;
    GameState::EventLog.clear();
    AdvertisingWindow* page = Open();
    EXPECT_EQ(page->StaticText12()->text(), c.price);
    Order(page, "1", "0", "0");
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    EXPECT_EQ(page->StatusStaticText()->text(), "Order Processed");
    EXPECT_EQ(GameState::EventLog, QString::fromUtf8(c.logged)) << c.code;
    page->close();
  }
  EXPECT_EQ(GameState::CurrentCapital, 19900);
}

TEST_F(AdvertisingTest, ResetClearsTheSpotsAndCatchesUpWithTheCapital) {
  AdvertisingWindow* page = Open();
  Order(page, "4", "0", "0");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  // Submit does not clear the form, so the same 4-spot order (200) is charged and logged twice,
  // leaving 19600.
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);  // the same order twice
  EXPECT_EQ(GameState::CurrentCapital, 19600);
  EXPECT_EQ(GameState::EventLog.count("Advertising Order for 4 radio"), 2);
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "20000");
  // Reset puts every spot field back to 0, clears the status, and reloads both capital fields from
  // the capital now held.
  QTest::mouseClick(page->ResetBevelButton(), Qt::LeftButton);
  for (QLineEdit* f : {page->RadioEditField(), page->NewspaperField(), page->TVEditField()}) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(page->AdvertisingCost, 0);
  EXPECT_EQ(page->StatusStaticText()->text(), "");
  EXPECT_EQ(ColourOf(page->StatusStaticText()), kBlack);
  EXPECT_EQ(page->CurrentCapitalEditField()->text(), "19600");
  EXPECT_EQ(page->NewCapitalEditField()->text(), "19600");
  EXPECT_EQ(GameState::CurrentCapital, 19600);
}

TEST_F(AdvertisingTest, FormStretchesItsHeadingAndAdviceAndKeepsThePanel) {
  AdvertisingWindow* page = Open();
  const QRect panel = page->Rectangle5()->geometry();
  // Only the heading widens with the page and only the advice grows taller, while the panel stays
  // put. The Submit button keeps its place; the bottom button and link sit near the bottom edge of
  // the resized page.
  page->resize(750, 618);  // 202 wider and 200 higher than designed
  EXPECT_EQ(page->StaticText3()->geometry(), QRect(109, 63, 553, 24));
  EXPECT_EQ(page->StaticText11()->geometry(), QRect(42, 99, 164, 454));
  EXPECT_EQ(page->Rectangle5()->geometry(), panel);
  EXPECT_EQ(page->SubmitBevelButton()->geometry(), QRect(433, 339, 60, 22));
  EXPECT_EQ(page->BevelButton1()->geometry(), QRect(655, 579, 60, 22));
  EXPECT_EQ(page->LinkClass1()->geometry(), QRect(42, 579, 70, 20));
}

// With the real office: after an order, Quit asks to save.
class AdvertisingOfficeTest : public office_tests::OfficeTest {};

TEST_F(AdvertisingOfficeTest, AcceptedOrderShowsInTheOfficeAndQuitAsksToSave) {
  GameState::MarketTrends.fill(0.5);
  Office1024Window& o = MakeOffice();
  o.show();
  const QString worthBefore = o.CompanyWorthStaticText()->text();
  AdvertisingWindow* page = AdvertisingWindow::instance();
  page->Show();
  // setText sets the field without typing, and Submit still charges the 3 TV spots, which changes
  // the company worth the office shows.
  page->TVEditField()->setText(QStringLiteral("3"));
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_NE(o.CompanyWorthStaticText()->text(), worthBefore);
  page->close();
  // A Cancel answer is queued for the save question, so closing the office asks and then stays
  // open rather than waiting on a real dialog.
  prompts.answers.push_back(platform::Choice::Cancel);
  o.close();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().message, "Do you want to save changes to your game before quitting?");
}
