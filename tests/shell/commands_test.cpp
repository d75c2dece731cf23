// The menu commands, chosen as the player chooses them, over recorders of the
// desktop's services.

#include <new>
#include <stdexcept>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include "endgame/TopTenWindow.h"
#include "model/GameFiles.h"
#include "platform/Guard.h"
#include "platform/PageSetup.h"
#include "platform/ProgramEnd.h"
#include "records/EventLogWindow.h"
#include "records/WorksheetWnd.h"
#include "settings/AboutWindow.h"
#include "shell/MakerAddresses.h"
#include "shell/MenuCommands.h"
#include "shell/ShellFixture.h"
#include "support/FakeScreen.h"

using shell_tests::ShellTest;

namespace {

// CommandTest adds a second temporary folder for saved games to the shell fixture, and it adds the
// 21 worksheet titles and texts that the worksheet menu items index into.
class CommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(games.isValid());
    // The loop runs from 1 to 21 inclusive, so entry i-1 holds "Worksheet title i". For example,
    // worksheet 2 shows the heading "Worksheet title 2".
    for (qint64 i = 1; i <= 21; ++i) {
      Globals::WorksheetTitle.push_back(QStringLiteral("Worksheet title %1").arg(i));
      Globals::WorksheetText.push_back(QStringLiteral("Questions of worksheet %1").arg(i));
    }
  }
  // This only builds a path inside the games folder. Nothing is created until a save writes there.
  QString gamePath(const QString& name) const { return QDir(games.path()).filePath(name); }
  // Counts the recorded prompt dialogs of one kind, such as "save". Each comparison adds 1 when it
  // matches and 0 when it does not.
  int dialogsOf(const char* kind) const {
    int n = 0;
    for (const auto& d : prompts.dialogs) n += d.kind == QLatin1String(kind);
    return n;
  }
  QTemporaryDir games;
};

}  // namespace

// Each row pairs a menu item with the worksheet number it must select. The 21 rows cover every
// title filled in by SetUp.
TEST_F(CommandTest, WorksheetItemsShowTheirWorksheetWithoutWaiting) {
  const struct {
    const char* item;
    qint64 worksheet;
  } rows[] = {
      {"WorksheetsSimulations", 1},  {"WorksheetsHardware", 2},      {"WorksheetsSoftware", 3},
      {"WorksheetsNetworks", 4},     {"WorksheetsSystems", 5},       {"WorksheetsDatabases", 6},
      {"WorksheetsSpreadsheets", 7}, {"WorksheetsAdvertising", 8},   {"WorksheetsProgramming", 9},
      {"WorksheetsWebDesign", 10},   {"WorksheetsMarkets", 11},      {"TheGameStrategy", 12},
      {"TheGameMakingComputers", 13}, {"TheGameStaffServices", 14},  {"TheGameProduction", 15},
      {"TheGameSales", 16},          {"TheGameAccounts", 17},        {"TheGameAdvertising", 18},
      {"TheGameBanking", 19},        {"TheGameLog", 20},             {"TheGameEvaluation", 21},
  };
  // Each round closes the single worksheet window after its checks, so the next item's visibility
  // check starts from a hidden window.
  for (const auto& r : rows) {
    choose(r.item);
    EXPECT_EQ(Globals::worksheet, r.worksheet) << r.item;
    WorksheetWnd* w = WorksheetWnd::instance();
    EXPECT_TRUE(w->isVisible()) << r.item;
    EXPECT_EQ(w->windowTitle(), "Worksheet Assignment");
    EXPECT_EQ(w->size(), QSize(600, 480));
    EXPECT_EQ(w->ShownWorksheet(), r.worksheet) << r.item;
    EXPECT_EQ(w->HeadingST()->text(), QStringLiteral("Worksheet title %1").arg(r.worksheet));
    w->close();
  }
  // The fake runner records the title of every modal window it runs. An empty list therefore means
  // none of the 21 items opened its window modally.
  EXPECT_TRUE(runner.titles.isEmpty());  // never modal

  // The submenu's own item does nothing.
  Globals::worksheet = 5;
  // This is the submenu's own item. Choosing it must leave the worksheet number at 5 and show no
  // prompt.
  choose("WorksheetsTheGame");
  EXPECT_EQ(Globals::worksheet, 5);
  EXPECT_TRUE(prompts.shown.empty());
}

