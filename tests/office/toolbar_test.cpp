// The office toolbar (New, Open, Save, Business Log), the menu items as the
// office reaches them, the Shift+Alt capital bonus and closing the office.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "model/GameFiles.h"
#include "model/SavedGame.h"
#include "platform/Numbers.h"
#include "platform/widgets/Canvas.h"
#include "office/HotSpotClass.h"
#include "OfficeFixture.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"

using namespace office_tests;

namespace {

// Base fixture for the toolbar, bonus and close tests, adding resource files, a clean menu bar and
// mouse and pixel helpers to OfficeTest.
class ToolbarTest : public OfficeTest {
 protected:
  // OfficeTest::SetUp must run first, because the copies below go into its resources folder.
  void SetUp() override {
    OfficeTest::SetUp();
    // The advice files a new game reads.
    for (const QString& name : QDir(QStringLiteral(MARLET_FIXTURES_DIR "/data")).entryList(QDir::Files))
      QFile::copy(QStringLiteral(MARLET_FIXTURES_DIR "/data/") + name, resources.filePath(name));
    // MenuBar1 is one shared instance, so a check mark left by an earlier test would carry over;
    // the Business Log test relies on the mark starting clear.
    for (QAction* a : MenuBar1::instance()->findChildren<QAction*>()) a->setChecked(false);
  }
  // Presses at (10, 10), inside the button. The tests expect the toolbar to act on this press,
  // before any release.
  static void Press(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::mousePress(w, Qt::LeftButton, m, QPoint(10, 10)); }
  // Releases at (-300, 300), well outside the widget. An action tied to the release would show up
  // as a second change after the press.
  static void Release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-300, 300)); }
  // Reads the colour at the widget's middle from a grab. The hover test uses it to tell a button's
  // normal picture from its dark one.
  static QColor Centre(QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); }
};

// Runs once with saveas false and once with true. The press alone must start the next game: if
// gamenum was 3, the title becomes "Marlet - Untitled4" and the worth reads £20,000 although
// capital was set to 5. Through all of this saveas keeps the value it had.
TEST_F(ToolbarTest, NewStartsAGameAtThePressAndLeavesSaveAsAlone) {
  for (bool saveas : {false, true}) {
    Globals::saveas = saveas;
    const qint64 before = Globals::gamenum;
    Office1024Window& o = MakeOffice();
    GameState::CurrentCapital = 5;
    Press(o.NewBtn());
    EXPECT_EQ(Globals::gamenum, before + 1);
    EXPECT_EQ(o.Title(), QStringLiteral("Marlet - Untitled") + QString::number(before + 1));
    EXPECT_EQ(o.CompanyWorthStaticText()->text(), QStringLiteral("£20,000"));
    EXPECT_EQ(Globals::saveas, saveas);
    Release(o.NewBtn());
    EXPECT_EQ(Globals::gamenum, before + 1) << "nothing happens at the release";
    // Set before the delete so the office's close skips the unsaved-changes question. The next
    // round then makes a fresh office.
    Globals::AlreadyDoneSaveCheck = true;
    delete office.data();
  }
}

// With gsavegame set, the New press asks about unsaved changes first. A Cancel answer must leave
// capital 777, savefile, saveas and the title exactly as they were.
TEST_F(ToolbarTest, ACancelledNewKeepsTheGameItsFileAndSaveAs) {
  Office1024Window& o = MakeOffice();
  o.SetTitle(QStringLiteral("Marlet - Shop.marlet"));
  Globals::savefile = resources.filePath(QStringLiteral("Shop.marlet"));
  Globals::gsavegame = true;
  GameState::CurrentCapital = 777;
  // Answers are handed out in queue order; this single one answers the save question.
  prompts.answers = {platform::Choice::Cancel};
  Press(o.NewBtn());
  EXPECT_EQ(GameState::CurrentCapital, 777);
  EXPECT_EQ(Globals::savefile, resources.filePath(QStringLiteral("Shop.marlet")));
  EXPECT_FALSE(Globals::saveas);
  EXPECT_EQ(o.Title(), QStringLiteral("Marlet - Shop.marlet"));
}

