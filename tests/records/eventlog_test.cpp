// The business log window: what it shows, how it sizes, and its Save and
// Print buttons, driven as the player drives them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/Services.h"
#include "platform/PageSetup.h"
#include "records/EventLogWindow.h"
#include "scenes/SceneServices.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "support/FakePrinting.h"
#include "support/FileTroubles.h"
#include "support/Fakes.h"
#include "support/PdfText.h"
#include "support/StartCompany.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace {

const QString kProblems = QStringLiteral("There were problems saving the business log.");

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    MenuBar1::ClearMenuHandlers();
    App::InstallMenuBar();
    App::AddMenuHandlers();
    mark()->setChecked(false);
    Preferences::CompanyName = QStringLiteral("Nimbus Computers");
    GameState::EventLog = QStringLiteral("Week 1\nBought 20 monitors.\n\nWeek 2\nHired 2 apprentices.\n\n");
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    Globals::InstallRandomEventWindow(nullptr);
    Globals::InstallEndOfGame(nullptr);
    Resources::SetFolder(QString());
  }

  // Plays weeks of a new game as the program runs it: marketing advice
  // bought now and then, and the random events that come, each told in its
  // own window. Returns how many events were told.
  int playWeeks(int weeks) {
    testing_support::StartGameFromFixtures();
    InstallSceneServices();
    int events = 0;
    runner.always = [&](QWidget* w) {
      if (!w->windowTitle().isEmpty()) return;
      ++events;
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ContinuePushButton")), Qt::LeftButton);
    };
    for (int week = 0; week < weeks; ++week) {
      if (week % 7 == 4) Globals::MarketingAdvice->GetAdviceDialog();
      GameState::CurrentSales = 4000;
      GameState::WeekUpdate();
    }
    runner.always = nullptr;
    return events;
  }

  static QAction* mark() { return MenuBar1::instance()->item(QStringLiteral("GameBusinessLog")); }

  // Chooses Game > Business Log and runs step while the window shows; the
  // runner closes it afterwards unless step did.
  void whileOpen(const std::function<void(EventLogWindow&)>& step) {
    bool ran = false;
    runner.script.push_back([&](QWidget* w) {
      auto* log = qobject_cast<EventLogWindow*>(w);
      ASSERT_NE(log, nullptr);
      ran = true;
      step(*log);
    });
    mark()->trigger();
    EXPECT_TRUE(ran);
  }

  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

  QTemporaryDir folder;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  testing_support::FakePrintService printing;
  testing_support::FakeOffice office;
};

// Types text at the end of the text area as the player does.
void typeAtEnd(EventLogWindow& w, const QString& text) {
  w.LogEditField()->setFocus();
  w.LogEditField()->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.LogEditField(), text);
}

}  // namespace

TEST_F(EventLogTest, ShowsTheHeadingAndTheLogOfTheWeeksPlayed) {
  const int events = playWeeks(30);
  ASSERT_GT(events, 0);
  ASSERT_TRUE(GameState::EventLog.contains(
      QStringLiteral("Week 5\nSolicited independent marketing advice for a cost of $50\n\n")));

  whileOpen([&](EventLogWindow& w) {
    EXPECT_TRUE(mark()->isChecked());
    EXPECT_EQ(w.windowTitle(), "Business Log for Bright Byte Computers");
    EXPECT_EQ(w.LogEditField()->toPlainText(), "Business Log for Bright Byte Computers\n\n" + GameState::EventLog);
    EXPECT_EQ(w.LogText(), "Business Log for Bright Byte Computers\n\n" + GameState::EventLog);
  });
  EXPECT_FALSE(mark()->isChecked());
}