// Checks that the menu mark is on exactly while the log window is open.
TEST_F(CommandTest, BusinessLogMarkIsOnExactlyWhileTheLogIsOpen) {
  Preferences::CompanyName = "Nimbus Computers";
  GameState::EventLog = "Week 1\nBought 20 monitors.\n";
  QAction* mark = item("GameBusinessLog");

  // However the log window closes, its mark goes off with it.
  const struct {
    // The label is printed with any failure, so it shows which way of closing broke the rule.
    const char* how;
    std::function<void(QWidget*)> close;
  } ways[] = {
      {"Continue", [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("ContinuePushButton"), Qt::LeftButton); }},
      {"close box", [](QWidget* w) { w->close(); }},
      {"Business Log again", [](QWidget*) { ToggleBusinessLog(); }},
      {"the menu item again", [](QWidget*) { MenuBar1::instance()->item("GameBusinessLog")->trigger(); }},
  };
  for (const auto& way : ways) {
    bool markWhileOpen = false, stillOpen = true;
    QString title, text;
    QSize size;
    // The script is queued before the item is chosen. The runner hands it the log window while it
    // is shown modally, so the mark, title, size and text are all read while the window is open.
    // Only then does the way under test close it.
    runner.script.push_back([&](QWidget* w) {
      markWhileOpen = mark->isChecked();
      title = w->windowTitle();
      size = w->size();
      text = w->findChild<QPlainTextEdit*>("LogEditField")->toPlainText();
      way.close(w);
      // Read straight after the close, this shows that every way hides the window before control
      // returns.
      stillOpen = w->isVisible();
    });
    choose("GameBusinessLog");
    EXPECT_TRUE(markWhileOpen) << way.how;
    EXPECT_FALSE(stillOpen) << way.how;
    EXPECT_FALSE(mark->isChecked()) << way.how;
    EXPECT_EQ(title, "Business Log for Nimbus Computers");
    EXPECT_EQ(size, QSize(441, 367));
    // The text is a heading line built from the company name, then a blank line, then the event
    // log exactly as stored.
    EXPECT_EQ(text, "Business Log for Nimbus Computers\n\nWeek 1\nBought 20 monitors.\n");
  }
  // Each of the four ways ran the log modally exactly once.
  EXPECT_EQ(runner.titles.size(), 4);

  // The log shows the log of the moment it opens.
  GameState::EventLog += "Week 2\nHired 2 apprentices.\n";
  // The text is appended after four earlier openings. Finding it in the text proves the window
  // reads the log each time it opens, not once.
  QString later;
  runner.script.push_back([&](QWidget* w) { later = w->findChild<QPlainTextEdit*>("LogEditField")->toPlainText(); });
  // This opens the log directly rather than through the menu. The mark is still off afterwards
  // because the script leaves the window closed.
  ToggleBusinessLog();  // the office's log button
  EXPECT_TRUE(later.endsWith("Hired 2 apprentices.\n"));
  EXPECT_FALSE(mark->isChecked());
}

// Worked example: 100 + (1024 - 441) / 2 = 100 + 291 = 391. The division is an integer division,
// which drops the half pixel.
TEST_F(CommandTest, BusinessLogStandsCentredOverTheOffice) {
  testing_support::FakeScreen screen;
  office.left = 100;
  office.width = 1024;
  int left = 0;
  runner.script.push_back([&](QWidget* w) { left = w->x(); });
  choose("GameBusinessLog");
  EXPECT_EQ(left, 100 + (1024 - 441) / 2);
}

