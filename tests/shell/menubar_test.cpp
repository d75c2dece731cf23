// The menu bar: its tree, its keys, the enabling event and the editing items.

#include <set>

#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/ShellFixture.h"

using shell_tests::ShellTest;

namespace {

// Returns the object names of a menu's actions in menu order; separators are actions too, so they
// appear by name (UntitledMenu9 is one, as a later test checks).
QStringList childNames(QMenu* menu) {
  QStringList names;
  for (QAction* a : menu->actions()) names << a->objectName();
  return names;
}

}  // namespace

// Checks the bar's five menus by name and title, then the item count of each menu and of the
// nested The Game submenu, and that every entry carries a distinct name.
TEST_F(ShellTest, BarHoldsFiveMenusWithTheirItemsInOrder) {
  QStringList menus, texts;
  for (QAction* a : bar()->actions()) {
    menus << a->objectName();
    texts << a->text();
  }
  EXPECT_EQ(menus, (QStringList{"FileMenu", "EditMenu", "GameMenu", "WorksheetsMenu", "HelpMenu"}));
  EXPECT_EQ(texts, (QStringList{"File", "Edit", "Game", "Worksheets", "Help"}));

  const struct {
    const char* menu;
    int items;
  } counts[] = {{"FileMenu", 9}, {"EditMenu", 8}, {"GameMenu", 3}, {"WorksheetsMenu", 12}, {"HelpMenu", 6},
                {"WorksheetsTheGame", 11}};
  // Starts at 5 for the bar's own five menu actions; the six rows add 9 + 8 + 3 + 12 + 6 + 11 =
  // 49, giving 54.
  int entries = 5;
  for (const auto& c : counts) {
    QMenu* menu = bar()->menuNamed(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_EQ(menu->actions().size(), c.items) << c.menu;
    // The Game submenu's own action is one of the 12 in WorksheetsMenu, while its 11 items are
    // counted through their own row.
    entries += static_cast<int>(menu->actions().size());
  }
  EXPECT_EQ(entries, 54);

  // Every entry has a name of its own.
  std::set<QString> names;
  // findChildren searches the whole tree under the bar, so submenu items are included; unnamed
  // actions are skipped, and a false insert result marks a name used twice.
  for (QAction* a : bar()->findChildren<QAction*>()) {
    if (a->objectName().isEmpty()) continue;
    EXPECT_TRUE(names.insert(a->objectName()).second) << a->objectName().toStdString();
  }
  // 54 distinct names matches the 54 counted entries.
  EXPECT_EQ(names.size(), 54u);

  // The File menu's order, with its UntitledMenu entries sitting between groups of commands.
  EXPECT_EQ(childNames(bar()->menuNamed("FileMenu")),
            (QStringList{"FileNew", "FileOpen", "UntitledMenu9", "FileSave", "FileSaveAs", "UntitledMenu8",
                         "FilePageSetup", "UntitledMenu7", "FileQuit"}));
  EXPECT_EQ(childNames(bar()->menuNamed("WorksheetsTheGame")),
            (QStringList{"TheGameStrategy", "TheGameMakingComputers", "TheGameStaffServices", "TheGameProduction",
                         "TheGameSales", "TheGameAccounts", "TheGameAdvertising", "TheGameBanking", "TheGameLog",
                         "TheGameEvaluation", "UntitledMenu15"}));
}

// Each row names an item anywhere in the bar, including the nested submenu, and gives its expected
// text and key.
TEST_F(ShellTest, ItemsAreFoundByNameAnywhereInTheBar) {
  const struct {
    const char* name;
    const char* text;
    const char* key;  // the table's key, "" for none
  } rows[] = {
      {"WorksheetsMarkets", "Careers", "Ctrl+Shift+1"},
      {"WorksheetsSimulations", "Simulations", "Ctrl+1"},
      {"WorksheetsWebDesign", "Web Design", "Ctrl+0"},
      {"TheGameEvaluation", "Evaluation", ""},
      {"TheGameLog", "Business Log", ""},
      {"GameBusinessLog", "Business Log...", "Ctrl+L"},
      {"HelpMarletHelp", "Marlet Help", "Ctrl+?"},
      {"EditPreferences", "Preferences...", "Ctrl+,"},
      {"AppleAbout", "About Marlet...", ""},
      {"WorksheetsTheGame", "The Game", ""},
  };
  for (const auto& r : rows) {
    QAction* a = item(r.name);
    ASSERT_NE(a, nullptr) << r.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(r.text)) << r.name;
    // An empty key string in the table means the item must carry no shortcut at all.
    if (*r.key) {
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.key))) << r.name;
    } else {
      EXPECT_TRUE(a->shortcut().isEmpty()) << r.name;
    }
  }
  // The last entry of The Game is a blank-text action that is not a separator.
  QAction* blank = item("UntitledMenu15");
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->text().isEmpty());
  EXPECT_FALSE(blank->isSeparator());
  EXPECT_EQ(bar()->menuNamed("WorksheetsTheGame")->actions().last(), blank);
  EXPECT_TRUE(item("UntitledMenu9")->isSeparator());
  // An unknown name yields nullptr rather than failing.
  EXPECT_EQ(item("NoSuchItem"), nullptr);
  // The Game's item in the Worksheets menu opens the same submenu object that menuNamed finds.
  EXPECT_EQ(item("WorksheetsTheGame")->menu(), bar()->menuNamed("WorksheetsTheGame"));
}