// Both buttons are found by object name under the office surface. Each press must raise exactly
// one dialog, of its own kind.
TEST_F(ToolbarTest, OpenAndSaveAskForTheirFilesAtThePress) {
  struct Case { const char* button; const char* kind; };
  const Case cases[] = {{"OpenBtn", "open"}, {"SaveBtn", "save"}};
  Office1024Window& o = MakeOffice();
  for (const Case& c : cases) {
    // Cleared for each button, so the size check counts only that button's dialog.
    prompts.dialogs.clear();
    Press(o.Surface()->findChild<Canvas*>(QLatin1String(c.button)));
    ASSERT_EQ(prompts.dialogs.size(), 1u) << c.button;
    EXPECT_EQ(prompts.dialogs[0].kind, QLatin1String(c.kind));
  }
}

// File > Open, the toolbar's Open button and a game handed over by the
// desktop all ask about the running game's unsaved changes before anything
// else: Cancel, or a Save that does not happen, keeps the game, its file and
// its title; Don't Save and a Save that happens go on to the open.
TEST_F(ToolbarTest, EveryWayOfOpeningAsksAboutUnsavedChangesFirst) {
  using platform::Choice;
  const QString question = QStringLiteral("Do you want to save changes to your game before opening another game?");
  const QString saveBox = QStringLiteral("Save Message");
  QTemporaryDir games;
  ASSERT_TRUE(games.isValid());
  const QString spring = games.filePath(QStringLiteral("Spring Term.marlet"));  // capital 23456
  ASSERT_TRUE(QFile::copy(QStringLiteral(MARLET_FIXTURES_DIR "/games/Spring Term.marlet"), spring));
  // The save dialog's answer points here. The file is removed before each case, so its existence
  // afterwards shows whether that case saved.
  const QString saved = games.filePath(QStringLiteral("Loan Week.marlet"));

  // App::Event_OpenDocument already has its file, so this route shows no open dialog; the other
  // two routes do.
  enum class Route { Menu, Toolbar, HandedOver };
  const struct {
    const char* name;
    Route route;
  } routes[] = {{"File > Open", Route::Menu}, {"the toolbar's Open", Route::Toolbar}, {"a handed-over game", Route::HandedOver}};

  // Unchanged: nothing was saved or opened. Opened: Spring Term is now the running game.
  // SavedOnly: the running game was written to saved, but the open dialog was cancelled.
  enum class Outcome { Unchanged, Opened, SavedOnly };
  // The failing save uses a path under /proc, where a file cannot be created.
  const struct Case {
    const char* name;
    bool changes;
    std::optional<Choice> answer;  // nullopt: no question
    QString saveTo;                // the save dialog's answer; "" cancels it
    bool openDialogCancelled;      // the open dialog, where there is one
    Outcome outcome;
  } cases[] = {
      {"no unsaved changes", false, std::nullopt, {}, false, Outcome::Opened},
      {"cancel", true, Choice::Cancel, {}, false, Outcome::Unchanged},
      {"don't save", true, Choice::Alternate, {}, false, Outcome::Opened},
      {"save", true, Choice::Action, saved, false, Outcome::Opened},
      {"save, then cancel the open dialog", true, Choice::Action, saved, true, Outcome::SavedOnly},
      {"save, but the save dialog is cancelled", true, Choice::Action, QString(), false, Outcome::Unchanged},
      {"save, and the save fails", true, Choice::Action, QStringLiteral("/proc/Loan Week.marlet"), false,
       Outcome::Unchanged},
  };

  // Installs App's handlers so that triggering FileOpen reaches the real open path. They are
  // cleared again at the end so later tests don't inherit them.
  MenuBar1::ClearMenuHandlers();
  App::AddMenuHandlers();
  Office1024Window& o = MakeOffice();
  for (const auto& r : routes) {
    for (const Case& c : cases) {
      if (r.route == Route::HandedOver && c.openDialogCancelled) continue;  // no dialog to cancel
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      QFile::remove(saved);
      // A game of this run, never saved, with a loan taken this week.
      StartCompany();
      // These values differ from Spring Term's capital of 23456, so the capital after the route
      // shows which game is running.
      GameState::CurrentCapital = 27000;
      GameState::LoanBalance = 7000;
      Globals::savefile.clear();
      Globals::savedir = games.path();
      Globals::saveas = false;
      Globals::gsavegame = c.changes;
      o.SetTitle(QStringLiteral("Marlet - Untitled1"));
      prompts.shown.clear();
      prompts.dialogs.clear();
      prompts.answers.clear();
      prompts.files.clear();
      // Queued in the order the code asks. For example, "save" on the toolbar queues Action, then
      // saved for the save dialog, then spring for the open dialog.
      if (c.answer) prompts.answers.push_back(*c.answer);
      if (c.answer == Choice::Action) prompts.files.push_back(c.saveTo);
      if (r.route != Route::HandedOver) prompts.files.push_back(c.openDialogCancelled ? QString() : spring);

      switch (r.route) {
        case Route::Menu: MenuBar1::instance()->item(QStringLiteral("FileOpen"))->trigger(); break;
        case Route::Toolbar: Press(o.OpenBtn()); break;
        case Route::HandedOver: App::Event_OpenDocument(spring); break;
      }

      // Every Save answer must be followed by the Save Message box, even when the save dialog is
      // then cancelled or the save fails.
      QStringList boxes;
      if (c.answer) boxes << question;
      if (c.answer == Choice::Action) boxes << saveBox;
      EXPECT_EQ(prompts.messages(), boxes);
      // The check on shown keeps a missing question from indexing past the end; prompts.messages()
      // has already reported that case.
      if (c.answer && !prompts.shown.empty()) {
        const platform::Message& q = prompts.shown[0];
        EXPECT_EQ(q.explanation, "If you don't save, your changes will be lost.");
        EXPECT_EQ(q.icon, platform::MessageIcon::Caution);
        EXPECT_EQ(q.actionCaption, "Save");
        EXPECT_EQ(q.cancelCaption, "Cancel");
        EXPECT_EQ(q.alternateCaption, "&Don't Save");
      }
      QStringList dialogs;
      for (const auto& d : prompts.dialogs) dialogs << d.kind;
      QStringList expectedDialogs;
      if (c.answer == Choice::Action) expectedDialogs << QStringLiteral("save");
      // The open dialog comes only when the flow goes on. "Save, then cancel the open dialog"
      // expects save then open, while a failed save expects save alone.
      const bool goesOn = c.outcome != Outcome::Unchanged;
      if (goesOn && r.route != Route::HandedOver) expectedDialogs << QStringLiteral("open");
      EXPECT_EQ(dialogs, expectedDialogs);

      // The file must exist only after a Save answer whose save went through.
      const bool savedHere = QFileInfo::exists(saved);
      EXPECT_EQ(savedHere, c.answer == Choice::Action && goesOn);
      if (savedHere) {
        // value_or hands ReadMember an empty QByteArray when the file can't be read. ASSERT_TRUE
        // stops the case if no game comes back.
        const auto game = SavedGame::ReadMember(GameFiles::ReadGameFile(saved).value_or(QByteArray()));
        ASSERT_TRUE(game);
        EXPECT_EQ(game->LoanBalance, 7000) << "the loan was saved";
      }
      switch (c.outcome) {
        case Outcome::Opened:
          EXPECT_EQ(GameState::CurrentCapital, 23456);
          // Compared as canonical paths, so a different spelling of the same temporary path
          // doesn't fail the check.
          EXPECT_EQ(QFileInfo(Globals::savefile).canonicalFilePath(), QFileInfo(spring).canonicalFilePath());
          EXPECT_EQ(o.Title(), "Marlet - Spring Term.marlet");
          EXPECT_FALSE(Globals::gsavegame);
          break;
        case Outcome::SavedOnly:
          EXPECT_EQ(GameState::CurrentCapital, 27000);
          EXPECT_EQ(GameState::LoanBalance, 7000);
          EXPECT_EQ(Globals::savefile, saved);
          EXPECT_EQ(o.Title(), "Marlet - Loan Week.marlet");
          EXPECT_FALSE(Globals::gsavegame);
          break;
        case Outcome::Unchanged:
          EXPECT_EQ(GameState::CurrentCapital, 27000);
          EXPECT_EQ(GameState::LoanBalance, 7000);
          EXPECT_EQ(Globals::savefile, "");
          EXPECT_EQ(o.Title(), "Marlet - Untitled1");
          EXPECT_EQ(Globals::gsavegame, c.changes);
          break;
      }
    }
  }
  MenuBar1::ClearMenuHandlers();
}