// Top Ten and Preferences both run modally. The runner takes the queued scripts in order, so the
// first script measures Top Ten and the second measures Preferences.
TEST_F(CommandTest, ModalAndPlainWindowsOfTheMenus) {
  QSize topTen, prefs;
  runner.script.push_back([&](QWidget* w) { topTen = w->size(); });
  runner.script.push_back([&](QWidget* w) { prefs = w->size(); });
  choose("GameTopTenCompanies");
  choose("EditPreferences");
  EXPECT_EQ(runner.titles, (QStringList{"Top Ten Companies", "Preferences"}));
  EXPECT_EQ(topTen, QSize(506, 323));
  EXPECT_EQ(prefs, QSize(543, 293));

  choose("AppleAbout");
  AboutWindow* about = AboutWindow::instance();
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "About Marlet");
  EXPECT_EQ(about->size(), QSize(307, 361));
  // The About box adds no modal title, so the count stays at the two recorded above.
  EXPECT_EQ(runner.titles.size(), 2);  // the about box is not modal
  // The version is the program's own, whatever application object runs the box.
  EXPECT_EQ(about->findChild<QLabel*>("VersionInfo")->text(), "v1.1.2 fc 0");
}

// With no manual in the resources folder, Help opens nothing and shows no message. Once
// putResource writes the file, exactly one local-file URL to it is opened.
TEST_F(CommandTest, HelpOpensTheManualOnlyWhenItIsThere) {
  choose("HelpMarletHelp");
  EXPECT_TRUE(urls.opened.empty());
  EXPECT_TRUE(prompts.shown.empty());

  const QString manual = putResource("MarletManual.pdf", "%PDF-1.4\n");
  choose("HelpMarletHelp");
  ASSERT_EQ(urls.opened.size(), 1u);
  EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(manual));
}

// Feedback opens a mail link whose subject and body are percent-encoded, with %20 for each blank.
// Decoding the query gives back the plain subject.
TEST_F(CommandTest, FeedbackAndWebSupportOpenTheMakersAddresses) {
  choose("HelpFeedback");
  choose("HelpWebSupport");
  ASSERT_EQ(urls.opened.size(), 2u);
  const QString mail = urls.opened[0].toString(QUrl::FullyEncoded);
  EXPECT_TRUE(mail.startsWith(QStringLiteral("mailto:") + QString::fromLatin1(MakerAddresses::SupportEmail)));
  EXPECT_TRUE(mail.endsWith(
      "?subject=Marlet%20Feedback%20Report&body=State:-%20Problem;%20OS%20Type;%20Computer%20Specs;%20Printer"))
      << mail.toStdString();
  EXPECT_EQ(QUrlQuery(urls.opened[0]).queryItemValue("subject", QUrl::FullyDecoded), "Marlet Feedback Report");
  EXPECT_EQ(urls.opened[1], QUrl(QString::fromLatin1(MakerAddresses::WebSite)));
}

// Page setup is first shown with the desktop's defaults, and the confirmed layout is stored as
// text in Globals::PageSetup. The second time it is shown with that layout, and a nullopt answer,
// standing for cancel, leaves the stored text unchanged.
TEST_F(CommandTest, PageSetupStartsFromTheRememberedChoice) {
  const QPageLayout a4Landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 10, 12),
                                QPageLayout::Millimeter);
  // First time: the desktop's defaults; the confirmed choice is remembered.
  printing.setupAnswers.push_back(a4Landscape);
  choose("FilePageSetup");
  ASSERT_EQ(printing.setupShownWith.size(), 1u);
  EXPECT_TRUE(printing.setupShownWith[0].isEquivalentTo(printing.defaults));
  EXPECT_EQ(Globals::PageSetup, platform::PageSetupText(a4Landscape));

  // Next time it starts from that choice; cancelling keeps it.
  printing.setupAnswers.push_back(std::nullopt);
  choose("FilePageSetup");
  ASSERT_EQ(printing.setupShownWith.size(), 2u);
  EXPECT_TRUE(printing.setupShownWith[1].isEquivalentTo(a4Landscape));
  EXPECT_EQ(Globals::PageSetup, platform::PageSetupText(a4Landscape));
}

