// The personnel pages: the hiring page and the wage page, driven as the
// player drives them: what they show, the check at every keystroke, the
// previews, Submit, Reset and the ways out.

#include <vector>

#include <QClipboard>
#include <QPointer>
#include <QTemporaryDir>

#include "browser/frame/HomeWindow.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "browser/BrowserFixture.h"
#include "model/GameFiles.h"
#include "model/SavedGame.h"
#include "office/OfficeFixture.h"

namespace {

using browser_tests::BrowserTest;

// Shared helpers for the hiring and wage pages; both derive from StaffPage.
class StaffPageTest : public BrowserTest {
 protected:
  template <class Page>
  static Page* Open() {
    // Both pages are single instances, shown each time they are opened.
    Page* page = Page::instance();
    page->Show();
    return page;
  }
  // The three request fields in grade order: apprentice, production line, manager.
  static QStringList Entries(const StaffPage* page) {
    return {page->ApprenticeEditField()->text(), page->ProductionLineEditField()->text(),
            page->ManagerEditField()->text()};
  }
  static QStringList WageLabels(const StaffPage* page) {
    QStringList texts;
    // Rules::kAllGrades gives the order, apprentice first, which Entries, Levels and Wages follow
    // as well.
    for (Rules::Grade g : Rules::kAllGrades) texts << page->WageLabel(g)->text();
    return texts;
  }
  static std::array<qint64, 3> Levels() {
    return {GameState::ApprenticeStaffLevel, GameState::ProductionLineStaffLevel, GameState::ManagerStaffLevel};
  }
  static std::array<qint64, 3> Wages() {
    return {GameState::CurrentApprenticeWage, GameState::CurrentProductionLineWage, GameState::CurrentManagerWage};
  }
  // The walk goes once round the whole focus chain, back to where it started. It keeps only
  // enabled, tab-focusable widgets on this page's window, so widgets of other windows in the chain
  // are dropped.
  static QStringList TabOrder(const QWidget* page, QWidget* from) {
    QStringList order;
    QWidget* w = from;
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->window() == page) order << w->objectName();
      w = w->nextInFocusChain();
    } while (w != from);
    return order;
  }
};

// Both pages share this order. The buttons are absent because they take no focus.
const QStringList kTabOrder{"URLEditField",         "CurrentStaffEditField", "ApprenticeEditField",
                            "ProductionLineEditField", "ManagerEditField",  "NewWageCostsEditField",
                            "NewStaffCapabilityEditField"};

}  // namespace

// ---- hiring ----------------------------------------------------------------------

TEST_F(StaffPageTest, HiringPageOpensOnTheCompanysStaff) {
  // Opening works the wage cost out again from staff and wages, so this value is replaced.
  GameState::CurrentWageCost = 5;  // opening works the bill out again
  NewHireWindow* page = Open<NewHireWindow>();
  EXPECT_EQ(page->windowTitle(), "Hire");
  EXPECT_TRUE(page->URLEditField()->text().endsWith("/hire.html"));
  EXPECT_EQ(page->width(), 550);
  EXPECT_EQ(page->StaticText3()->text(), "Employment Request Form");
  EXPECT_EQ(page->StaticText11()->text(),
            "Enter the number of staff required, taking note of the New Pay Costs and the increased Production "
            "Potential.\n\nMake sure that you are staffed to meet the market demands.\n\nTo reduce staff, enter a "
            "negative number (e.g. -2).\n\nClick the Submit button to make the change.");
  // A new company has 3 apprentices, 2 production-line staff and 1 manager, 6 in all.
  EXPECT_EQ(page->CurrentStaffEditField()->text(), "6");
  // Labels are yearly pay from the weekly wage × 52: 230 × 52 = 11,960 shows as £12.0k.
  EXPECT_EQ(WageLabels(page), QStringList({"£12.0k", "£18.0k", "£25.0k"}));
  EXPECT_EQ(page->ProductionLabel(), page->WageLabel(Rules::Grade::ProductionLine));
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "24");
  EXPECT_EQ(page->NewWageCostsEditField()->text(), "0");  // until the first request
  EXPECT_EQ(page->StaticText15()->text(), "£");
  // The recomputed bill is 3 × 230 + 2 × 346 + 480 = 1,862.
  EXPECT_EQ(GameState::CurrentWageCost, 1862);
  EXPECT_EQ(Entries(page), QStringList(3, "0"));
  EXPECT_EQ(page->focusWidget(), page->ApprenticeEditField());
  EXPECT_EQ(page->ApprenticeEditField()->selectedText(), "0");
  EXPECT_EQ(TabOrder(page, page->URLEditField()), kTabOrder);
  EXPECT_TRUE(page->NewWageCostsEditField()->isReadOnly());
  for (QPushButton* b : {page->SubmitBevelButton(), page->ResetBevelButton(), page->BevelButton1()})
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

