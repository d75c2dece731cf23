// The purchase request form: what it shows, easy ordering, the quantities'
// colours and status line, Submit with its two refusals, Reset and Close.

#include "browser/frame/HomeWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/BrowserFixture.h"
#include "model/GameState.h"
#include "office/OfficeFixture.h"

namespace {

using browser_tests::BrowserTest;

// Quantity fields and the status line use only these two text colours: red while a quantity is
// negative or a return is shown, black otherwise.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
// These two texts are the only message boxes Submit shows. When both faults are present the
// capital refusal wins, as CapitalTestComesFirstAndIsStrict shows.
const QString kNoCapital = QStringLiteral("You do not have enough Capital to submit this order.");
const QString kNoStock = QStringLiteral("You do not have enough units in stock.");

// Unit prices of the eight parts, Monitor first: 500 for the parts of one computer.
constexpr qint64 kPrices[] = {80, 40, 25, 30, 70, 15, 45, 20};

// Each test starts from the fixture's new game (20 computers' worth of stock, capital 20,000) and
// then has the part prices fixed below.
class PurchasingTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    // The cost column, the unit cost and every total rest on these prices. With the required
    // counts 1,1,4,3,1,1,1,3 they give 80+40+100+90+70+15+45+60 = 500 per computer.
    for (qint64 i = 0; i < 8; ++i) GameState::PartCost[i] = kPrices[i];
  }

  // The window is a single instance, but after close() a later call yields a form with zeroed
  // quantities, so tests may reopen it freely.
  PurchasingWindow* Open() {
    PurchasingWindow* page = PurchasingWindow::instance();
    page->Show();
    return page;
  }

  // Reads the eight order fields' text in part order, Monitor at index 0.
  static QStringList Quantities(const PurchasingWindow* page) {
    QStringList q;
    for (qint64 i = 0; i < 8; ++i) q << page->OrderQtyEditField(i)->text();
    return q;
  }
  // The colour an edit field draws its text in, read from its palette's Text role.
  static QColor TextOf(const QWidget* w) { return ColourOf(w, QPalette::Text); }
};

}  // namespace

TEST_F(PurchasingTest, NewGameFormShowsTheCompanysParts) {
  // Only SIMMS' stock is overwritten, to show the stock column reads the live inventory rather
  // than figures derived from the required counts.
  GameState::PartsInventory[3] = 61;
  PurchasingWindow* page = Open();
  EXPECT_EQ(page->StaticText3()->text(), "Purchase Request Form");
  const char* rows[][2] = {{"StaticText8", "Monitor"},     {"StaticText9", "Power Supply"},
                           {"StaticText12", "SIMMS"},      {"StaticText14", "Printed Circuit Boards"},
                           {"StaticText16", "Hard Disk"},  {"StaticText18", "Floppy Disk"},
                           {"StaticText20", "CDROM Drive"}, {"StaticText27", "I/O Components"}};
  QStringList required, stock, cost;
  for (qint64 i = 0; i < 8; ++i) {
    auto* label = page->findChild<QLabel*>(QString::fromLatin1(rows[i][0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), rows[i][1]);
    // Each label sits 4 pixels below the top of its row's order field.
    EXPECT_EQ(label->y(), page->OrderQtyEditField(i)->y() + 4);  // each label on its own row
    required << page->RequiredEditField(i)->text();
    stock << page->InStockEditField(i)->text();
    cost << page->CostEditField(i)->text();
    EXPECT_EQ(page->OrderQtyEditField(i)->property("Index").toInt(), i);
    EXPECT_EQ(page->PriceCurrencyLabel(i)->text(), "£");
  }
  // With 20 computers' worth of stock, stock is 20 × required: 4 SIMMS per computer gives 80 and 3
  // I/O parts give 60.
  EXPECT_EQ(required, QStringList({"1", "1", "4", "3", "1", "1", "1", "3"}));
  EXPECT_EQ(stock, QStringList({"20", "20", "80", "61", "20", "20", "20", "60"}));
  EXPECT_EQ(cost, QStringList({"80", "40", "25", "30", "70", "15", "45", "20"}));
  EXPECT_EQ(Quantities(page), QStringList(8, "0"));
  // Capital is shown with a thousands separator, and the potential of 20 is the whole computers
  // the stock can make.
  EXPECT_EQ(page->CapitalEditField()->text(), "20,000");
  EXPECT_EQ(page->PotentialEditField()->text(), "20");
  EXPECT_EQ(page->StaticText25()->text(), "£");
  EXPECT_EQ(page->StaticText28()->text(), "£");
  // The unit cost stays empty until an easy order is typed.
  EXPECT_EQ(page->ucostEF()->text(), "");
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "");
  EXPECT_TRUE(page->EasyOrderEditField()->isVisible());
  // Focus starts in the easy-order field with its "0" selected, so the first key typed replaces
  // it; three characters at most fit.
  EXPECT_EQ(page->focusWidget(), page->EasyOrderEditField());
  EXPECT_EQ(page->EasyOrderEditField()->selectedText(), "0");
  EXPECT_EQ(page->EasyOrderEditField()->maxLength(), 3);
}