TEST_F(EventLogTest, ControlsKeepTheirEdgesAsTheWindowIsResized) {
  whileOpen([](EventLogWindow& w) {
    EXPECT_EQ(w.minimumSize(), QSize(400, 300));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
      QWidget* control;
      const char* name;
      QRect design;
      bool growsWithWindow;
    } controls[] = {
        {w.LogEditField(), "LogEditField", {20, 14, 401, 291}, true},
        {w.ContinuePushButton(), "ContinuePushButton", {321, 327, 100, 20}, false},
        {w.PrintPushButton(), "PrintPushButton", {226, 327, 80, 20}, false},
        {w.SavePushButton(), "SavePushButton", {134, 327, 80, 20}, false},
    };
    const struct {
      QSize asked, given;
    } sizes[] = {{{441, 367}, {441, 367}}, {{741, 567}, {741, 567}}, {{200, 100}, {400, 300}}, {{441, 367}, {441, 367}}};
    for (const auto& s : sizes) {
      w.resize(s.asked);
      ASSERT_EQ(w.size(), s.given);
      const QPoint grown(s.given.width() - 441, s.given.height() - 367);
      for (const auto& c : controls) {
        EXPECT_EQ(c.control->objectName(), c.name);
        const QRect expected = c.growsWithWindow
                                   ? c.design.adjusted(0, 0, grown.x(), grown.y())
                                   : c.design.translated(grown);
        EXPECT_EQ(c.control->geometry(), expected) << c.name << " at " << s.given.width() << "x" << s.given.height();
      }
    }
    // Buttons in the order of their captions, Continue the default.
    EXPECT_EQ(w.ContinuePushButton()->text(), "Continue");
    EXPECT_EQ(w.PrintPushButton()->text(), "Print");
    EXPECT_EQ(w.SavePushButton()->text(), "Save");
    EXPECT_TRUE(w.ContinuePushButton()->isDefault());
    // The text area: editable plain text with a vertical scroll bar only.
    QPlainTextEdit* field = w.LogEditField();
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(field->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_NE(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  });
}

TEST_F(EventLogTest, KeysMoveTheFocusOrCloseTheWindow) {
  whileOpen([](EventLogWindow& w) {
    QPlainTextEdit* field = w.LogEditField();
    const QString before = field->toPlainText();
    // Return types a line end in the text area; Tab moves the focus on.
    typeAtEnd(w, QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->toPlainText(), before + "x\n");
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->toPlainText(), before + "x\n");
    EXPECT_NE(QApplication::focusWidget(), field);
    // Escape closes the window as Continue does.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_FALSE(mark()->isChecked());
}

TEST_F(EventLogTest, SaveSuggestsTheCompanyNameInTheDocumentsFolder) {
  const QDir documents(GameFiles::DocumentsFolder());
  const QStringList filesBefore = documents.entryList(QDir::Files);
  const struct {
    QString company, suggested;
  } rows[] = {
      {"Revov Adiduvira", "Revov Adiduvira Log.txt"},
      {"", " Log.txt"},
      {"A/B", "A-B Log.txt"},
      // Never a hidden file, nor a name shown backwards.
      {"../Up\tHigh", "-Up-High Log.txt"},
      {".Hidden Co", "Hidden Co Log.txt"},
      {QString::fromUtf8("\xE2\x80\xAE" "Co LTR"), "Co LTR Log.txt"},
      // Nothing the file dialog reads as more than a name: double quotes
      // (a list of names), a colon first (a path among the program's own).
      {"Best \"Buy\" Co", "Best 'Buy' Co Log.txt"},
      {":Co", "Co Log.txt"},
      // The settings take a name of 255 characters: the suggestion is cut to
      // a name the game can save, and save over.
      {QString(255, u'n'), QString(240, u'n') + " Log.txt"},
  };
  for (const auto& r : rows) {
    Preferences::CompanyName = r.company;
    prompts.dialogs.clear();
    whileOpen([&](EventLogWindow& w) {
      QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);  // the dialog is cancelled
      EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].kind, "save");
    EXPECT_EQ(prompts.dialogs[0].caption, "Save Business Log");
    EXPECT_EQ(prompts.dialogs[0].prompt, "Save the business log  under this name:");
    EXPECT_EQ(prompts.dialogs[0].start, documents.filePath(r.suggested));
    EXPECT_EQ(prompts.dialogs[0].filter, QString());
  }
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(documents.entryList(QDir::Files), filesBefore);
}

// The name suggested for the longest company name is one the file system
// takes, for a first save and for a save over it.
TEST_F(EventLogTest, TheLongestNameSuggestedSavesAndSavesOver) {
  for (const QString& company : {QString(255, u'n'), QString(255, QChar(0x00F1)),
                                 QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100)}) {
    Preferences::CompanyName = company;
    prompts.dialogs.clear();
    QString suggested;
    for (int save = 1; save <= 2; ++save) {
      SCOPED_TRACE(save);
      whileOpen([&](EventLogWindow& w) {
        prompts.files.push_back(QString());  // cancelled, to learn the name suggested
        QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);
        suggested = QFileInfo(prompts.dialogs.back().start).fileName();
        prompts.files.push_back(path(suggested));
        QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);
      });
      EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
      EXPECT_TRUE(bytesOf(path(suggested)).startsWith("Business Log for "));
    }
    EXPECT_TRUE(suggested.endsWith(" Log.txt"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{suggested});
    QFile::remove(path(suggested));
  }
}