TEST_F(StaffPageTest, HiringPreviewsEachRequestAndSubmitHiresAtOnce) {
  NewHireWindow* page = Open<NewHireWindow>();
  Type(page->ApprenticeEditField(), "2");
  Type(page->ProductionLineEditField(), "1");
  // The preview adds the requested staff at current wages: 1,862 + 2 × 230 + 346 = 2,668.
  EXPECT_EQ(page->NewWageCostsEditField()->text(), "2,668");
  // The capability cases show each apprentice adds 2 (24 to 28) and each production-line worker 5
  // (28 to 33).
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "33");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(Levels(), (std::array<qint64, 3>{5, 3, 1}));
  EXPECT_EQ(GameState::CurrentWageCost, 2668);
  // Submit stores the new levels, bill and morale, logs the hiring, sets the save flag and
  // refreshes the office once.
  EXPECT_EQ(GameState::CurrentMoraleDescription, "Very High");
  EXPECT_EQ(GameState::EventLog, "Week 1\nAdditional staff were hired: 2 apprentice, 1 production line and 0 "
                                 "managerial positions. The weekly wage cost is now £2,668\n\n");
  EXPECT_TRUE(Globals::gsavegame);
  EXPECT_EQ(office.refreshes, 1);
  // The request fields go back to zero, while the previews keep the new figures.
  EXPECT_EQ(Entries(page), QStringList(3, "0"));
  EXPECT_EQ(page->CurrentStaffEditField()->text(), "9");
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "33");
  EXPECT_EQ(page->NewWageCostsEditField()->text(), "2,668");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(StaffPageTest, ARequestBelowTheStaffIsRefusedAtTheKeyThatMakesIt) {
  NewHireWindow* page = Open<NewHireWindow>();
  // Four managers put 4 × 480 on the preview, 1,862 + 1,920 = 3,782, which is the first preview
  // read below.
  Type(page->ManagerEditField(), "4");
  QStringList entriesAtTheBox;
  prompts.onShow = [&](const platform::Message&) { entriesAtTheBox = Entries(page); };
  page->ApprenticeEditField()->setFocus();
  page->ApprenticeEditField()->selectAll();
  QStringList previews;
  std::vector<size_t> boxes;
  // Keys are typed one at a time, so the check runs on "-", "-1" and "-12" in turn. "-" counts as
  // zero and "-1" takes off 230, giving 3,552.
  for (const char* key : {"-", "1", "2"}) {
    QTest::keyClicks(page->ApprenticeEditField(), QString::fromLatin1(key));
    previews << page->NewWageCostsEditField()->text();
    boxes.push_back(prompts.shown.size());
  }
  EXPECT_EQ(boxes, (std::vector<size_t>{0, 0, 1}));
  EXPECT_EQ(prompts.messages(), QStringList{"You only have 3 Apprentice Staff."});
  EXPECT_TRUE(prompts.shown.at(0).title.isEmpty());
  EXPECT_EQ(entriesAtTheBox, QStringList({"-12", "0", "4"}));  // the box comes at the last key
  // After the box every request field is zeroed and both previews fall back to the current staff.
  EXPECT_EQ(Entries(page), QStringList(3, "0"));
  EXPECT_EQ(previews, QStringList({"3,782", "3,552", "1,862"}));
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "24");
  EXPECT_EQ(Levels(), (std::array<qint64, 3>{3, 2, 1}));

  // Every manager may go, but not one more.
  Type(page->ManagerEditField(), "-1");
  EXPECT_EQ(prompts.shown.size(), 1u);
  Type(page->ManagerEditField(), "-2");
  EXPECT_EQ(prompts.messages().last(), "You only have 1 Management Staff.");
}