TEST_F(PurchasingTest, TabGoesThroughTheOrderColumnThenTheFiguresRowByRow) {
  PurchasingWindow* page = Open();
  QStringList order;
  QWidget* w = page->URLEditField();
  // The walk follows the focus chain and skips widgets without tab focus or that are disabled.
  // Widgets that carry an Index property get it appended to their name. 38 steps are URL + easy
  // order + 8 quantities + 24 row figures + 3 totals and the wrap back to URL.
  for (int n = 0; n < 38; ++n) {
    order << w->objectName() + (w->property("Index").isValid() ? QString::number(w->property("Index").toInt()) : "");
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()) w = w->nextInFocusChain();
  }
  // After the quantity column the figures go row by row. Row 0 runs Cost, InStock, Required.
  EXPECT_EQ(order.mid(0, 13), QStringList({"URLEditField", "EasyOrderEditField", "OrderQtyEditField0",
                                            "OrderQtyEditField1", "OrderQtyEditField2", "OrderQtyEditField3",
                                            "OrderQtyEditField4", "OrderQtyEditField5", "OrderQtyEditField6",
                                            "OrderQtyEditField7", "CostEditField0", "InStockEditField0",
                                            "RequiredEditField0"}));
  // Row 1 runs Cost, Required, InStock, unlike row 0.
  EXPECT_EQ(order.mid(13, 3), QStringList({"CostEditField1", "RequiredEditField1", "InStockEditField1"}));
  // Index 34 = 2 + 8 + 8 × 3, so the totals follow the last row and the chain wraps to URL.
  EXPECT_EQ(order.mid(34), QStringList({"CapitalEditField", "PotentialEditField", "ucostEF", "URLEditField"}));
}

TEST_F(PurchasingTest, CurrencyLabelsFollowTheCurrencyCode) {
  struct Case { qint64 code; const char* own; const char* shown; };
  // Codes 0 and 2 have fixed symbols, code 3 shows the player's own symbol, and code 9 shows
  // nothing even when a symbol is set.
  const Case cases[] = {{0, "", "$"}, {2, "", "€"}, {3, "kr", "kr"}, {9, "kr", ""}};
  for (const auto& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    PurchasingWindow* page = Open();
    EXPECT_EQ(page->PriceCurrencyLabel(7)->text(), QString::fromUtf8(c.shown)) << c.code;
    EXPECT_EQ(page->StaticText25()->text(), QString::fromUtf8(c.shown)) << c.code;
    EXPECT_EQ(page->StaticText28()->text(), QString::fromUtf8(c.shown)) << c.code;
    // Closing makes the next Open build its labels from the next case's currency.
    page->close();
  }
}

