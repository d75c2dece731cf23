// The worksheet window: the worksheet a command shows, stepping within its
// group, the portrait, sizing, and the print-out on the recording page and
// in PDF.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "model/DataFiles.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/PageSetup.h"
#include "platform/Random.h"
#include "records/WorksheetPrint.h"
#include "records/WorksheetWnd.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "support/FakePrinting.h"
#include "support/DamagedFiles.h"
#include "support/Fakes.h"
#include "support/PdfText.h"
#include "support/widgets/StrayWindows.h"

namespace {

using testing_support::Drawn;


class WorksheetTest : public ::testing::Test {
 protected:
  // Menus are rebuilt so choose() can trigger commands. There are 21 sheets, "Sheet n" over "Text
  // of sheet n.", and seed 3 fixes the portraits drawn.
  void SetUp() override {
    Globals::ResetToLaunchValues();
    Preferences::PreferenceDefaults();
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
    MenuBar1::ClearMenuHandlers();
    App::InstallMenuBar();
    App::AddMenuHandlers();
    Globals::WorksheetTitle.clear();
    Globals::WorksheetText.clear();
    for (int n = 1; n <= 21; ++n) {
      Globals::WorksheetTitle.push_back(QStringLiteral("Sheet %1").arg(n));
      Globals::WorksheetText.push_back(QStringLiteral("Text of sheet %1.\n").arg(n));
    }
    platform::seedRandom(3);
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    Resources::SetFolder(QString());
  }

  // Chooses the worksheet command of that menu item.
  static WorksheetWnd* choose(const char* item) {
    MenuBar1::instance()->item(QString::fromLatin1(item))->trigger();
    return WorksheetWnd::existing();
  }
  // Finds the button by its object name and clicks it.
  static void click(WorksheetWnd* w, const char* button) {
    QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }

  testing_support::FakePrompts prompts;
  testing_support::FakePrintService printing;
  testing_support::FakeOffice office;
};

TEST_F(WorksheetTest, NextAndPreviousWrapWithinTheGroupTheWindowOpenedIn) {
  // From the shown results, Simulations opens at 1 and Strategy at 12. Within 1–11 and 12–21,
  // Previous from 1 wraps to 11 and Next wraps to the group's start: five presses of Previous from
  // Sales, at 16, go 15, 14, 13, 12, 21.
  const struct {
    const char* item;  // the command that opens the window
    const char* button;
    int presses;
    qint64 shown;
  } cases[] = {
      {"WorksheetsMarkets", "NextBtn", 1, 1},        {"WorksheetsSimulations", "PreviousBtn", 1, 11},
      {"TheGameEvaluation", "NextBtn", 1, 12},       {"TheGameStrategy", "PreviousBtn", 1, 21},
      {"WorksheetsSystems", "NextBtn", 7, 1},        {"TheGameSales", "PreviousBtn", 5, 21},
  };
  for (const auto& c : cases) {
    WorksheetWnd* w = choose(c.item);
    ASSERT_NE(w, nullptr) << c.item;
    for (int n = 0; n < c.presses; ++n) click(w, c.button);
    EXPECT_EQ(Globals::worksheet, c.shown) << c.item << " " << c.button;
    EXPECT_EQ(w->HeadingST()->text(), QStringLiteral("Sheet %1").arg(c.shown)) << c.item;
    EXPECT_EQ(w->QuestionST()->toPlainText(), QStringLiteral("Text of sheet %1.\n").arg(c.shown)) << c.item;
    w->close();
  }
}

TEST_F(WorksheetTest, ACommandOverAnOpenWindowShowsItsWorksheetAndKeepsTheCheckBox) {
  // The checkbox is set in the first window; a second command must reuse that window and keep it
  // checked.
  WorksheetWnd* w = choose("WorksheetsSoftware");
  w->PageBorderCB()->setChecked(true);
  EXPECT_EQ(choose("TheGameSales"), w);
  EXPECT_EQ(w->HeadingST()->text(), "Sheet 16");
  EXPECT_EQ(w->QuestionST()->toPlainText(), "Text of sheet 16.\n");
  // oldworksheet holds the number shown, 16, and the next Next lands on 17, in the game's group,
  // not the one the window opened in.
  EXPECT_EQ(w->oldworksheet(), 16);
  EXPECT_TRUE(w->PageBorderCB()->isChecked());
  click(w, "NextBtn");
  EXPECT_EQ(w->HeadingST()->text(), "Sheet 17") << "stepping in the game's group now";
  EXPECT_TRUE(w->isVisible());
}

TEST_F(WorksheetTest, AWorksheetNotLoadedIsShownAsNotAvailableWithNothingToPrint) {
  const QString notAvailable = QStringLiteral(
      "This worksheet cannot be shown. The file of worksheets that comes with Marlet is missing, damaged or "
      "incomplete, so there is nothing to read or print here. Your teacher can put it back by installing Marlet "
      "again.");
  // The shipped junior worksheets damaged as a school server might leave
  // them, read as at start-up (which tells of it); or lists cut short.
  QFile shipped(QStringLiteral(MARLET_SOURCE_DIR "/resources/WorksheetsJnr.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray original = shipped.readAll();
  QTemporaryDir damaged;
  ASSERT_TRUE(damaged.isValid());
  struct Case {
    const char* name;
    std::optional<testing_support::Damage> damage;
    // Without damage the fixture's lists are cut short: eleven of each lacks sheet 12, and 21
    // titles over 11 texts leave sheet 12 without its text, so it is not available either.
    std::size_t titles, texts;  // without damage: the fixture's lists cut to these
    bool first, game;           // worksheets 1 and 12 are there
  };
  const Case cases[] = {
      {"missing", testing_support::Damage::Missing, 0, 0, false, false},
      {"empty", testing_support::Damage::Empty, 0, 0, false, false},
      {"random bytes", testing_support::Damage::RandomBytes, 0, 0, false, false},
      {"50 MB: the worksheets within the limits", testing_support::Damage::Huge, 0, 0, true, true},
      {"eleven worksheets", std::nullopt, 11, 11, true, false},
      {"titles without their texts", std::nullopt, 21, 11, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.damage) {
      ASSERT_TRUE(
          testing_support::WriteDamaged(damaged.filePath(QStringLiteral("WorksheetsJnr.txt")), *c.damage, original));
      Globals::WorksheetTitle.clear();
      Globals::WorksheetText.clear();
      // Type 0 chooses the junior set, the file damaged here.
      Preferences::WorksheetType = 0;
      Resources::SetFolder(damaged.path());
      Globals::LoadWorksheets();
      Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
      EXPECT_EQ(prompts.shown.size(), 1u) << "told once at start-up";
    } else {
      Globals::WorksheetTitle.resize(c.titles);
      Globals::WorksheetText.resize(c.texts);
    }
    prompts.shown.clear();
    // Simulations opens worksheet 1 and Strategy worksheet 12, the two the case's flags describe.
    for (const auto& [item, there] : {std::pair{"WorksheetsSimulations", c.first}, std::pair{"TheGameStrategy", c.game}}) {
      SCOPED_TRACE(item);
      WorksheetWnd* w = choose(item);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("PrintBtn"))->isEnabled(), there);
      if (there) {
        EXPECT_EQ(w->HeadingST()->text(), Globals::WorksheetTitle.at(std::size_t(Globals::worksheet - 1)));
        // ShownWorksheet is the number on the page, 0 when the notice stands there instead.
        EXPECT_EQ(w->ShownWorksheet(), Globals::worksheet);
      } else {
        EXPECT_EQ(w->HeadingST()->text(), "Worksheet Not Available");
        EXPECT_EQ(w->QuestionST()->toPlainText(), notAvailable);
        EXPECT_EQ(w->ShownWorksheet(), 0);
        // Nothing to print, and nothing to tell of.
        w->PrintBtn_Action();
        EXPECT_TRUE(printing.setupShownWith.empty());
        EXPECT_TRUE(printing.printShownWith.empty());
      }
      // Next steps on from it, to a worksheet or to the same page.
      const qint64 before = Globals::worksheet;
      click(w, "NextBtn");
      EXPECT_EQ(Globals::worksheet, before + 1);
      const auto next = Globals::WorksheetAt(Globals::worksheet);
      EXPECT_EQ(w->HeadingST()->text(), next ? next->head : QStringLiteral("Worksheet Not Available"));
      w->close();
      // Lets the closed window be deleted before the next command opens one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(u'|').toStdString();
  }
}

TEST_F(WorksheetTest, ShippedWorksheetsShowTheirTitlesAndTheDefaultCurrency) {
  // Currency 1 is the launch value; with it, neither shipped set shows '$', and each must show '£'
  // somewhere.
  ASSERT_EQ(Globals::ccurrency, 1);
  for (const qint64 type : {0, 1}) {
    Preferences::WorksheetType = type;
    Globals::LoadWorksheets();
    ASSERT_EQ(Globals::WorksheetTitle.size(), 21u);
    bool pounds = false;
    for (qint64 n = 1; n <= 21; ++n) {
      Globals::worksheet = n;
      // Shows the worksheet Globals::worksheet names, and existing() returns the window that shows
      // it.
      WorksheetWnd::ShowChosen();
      WorksheetWnd* w = WorksheetWnd::existing();
      EXPECT_EQ(w->HeadingST()->text(), Globals::WorksheetTitle.at(static_cast<std::size_t>(n - 1)));
      EXPECT_FALSE(w->QuestionST()->toPlainText().contains(u'$')) << "set " << type << " sheet " << n;
      pounds = pounds || w->QuestionST()->toPlainText().contains(u'£');
    }
    EXPECT_TRUE(pounds) << "set " << type;
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(WorksheetTest, EachStepDrawsAPortraitThatPaintsTheSameUntilTheNext) {
  WorksheetWnd* w = choose("WorksheetsHardware");
  // i() is the portrait number; alternating Previous and Next sixty times under seed 3 must stay
  // in 1–7 and reach all seven.
  std::set<qint64> seen{w->i()};
  for (int n = 0; n < 60; ++n) {
    click(w, n % 2 ? "NextBtn" : "PreviousBtn");
    ASSERT_GE(w->i(), 1);
    ASSERT_LE(w->i(), 7);
    seen.insert(w->i());
  }
  EXPECT_EQ(seen.size(), 7u);
  const qint64 shown = w->i();
  // Resizing and repainting keep the portrait: it is chosen when a worksheet is shown, not when
  // painting.
  w->resize(700, 550);
  w->Canvas1()->repaint();
  EXPECT_EQ(w->i(), shown);
  EXPECT_FALSE(WorksheetWnd::Portrait(shown).isNull());
  // 0 and 8 lie outside 1–7 and give no picture.
  EXPECT_TRUE(WorksheetWnd::Portrait(0).isNull());
  // A portrait missing from the resources leaves the white frame empty.
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // With the cache cleared and an empty folder, the portrait cannot be loaded; painting must still
  // work and raise no prompt.
  Resources::SetFolder(empty.path());
  Resources::ResetCaches();
  EXPECT_TRUE(WorksheetWnd::Portrait(shown).isNull());
  EXPECT_FALSE(w->grab().isNull());
  EXPECT_TRUE(prompts.shown.empty());
  Resources::ResetCaches();
  EXPECT_TRUE(WorksheetWnd::Portrait(8).isNull());
}

TEST_F(WorksheetTest, ContinueFollowsTheCornerAndTheHeadingWidensBetweenTheLimits) {
  WorksheetWnd* w = choose("WorksheetsHardware");
  auto* ok = w->findChild<QPushButton*>("OKBtn");
  auto* print = w->findChild<QPushButton*>("PrintBtn");
  const QRect printAt = print->geometry();
  const QRect textAt = w->QuestionST()->geometry();
  // Sizes are held between 600 × 480 and 800 × 600.
  w->resize(500, 400);
  EXPECT_EQ(w->size(), QSize(600, 480));
  w->resize(900, 700);
  EXPECT_EQ(w->size(), QSize(800, 600));
  // At 800 × 600, Continue sits 20 and 40 points in from the corner (800 − 120 = 680, 600 − 40 =
  // 560), while Print and the text keep their places.
  EXPECT_EQ(ok->geometry(), QRect(680, 560, 100, 20));
  EXPECT_EQ(w->HeadingST()->geometry(), QRect(104, 14, 637, 26));
  EXPECT_EQ(print->geometry(), printAt);
  EXPECT_EQ(w->QuestionST()->geometry(), textAt);
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible()) << "Return presses Continue";
}

// The pages of a recorded job that carry the border.
int bordered(const testing_support::RecordedJob& job) {
  // Counts the round rects at (1, 1) with arc 20 and pen 2, one for each bordered page.
  int count = 0;
  for (const auto& page : job)
    for (const Drawn& d : page)
      if (d.kind == Drawn::RoundRect && d.x == 1 && d.y == 1 && d.arcWidth == 20 && d.pen == 2) ++count;
  return count;
}

TEST_F(WorksheetTest, TheBorderGoesOnEveryPageWhenCheckedAndTheHeadingShownIsTheTitle) {
  printing.defaults = testing_support::FakePrintService::printableArea(540, 720);
  // About three pages of text at 14 points a line.
  QStringList lines;
  // 120 questions at 14 points a line need about 1680 points, three 720-point pages.
  for (int n = 1; n <= 120; ++n) lines << QStringLiteral("Question %1: how many computers were sold?").arg(n);
  Globals::WorksheetText[2] = lines.join(u'\n') + u'\n';
  WorksheetWnd* w = choose("WorksheetsSoftware");
  choose("TheGameSales");
  // Shows sheet 3 in the window opened on Sales, then moves the global to 16; printing must still
  // give the title of the sheet on the page.
  Globals::worksheet = 3;
  WorksheetWnd::ShowChosen();
  Globals::worksheet = 16;  // the title printed is still that of the text shown

  for (const bool border : {true, false}) {
    w->PageBorderCB()->setChecked(border);
    click(w, "PrintBtn");
    ASSERT_FALSE(printing.jobs.empty());
    const testing_support::RecordedJob& job = printing.jobs.back();
    // Three pages either way; the border is drawn on all three or on none.
    ASSERT_EQ(job.size(), 3u);
    EXPECT_EQ(bordered(job), border ? 3 : 0);
    EXPECT_EQ(testing_support::textsOf(job.front()).front(), "Sheet 3");
    QStringList printed;
    for (const auto& page : job) printed << testing_support::textsOf(page);
    EXPECT_EQ(printed.front(), "Sheet 3");
    // From the first question on, the printed texts must be exactly the questions, so none is
    // split, lost or repeated across pages.
    EXPECT_EQ(printed.mid(printed.indexOf(lines.front())), lines) << "every line once, in order";
    // Blocks after the first start at the top of their page.
    for (std::size_t p = 1; p < job.size(); ++p) {
      const auto first = std::find_if(job[p].begin(), job[p].end(), [](const Drawn& d) { return d.kind == Drawn::Text; });
      ASSERT_NE(first, job[p].end());
      // Each later page starts its text at baseline 24, one 14-point line below 10, and 40 points
      // in.
      EXPECT_EQ(first->y, 10 + 14) << "page " << p + 1;
      EXPECT_EQ(first->x, 40);
    }
  }
}

TEST(WorksheetPrint, TheInstructionWrapsOnANarrowPageAndTheTextStartsLower) {
  // Prints a one-line text on a page of the given width and returns the number of texts drawn and
  // the height of the last item, the text's line.
  const auto bodyTop = [](double width) {
    testing_support::RecordedJob job;
    testing_support::RecordingSurface page(job, width, 720, {});
    PrintWorksheet(page, QStringLiteral("Sales"), QStringLiteral("First line."), false);
    const QStringList texts = testing_support::textsOf(job.front());
    EXPECT_EQ(texts.last(), "First line.");
    return std::pair{texts.size(), job.front().back().y};
  };
  // The instruction in Times 14 italic measures 8.4 points a character.
  const double instructionWidth = kWorksheetPrintInstruction.size() * 8.4;
  // The instruction stays on one line when the page is 60 points wider than it, and wraps at 59,
  // which pushes the text lower.
  const auto [wideTexts, wideTop] = bodyTop(instructionWidth + 60);
  const auto [narrowTexts, narrowTop] = bodyTop(instructionWidth + 59);
  EXPECT_EQ(wideTexts, 3) << "title, one line of instruction, text";
  EXPECT_GT(narrowTexts, 3);
  EXPECT_GT(narrowTop, wideTop);

  // An empty text: one page with the title and the instruction.
  testing_support::RecordedJob job;
  testing_support::RecordingSurface page(job, instructionWidth + 60, 720, {});
  // An empty text still prints a page with the title and the instruction, and nothing more.
  PrintWorksheet(page, QStringLiteral("Sales"), QString(), true);
  ASSERT_EQ(job.size(), 1u);
  EXPECT_EQ(testing_support::textsOf(job.front()).size(), 2);
}

TEST_F(WorksheetTest, AShippedWorksheetPrintedToPdfHoldsItsTitleInstructionAndWholeText) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  // Type 1 loads the other shipped set; TheGameAccounts opens worksheet 17, at index 16, with the
  // border on.
  Preferences::WorksheetType = 1;
  Globals::LoadWorksheets();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  printing.pdfPath = dir.filePath("sheet.pdf");
  Globals::PageSetup = platform::PageSetupText(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  WorksheetWnd* w = choose("TheGameAccounts");
  w->PageBorderCB()->setChecked(true);
  click(w, "PrintBtn");
  const QStringList pages = testing_support::pdfPages(printing.pdfPath);
  ASSERT_GE(pages.size(), 2);
  const QString all = pages.join(u' ').simplified();
  EXPECT_TRUE(pages.front().simplified().startsWith(Globals::WorksheetTitle.at(16).simplified()));
  EXPECT_TRUE(all.contains(kWorksheetPrintInstruction));
  // Every word of the text, in order.
  qsizetype at = 0;
  // Each word of the text is searched for from the end of the one before, so the words must all
  // appear in order.
  for (const QString& word : Globals::WorksheetText.at(16).simplified().split(u' ')) {
    const qsizetype found = all.indexOf(word, at);
    ASSERT_GE(found, 0) << word.toStdString();
    at = found + word.size();
  }
}

}  // namespace