// Maps each key's portable text to the first action that holds it; a later action holding the same
// key fails, while one action listing the same key twice passes.
TEST_F(ShellTest, NoKeyBelongsToTwoItemsAndTheDesktopKeysAreAlwaysThere) {
  std::map<QString, QString> owner;
  for (QAction* a : bar()->findChildren<QAction*>()) {
    for (const QKeySequence& key : a->shortcuts()) {
      const QString text = key.toString(QKeySequence::PortableText);
      const auto [it, fresh] = owner.emplace(text, a->objectName());
      EXPECT_TRUE(fresh || it->second == a->objectName())
          << text.toStdString() << " on " << it->second.toStdString() << " and " << a->objectName().toStdString();
    }
    if (!a->shortcuts().isEmpty()) {
      // Application context lets a key fire from any active window of the application, not only
      // the window holding the bar.
      EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut) << a->objectName().toStdString();
    }
  }
  // Keys that a bare desktop does not give these commands.
  EXPECT_EQ(owner["Ctrl+Q"], "FileQuit");
  // Looked up with operator[], so a missing key inserts an empty owner and the comparison fails.
  EXPECT_EQ(owner["Ctrl+Shift+S"], "FileSaveAs");
  EXPECT_EQ(owner["Ctrl+,"], "EditPreferences");
}

// instance() always hands back one bar, so a window given it shows the same actions and their
// state.
TEST_F(ShellTest, OneBarIsSharedWithTheOffice) {
  EXPECT_EQ(MenuBar1::instance(), MenuBar1::instance());
  QMainWindow office;
  office.setMenuBar(MenuBar1::instance());
  QAction* log = item("GameBusinessLog");
  log->setChecked(true);
  auto* officeBar = qobject_cast<MenuBar1*>(office.menuWidget());
  ASSERT_NE(officeBar, nullptr);
  EXPECT_TRUE(officeBar->item("GameBusinessLog")->isChecked());
  // Unchecks the item again because the one shared bar outlives this test.
  log->setChecked(false);
}