TEST_F(PurchasingTest, EasyOrderFillsTheQuantitiesForWholeComputers) {
  struct Case { const char* typed; QStringList quantities; bool red; };
  // Easy ordering multiplies each required count by the whole part of the entry: "2.9" orders 2
  // computers, so SIMMS gets 2 × 4 = 8. A non-number orders none, and a negative number turns
  // every row into a red return.
  const Case cases[] = {
      {"5", {"5", "5", "20", "15", "5", "5", "5", "15"}, false},
      {"2.9", {"2", "2", "8", "6", "2", "2", "2", "6"}, false},
      {"-2", {"-2", "-2", "-8", "-6", "-2", "-2", "-2", "-6"}, true},
      {"x", {"0", "0", "0", "0", "0", "0", "0", "0"}, false},
  };
  GameState::PartsInventory.fill(0);  // the stock plays no part
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PurchasingWindow* page = Open();
    Type(page->EasyOrderEditField(), QString::fromUtf8(c.typed));
    EXPECT_EQ(Quantities(page), c.quantities);
    // The unit cost shows 500 whatever was typed, even for "x" or a return.
    EXPECT_EQ(page->ucostEF()->text(), "500");
    for (qint64 i = 0; i < 8; ++i) EXPECT_EQ(TextOf(page->OrderQtyEditField(i)), c.red ? kRed : kBlack);
    EXPECT_EQ(page->OrderStatusStaticText()->text(), c.red ? "Returning Items!" : "");
    EXPECT_EQ(ColourOf(page->OrderStatusStaticText()), c.red ? kRed : kBlack);
    page->close();
  }
}

TEST_F(PurchasingTest, EachQuantityChangeDecidesTheStatusLine) {
  PurchasingWindow* page = Open();
  // A negative quantity turns its own field red and puts the return warning on the status line.
  Type(page->OrderQtyEditField(2), "-3");
  EXPECT_EQ(TextOf(page->OrderQtyEditField(2)), kRed);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Returning Items!");
  // The status line follows the field changed last: a positive entry elsewhere clears it while
  // field 2 stays red.
  Type(page->OrderQtyEditField(5), "3");
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "");
  EXPECT_EQ(TextOf(page->OrderQtyEditField(2)), kRed);
  Type(page->OrderQtyEditField(0), "-0.5");  // less than a part is still a return
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Returning Items!");
  EXPECT_EQ(ColourOf(page->OrderStatusStaticText()), kRed);
}

TEST_F(PurchasingTest, CapitalTestComesFirstAndIsStrict) {
  PurchasingWindow* page = Open();
  // The order equals the capital exactly, so refusal here means the order must cost strictly less
  // than the capital.
  Type(page->EasyOrderEditField(), "40");  // 40 computers cost 20000: all the capital
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Order Rejected");
  EXPECT_EQ(ColourOf(page->OrderStatusStaticText()), kRed);
  EXPECT_EQ(prompts.messages(), QStringList{kNoCapital});
  // The box has no title, and a refused order moves neither the capital nor the form's Total.
  EXPECT_TRUE(prompts.shown.at(0).title.isEmpty());
  EXPECT_EQ(GameState::CurrentCapital, 20000);
  EXPECT_EQ(page->Total, 20000);

  // One unit more capital lets the same order through, leaving 20001 − 20000 = 1.
  GameState::CurrentCapital = 20001;
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Order Processed");
  EXPECT_EQ(GameState::CurrentCapital, 1);
  EXPECT_EQ(page->CapitalEditField()->text(), "1");
  // No box appears for an accepted order.
  EXPECT_EQ(prompts.shown.size(), 1u);

  // Short of capital and returning too much: only the capital is named.
  prompts.shown.clear();
  GameState::CurrentCapital = 10;
  Type(page->OrderQtyEditField(0), "-61");  // one more than the 60 in store
  // The quantities in the other rows are still those of the accepted 40-computer order, so the
  // total is far above the capital of 10.
  Type(page->OrderQtyEditField(1), "1000");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  // Both refusals apply here, yet only the capital one is shown, so the stock check is never
  // reached.
  EXPECT_EQ(prompts.messages(), QStringList{kNoCapital});
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Order Rejected");
}