TEST_F(EventLogTest, SaveWritesTheTextAreaByteForByte) {
  const QString heading = QStringLiteral("Business Log for Nimbus Computers\n\n");
  const QString log = GameState::EventLog;
  const QString file = path("log.txt");
  whileOpen([&](EventLogWindow& w) {
    prompts.files.push_back(file);
    QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);
    EXPECT_EQ(bytesOf(file), (heading + log).toUtf8());  // no byte-order mark, nothing added

    // What the player types is saved too, a second save over the first.
    typeAtEnd(w, QStringLiteral("Sold 12 at \u00a31200 each."));
    w.LogEditField()->insertPlainText(QStringLiteral("\nNo\u00a0break"));
    prompts.files.push_back(file);
    QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_EQ(bytesOf(file), (heading + log + QStringLiteral("Sold 12 at \u00a31200 each.\nNo\u00a0break")).toUtf8());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"log.txt"});
  EXPECT_TRUE(prompts.shown.empty());
  // The game's log never takes the edits, and the next opening shows it.
  EXPECT_EQ(GameState::EventLog, log);
  whileOpen([&](EventLogWindow& w) { EXPECT_EQ(w.LogText(), heading + log); });
}

TEST_F(EventLogTest, ASaveThatFailsKeepsTheOldFile) {
  // The file the save dialog names: the old one on a full disk, or one below
  // it, where no file can be.
  const struct {
    const char* trouble;
    bool fullDisk;
  } rows[] = {{"a full disk", true}, {"a file where the folder should be", false}};
  for (const auto& r : rows) {
    const QString file = path("kept.txt");
    {
      QFile old(file);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("the log saved last week");
    }
    prompts.shown.clear();
    whileOpen([&](EventLogWindow& w) {
      prompts.files.push_back(r.fullDisk ? file : testing_support::pathBelowAFile(file));
      {
        std::optional<testing_support::FullDisk> full;
        if (r.fullDisk) full.emplace(20);
        QTest::mouseClick(w.SavePushButton(), Qt::LeftButton);
      }
      EXPECT_TRUE(w.isVisible()) << r.trouble;
    });
    EXPECT_EQ(prompts.messages(), QStringList{kProblems}) << r.trouble;
    EXPECT_EQ(bytesOf(file), "the log saved last week") << r.trouble;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.txt"}) << r.trouble;
  }
}

