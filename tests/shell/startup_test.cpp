// Start-up and the game handed over by the desktop.

#include <array>

#include <QDir>
#include <QFile>
#include <QMenuBar>

#include "model/GameFiles.h"
#include "office/Office1024Window.h"
#include "platform/ProgramEnd.h"
#include "shell/ShellFixture.h"

using shell_tests::ShellTest;

namespace {

class StartTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    preferenceFile = Preferences::GetPreferenceFolder();
    QFile::remove(preferenceFile);
  }
  // The sound made for a file of the resources folder, nullptr when none was.
  std::shared_ptr<testing_support::FakeSound> soundOf(const QString& name) const {
    for (const auto& s : sounds.made)
      if (QFileInfo(s->path).fileName() == name) return s;
    return nullptr;
  }
  QString preferenceFile;
  testing_support::FakeSoundLoader sounds;
};

}  // namespace

TEST_F(StartTest, FromEmptyFoldersTheFirstGameAndTheScenarioFollow) {
  for (const bool chime : {true, false}) {
    SCOPED_TRACE(chime ? "with Complete.wav" : "without Complete.wav");
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Resources::ResetCaches();
    QFile::remove(preferenceFile);
    QFile::remove(QDir(resources.path()).filePath("Complete.wav"));
    if (chime) putResource("Complete.wav");
    prompts.shown.clear();
    runner.titles.clear();
    sounds.made.clear();
    office.shows = 0;
    office.title = "Marlet";
    office.width = 1001;

    App::Event_Open();

    // The browser's geometry starts as a page of 550 x 460 centred across the office.
    EXPECT_EQ((std::array<qint64, 4>{Globals::BrowserLeft, Globals::BrowserTop, Globals::BrowserWidth,
                                     Globals::BrowserHeight}),
              (std::array<qint64, 4>{225, 60, 550, 460}));

    EXPECT_TRUE(QFileInfo::exists(preferenceFile));
    EXPECT_EQ(office.shows, 1);
    EXPECT_EQ(office.title, "Marlet - Untitled1");
    EXPECT_EQ(GameState::CurrentCapital, 20000);
    EXPECT_EQ(runner.titles, QStringList{"Scenario"});
    // Every missing data file says so; the missing chime says nothing.
    EXPECT_FALSE(prompts.shown.empty());
    for (const QString& m : prompts.messages()) EXPECT_TRUE(m.endsWith(" file missing.")) << m.toStdString();
    const auto complete = soundOf("Complete.wav");
    if (chime) {
      ASSERT_NE(complete, nullptr);
      EXPECT_EQ(complete->plays, 1);
      EXPECT_EQ(Preferences::GameOverSound, complete);
    } else {
      EXPECT_EQ(complete, nullptr);
    }
  }
}

TEST_F(StartTest, AFailingStepIsReportedAndTheNextStepsStillRun) {
  // No office can be had: showing it, titling the first game and placing the
  // scenario fail, each with its message, and the scenario still shows.
  Globals::InstallOfficeWindow([]() -> OfficeServices* { return nullptr; });
  App::Event_Open();
  const QString nil =
      "The program is missing a needed item. Contact Vorn Software and tell them where it is happening.";
  EXPECT_GE(prompts.messages().count(nil), 2);
  EXPECT_EQ(GameState::CurrentCapital, 20000);  // the first game was set up
  EXPECT_EQ(runner.titles, QStringList{"Scenario"});
  EXPECT_TRUE(QFileInfo::exists(preferenceFile));
}

TEST_F(StartTest, TheOfficeGetsTheOneMenuBar) {
  int ends = 0;
  platform::setProgramEnd([&ends] { ++ends; });
  App::InstallOfficeWindow();
  Globals::SetOfficeWindow();
  QPointer<Office1024Window> shown = Office1024Window::instance();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->menuWidget(), MenuBar1::instance());
  EXPECT_EQ(MenuBar1::instance()->actions().size(), 5);
  EXPECT_EQ(&Globals::GetOfficeWindow(), static_cast<OfficeServices*>(shown.data()));
  delete shown.data();
  EXPECT_EQ(ends, 1);  // the program ends with its office
  platform::setProgramEnd(nullptr);
  Globals::InstallOfficeWindow([this]() -> OfficeServices* { return &office; });
}

namespace {

class DocumentTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(games.isValid());
    GameState::ExecuteNewGame();
    Preferences::CompanyName = "Orbit Systems";
    GameState::CurrentCapital = 12345;
    GameState::CurrentStock = 7;
    GameState::EventLog = "Week 1\nBought 20 monitors.\n";
    game = QDir(games.path()).filePath("game.marlet");
    prompts.files.push_back(game);
    choose("FileSaveAs");
    ASSERT_TRUE(QFileInfo::exists(game));
    prompts.shown.clear();
    prompts.dialogs.clear();
    scramble();
  }
  static void scramble() {
    Preferences::CompanyName = "Somebody Else";
    GameState::CurrentCapital = 1;
    GameState::CurrentStock = 0;
    GameState::EventLog.clear();
  }
  struct Snapshot {
    QString company, log;
    qint64 capital, stock, week;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot snapshot() {
    return {Preferences::CompanyName, GameState::EventLog, GameState::CurrentCapital, GameState::CurrentStock,
            GameState::CurrentWeek};
  }
  QTemporaryDir games;
  QString game;
};

}  // namespace