TEST_F(StaffPageTest, OnlyWholeStaffAreHired) {
  struct Case { const char* typed; const char* wages; const char* capability; qint64 apprentices; };
  // Entries are cut to whole staff: ±0.5, a lone "-" and an empty field hire nobody. "2.9" hires
  // 2, adding 2 × 230 to the bill and 2 × 2 to the capability.
  const Case cases[] = {{"0.5", "1,862", "24", 3}, {"-0.5", "1,862", "24", 3}, {"2.9", "2,322", "28", 5},
                        {"-", "1,862", "24", 3},   {"", "1,862", "24", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The 2.9 case changes the stored level, so each case restores 3 apprentices and recomputes
    // the capability before opening.
    GameState::ApprenticeStaffLevel = 3;
    GameState::CalculateStaffCapability();
    NewHireWindow* page = Open<NewHireWindow>();
    Type(page->ApprenticeEditField(), QString::fromUtf8(c.typed));
    EXPECT_EQ(page->NewWageCostsEditField()->text(), c.wages);
    EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), c.capability);
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    EXPECT_EQ(GameState::ApprenticeStaffLevel, c.apprentices);
    page->close();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

// A paste of ten thousand nines (or an exponent) into Apprentice hires a
// million million apprentices: the bill and the capability stop at the
// largest figure a saved game holds, so the game is saved and opened again
// as it was.
TEST_F(StaffPageTest, AMillionMillionApprenticesAreSavedAndOpenedAsTheyWere) {
  // The save file lives in a temporary folder removed at the end of the test.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Hired.marlet"));
  for (const QString& pasted :
       {QString(10000, u'9'), QStringLiteral("1e308"), QStringLiteral("1,000,000,000,000,000")}) {
    SCOPED_TRACE(pasted.left(24).toStdString());
    // Each paste starts from a new company, so the previous case's hires and capped figures are
    // gone.
    testing_support::StartNewCompany();
    NewHireWindow* page = Open<NewHireWindow>();
    QApplication::clipboard()->setText(pasted);
    page->ApprenticeEditField()->setFocus();
    page->ApprenticeEditField()->selectAll();
    QTest::keyClick(page->ApprenticeEditField(), Qt::Key_V, Qt::ControlModifier);
    // The field takes the whole paste, beyond any length limit on typing.
    ASSERT_EQ(page->ApprenticeEditField()->text(), pasted);
    EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,000,000,000,000");
    EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "1,000,000,000,000");
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    page->close();
    // Level, bill and capability all stop at 10^12.
    EXPECT_EQ(GameState::ApprenticeStaffLevel, 1'000'000'000'000);
    EXPECT_EQ(GameState::CurrentWageCost, 1'000'000'000'000);
    EXPECT_EQ(GameState::CurrentStaffCapability, 1'000'000'000'000);

    // The text written before the round trip is kept for comparison with the text written after
    // reloading.
    const QByteArray saved = SavedGame::WriteMember(SavedGame::CaptureGame());
    const std::optional<QByteArray> member = SavedGame::MemberToSave(SavedGame::CaptureGame());
    ASSERT_TRUE(member);
    ASSERT_TRUE(GameFiles::WriteGameFile(path, *member));
    ASSERT_TRUE(GameState::LoadGameFromFile(path));
    const QList<QByteArray> before = saved.split('\n');
    const QList<QByteArray> after = SavedGame::WriteMember(SavedGame::CaptureGame()).split('\n');
    // The fixed lines are compared decoded first, so a failure names the line and shows readable
    // values, before the whole texts are compared.
    for (qsizetype line = 0; line < SavedGame::kFixedLines; ++line)
      EXPECT_EQ(SavedGame::HexDecode(after.at(line)), SavedGame::HexDecode(before.at(line))) << "line " << line + 1;
    EXPECT_EQ(after, before);
  }
}