TEST_F(EventLogTest, PrintPrintsTheTextAreaAfterThePageSetupOfTheRun) {
  printing.defaults = testing_support::FakePrintService::printableArea(500, 720);
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                       QPageLayout::Point);
  // Each press of Print: the page set-up answer, should it be asked, and
  // whether the print dialog is confirmed.
  const struct {
    std::optional<QPageLayout> setup;
    bool print;
    bool setupShown;
  } presses[] = {
      {std::nullopt, false, true},  // set-up and print cancelled: nothing printed
      {std::nullopt, true, true},   // asked again; printed on the printer's defaults
      {a4, false, true},            // confirmed, then the print cancelled
      {std::nullopt, true, false},  // never asked again
  };
  whileOpen([&](EventLogWindow& w) {
    typeAtEnd(w, QStringLiteral("Typed by the player."));
    for (const auto& p : presses) {
      const std::size_t setups = printing.setupShownWith.size();
      printing.setupAnswers = {p.setup};
      printing.printAnswers = {p.print};
      QTest::mouseClick(w.PrintPushButton(), Qt::LeftButton);
      EXPECT_EQ(printing.setupShownWith.size(), setups + (p.setupShown ? 1 : 0));
      EXPECT_TRUE(w.isVisible());
    }
  });
  ASSERT_EQ(printing.jobs.size(), 2u);
  EXPECT_TRUE(printing.printShownWith.at(1).isEquivalentTo(printing.defaults));
  EXPECT_TRUE(printing.printShownWith.at(3).isEquivalentTo(a4));
  EXPECT_EQ(Globals::PageSetup, platform::PageSetupText(a4));
  for (const auto& job : printing.jobs) {
    ASSERT_EQ(job.size(), 1u);
    EXPECT_EQ(testing_support::textsOf(job[0]),
              QStringList({"Business Log for Nimbus Computers", "", "Week 1", "Bought 20 monitors.", "", "Week 2",
                           "Hired 2 apprentices.", "", "Typed by the player."}));
  }

  // A set-up confirmed by File > Page Setup is used as well.
  Globals::PageSetup.clear();
  printing.setupAnswers = {a4};
  MenuBar1::instance()->item(QStringLiteral("FilePageSetup"))->trigger();
  const std::size_t setups = printing.setupShownWith.size();
  whileOpen([&](EventLogWindow& w) { QTest::mouseClick(w.PrintPushButton(), Qt::LeftButton); });
  EXPECT_EQ(printing.setupShownWith.size(), setups);
  EXPECT_EQ(printing.jobs.size(), 3u);
}

TEST_F(EventLogTest, APlayedGamePrintsToPdfEveryEntryInOrder) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  ASSERT_GT(playWeeks(40), 0);
  // A page wide enough that no line of the log is cut.
  const QPageLayout wide(QPageSize(QSizeF(1500, 400), QPageSize::Point, QString(), QPageSize::ExactMatch),
                         QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
  const QString heading = QStringLiteral("Business Log for Bright Byte Computers");
  QStringList lines = (heading + "\n\n" + GameState::EventLog).split(u'\n');
  lines.removeLast();  // after the final line end
  for (const QString& line : lines) ASSERT_LT(line.size() * 7.2, 1400) << line.toStdString();
  printing.pdfPath = path("log.pdf");
  Globals::PageSetup = platform::PageSetupText(wide);
  whileOpen([](EventLogWindow& w) { QTest::mouseClick(w.PrintPushButton(), Qt::LeftButton); });

  // The printed lines: the heading, an empty line, then every entry's week
  // and text and the empty line after it, a page at a time.
  double lineHeight = 0;
  {
    std::unique_ptr<platform::PainterSurface> probe = platform::makePdfSurface(path("probe.pdf"), wide);
    ASSERT_NE(probe, nullptr);
    probe->setFont(platform::PageFont{QStringLiteral("Courier"), 12});
    lineHeight = probe->lineHeight();
  }
  const auto perPage = static_cast<qsizetype>(std::floor(328 / lineHeight));
  ASSERT_LT(perPage, lines.size());  // more than one page

  const QStringList pages = testing_support::pdfPages(printing.pdfPath);
  ASSERT_EQ(pages.size(), (lines.size() + perPage - 1) / perPage);
  for (qsizetype p = 0; p < pages.size(); ++p) {
    // pdftotext leaves out empty lines: compare the printed ones.
    QStringList expected = lines.mid(p * perPage, perPage);
    expected.removeAll(QString());
    QStringList read = pages.at(p).split(u'\n');
    read.removeAll(QString());
    EXPECT_EQ(read, expected) << "page " << p + 1;
  }
}