TEST_F(DocumentTest, AHandedOverGameLoadsAsFileOpenLoadsItAndBecomesTheSaveTarget) {
  prompts.files.push_back(game);
  choose("FileOpen");
  const Snapshot opened = snapshot();
  EXPECT_EQ(opened.capital, 12345);

  scramble();
  Globals::savefile.clear();
  office.title = "Marlet - Untitled2";
  prompts.shown.clear();
  App::Event_OpenDocument(game);
  EXPECT_EQ(snapshot(), opened);
  EXPECT_EQ(office.title, "Marlet - game.marlet");
  EXPECT_EQ(QFileInfo(Globals::savefile).canonicalFilePath(), QFileInfo(game).canonicalFilePath());
  EXPECT_FALSE(prompts.messages().contains("There were problems opening the game."));

  // A plain Save writes back into it without asking.
  GameState::CurrentCapital = 999;
  const int dialogs = static_cast<int>(prompts.dialogs.size());
  choose("FileSave");
  EXPECT_EQ(static_cast<int>(prompts.dialogs.size()), dialogs);
  scramble();
  App::Event_OpenDocument(game);
  EXPECT_EQ(GameState::CurrentCapital, 999);
}

// The staff files are read again at every game: one that a teacher cut
// short is told once a run, also when the program starts with a saved game
// (the first new game, then the game handed over) and the player goes on to
// open and start games.
TEST_F(DocumentTest, AShortStaffFileIsToldOnceARun) {
  putResource("staffdialog_0.txt", "Hire early.\n*\nPay fairly.\n*\nKeep them.\n*\n");
  putResource("staffdialog_1.txt", "Test each unit.\n*\n");
  putResource("staffdialog_2.txt", "Watch the cash.\n*\nMind the loan.\n*\nCount the GST.\n*\n");
  Globals::AdviceDamageTold.clear();  // the program starts
  const QString told = QStringLiteral("staffdialog_1.txt file corrupted.");
  prompts.shown.clear();
  App::Event_Open();
  App::Event_OpenDocument(game);
  EXPECT_EQ(prompts.messages().count(told), 1);
  EXPECT_EQ(GameState::CurrentCapital, 12345);
  prompts.files.push_back(game);
  choose("FileOpen");
  choose("FileNew");
  EXPECT_EQ(prompts.messages().count(told), 1);
  EXPECT_EQ(Globals::StaffDialogs.at(1)->Dialogs.size(), 1u);
}

// A missing staff or advice file is told at every reading, as each new or
// opened game reads it; but the program started with a saved game reads it
// for its first new game and for the opened game straight after: it is told
// once there.
TEST_F(DocumentTest, AMissingAdviceFileIsToldOnceAtAStartWithASavedGame) {
  putResource("staffdialog_0.txt", "Hire early.\n*\nPay fairly.\n*\nKeep them.\n*\n");
  putResource("staffdialog_1.txt", "Test each unit.\n*\nKeep the line busy.\n*\nFix the faults.\n*\n");
  QFile::remove(QDir(resources.path()).filePath("staffdialog_2.txt"));
  QFile::remove(QDir(resources.path()).filePath("MarketingAdvice.txt"));
  const QStringList missing{"staffdialog_2.txt file missing.", "MarketingAdvice.txt file missing."};
  const auto told = [this, &missing] {
    QStringList t = prompts.messages();
    t.removeIf([&missing](const QString& m) { return !missing.contains(m); });
    return t;
  };
  prompts.shown.clear();
  App::StartUp(game);
  EXPECT_EQ(told(), missing);
  EXPECT_EQ(GameState::CurrentCapital, 12345) << "the game handed over is open";
  // Later games read the files again, and tell it again.
  prompts.shown.clear();
  prompts.files.push_back(game);
  choose("FileOpen");
  EXPECT_EQ(told(), missing);
  prompts.shown.clear();
  choose("FileNew");
  EXPECT_EQ(told(), missing);
  // A start without a game reads them once.
  prompts.shown.clear();
  App::StartUp(QString());
  EXPECT_EQ(told(), missing);
}

TEST_F(DocumentTest, WhatIsNoGameChangesNothing) {
  const QString notes = QDir(games.path()).filePath("notes.marlet");
  {
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Remember to order parts before the sales meeting.\n");
  }
  const struct {
    QString path;
    const char* message;
  } rows[] = {
      {notes, "There were problems opening the game."},
      {QDir(games.path()).filePath("gone.marlet"), "Getting a Nil error on double click"},
      {games.path(), "Getting a Nil error on double click"},
      {QString(), "Getting a Nil error on double click"},
  };
  for (const auto& r : rows) {
    prompts.shown.clear();
    office.title = "Marlet - Untitled1";
    Globals::savefile = "/somewhere/else.marlet";
    const Snapshot before = snapshot();
    App::Event_OpenDocument(r.path);
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(r.message)}) << r.path.toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(office.title, "Marlet - Untitled1");
    EXPECT_EQ(Globals::savefile, "/somewhere/else.marlet");
  }
}