TEST_F(CommandTest, NewThenSaveAsksForAFile) {
  GameState::ExecuteNewGame();  // the game of the start
  prompts.files.push_back(gamePath("first.marlet"));
  choose("FileSaveAs");
  ASSERT_EQ(Globals::savefile, gamePath("first.marlet"));
  const int firstDialogs = dialogsOf("save");

  const struct {
    const char* way;
    std::function<void()> between;  // after New, before Save
    bool unsaved;                                // changes before New, answered Cancel
  } ways[] = {
      {"plain New", nullptr, false},
      {"New called off", nullptr, true},
      {"New, then Open",
       [this] {
         prompts.files.push_back(gamePath("first.marlet"));
         choose("FileOpen");
       },
       false},
  };
  // saves holds the expected number of save dialogs, and it also names each target. For example,
  // if firstDialogs is 1, the three ways save to 1.marlet, 2.marlet and 3.marlet.
  int saves = firstDialogs;
  for (const auto& w : ways) {
    Globals::gsavegame = w.unsaved;
    // The queued Cancel answers the question about unsaved changes that New meets when gsavegame
    // is set. Even then, saveas is expected to be on afterwards.
    if (w.unsaved) prompts.answers.push_back(platform::Choice::Cancel);
    choose("FileNew");
    EXPECT_TRUE(Globals::saveas) << w.way;
    if (w.between) w.between();
    const QString target = gamePath(QStringLiteral("%1.marlet").arg(saves));
    prompts.files.push_back(target);
    choose("FileSave");
    EXPECT_EQ(dialogsOf("save"), ++saves) << w.way;
    EXPECT_EQ(Globals::savefile, target) << w.way;
    EXPECT_TRUE(QFileInfo::exists(target)) << w.way;
    // After that save, Save writes to the chosen file without asking.
    choose("FileSave");
    EXPECT_EQ(dialogsOf("save"), saves) << w.way;
    EXPECT_FALSE(Globals::saveas);
  }
}

// Opening the file just saved leaves saveas off, so the following Save writes back without a
// dialog. Save As asks for a file regardless.
TEST_F(CommandTest, OpenKeepsTheSaveTargetAndSaveAsAlwaysAsks) {
  GameState::ExecuteNewGame();
  Preferences::CompanyName = "Nimbus Computers";
  prompts.files.push_back(gamePath("nimbus.marlet"));
  choose("FileSave");
  ASSERT_EQ(dialogsOf("save"), 1);

  prompts.files.push_back(gamePath("nimbus.marlet"));
  choose("FileOpen");
  EXPECT_FALSE(Globals::saveas);
  choose("FileSave");
  EXPECT_EQ(dialogsOf("save"), 1);  // back into the opened file

  prompts.files.push_back(gamePath("copy.marlet"));
  choose("FileSaveAs");
  EXPECT_EQ(dialogsOf("save"), 2);
  EXPECT_EQ(Globals::savefile, gamePath("copy.marlet"));
}

// Each item gets a counting standard action. New and Open report their command handled, so the
// count stays at 0. Save, the submenu item and Feedback fall through to it, giving 3.
TEST_F(CommandTest, OnlyNewAndOpenReportTheirCommandHandled) {
  int standard = 0;
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "WorksheetsTheGame", "HelpFeedback"})
    MenuBar1::SetStandardAction(name, [&standard] { ++standard; });
  GameState::ExecuteNewGame();
  choose("FileNew");
  choose("FileOpen");
  EXPECT_EQ(standard, 0);
  choose("FileSave");
  choose("WorksheetsTheGame");
  choose("HelpFeedback");
  EXPECT_EQ(standard, 3);
}