// runner.always runs while the log window is up and records the menu item's check state at that
// moment. Two rounds show the mark is set on each showing and cleared on each close. The company
// name feeds the expected window title.
TEST_F(ToolbarTest, TheLogButtonShowsTheLogWithTheMenuCheckMarkSet) {
  Office1024Window& o = MakeOffice();
  Preferences::CompanyName = QStringLiteral("Byte Builders");
  bool checkedWhileOpen = false;
  runner.always = [&](QWidget*) { checkedWhileOpen = o.GameBusinessLog()->isChecked(); };
  for (int round = 0; round < 2; ++round) {
    runner.titles.clear();
    Press(o.LogBtn());
    EXPECT_EQ(runner.titles, QStringList{QStringLiteral("Business Log for Byte Builders")});
    EXPECT_TRUE(checkedWhileOpen);
    EXPECT_FALSE(o.GameBusinessLog()->isChecked()) << "closing the log clears the mark";
  }
}

// Each picture is a plain colour, so Centre can tell the normal look from the hover look. Enter
// sets the shared Globals::mdown, and while it is set any button that repaints shows its dark
// picture; Leave clears it.
TEST_F(ToolbarTest, TheHoverLookIsSharedByTheWholeToolbar) {
  const QColor newNormal(40, 180, 60), newHover(10, 90, 30), openNormal(240, 200, 40), openHover(150, 100, 0);
  PutPicture(QStringLiteral("IconNew.png"), newNormal, QSize(72, 72));
  PutPicture(QStringLiteral("IconNewDark.png"), newHover, QSize(72, 72));
  PutPicture(QStringLiteral("IconOpen.png"), openNormal, QSize(72, 72));
  PutPicture(QStringLiteral("iconOpenDark.png"), openHover, QSize(72, 72));
  Office1024Window& o = MakeOffice();
  EXPECT_EQ(Centre(o.NewBtn()), newNormal);
  Enter(o.NewBtn());
  EXPECT_TRUE(Globals::mdown);
  EXPECT_EQ(Centre(o.NewBtn()), newHover);
  EXPECT_EQ(Centre(o.OpenBtn()), openHover) << "any button repainted meanwhile shows its hover look";
  Press(o.OpenBtn());  // pressing changes nothing of the look
  // Closes whatever the Open press left up, so the hover checks can go on.
  closeStrayWindows(office);
  EXPECT_TRUE(Globals::mdown);
  Leave(o.NewBtn());
  EXPECT_FALSE(Globals::mdown);
  EXPECT_EQ(Centre(o.OpenBtn()), openNormal);
  // The picture fills its button at any size.
  o.show();
  // At 1600x1200 the button is 56x56 but its pictures are 72x72. Pixels one in from opposite
  // corners must still be the picture's colour, showing the picture is scaled to fill the button.
  o.resize(1600, 1200);
  const QImage big = o.NewBtn()->grab().toImage();
  EXPECT_EQ(o.NewBtn()->size(), QSize(56, 56));
  EXPECT_EQ(big.pixelColor(1, 1), newNormal);
  EXPECT_EQ(big.pixelColor(big.width() - 2, big.height() - 2), newNormal);
}