TEST_F(PurchasingTest, ReturnOfMoreThanTheStockIsRefused) {
  GameState::PartsInventory[4] = 7;
  PurchasingWindow* page = Open();
  // Returning 8 of 7 hard disks fails the stock check even though it would raise capital.
  Type(page->OrderQtyEditField(4), "-8");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Return Rejected");
  EXPECT_EQ(ColourOf(page->OrderStatusStaticText()), kRed);
  EXPECT_EQ(prompts.messages(), QStringList{kNoStock});
  EXPECT_EQ(GameState::PartsInventory[4], 7);
  EXPECT_EQ(GameState::CurrentCapital, 20000);
  // A refused order leaves the save flag unset and changes neither stock nor capital.
  EXPECT_FALSE(Globals::gsavegame);
  EXPECT_EQ(Quantities(page)[4], "-8");  // the entry stays to be corrected

  Type(page->OrderQtyEditField(4), "-7");  // the whole stock
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Order Processed");
  EXPECT_EQ(GameState::PartsInventory[4], 0);
  // A return of all 7 hard disks is allowed and refunds 7 × 70 = 490.
  EXPECT_EQ(GameState::CurrentCapital, 20000 + 7 * 70);
}

TEST_F(PurchasingTest, AcceptedOrderMovesTheFiguresAndRedrawsTheOffice) {
  GameState::CurrentProductionCost = 100;
  PurchasingWindow* page = Open();
  Type(page->EasyOrderEditField(), "3");
  // The I/O entry −2.5 replaces easy ordering's 9 and is cut to −2.
  Type(page->OrderQtyEditField(7), "-2.5");  // two parts go back, for two parts' price
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  // 3 computers cost 1500. Replacing the I/O entry of 9 removes 9 × 20 from that, and returning 2
  // more removes 2 × 20, giving 1280. Capital then shows 20,000 − 1,280 = 18,720.
  const qint64 total = 3 * 500 - 3 * 3 * 20 - 2 * 20;
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "Order Processed");
  EXPECT_EQ(ColourOf(page->OrderStatusStaticText()), kBlack);
  EXPECT_EQ(GameState::CurrentCapital, 20000 - total);
  // The production cost grows by the same total that the capital loses.
  EXPECT_EQ(GameState::CurrentProductionCost, 100 + total);
  // Stock grows by the ordered quantities: Monitor 20 + 3, SIMMS 80 + 12, I/O 60 − 2.
  EXPECT_EQ(GameState::PartsInventory[0], 23);
  EXPECT_EQ(GameState::PartsInventory[2], 92);
  EXPECT_EQ(GameState::PartsInventory[7], 58);
  EXPECT_EQ(GameState::CurrentProductionPotential, 19);  // 58 I/O parts make 19 computers
  EXPECT_EQ(page->InStockEditField(7)->text(), "58");
  EXPECT_EQ(page->PotentialEditField()->text(), "19");
  EXPECT_EQ(page->CapitalEditField()->text(), "18,720");
  // Exactly one office refresh and the save flag follow an accepted order.
  EXPECT_EQ(office.refreshes, 1);
  EXPECT_TRUE(Globals::gsavegame);
  EXPECT_EQ(Quantities(page)[0], "3");  // the order stays on the form
  EXPECT_TRUE(GameState::EventLog.isEmpty());  // purchases are not logged
}

TEST_F(PurchasingTest, AbsurdQuantitiesAreRefusedForCapital) {
  PurchasingWindow* page = Open();
  // Both entries overflow any price the form could charge, and each is refused for capital with
  // the Monitor stock untouched.
  for (const char* typed : {"1e99", "9999999999999999999999999999999999999999"}) {
    prompts.shown.clear();
    Type(page->OrderQtyEditField(0), QString::fromLatin1(typed));
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{kNoCapital}) << typed;
    EXPECT_EQ(GameState::PartsInventory[0], 20) << typed;
  }
}