// The event must enable exactly its listed items, leave others as they are and leave the log
// item's check mark alone; the loop runs once with the mark set and once cleared.
TEST_F(ShellTest, EnablingSwitchesOnItsItemsAndTouchesNothingElse) {
  const QStringList enabled{"AppleAbout",          "EditPreferences",       "FilePageSetup",
                            "HelpMarletHelp",      "GameBusinessLog",       "GameTopTenCompanies",
                            "WorksheetsTheGame",   "WorksheetsAdvertising", "WorksheetsDatabases",
                            "WorksheetsHardware",  "WorksheetsMarkets",     "WorksheetsNetworks",
                            "WorksheetsProgramming", "WorksheetsSimulations", "WorksheetsSoftware",
                            "WorksheetsSpreadsheets", "WorksheetsSystems",  "WorksheetsWebDesign"};
  // Straight after the build nothing is disabled, hidden or checked.
  for (QAction* a : bar()->findChildren<QAction*>()) {
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
  }
  for (bool mark : {true, false}) {
    for (const QString& name : enabled) bar()->item(name)->setEnabled(false);
    // FileNew is a control: the event must not re-enable it.
    item("FileNew")->setEnabled(false);  // not one of the event's items
    item("GameBusinessLog")->setChecked(mark);
    App::Event_EnableMenuItems();
    for (const QString& name : enabled) EXPECT_TRUE(bar()->item(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(item("FileNew")->isEnabled());
    EXPECT_EQ(item("GameBusinessLog")->isChecked(), mark);
    // Re-enables FileNew so the second round and later tests start as after the build.
    item("FileNew")->setEnabled(true);
  }
}

// A window with the bar and a text field, as the office shows it.
class KeyTest : public ShellTest {
 protected:
  // Shows the window and waits until it is active, since application shortcuts and key clicks only
  // reach an active window.
  void SetUp() override {
    ShellTest::SetUp();
    window = new QMainWindow;
    window->setMenuBar(MenuBar1::instance());
    field = new QLineEdit(window);
    window->setCentralWidget(field);
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override {
    delete window;
    ShellTest::TearDown();
  }
  QMainWindow* window = nullptr;
  QLineEdit* field = nullptr;
};

// Connects a counter to the editing items so any menu action firing on a typed key is noticed.
TEST_F(KeyTest, EditingKeysStayWithTheFocusedFieldAndTheItemsActOnIt) {
  int edits = 0;
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
    QObject::connect(item(name), &QAction::triggered, [&edits] { ++edits; });
  field->setFocus();
  field->setText("stock");
  field->selectAll();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  // Copying "stock" and pasting at the end gives "stockstock"; had the menu item pasted as well,
  // three copies would appear.
  EXPECT_EQ(field->text(), "stockstock");  // pasted once, by the field alone
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "stock");
  // Zero triggers shows the field, not the menu items, handled Ctrl+C, Ctrl+V and Ctrl+Z.
  EXPECT_EQ(edits, 0);

  // Chosen from the menu, the same commands work on the field.
  field->selectAll();
  // Traced through the field: cut leaves "", two pastes give "stockstock", undo removes the last
  // paste to give "stock", clearing the selected "st" leaves "ock", and copying selects all three
  // letters.
  choose("EditCut");
  EXPECT_EQ(field->text(), "");
  choose("EditPaste");
  choose("EditPaste");
  EXPECT_EQ(field->text(), "stockstock");
  choose("EditUndo");
  EXPECT_EQ(field->text(), "stock");
  field->setSelection(0, 2);
  choose("EditClear");
  EXPECT_EQ(field->text(), "ock");
  field->setSelection(0, 3);
  choose("EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), "ock");

  // A field that may not be changed is left alone.
  field->setReadOnly(true);
  // Cut and Clear on a read-only field leave "ock" unchanged.
  field->selectAll();
  choose("EditCut");
  choose("EditClear");
  EXPECT_EQ(field->text(), "ock");
}

// Stubs the manual file, swaps Quit's action for a counter, and fills worksheet titles and texts
// so every key below has something to show.
TEST_F(KeyTest, EachShortcutRunsItsCommand) {
  putResource("MarletManual.pdf", "%PDF-1.4\n");
  int quits = 0;
  MenuBar1::SetStandardAction("FileQuit", [&quits] { ++quits; });
  Preferences::CompanyName = "Nimbus Computers";
  for (qint64 i = 0; i < 21; ++i) {
    Globals::WorksheetTitle.push_back(QStringLiteral("Sheet %1").arg(i + 1));
    Globals::WorksheetText.push_back(QStringLiteral("Text %1").arg(i + 1));
  }
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    qint64 worksheet;     // the worksheet shown, 0 when none
    const char* modal;    // the title of the window shown modally, "" when none
  } rows[] = {
      {Qt::Key_1, Qt::ControlModifier, 1, ""},
      {Qt::Key_2, Qt::ControlModifier, 2, ""},
      {Qt::Key_3, Qt::ControlModifier, 3, ""},
      {Qt::Key_4, Qt::ControlModifier, 4, ""},
      {Qt::Key_5, Qt::ControlModifier, 5, ""},
      {Qt::Key_6, Qt::ControlModifier, 6, ""},
      {Qt::Key_7, Qt::ControlModifier, 7, ""},
      {Qt::Key_8, Qt::ControlModifier, 8, ""},
      {Qt::Key_9, Qt::ControlModifier, 9, ""},
      {Qt::Key_0, Qt::ControlModifier, 10, ""},
      {Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, 11, ""},
      {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, 11, ""},
      {Qt::Key_L, Qt::ControlModifier, 0, "Business Log for Nimbus Computers"},
      {Qt::Key_T, Qt::ControlModifier, 0, "Top Ten Companies"},
      {Qt::Key_Comma, Qt::ControlModifier, 0, "Preferences"},
  };
  // Each row resets the shown worksheet and the recorded modal titles, presses the key, then
  // closes leftover windows and reactivates the test window so the next key reaches it.
  for (const auto& r : rows) {
    Globals::worksheet = 0;
    runner.titles.clear();
    QTest::keyClick(window, static_cast<Qt::Key>(r.key), r.mods);
    EXPECT_EQ(Globals::worksheet, r.worksheet) << QKeySequence(r.key | r.mods).toString().toStdString();
    EXPECT_EQ(runner.titles, *r.modal ? QStringList{QString::fromUtf8(r.modal)} : QStringList{})
        << QKeySequence(r.key | r.mods).toString().toStdString();
    shell_tests::closeStrayWindows(window);
    QApplication::setActiveWindow(window);
  }

  // Help, typed as Ctrl+? or as Ctrl+Shift+? on a keyboard with "?" over "/",
  // or with the desktop's help key, which the handbook names too.
  QTest::keyClick(window, Qt::Key_Question, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(window, Qt::Key_F1);
  // Each of the three help keys opens a link once.
  EXPECT_EQ(urls.opened.size(), 3u);

  // File commands: a new game, then the open and save dialogs.
  QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
  // Ctrl+N starts a new game, setting gamenum to 1 and saveas.
  EXPECT_EQ(Globals::gamenum, 1);
  EXPECT_TRUE(Globals::saveas);
  QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // Each file key records a dialog of its kind: open, then save for both Ctrl+S and Ctrl+Shift+S.
  QStringList kinds;
  for (const auto& d : prompts.dialogs) kinds << d.kind;
  EXPECT_EQ(kinds, (QStringList{"open", "save", "save"}));

  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  // Quit reaches the swapped standard action exactly once.
  EXPECT_EQ(quits, 1);
}