// MARLET_EXPECT_SAME_ITEM checks one name: the office's accessor must return the very QAction the
// bar holds under that name, and not null. MARLET_OFFICE_MENU_ITEMS invokes it for the names it
// lists.
TEST_F(ToolbarTest, TheMenuItemsAreTheShellsOwn) {
  Office1024Window& o = MakeOffice();
  MenuBar1* bar = MenuBar1::instance();
#define MARLET_EXPECT_SAME_ITEM(name)                                 \
  EXPECT_EQ(o.name(), bar->item(QStringLiteral(#name))) << #name;    \
  EXPECT_NE(o.name(), nullptr) << #name;
  MARLET_OFFICE_MENU_ITEMS(MARLET_EXPECT_SAME_ITEM)
#undef MARLET_EXPECT_SAME_ITEM
}

class BonusTest : public ToolbarTest {};

// Each Shift+Alt click at (300, 520) adds 50,000: one click takes capital from 20,000 to 70,000,
// two take it to 120,000. Morale becomes wage cost / capital × 7, so 2000 / 70000 × 7 = 0.2. One
// modifier or none leaves capital at 20,000 and morale at 0.55.
TEST_F(BonusTest, ShiftAltOnTheBareOfficeAddsFiftyThousand) {
  struct Case { Qt::KeyboardModifiers modifiers; int presses; qint64 capital; qint64 position; };
  const Case cases[] = {
      {Qt::ShiftModifier | Qt::AltModifier, 1, 70000, 3},
      {Qt::ShiftModifier | Qt::AltModifier, 2, 120000, 1},
      {Qt::ShiftModifier, 1, 20000, 6},
      {Qt::AltModifier, 1, 20000, 6},
      {Qt::NoModifier, 1, 20000, 6},
  };
  Office1024Window& o = MakeOffice();
  for (const Case& c : cases) {
    StartCompany();
    GameState::CurrentWageCost = 2000;
    GameState::EventLog = QStringLiteral("Week 1: started.");
    GameState::CurrentMorale = 0.55;
    // Refresh shows the reset company on the surface before the clicks.
    o.Refresh();
    for (int i = 0; i < c.presses; ++i) QTest::mouseClick(o.Surface(), Qt::LeftButton, c.modifiers, QPoint(300, 520));
    EXPECT_EQ(GameState::CurrentCapital, c.capital);
    EXPECT_EQ(GameState::CurrentCompanyPosition, c.position);
    const bool bonus = c.capital != 20000;
    EXPECT_DOUBLE_EQ(GameState::CurrentMorale, bonus ? 2000.0 / static_cast<double>(c.capital) * 7 : 0.55);
    // The label is "£" plus the capital in the #,###,##0 pattern, so 120000 must read "£120,000".
    EXPECT_EQ(o.CompanyWorthStaticText()->text(), QStringLiteral("£") + platform::formatNumber(static_cast<double>(c.capital), QStringLiteral("#,###,##0")));
    // The bonus must not mark the game as changed or add to the event log.
    EXPECT_FALSE(Globals::gsavegame);
    EXPECT_EQ(GameState::EventLog, QStringLiteral("Week 1: started."));
  }
}

// ControlAt confirms a control lies under each point, so the Shift+Alt click goes to that control
// and capital must stay at 20,000.
TEST_F(BonusTest, APressOnAnyControlNeverReachesTheBonus) {
  MakeOffice();
  const QPoint onControls[] = {QPoint(360, 680) /* week label */, QPoint(600, 730) /* pointer strip */,
                               QPoint(100, 60) /* toolbar panel */, QPoint(150, 230) /* secretary */,
                               QPoint(118, 74) /* open button */};
  for (const QPoint& p : onControls) {
    ASSERT_NE(ControlAt(p), nullptr);
    ClickAt(p, Qt::ShiftModifier | Qt::AltModifier);
    // Closes any window the control opened, such as the open button's dialog.
    closeStrayWindows(office);
    EXPECT_EQ(GameState::CurrentCapital, 20000) << p.x() << "," << p.y();
  }
}

class CloseTest : public ToolbarTest {};

// Only unsaved changes bring the "before quitting" question. Cancel, or a Save whose dialog is
// cancelled, keeps the office visible with no quit. Otherwise the office closes, quits becomes 1
// and AlreadyDoneSaveCheck is set.
TEST_F(CloseTest, ClosingAsksAboutUnsavedChangesOnce) {
  struct Case {
    const char* name;
    bool unsaved;
    std::deque<platform::Choice> answers;
    int questions;
    bool staysOpen;
  };
  const Case cases[] = {
      {"nothing changed", false, {}, 0, false},
      {"cancel", true, {platform::Choice::Cancel}, 1, true},
      {"don't save", true, {platform::Choice::Alternate}, 1, false},
      {"save, but the save dialog is cancelled", true, {platform::Choice::Action}, 1, true},
  };
  for (const Case& c : cases) {
    // AlreadyDoneSaveCheck may be left set by the previous case, so it is cleared here; otherwise
    // the question would be skipped.
    Globals::AlreadyDoneSaveCheck = false;
    Globals::gsavegame = c.unsaved;
    Globals::savefile.clear();
    quits = 0;
    prompts.shown.clear();
    prompts.answers = c.answers;
    Office1024Window& o = MakeOffice();
    o.show();
    o.close();
    // Runs the deferred deletes, so an office that closed is really destroyed and office reads
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList questions = prompts.messages().filter(QStringLiteral("before quitting"));
    EXPECT_EQ(questions.size(), c.questions) << c.name;
    EXPECT_EQ(!office.isNull() && office->isVisible(), c.staysOpen) << c.name;
    EXPECT_EQ(quits, c.staysOpen ? 0 : 1) << c.name;
    EXPECT_EQ(Globals::AlreadyDoneSaveCheck, !c.staysOpen) << c.name;
    if (!c.staysOpen) {
      // The quit that follows closes the office again without a second question.
      Office1024Window& again = MakeOffice();
      again.show();
      again.close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // Because AlreadyDoneSaveCheck is now set, the second close must leave the question count
      // unchanged.
      EXPECT_EQ(prompts.messages().filter(QStringLiteral("before quitting")).size(), c.questions) << c.name;
      EXPECT_TRUE(office.isNull()) << c.name;
    }
    // Only a case that stayed open leaves an office behind. It is marked checked before the delete
    // so no question is asked.
    if (office) {
      Globals::AlreadyDoneSaveCheck = true;
      delete office.data();
    }
  }
}

}  // namespace