TEST_F(StaffPageTest, ResetBringsTheRequestsAndPreviewsBack) {
  NewHireWindow* page = Open<NewHireWindow>();
  Type(page->ApprenticeEditField(), "5");
  // A manager dismissal and a hire are pending; Reset must drop both.
  Type(page->ManagerEditField(), "-1");
  QTest::mouseClick(page->ResetBevelButton(), Qt::LeftButton);
  EXPECT_EQ(Entries(page), QStringList(3, "0"));
  // Reset puts the previews back to the current staff's figures, hires nobody and logs nothing.
  EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,862");
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "24");
  EXPECT_EQ(Levels(), (std::array<qint64, 3>{3, 2, 1}));
  EXPECT_TRUE(GameState::EventLog.isEmpty());
}

// ---- wages -----------------------------------------------------------------------

TEST_F(StaffPageTest, WagePageOpensOnTheCompanysWages) {
  WageWindow* page = Open<WageWindow>();
  EXPECT_EQ(page->windowTitle(), "Wages");
  EXPECT_TRUE(page->URLEditField()->text().endsWith("/wages.html"));
  EXPECT_EQ(page->StaticText3()->text(), "Employment Wage Change Form");
  EXPECT_EQ(page->StaticText11()->text(),
            "Enter the percentage increase or decrease for the staff wages taking careful note of the New Weekly "
            "Wage Costs.\n\nPaying additional wages above the Award wage is likely to have a posititve effect on "
            "staff morale.\n\nTo reduce staff wages, enter a negative percentage (e.g. -10%).\n\nClick the Submit "
            "button to make the change.");
  EXPECT_EQ(page->CurrentStaffEditField()->text(), "6");
  EXPECT_EQ(WageLabels(page), QStringList({"£12.0k", "£18.0k", "£25.0k"}));
  EXPECT_EQ(page->ProductionLineLabel(), page->WageLabel(Rules::Grade::ProductionLine));
  // Unlike the hiring page, the wage preview starts at the current bill, not 0.
  EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,862");
  EXPECT_EQ(page->NewStaffCapabilityEditField()->text(), "24");
  EXPECT_EQ(page->StaticText17()->text(), "£");
  EXPECT_EQ(page->focusWidget(), page->ApprenticeEditField());
  EXPECT_EQ(page->ApprenticeEditField()->selectedText(), "0");
  EXPECT_EQ(TabOrder(page, page->URLEditField()), kTabOrder);
  for (QPushButton* b : {page->SubmitBevelButton(), page->ResetBevelButton(), page->CloseBevelButton()})
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
  // Three characters at most: -99 to 999.
  Type(page->ApprenticeEditField(), "-100");
  EXPECT_EQ(page->ApprenticeEditField()->text(), "-10");
}

