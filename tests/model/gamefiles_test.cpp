/*
 * Drives the save, open, new-game and quit flows of GameState and Globals against a temporary
 * folder. Fakes stand in for the user: FakePrompts hands out queued answers and file names and
 * records every message box and file dialog, and FakeOffice records the window title and refresh
 * counts. Each test fills the queues, calls one flow, and checks the boxes shown, the files on
 * disk, the running game and the five bookkeeping values the flows update together. Table tests
 * call SetUp again for each case, so globals reset but files in the folder remain unless a case
 * removes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/resource.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/SavedGame.h"
#include "platform/FileDates.h"
#include "support/FakeWeeklyServices.h"
#include "support/FileTroubles.h"
#include "support/StartCompany.h"
#include "support/Fakes.h"

namespace {

using platform::Choice;

// The filter every save and open dialog must show.
const QString kFilter = QStringLiteral("Marlet Saved Game (*.marlet)");
// Explanation of the box after any save that did not happen, whatever the cause.
const QString kNotSaved = QStringLiteral("Your game was not saved.");
// Message of the box after any file that could not be opened as a game.
const QString kProblems = QStringLiteral("There were problems opening the game.");
const QString kOpenQuestion = QStringLiteral("Do you want to save changes to your game before opening another game?");
const QString kEarlyVersion =
    QStringLiteral("This file was created with an earlier version of Marlet.\n\nSorry, you will need to start again.");
// MARLET_FIXTURES_DIR comes from the build; the fixture games are copied out of it, never opened
// in place.
const QString kFixtureGames = QStringLiteral(MARLET_FIXTURES_DIR "/games");

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  // A missing or unreadable file gives an empty array, so before-and-after comparisons treat it
  // like an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with the one member "game data.txt", whatever it holds.
bool writeArchive(const QString& path, const QByteArray& member) {
  // Any failure along the way returns false rather than leaving the test to find a half-written
  // archive.
  QuaZip zip(path);
  if (!zip.open(QuaZip::mdCreate)) return false;
  QuaZipFile out(&zip);
  if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("game data.txt")))) return false;
  // A short write counts as failure even though the member was opened.
  const bool written = out.write(member) == member.size();
  out.close();
  zip.close();
  // The zip error is read after close, so errors that only show while closing also count.
  return written && zip.getZipError() == ZIP_OK;
}

// The member of the running game as a save would write it.
QByteArray runningGame() { return SavedGame::WriteMember(SavedGame::CaptureGame()); }

// A disk full at 100 bytes, less than the smallest archive.
using testing_support::FullDisk;

// Each test runs in a fresh temporary games folder, removed when the fixture ends.
class GameFilesTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Without the temporary folder every path below would be meaningless, so the test stops here.
    ASSERT_TRUE(games.isValid());
    // The game started at launch.
    testing_support::StartGameFromFixtures();
    // Game 1 already begun, as after launch; the new-game test resets both to see the launch path.
    Globals::gamenum = 1;
    Globals::begincheck = 1;
    office.title = QStringLiteral("Marlet - Untitled1");
    office.refreshes = office.newBtnRefreshes = 0;
    // The fake's queues and records are emptied so each test or case counts only its own boxes and
    // dialogs.
    prompts.shown.clear();
    prompts.answers.clear();
    prompts.files.clear();
    prompts.dialogs.clear();
    prompts.onShow = nullptr;
    // Captured per test so dialog start folders can be compared with the Documents folder.
    documents = GameFiles::DocumentsFolder();
  }
  void TearDown() override {
    // The resource folder and file date source are global; clearing them keeps later tests on real
    // dates.
    Resources::SetFolder(QString());
    platform::setFileDateSource({});
  }

  QString game(const QString& name) const { return games.filePath(name); }

  QString copyFixture(const QString& name) {
    const QString to = game(name);
    // QFile::copy fails onto an existing file, so any earlier copy is removed first.
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(kFixtureGames + u'/' + name, to)) << name.toStdString();
    // The copy is made owner-writable whatever the fixture's permissions, so tests can save over
    // it and remove it.
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return to;
  }

  // The player has played a little since the last save.
  void playOn(qint64 capital = 31415) {
    GameState::CurrentCapital = capital;
    GameState::CurrentStock = 4;
    GameState::UpdateLog(QStringLiteral("Advertising: 3 newspaper spots"));
    // Unsaved changes: this flag is what makes the quit, new-game and open questions appear.
    Globals::gsavegame = true;
  }

  // Saves through the dialog into the named file and forgets the boxes.
  void saveAs(const QString& name) {
    // Save As forces the dialog even when the game already has a file.
    Globals::saveas = true;
    prompts.files.push_back(game(name));
    ASSERT_TRUE(GameState::ExecuteSaveGame());
    // The save's own box and dialog are forgotten so the caller's expectations start from nothing.
    prompts.shown.clear();
    prompts.dialogs.clear();
  }

  // The values a save or open updates together; the defaulted == lets a test prove a failed action
  // left them all alone.
  struct Bookkeeping {
    QString savefile, savedir, title;
    bool gsavegame;
    qint64 gamenum;
    bool operator==(const Bookkeeping&) const = default;
  };
  Bookkeeping bookkeeping() const {
    return {Globals::savefile, Globals::savedir, office.title, Globals::gsavegame, Globals::gamenum};
  }

  void expectOneBox(const QString& message, const QString& explanation) {
    // An assertion, so the reads of element 0 below never run on an empty list.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, message);
    EXPECT_EQ(prompts.shown[0].explanation, explanation);
  }

  QTemporaryDir games;
  QString documents;
  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
};

}  // namespace

TEST_F(GameFilesTest, FirstSaveAsksForAFileThenSavesQuietlyIntoIt) {
  playOn();
  prompts.files.push_back(game(QStringLiteral("Untitled1.marlet")));
  EXPECT_TRUE(GameState::ExecuteSaveGame());

  // With no file yet, a plain save asks for one.
  ASSERT_EQ(prompts.dialogs.size(), 1u);
  EXPECT_EQ(prompts.dialogs[0].kind, "save");
  EXPECT_EQ(prompts.dialogs[0].caption, "Save Game");
  EXPECT_EQ(prompts.dialogs[0].prompt, "Save current game:");
  EXPECT_EQ(prompts.dialogs[0].start, QDir(documents).filePath(QStringLiteral("Untitled1.marlet")));
  EXPECT_EQ(prompts.dialogs[0].filter, kFilter);
  // The first save says "Game saved."; later plain saves say "Game Saved", as checked below.
  expectOneBox(QStringLiteral("Save Message"), QStringLiteral("Game saved."));
  EXPECT_EQ(prompts.shown[0].icon, platform::MessageIcon::Caution);
  EXPECT_EQ(prompts.shown[0].actionCaption, "OK");
  EXPECT_EQ(prompts.shown[0].cancelCaption, "");
  EXPECT_EQ(prompts.shown[0].alternateCaption, "");
  // The title gains the extension, the folder is remembered, unsaved changes are cleared and the
  // game number stays.
  EXPECT_EQ(bookkeeping(), (Bookkeeping{game(QStringLiteral("Untitled1.marlet")), games.path(),
                                        QStringLiteral("Marlet - Untitled1.marlet"), false, 1}));

  // One member, "game data.txt", holding the game.
  QuaZip zip(Globals::savefile);
  ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
  EXPECT_EQ(zip.getFileNameList(), QStringList{QStringLiteral("game data.txt")});
  zip.close();
  // Reading the file back gives exactly the member a fresh save of the running game would write.
  EXPECT_EQ(GameFiles::ReadGameFile(Globals::savefile), runningGame());

  // The next Save writes into the same file without asking.
  prompts.shown.clear();
  playOn(27182);
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  // Still one dialog: the second save reused the remembered file.
  EXPECT_EQ(prompts.dialogs.size(), 1u);
  expectOneBox(QStringLiteral("Save Message"), QStringLiteral("Game Saved"));
  EXPECT_EQ(GameFiles::ReadGameFile(game(QStringLiteral("Untitled1.marlet"))), runningGame());
  EXPECT_FALSE(Globals::gsavegame);

  // Saving without changes writes and reports all the same.
  prompts.shown.clear();
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  expectOneBox(QStringLiteral("Save Message"), QStringLiteral("Game Saved"));
}

TEST_F(GameFilesTest, SaveAsStartsInTheGamesFolderWithAnUntitledName) {
  saveAs(QStringLiteral("Spring.marlet"));
  Globals::gamenum = 3;
  Globals::saveas = true;
  prompts.files.push_back(game(QStringLiteral("Autumn")));  // typed without the extension
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  ASSERT_EQ(prompts.dialogs.size(), 1u);
  // The suggestion uses the current game number and the folder of the last save.
  EXPECT_EQ(prompts.dialogs[0].start, game(QStringLiteral("Untitled3.marlet")));
  EXPECT_FALSE(Globals::saveas);
  // The extension is added to a name typed without one.
  EXPECT_EQ(Globals::savefile, game(QStringLiteral("Autumn.marlet")));
  EXPECT_EQ(office.title, "Marlet - Autumn.marlet");
  // Save As writes a new file and leaves the old one in place.
  EXPECT_TRUE(QFileInfo::exists(game(QStringLiteral("Spring.marlet"))));

  // After a new game the save dialog starts in Documents again.
  Globals::gsavegame = false;
  GameState::ExecuteNewGame();
  // A new game forgets its file but keeps the folder.
  EXPECT_EQ(Globals::savefile, "");
  EXPECT_EQ(Globals::savedir, games.path());
  prompts.dialogs.clear();
  GameState::ExecuteSaveGame();
  ASSERT_EQ(prompts.dialogs.size(), 1u);
  // With no file the dialog starts in Documents, numbered for the new game 4.
  EXPECT_EQ(prompts.dialogs[0].start, QDir(documents).filePath(QStringLiteral("Untitled4.marlet")));
}

TEST_F(GameFilesTest, ACancelledSaveAsDoesNotRepeat) {
  saveAs(QStringLiteral("Spring.marlet"));
  playOn();
  const Bookkeeping before = bookkeeping();
  Globals::saveas = true;
  prompts.files.push_back(QString());
  // A cancelled dialog fails the save and shows the not-saved box.
  EXPECT_FALSE(GameState::ExecuteSaveGame());
  expectOneBox(QStringLiteral("Save Message"), kNotSaved);
  EXPECT_FALSE(Globals::saveas);
  // The unsaved-changes flag stays set, so the changes are still offered for saving later.
  EXPECT_EQ(bookkeeping(), before);

  // The next Save writes into the game's file without asking.
  prompts.shown.clear();
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  EXPECT_EQ(prompts.dialogs.size(), 1u);
  expectOneBox(QStringLiteral("Save Message"), QStringLiteral("Game Saved"));
  EXPECT_EQ(GameFiles::ReadGameFile(game(QStringLiteral("Spring.marlet"))), runningGame());
}

TEST_F(GameFilesTest, WithoutADocumentsFolderTheDialogsStartAtHome) {
  // The account has no Documents folder (the test main made one: put it aside).
  struct DocumentsAway {
    QString documents = GameFiles::DocumentsFolder();
    QString away = documents + QStringLiteral(" (away)");
    // The destructor puts the folder back even when an assertion below ends the test early.
    bool moved = QDir().rename(documents, away);
    ~DocumentsAway() {
      if (moved) QDir().rename(away, documents);
    }
  } aside;
  ASSERT_TRUE(aside.moved);
  const QString home = QDir::homePath();
  // If home were the Documents folder, the checks below could not tell the two apart.
  ASSERT_NE(home, aside.documents);

  playOn();
  prompts.files.push_back(QString());
  EXPECT_FALSE(GameState::ExecuteSaveGame());
  // The open question is answered before the open dialog is shown.
  prompts.answers.push_back(Choice::Alternate);  // the changes are still unsaved
  prompts.files.push_back(QString());
  GameState::ExecuteOpenGame();
  ASSERT_EQ(prompts.dialogs.size(), 2u);
  // The save dialog falls back to home with the untitled name, the open dialog to home alone.
  EXPECT_EQ(prompts.dialogs[0].start, QDir(home).filePath(QStringLiteral("Untitled1.marlet")));
  EXPECT_EQ(prompts.dialogs[1].start, home);
  EXPECT_FALSE(QFileInfo::exists(aside.documents));  // nothing is made in the player's home
}

TEST_F(GameFilesTest, ASaveThatDoesNotHappenBooksNothing) {
  // Each case makes one save fail in a different way, either before the dialog or while writing.
  struct Case {
    const char* name;
    // A case with a file first saves into the subfolder, so the failing save is a plain one
    // without a dialog.
    bool hasFile;  // the game was saved before: a plain save
    std::function<void(GameFilesTest&)> arrange;
    // When set, this replaces the plain call so the trouble lasts only during the save.
    std::function<bool(GameFilesTest&)> during;  // the save, while a trouble lasts
  };
  const QString subfolder = QStringLiteral("Term 2");
  const Case cases[] = {
      {"dialog cancelled", false, [](GameFilesTest& t) { t.prompts.files.push_back(QString()); }, nullptr},
      {"dialog into a folder that is not there", false,
       [](GameFilesTest& t) { t.prompts.files.push_back(t.game(QStringLiteral("Gone/Game.marlet"))); }, nullptr},
      {"game's folder removed", true,
       [subfolder](GameFilesTest& t) { QDir(t.game(subfolder)).removeRecursively(); }, nullptr},
      {"disk full", true, nullptr,
       [](GameFilesTest&) {
         // The limit holds for this object's lifetime, so only this save meets the full disk.
         FullDisk full;
         return GameState::ExecuteSaveGame();
       }},
      {"disk full at the archive's last byte", true, nullptr,
       [](GameFilesTest&) {
         QBuffer archive;
         archive.open(QIODevice::WriteOnly);
         // Writing the archive to memory first gives its exact size, so the limit below fails the
         // write on its very last byte.
         EXPECT_TRUE(GameFiles::WriteGameArchive(archive, runningGame()));
         FullDisk full(rlim_t(archive.size() - 1));
         return GameState::ExecuteSaveGame();
       }},
      {"a file where the game's folder was", true,
       [subfolder](GameFilesTest& t) {
         QDir(t.game(subfolder)).removeRecursively();
         // Opening for writing creates an empty file where the folder was, so the saved game's
         // path passes through a file.
         QFile(t.game(subfolder)).open(QIODevice::WriteOnly);  // the saved game's path is below a file
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh globals; files from earlier cases stay in the folder.
    SetUp();
    // The subfolder is made again after cases that removed it or replaced it with a file.
    QDir(games.path()).mkpath(subfolder);
    QByteArray old;
    if (c.hasFile) {
      saveAs(subfolder + QStringLiteral("/Term Game.marlet"));
      old = bytesOf(Globals::savefile);
    }
    playOn();
    const Bookkeeping before = bookkeeping();
    const QByteArray played = runningGame();
    prompts.shown.clear();
    if (c.arrange) c.arrange(*this);

    EXPECT_FALSE(c.during ? c.during(*this) : GameState::ExecuteSaveGame());
    expectOneBox(QStringLiteral("Save Message"), kNotSaved);
    EXPECT_EQ(bookkeeping(), before);
    EXPECT_FALSE(Globals::saveas);
    // A failed save must not change the running game either.
    EXPECT_EQ(runningGame(), played);
    if (c.hasFile && QFileInfo::exists(before.savefile)) {
      EXPECT_EQ(bytesOf(before.savefile), old);
      // QDir::Hidden also lists dot files, so a leftover temporary beside the old game would show
      // here.
      EXPECT_EQ(QDir(game(subfolder)).entryList(QDir::Files | QDir::Hidden),
                QStringList{QStringLiteral("Term Game.marlet")});
    }
  }
}

TEST_F(GameFilesTest, TheQuitQuestion) {
  struct Case {
    const char* name;
    bool changes;
    // No question means SaveCheck must not show any box at all.
    std::optional<Choice> answer;  // nullopt: no question
    QString file;                  // the save dialog's answer; "" cancels it
    bool quits, saved;
  };
  // Under /proc no file can be made, so saving there fails.
  const QString readOnlyPlace = QStringLiteral("/proc/Quit Game.marlet");
  const Case cases[] = {
      {"nothing to save", false, std::nullopt, {}, true, false},
      {"cancel", true, Choice::Cancel, {}, false, false},
      {"don't save", true, Choice::Alternate, {}, true, false},
      {"save", true, Choice::Action, QStringLiteral("Quit Game.marlet"), true, true},
      {"save, then cancel the dialog", true, Choice::Action, QString(), false, false},
      {"save, and the save fails", true, Choice::Action, readOnlyPlace, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prompts.shown.clear();
    // Files outlive the cases, so an earlier case's saved game must not count for this one.
    QFile::remove(game(QStringLiteral("Quit Game.marlet")));
    if (c.changes) playOn();
    if (c.answer) prompts.answers.push_back(*c.answer);
    // A file name is queued in every case, and an empty name cancels the dialog.
    if (c.file.isEmpty()) prompts.files.push_back(QString());
    else prompts.files.push_back(c.file.startsWith(u'/') ? c.file : game(c.file));

    // SaveCheck returns whether the program may quit.
    EXPECT_EQ(Globals::SaveCheck(), c.quits);
    if (c.answer) {
      ASSERT_FALSE(prompts.shown.empty());
      const platform::Message& q = prompts.shown[0];
      EXPECT_EQ(q.message, "Do you want to save changes to your game before quitting?");
      EXPECT_EQ(q.explanation, "If you don't save your changes will be lost.");
      EXPECT_EQ(q.icon, platform::MessageIcon::Caution);
      EXPECT_EQ(q.actionCaption, "Save");
      EXPECT_EQ(q.cancelCaption, "Cancel");
      // The ampersand marks the key of the Don't Save button.
      EXPECT_EQ(q.alternateCaption, "&Don't Save");
    } else {
      EXPECT_TRUE(prompts.shown.empty());
    }
    EXPECT_EQ(QFileInfo::exists(game(QStringLiteral("Quit Game.marlet"))), c.saved);
    // Changes stay unsaved unless the save went through.
    EXPECT_EQ(Globals::gsavegame, c.changes && !c.saved);
  }
}

TEST_F(GameFilesTest, TheNewGameQuestion) {
  struct Case {
    const char* name;
    std::optional<Choice> answer;
    QString file;
    bool newGame, saved;
  };
  const Case cases[] = {
      {"cancel", Choice::Cancel, {}, false, false},
      {"don't save", Choice::Alternate, {}, true, false},
      {"save", Choice::Action, QStringLiteral("Before New.marlet"), true, true},
      {"save, then cancel the dialog", Choice::Action, QString(), false, false},
      {"save, and the save fails", Choice::Action, QStringLiteral("/proc/Before New.marlet"), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QFile::remove(game(QStringLiteral("Before New.marlet")));
    // The running game appears to come from an earlier file, so a case that keeps the game must
    // keep this file too.
    Globals::savefile = game(QStringLiteral("Last Week.marlet"));
    Globals::savedir = games.path();
    office.title = QStringLiteral("Marlet - Last Week.marlet");
    Globals::saveas = false;
    playOn();
    // Saving asks for a new file name, as after File > Save As.
    Globals::saveas = true;
    const QByteArray played = runningGame();
    const Bookkeeping before = bookkeeping();
    const int refreshes = office.refreshes;
    prompts.shown.clear();
    // Every case here has an answer, so dereferencing the optional is sound.
    prompts.answers.push_back(*c.answer);
    prompts.files.push_back(c.file.isEmpty() || c.file.startsWith(u'/') ? c.file : game(c.file));

    GameState::ExecuteNewGame();
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown[0].message, "Do you want to save changes to your game before starting a NEW game?");
    EXPECT_EQ(prompts.shown[0].explanation, "If you don't save, your changes will be lost.");
    EXPECT_EQ(prompts.shown[0].icon, platform::MessageIcon::Caution);
    EXPECT_EQ(prompts.shown[0].actionCaption, "Save");
    EXPECT_EQ(prompts.shown[0].cancelCaption, "Cancel");
    EXPECT_EQ(prompts.shown[0].alternateCaption, "&Don't Save");
    // The office is refreshed once even when the answer keeps the old game.
    EXPECT_EQ(office.refreshes, refreshes + 1);  // redrawn whatever the answer
    EXPECT_EQ(QFileInfo::exists(game(QStringLiteral("Before New.marlet"))), c.saved);
    if (c.newGame) {
      // 20000 is the start capital of a new game.
      EXPECT_EQ(GameState::CurrentCapital, 20000);
      EXPECT_EQ(GameState::EventLog, "");
      EXPECT_EQ(Globals::savefile, "");
      // The game number moves from 1 to 2 only when a new game starts.
      EXPECT_EQ(Globals::gamenum, 2);
      EXPECT_EQ(office.title, "Marlet - Untitled2");
      EXPECT_EQ(office.newBtnRefreshes, 1);
      EXPECT_FALSE(Globals::gsavegame);
    } else {
      // Cancelling, or a save that fails, leaves the game and its bookkeeping exactly as before.
      EXPECT_EQ(runningGame(), played);
      EXPECT_EQ(bookkeeping(), before);
      EXPECT_EQ(office.newBtnRefreshes, 0);
    }
  }
}

TEST_F(GameFilesTest, NewGamesWithoutChanges) {
  // At launch the first game starts silently as game 1.
  Globals::gamenum = 0;
  Globals::begincheck = 0;
  office.title.clear();
  // gamenum 0 and begincheck 0 stand for the launch, where no box is shown.
  GameState::ExecuteNewGame();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(office.title, "Marlet - Untitled1");
  EXPECT_EQ(Globals::begincheck, 1);

  // The next one says the game was cleared, before clearing it.
  Globals::savedir = games.path();
  Globals::saveas = true;
  GameState::CurrentCapital = 5;
  // The callback runs while the box is shown, proving the game is still intact at that moment.
  prompts.onShow = [](const platform::Message&) { EXPECT_EQ(GameState::CurrentCapital, 5); };
  GameState::ExecuteNewGame();
  expectOneBox(QStringLiteral("New Game"), QStringLiteral("Your current game was cleared"));
  EXPECT_EQ(prompts.shown[0].icon, platform::MessageIcon::Note);
  EXPECT_EQ(prompts.shown[0].actionCaption, "OK");
  EXPECT_EQ(GameState::CurrentCapital, 20000);
  EXPECT_EQ(office.title, "Marlet - Untitled2");
  EXPECT_EQ(Globals::gamenum, 2);
  EXPECT_EQ(Globals::savedir, games.path());
  // A new game without changes keeps the folder and the Save As flag.
  EXPECT_TRUE(Globals::saveas);
  EXPECT_EQ(office.newBtnRefreshes, 2);
  // Both new games are counted: the one at launch and this one.
  EXPECT_EQ(office.refreshes, 2);
}

TEST_F(GameFilesTest, OpeningASavedGame) {
  const QString path = copyFixture(QStringLiteral("Spring Term.marlet"));
  // Enough headlines that the story number stored in the fixture stays in range.
  Globals::NewsHeadlines.assign(40, QStringLiteral("Chip prices fall"));
  playOn();  // unsaved changes are given up once the player says so
  prompts.answers.push_back(Choice::Alternate);
  prompts.files.push_back(path);
  GameState::ExecuteOpenGame();

  ASSERT_EQ(prompts.dialogs.size(), 1u);
  EXPECT_EQ(prompts.dialogs[0].kind, "open");
  EXPECT_EQ(prompts.dialogs[0].caption, "Open Game");
  EXPECT_EQ(prompts.dialogs[0].prompt, "Open a previously saved game.");
  // With no file of its own, the open dialog starts in Documents.
  EXPECT_EQ(prompts.dialogs[0].start, documents);
  EXPECT_EQ(prompts.dialogs[0].filter, kFilter);
  expectOneBox(kOpenQuestion, QStringLiteral("If you don't save, your changes will be lost."));
  EXPECT_EQ(GameState::CurrentWeek, 20);
  EXPECT_EQ(GameState::CurrentCapital, 23456);
  EXPECT_EQ(GameState::WeeklySales[18], 2200);
  EXPECT_EQ(GameState::RandomEvents[1], 6);
  EXPECT_EQ(GameState::CurrentStock, 9);
  EXPECT_EQ(GameState::PartsInventory[2], 52);  // 13 computers' worth
  EXPECT_EQ(GameState::CurrentMoraleDescription, "Okay");
  EXPECT_EQ(GameState::EventLog,
            QStringLiteral("Week 5\nBank loan of £8,000 granted.\n\nWeek 12\nHired 2 Apprentices\n\n"));
  EXPECT_EQ(Preferences::CompanyName, "Spring Term Traders");
  EXPECT_EQ(bookkeeping(), (Bookkeeping{path, games.path(), QStringLiteral("Marlet - Spring Term.marlet"), false, 1}));
  // A refused or cancelled open leaves the refresh count at 0, as later tests check.
  EXPECT_EQ(office.refreshes, 1);

  // Saved again, it holds the same member byte for byte.
  const QByteArray member = *GameFiles::ReadGameFile(path);
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  EXPECT_EQ(prompts.dialogs.size(), 1u);
  // Opening then saving changes no byte of the member.
  EXPECT_EQ(GameFiles::ReadGameFile(path), member);

  // The next open starts in the folder of this game.
  prompts.files.push_back(QString());
  GameState::ExecuteOpenGame();
  // After an open, the dialog starts in the folder of the game opened.
  EXPECT_EQ(prompts.dialogs.back().start, games.path());
  // Cancelling the dialog keeps the game that is open.
  EXPECT_EQ(GameState::CurrentCapital, 23456);
}

// A game whose company name and log hold control characters, line and
// paragraph separators, tabs and a right-to-left override opens with a name
// of one plain line and a log of plain lines, and the next save writes them
// so.
TEST_F(GameFilesTest, AGameNamedWithControlCharactersOpensAndSavesWithoutThem) {
  playOn();
  QByteArray member = runningGame();
  QList<QByteArray> lines = member.split('\n');
  // Only the first line of the member is replaced: the line the company name is read from, as the
  // check below shows.
  lines[0] = "\x01\x1b[31mEvil\x07\tCo\xe2\x80\xa8Two\xc2\x85Lines\xe2\x80\xae LTR";
  // The first 500 lines are kept and whatever followed is replaced by a log with the same kinds of
  // characters.
  member = lines.mid(0, 500).join('\n') + "\nWeek 1\nHired\t2\x1b[0m\x07 staff\xe2\x80\xa8today\xc2\x85\xe2\x80\xae!\n\n\n";
  const QString path = game(QStringLiteral("Evil.marlet"));
  ASSERT_TRUE(writeArchive(path, member));
  ASSERT_TRUE(GameState::LoadGameFromFile(path));
  // Some characters are dropped and others become a single space; the printable text between them
  // is kept.
  EXPECT_EQ(Preferences::CompanyName, "[31mEvil Co Two Lines LTR");
  EXPECT_EQ(GameState::EventLog, "Week 1\nHired 2[0m staff today !\n\n");
  EXPECT_EQ(GameState::CurrentCapital, 31415);

  saveAs(QStringLiteral("Evil again.marlet"));
  const std::optional<QByteArray> saved = GameFiles::ReadGameFile(game(QStringLiteral("Evil again.marlet")));
  ASSERT_TRUE(saved);
  lines[0] = "[31mEvil Co Two Lines LTR";
  // The saved member holds the cleaned name and log, not the raw bytes that were opened.
  EXPECT_EQ(*saved, lines.mid(0, 500).join('\n') + "\nWeek 1\nHired 2[0m staff today !\n\n\n");
}

TEST_F(GameFilesTest, AGamePlayedSavedAndOpenedComesBackWhole) {
  // Filled with -1 so any event slot not written back would show in the comparison.
  GameState::RandomEvents.fill(-1);
  for (int week = 0; week < 17; ++week) {
    GameState::CurrentSales = 900 * (week % 5);
    // Indexed by the current week, which WeekUpdate advances each pass.
    GameState::ProductionPassed[GameState::CurrentWeek] = week % 7;
    GameState::WeekUpdate();
  }
  GameState::UpdateLog(QStringLiteral("Hired 1 Manager\nWages now £2,342 a week"));
  GameState::LoanTaken = true;
  saveAs(QStringLiteral("Week 18.marlet"));
  const QByteArray first = *GameFiles::ReadGameFile(game(QStringLiteral("Week 18.marlet")));

  Globals::gsavegame = false;
  GameState::ExecuteNewGame();
  prompts.files.push_back(game(QStringLiteral("Week 18.marlet")));
  GameState::ExecuteOpenGame();
  // The game opened from the file writes the same member as the game that was saved.
  EXPECT_EQ(runningGame(), first);
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  // Saving the reopened game rewrites the file unchanged.
  EXPECT_EQ(GameFiles::ReadGameFile(game(QStringLiteral("Week 18.marlet"))), first);
}

TEST_F(GameFilesTest, GamesFromEarlyVersionsAreKnownByTheirDate) {
  struct Case {
    int year, day;
    bool refused;
  };
  // Day 220 of 2019 or earlier is refused, day 221 or later is opened; the pairs straddle both
  // sides of that day.
  const Case cases[] = {{2019, 220, true}, {2018, 100, true}, {1999, 1, true},   {2019, 221, false},
                        {2018, 300, false}, {2020, 1, false},  {2020, 150, false}};
  const QString path = copyFixture(QStringLiteral("Spring Term.marlet"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " of " << c.year);
    SetUp();
    prompts.shown.clear();
    // The fake gives the file's date as the case's day, and checks it is asked about the chosen
    // file only.
    platform::setFileDateSource([&](const QString& asked) {
      EXPECT_EQ(asked, path);
      return QDateTime(QDate(c.year, 1, 1).addDays(c.day - 1), QTime(9, 30));
    });
    const Bookkeeping before = bookkeeping();
    prompts.files.push_back(path);
    GameState::ExecuteOpenGame();
    if (c.refused) {
      expectOneBox(kEarlyVersion, QString());
      // A refused file leaves the start game of 20000 in place.
      EXPECT_EQ(GameState::CurrentCapital, 20000);
      EXPECT_EQ(bookkeeping(), before);
    } else {
      EXPECT_TRUE(prompts.shown.empty());
      EXPECT_EQ(GameState::CurrentCapital, 23456);
    }
  }
}

TEST_F(GameFilesTest, FilesThatAreNotGamesChangeNothing) {
  // The running game has a file of its own, and changes since.
  saveAs(QStringLiteral("Current.marlet"));
  const QByteArray currentFile = bytesOf(game(QStringLiteral("Current.marlet")));
  playOn();
  Globals::NewsHeadlines.assign(4, QStringLiteral("Chip prices fall"));
  GameState::CurrentNewsStory = 3;

  const QString emptyFile = game(QStringLiteral("Empty.marlet"));
  // Opening for writing leaves an empty file.
  QFile(emptyFile).open(QIODevice::WriteOnly);
  const QString huge = game(QStringLiteral("Huge.marlet"));
  // A valid member followed by 50 MiB of padding, so only its size makes it unfit.
  ASSERT_TRUE(writeArchive(huge, runningGame() + QByteArray(50 * 1024 * 1024, 'x')));
  const QString folder = game(QStringLiteral("Folder.marlet"));
  // A folder carrying the game extension.
  QDir().mkpath(folder);

  const QString bad[] = {
      emptyFile,
      copyFixture(QStringLiteral("Plain Text.marlet")),
      copyFixture(QStringLiteral("No Member.marlet")),
      copyFixture(QStringLiteral("Three Lines.marlet")),
      copyFixture(QStringLiteral("Week ff.marlet")),
      copyFixture(QStringLiteral("Week 99.marlet")),
      copyFixture(QStringLiteral("Damaged.marlet")),
      huge,
      folder,
      game(QStringLiteral("Not There.marlet")),
  };
  const QByteArray running = runningGame();
  const Bookkeeping before = bookkeeping();
  for (const QString& path : bad) {
    SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
    const QByteArray bytes = bytesOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    prompts.shown.clear();
    // Don't Save is answered each time, yet the changes must survive, since no game opened.
    prompts.answers.push_back(Choice::Alternate);  // the changes are given up only when a game opens
    prompts.files.push_back(path);
    GameState::ExecuteOpenGame();
    EXPECT_EQ(prompts.messages(), (QStringList{kOpenQuestion, kProblems}));
    EXPECT_EQ(runningGame(), running);
    EXPECT_EQ(GameState::CurrentNewsStory, 3);
    EXPECT_EQ(bookkeeping(), before);
    // Opening never writes: the file's bytes and modification time stay as they were.
    EXPECT_EQ(bytesOf(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
  }
  // No failed open refreshes the office.
  EXPECT_EQ(office.refreshes, 0);

  // The running game still saves into its own file.
  prompts.shown.clear();
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  expectOneBox(QStringLiteral("Save Message"), QStringLiteral("Game Saved"));
  // The file now differs from its first save because of the changes made since.
  EXPECT_NE(bytesOf(game(QStringLiteral("Current.marlet"))), currentFile);
  EXPECT_EQ(GameFiles::ReadGameFile(game(QStringLiteral("Current.marlet"))), running);
}

TEST_F(GameFilesTest, AStoryBeyondTheNewspaperStartsItAgain) {
  Globals::NewsHeadlines.assign(40, QStringLiteral("Chip prices fall"));
  prompts.files.push_back(copyFixture(QStringLiteral("Story 10000.marlet")));
  GameState::ExecuteOpenGame();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(GameState::CurrentWeek, 20);
  // A story number past the 40 headlines restarts the newspaper at 0 without any box.
  EXPECT_EQ(GameState::CurrentNewsStory, 0);
}

TEST_F(GameFilesTest, AGameHandedOverByTheSystemBecomesTheCurrentFile) {
  saveAs(QStringLiteral("First Game.marlet"));
  const QByteArray firstGame = bytesOf(game(QStringLiteral("First Game.marlet")));
  const QString handed = copyFixture(QStringLiteral("Spring Term.marlet"));
  // No date check: a file of any age is opened.
  platform::setFileDateSource([](const QString&) { return QDateTime(QDate(2015, 3, 1), QTime(8, 0)); });

  // Loading directly, as for a file handed over by the system, shows no question and no dialog.
  EXPECT_TRUE(GameState::LoadGameFromFile(handed));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(bookkeeping(), (Bookkeeping{handed, games.path(), QStringLiteral("Marlet - Spring Term.marlet"), false, 1}));

  // A plain save now writes the handed-over game into its own file only.
  GameState::CurrentCapital = 99999;
  EXPECT_TRUE(GameState::ExecuteSaveGame());
  // The handed-over file is now the game's file, so no dialog is needed.
  EXPECT_TRUE(prompts.dialogs.empty());
  EXPECT_EQ(bytesOf(game(QStringLiteral("First Game.marlet"))), firstGame);
  const auto reread = SavedGame::ReadMember(*GameFiles::ReadGameFile(handed));
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->CurrentCapital, 99999);

  // A refused file leaves the current file as it was.
  prompts.shown.clear();
  EXPECT_FALSE(GameState::LoadGameFromFile(copyFixture(QStringLiteral("No Member.marlet"))));
  // The refusal shows the problems box with no explanation.
  expectOneBox(kProblems, QString());
  EXPECT_EQ(Globals::savefile, handed);
}

TEST_F(GameFilesTest, AGameThatCouldNotBeOpenedAgainIsNotSaved) {
  // kNameLimit characters that each take two bytes in the file.
  const QString limitName(SavedGame::kNameLimit, QChar(0x00E9));  // two bytes each in the file
  // A log of kMemberLimit characters, more than a whole member may hold.
  const QString longLog = QString(SavedGame::kMemberLimit, u'x');
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool saved;
  };
  const Case cases[] = {
      {"a name as long as a game holds", [&] { Preferences::CompanyName = limitName; }, true},
      {"a name one longer", [&] { Preferences::CompanyName = limitName + u'e'; }, false},
      {"a name of 9,000,000 characters", [] { Preferences::CompanyName = QString(9000000, u'N'); }, false},
      {"a log as large as a game may hold", [] { GameState::EventLog = QString(SavedGame::kLogLimit, u'x'); }, true},
      {"a log larger than a game may be", [&] { GameState::EventLog = longLog; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    saveAs(QStringLiteral("Term Game.marlet"));
    const QByteArray old = bytesOf(Globals::savefile);
    playOn();
    c.arrange();
    const Bookkeeping before = bookkeeping();
    // A refused save is tried both as a plain save and as Save As; a save that works stops after
    // the first.
    for (const bool asNew : {false, true}) {
      prompts.shown.clear();
      prompts.dialogs.clear();
      Globals::saveas = asNew;
      prompts.files.push_back(game(QStringLiteral("Other Game.marlet")));
      EXPECT_EQ(GameState::ExecuteSaveGame(), c.saved);
      if (c.saved) break;
      expectOneBox(QStringLiteral("Save Message"), kNotSaved);
      // Refused before any file is asked for, so no dialog opens and no file is touched.
      EXPECT_TRUE(prompts.dialogs.empty()) << "refused before any file is asked for";
      EXPECT_EQ(bookkeeping(), before);
      EXPECT_EQ(bytesOf(game(QStringLiteral("Term Game.marlet"))), old);
      EXPECT_FALSE(QFileInfo::exists(game(QStringLiteral("Other Game.marlet"))));
      // Nothing was taken from the queue, so the unused name is dropped before the next try.
      prompts.files.clear();
    }
    if (c.saved) {
      // What was saved opens again, whole.
      const QByteArray saved = runningGame();
      // Changed so the reload has to bring the saved name back.
      Preferences::CompanyName = QStringLiteral("Someone Else");
      EXPECT_TRUE(GameState::LoadGameFromFile(Globals::savefile));
      EXPECT_EQ(runningGame(), saved);
    }
  }
  // The archive writer keeps to the same limit as its reader.
  EXPECT_FALSE(GameFiles::WriteGameFile(game(QStringLiteral("Big.marlet")), QByteArray(SavedGame::kMemberLimit + 1, 'x')));
  EXPECT_FALSE(QFileInfo::exists(game(QStringLiteral("Big.marlet"))));
}

TEST_F(GameFilesTest, AHugeNameInThePreferencesStillSavesAGameThatOpens) {
  QFile preferences(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                        .filePath(QStringLiteral("Marlet Preferences")));
  QDir().mkpath(QFileInfo(preferences).absolutePath());
  ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
  // The preferences file carries a name of 9,000,000 characters on its second line.
  preferences.write("0\n" + QByteArray(9000000, 'N') + "\nThe Daily Byte\n");
  preferences.close();
  Preferences::InitPreferences();
  // Removed at once so no other test reads these preferences.
  preferences.remove();
  // The oversized name is not taken; the default company name is used instead.
  EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");
  playOn();
  saveAs(QStringLiteral("Named.marlet"));
  const QByteArray saved = runningGame();
  EXPECT_TRUE(GameState::LoadGameFromFile(game(QStringLiteral("Named.marlet"))));
  // The game saved under that name opens again whole.
  EXPECT_EQ(runningGame(), saved);
}