TEST_F(CommandTest, EachKindOfFailureShowsItsTextOnceAndTheNextCommandWorks) {
  const struct {
    // Each row throws a different kind of failure and gives the one message the player must see
    // for it.
    std::function<void()> fail;
    const char* message;
  } rows[] = {
      {[] { throw std::out_of_range("week 52"); }, "The program has accessed non-existant data storage."},
      {[] { throw std::bad_alloc(); }, "The program has run out of memory."},
      {[] { throw platform::NilObject("office"); },
       "The program is missing a needed item. Contact Vorn Software and tell them where it is happening."},
      {[] { throw std::runtime_error("disk"); }, "The program has encountered an unknown error."},
      {[] { throw 42; }, "The program has encountered an unknown error."},
  };
  for (const auto& r : rows) {
    prompts.shown.clear();
    // Every round replaces the FileSave handler, so each choice of FileSave throws only that row's
    // failure.
    MenuBar1::AddMenuHandler("FileSave", [&r] {
      r.fail();
      return false;
    });
    choose("FileSave");
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(r.message)});
    // The next command must still work and add no prompt, so exactly one message is shown per
    // round.
    choose("WorksheetsHardware");
    EXPECT_EQ(Globals::worksheet, 2);
    EXPECT_EQ(prompts.shown.size(), 1u);
    Globals::worksheet = 0;
    // Resetting the worksheet number and closing the windows lets the next row start from a clean
    // state.
    shell_tests::closeStrayWindows();
  }
}

namespace {

// An office whose close request answers as the player does at the save question.
class AskingOffice final : public QWidget, public OfficeServices {
 public:
  void Show() override { show(); }
  void Refresh() override {}
  QString Title() const override { return windowTitle(); }
  void SetTitle(const QString& t) override { setWindowTitle(t); }
  qint64 Left() const override { return x(); }
  qint64 Width() const override { return width(); }
  void RefreshNewBtn() override {}
  // Every close request is counted, whatever its source. Ignoring the event keeps the office
  // visible, just as choosing Cancel at the save question would.
  void closeEvent(QCloseEvent* e) override {
    ++asked;
    if (allow) e->accept(); else e->ignore();
  }
  int asked = 0;
  bool allow = false;
};

}  // namespace

// setProgramEnd swaps the real end of the program for a counter, so an allowed quit can be
// observed without ending the test run.
TEST_F(CommandTest, QuitAsksOnceAndEndsUnlessCancelled) {
  int ends = 0;
  platform::setProgramEnd([&ends] { ++ends; });
  const struct {
    const char* way;
    std::function<void(AskingOffice&)> quit;
  } ways[] = {
      {"File > Quit", [](AskingOffice&) { MenuBar1::instance()->item("FileQuit")->trigger(); }},
      {"the close box", [](AskingOffice& o) { o.close(); }},
  };
  for (const auto& w : ways) {
    for (const bool allow : {false, true}) {
      AskingOffice asking;
      asking.allow = allow;
      // The factory returns this stack object, and WatchOffice lets the application see the office
      // close. Both are installed again each round because asking lives only for that round.
      Globals::InstallOfficeWindow([&asking]() -> OfficeServices* { return &asking; });
      App::WatchOffice(&asking);
      asking.show();
      // An open worksheet window must not stop the program from ending once the office closes.
      choose("WorksheetsHardware");  // a worksheet standing open does not keep the program running
      // Reset after setup, so only the quit path under test is counted.
      ends = 0;
      w.quit(asking);
      // Lets any posted events run before the checks.
      QCoreApplication::processEvents();
      EXPECT_EQ(asking.asked, 1) << w.way;
      EXPECT_EQ(asking.isVisible(), !allow) << w.way;
      // The program ends only when the close was allowed, and never after a cancel.
      EXPECT_EQ(ends > 0, allow) << w.way << (allow ? " allowed" : " cancelled");
      shell_tests::closeStrayWindows();
    }
  }
  // Clears the hook, because its lambda refers to the local counter that goes away when this test
  // ends.
  platform::setProgramEnd(nullptr);
}