TEST_F(StaffPageTest, ACutBelowTheMinimumWageIsRefusedAndResetsTheForm) {
  struct Case { Rules::Grade grade; const char* typed; const char* message; };
  // Minimum weekly wages are the yearly minimum / 52. Apprentice: 230 × 0.83 = 190.9, under 192.3.
  // Manager: 480 × 0.92 = 441.6, under 442.3.
  const Case cases[] = {
      {Rules::Grade::Apprentice, "-17", "This is below the minimum wage of 10,000.00 for the Apprentice position."},
      {Rules::Grade::ProductionLine, "-11",  // would store 307, under 307.69
       "This is below the minimum wage of 16,000.00 for the Production Line position."},
      {Rules::Grade::Manager, "-8", "This is below the minimum wage of 23,000.00 for the Manager position."},
  };
  WageWindow* page = Open<WageWindow>();
  for (const Case& c : cases) {
    prompts.shown.clear();
    // The apprentice raise typed first shows that a refusal clears every field, not just the one
    // at fault.
    Type(page->ApprenticeEditField(), "5");
    Type(page->EntryField(c.grade), QString::fromLatin1(c.typed));
    EXPECT_EQ(prompts.messages(), QStringList{c.message});
    EXPECT_EQ(Entries(page), QStringList(3, "0"));
    EXPECT_EQ(WageLabels(page), QStringList({"£12.0k", "£18.0k", "£25.0k"}));
    EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,862");
  }
  // No refused cut reaches the stored wages.
  EXPECT_EQ(Wages(), (std::array<qint64, 3>{230, 346, 480}));

  // The deepest cut allowed is stored truncated.
  Type(page->ApprenticeEditField(), "-16");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(GameState::CurrentApprenticeWage, 193);
  EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(StaffPageTest, RaisesPreviewWhatSubmitStoresAndLogs) {
  struct Case { qint64 capital; QStringList boxes; };
  // A 3% raise makes the bill 1,914. Capital below that still stores the raise, but with the
  // bankruptcy warning; capital equal to it gets no warning.
  const Case cases[] = {
      {1913, {"You don't have sufficient funds for that many staff, if you continue you will send the company "
              "bankrupt!!"}},
      {1914, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capital);
    testing_support::StartNewCompany();
    // Code 1 shows £, which the log and labels below expect.
    Globals::ccurrency = 1;
    GameState::CurrentCapital = c.capital;
    prompts.shown.clear();
    WageWindow* page = Open<WageWindow>();
    for (Rules::Grade g : Rules::kAllGrades) Type(page->EntryField(g), "3");
    // Labels preview the raised wage × 52: 230 × 1.03 × 52 = 12,318 shows as £12.3k.
    EXPECT_EQ(WageLabels(page), QStringList({"£12.3k", "£18.5k", "£25.7k"}));
    EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,914");
    QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
    // Stored wages are truncated: 236.9, 356.38 and 494.4 become 236, 356 and 494, so the bill is
    // 3 × 236 + 2 × 356 + 494 = 1,914.
    EXPECT_EQ(Wages(), (std::array<qint64, 3>{236, 356, 494}));
    EXPECT_EQ(GameState::CurrentWageCost, 1914);
    EXPECT_EQ(GameState::EventLog,
              "Week 1\nThe following wage adjustments were made: 3% apprentice, 3% production line and 3% managerial "
              "positions. The weekly wage cost is now £1,914\n\n");
    EXPECT_EQ(prompts.messages(), c.boxes);
    EXPECT_TRUE(Globals::gsavegame);
    EXPECT_EQ(office.refreshes, 1);
    // The form starts again from the new wages.
    EXPECT_EQ(Entries(page), QStringList(3, "0"));
    EXPECT_EQ(WageLabels(page), QStringList({"£12.3k", "£18.5k", "£25.7k"}));
    EXPECT_EQ(page->NewWageCostsEditField()->text(), "1,914");
    page->close();
    // Refresh count is reset so the next case can expect exactly one.
    office.refreshes = 0;
  }
}

TEST_F(StaffPageTest, OneGradesRaiseAloneIsStoredAndLogged) {
  WageWindow* page = Open<WageWindow>();
  Type(page->ManagerEditField(), "10");
  // 480 × 1.10 = 528 a week, × 52 = 27,456, shown as £27.5k.
  EXPECT_EQ(page->ManagerLabel()->text(), "£27.5k");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_EQ(GameState::CurrentManagerWage, 528);
  // The bill only changes for the manager: 1,862 − 480 + 528 = 1,910.
  EXPECT_EQ(GameState::EventLog, "Week 1\nThe following wage adjustments were made: 0% apprentice, 0% production line "
                                 "and 10% managerial positions. The weekly wage cost is now £1,910\n\n");
}

TEST_F(StaffPageTest, AWageUnderTheMinimumFromASavedGameStaysUntilItIsChanged) {
  // 16,000 / 52 is 307.69.
  GameState::CurrentProductionLineWage = 300;  // under 16000 / 52
  WageWindow* page = Open<WageWindow>();
  Type(page->ApprenticeEditField(), "2");
  // A 0% entry for the low grade passes the check and keeps 300, while the apprentice raise of 2%
  // stores 230 × 1.02 = 234.6 as 234.
  Type(page->ProductionLineEditField(), "0");
  QTest::mouseClick(page->SubmitBevelButton(), Qt::LeftButton);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(Wages(), (std::array<qint64, 3>{234, 300, 480}));
  Type(page->ProductionLineEditField(), "1");  // 303: still under
  // Any change to that grade is checked against the minimum, and 300 × 1.01 = 303 is still
  // refused.
  EXPECT_EQ(prompts.messages(), QStringList{"This is below the minimum wage of 16,000.00 for the Production Line position."});
}

// ---- both pages ------------------------------------------------------------------

TEST_F(StaffPageTest, SymbolsFollowTheCurrencyCode) {
  struct Case { qint64 code; const char* own; const char* apprentice; const char* symbol; };
  // Code 3 uses the player's symbol. Code 7 shows no symbol, and its wage label reads "0" instead
  // of an amount.
  const Case cases[] = {{0, "", "$12.0k", "$"}, {2, "", "€12.0k", "€"}, {3, "kr.", "kr.12.0k", "kr."}, {7, "kr.", "0", ""}};
  for (const Case& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    // Both pages are open together, so each label is checked while the other page exists.
    StaffPage* pages[] = {Open<NewHireWindow>(), Open<WageWindow>()};
    EXPECT_EQ(pages[0]->ApprenticeLabel()->text(), QString::fromUtf8(c.apprentice)) << c.code;
    EXPECT_EQ(pages[1]->ApprenticeLabel()->text(), QString::fromUtf8(c.apprentice)) << c.code;
    EXPECT_EQ(NewHireWindow::instance()->StaticText15()->text(), QString::fromUtf8(c.symbol)) << c.code;
    EXPECT_EQ(WageWindow::instance()->StaticText17()->text(), QString::fromUtf8(c.symbol)) << c.code;
    for (StaffPage* p : pages) p->close();
  }
}

TEST_F(StaffPageTest, EveryWayOutStoresTheGeometryAndAReopenedPageStartsAfresh) {
  struct Way { const char* name; void (*leave)(StaffPage*); const char* shown; };
  const Way ways[] = {
      {"Close", [](StaffPage* p) { QTest::mouseClick(p->CloseButton(), Qt::LeftButton); }, ""},
      {"close box", [](StaffPage* p) { p->close(); }, ""},
      {"Home Page", [](StaffPage* p) { PressAndRelease(p->LinkClass1()); }, "Home"},
      {"Employee Page", [](StaffPage* p) { PressAndRelease(p->LinkClass2()); }, "Personnel"},
  };
  // Every way out is tried on each page, eight departures in all.
  for (StaffPage* (*open)() : {+[]() -> StaffPage* { return Open<NewHireWindow>(); },
                               +[]() -> StaffPage* { return Open<WageWindow>(); }}) {
    for (const Way& way : ways) {
      // QPointer turns null once the page is deleted, which the check after closing relies on.
      QPointer<StaffPage> page = open();
      SCOPED_TRACE(page->windowTitle().toStdString() + " " + way.name);
      Type(page->ManagerEditField(), "1");
      page->move(33, 44);
      Settle();
      // Width and height are zeroed first, so equal values afterwards prove that leaving wrote
      // them.
      Globals::BrowserWidth = Globals::BrowserHeight = 0;
      way.leave(page);
      EXPECT_EQ(Globals::BrowserTop, 44);
      EXPECT_EQ(Globals::BrowserLeft, 33);
      EXPECT_EQ(Globals::BrowserWidth, page->width());
      EXPECT_EQ(Globals::BrowserHeight, page->height());
      // Links open their target page, which is then closed as a stray window. Close and the close
      // box open nothing.
      EXPECT_EQ(OpenPages(), *way.shown ? QStringList{way.shown} : QStringList{});
      testing_support::closeStrayWindows();
      Settle();
      EXPECT_TRUE(page.isNull());
      StaffPage* again = open();
      // A page opened again after any exit shows zeroed requests, not the manager entry typed
      // before.
      EXPECT_EQ(Entries(again), QStringList(3, "0"));
      again->close();
      Settle();
    }
  }
}

TEST_F(StaffPageTest, EnlargedPagesStretchTheirInstructionsAndKeepTheirForm) {
  struct Case { StaffPage* (*open)(); QRect instructions, employee, close; };
  const Case cases[] = {
      {[]() -> StaffPage* { return Open<NewHireWindow>(); }, {42, 99, 164, 450}, {116, 578, 90, 20}, {653, 578, 60, 22}},
      {[]() -> StaffPage* { return Open<WageWindow>(); }, {42, 99, 164, 456}, {116, 580, 90, 20}, {653, 580, 60, 22}},
  };
  for (const Case& c : cases) {
    StaffPage* page = c.open();
    SCOPED_TRACE(page->windowTitle().toStdString());
    const QRect panel = page->Rectangle5()->geometry();
    const QRect submit = page->SubmitBevelButton()->geometry();
    const QRect heading = page->StaticText3()->geometry();
    // Growing the page by 200 × 200 stretches the instructions to 450 or 456 high, and moves the
    // links and the Close button down. The heading, panel and Submit button stay where they were.
    page->resize(page->Frame().design + QSize(200, 200));
    EXPECT_EQ(page->StaticText11()->geometry(), c.instructions);
    EXPECT_EQ(page->LinkClass2()->geometry(), c.employee);
    EXPECT_EQ(page->CloseButton()->geometry(), c.close);
    EXPECT_EQ(page->LinkClass1()->geometry().bottom(), c.employee.bottom());
    EXPECT_EQ(page->Rectangle5()->geometry(), panel);
    EXPECT_EQ(page->SubmitBevelButton()->geometry(), submit);
    EXPECT_EQ(page->StaticText3()->geometry(), heading);
    // A page cannot shrink below 550 × 410.
    page->resize(100, 100);
    EXPECT_EQ(page->size(), QSize(550, 410));
    page->close();
  }
}

// With the real office: the figures it shows after Submit, and the question at Quit.
class StaffOfficeTest : public office_tests::OfficeTest {};

TEST_F(StaffOfficeTest, SubmitShowsInTheOfficeAndQuitAsksToSave) {
  // The office fixture does not set the new game's wages, so they are given here to match the
  // browser tests' figures.
  GameState::CurrentApprenticeWage = 230;
  GameState::CurrentProductionLineWage = 346;
  GameState::CurrentManagerWage = 480;
  Office1024Window& o = MakeOffice();
  o.show();
  NewHireWindow* hire = NewHireWindow::instance();
  hire->Show();
  hire->ApprenticeEditField()->setText(QStringLiteral("2"));
  hire->ProductionLineEditField()->setText(QStringLiteral("1"));
  QTest::mouseClick(hire->SubmitBevelButton(), Qt::LeftButton);
  // Hiring 2 apprentices and 1 production-line worker raises the office's staff from 6 to 9 and
  // its morale to Very High.
  EXPECT_EQ(o.StaffLevelStaticText()->text(), "9");
  EXPECT_EQ(o.MoraleStaticText()->text(), "Very High");
  hire->close();

  // The hire already set the save flag, so clearing it here means the Quit question comes from the
  // wage change alone.
  Globals::gsavegame = false;
  WageWindow* wages = WageWindow::instance();
  wages->Show();
  wages->ManagerEditField()->setText(QStringLiteral("10"));
  QTest::mouseClick(wages->SubmitBevelButton(), Qt::LeftButton);
  wages->close();
  // The Cancel answer is queued before Quit so that the save question is answered.
  prompts.answers.push_back(platform::Choice::Cancel);
  o.close();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().message, "Do you want to save changes to your game before quitting?");
}