TEST_F(PurchasingTest, ResetZeroesTheFormAndKeepsTheUnitCost) {
  PurchasingWindow* page = Open();
  Type(page->EasyOrderEditField(), "-4");
  // The easy order of −4 had made every row a red return. Reset undoes all of it.
  QTest::mouseClick(page->ResetBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->EasyOrderEditField()->text(), "0");
  EXPECT_EQ(Quantities(page), QStringList(8, "0"));
  for (qint64 i = 0; i < 8; ++i) EXPECT_EQ(TextOf(page->OrderQtyEditField(i)), kBlack);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "");
  // Reset keeps the unit cost of 500 and leaves FormReset false afterwards.
  EXPECT_EQ(page->ucostEF()->text(), "500");
  EXPECT_FALSE(page->FormReset);

  // A form of zeros after an accepted order: the status line is emptied all the same.
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  // An all-zero form is accepted as an order.
  ASSERT_EQ(page->OrderStatusStaticText()->text(), "Order Processed");
  GameState::CurrentCapital = 777;
  // Reset re-reads the capital from the game state, shows 777, and leaves the capital unchanged.
  QTest::mouseClick(page->ResetBevelButton(), Qt::LeftButton);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "");
  EXPECT_EQ(page->CapitalEditField()->text(), "777");
  EXPECT_EQ(GameState::CurrentCapital, 777);
}

TEST_F(PurchasingTest, WithoutEasyOrderingTheMonitorQuantityTakesTheFocus) {
  // With easy ordering off, the field and its label are hidden.
  Preferences::EasyOrderOption = false;
  PurchasingWindow* page = Open();
  EXPECT_FALSE(page->EasyOrderEditField()->isVisible());
  EXPECT_FALSE(page->EasyOrderLabel()->isVisible());
  // Focus falls instead to the Monitor quantity with its "0" selected, and the unit cost stays
  // empty.
  EXPECT_EQ(page->focusWidget(), page->OrderQtyEditField(0));
  EXPECT_EQ(page->OrderQtyEditField(0)->selectedText(), "0");
  EXPECT_EQ(page->ucostEF()->text(), "");
}

TEST_F(PurchasingTest, CloseRedrawsTheOfficeAndAReopenedFormStartsAfresh) {
  PurchasingWindow* page = Open();
  Type(page->OrderQtyEditField(1), "-2");
  // Close refreshes the office once, even with a pending return on the form.
  QTest::mouseClick(page->CloseBevelButton(), Qt::LeftButton);
  EXPECT_EQ(office.refreshes, 1);
  page = Open();
  EXPECT_EQ(Quantities(page), QStringList(8, "0"));
  EXPECT_EQ(TextOf(page->OrderQtyEditField(1)), kBlack);
  EXPECT_EQ(page->OrderStatusStaticText()->text(), "");
  // Leaving by the home link opens only the Home page and adds no office refresh.
  PressAndRelease(page->LinkClass1());  // the home link leaves the office as it is
  EXPECT_EQ(office.refreshes, 1);
  EXPECT_EQ(OpenPages(), QStringList{"Home"});
}

// With the real office: the figures it shows, and the question at Quit.
class PurchasingOfficeTest : public office_tests::OfficeTest {};

TEST_F(PurchasingOfficeTest, AcceptedOrderShowsInTheOfficeAndQuitAsksToSave) {
  // The real office fixture does not use the browser fixture's new game, so required counts, stock
  // and prices are set here.
  GameState::InitRequiredParts();
  GameState::InitPartsInventory(20);
  for (qint64 i = 0; i < 8; ++i) GameState::PartCost[i] = kPrices[i];
  Office1024Window& o = MakeOffice();
  o.show();
  PurchasingWindow* page = PurchasingWindow::instance();
  page->Show();
  page->EasyOrderEditField()->setText(QStringLiteral("4"));
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  // 4 more computers' worth of parts added to 20 gives the office a potential of 24.
  EXPECT_EQ(o.ProductionPotentialStaticText()->text(), "24");
  QTest::mouseClick(page->CloseBevelButton(), Qt::LeftButton);
  // The Cancel answer is queued before Quit so that the save question is answered.
  prompts.answers.push_back(platform::Choice::Cancel);
  o.close();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().message, "Do you want to save changes to your game before quitting?");
}
