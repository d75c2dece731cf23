// The newspaper: what its page shows and keeps, reading it aloud, and its
// question sheet, printed on the recording page and to PDF.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Clock.h"
#include "platform/PageSetup.h"
#include "platform/Random.h"
#include "records/NewsPrint.h"
#include "records/NewsWindow.h"
#include "support/FakePrinting.h"
#include "support/DamagedFiles.h"
#include "support/FakeSpeech.h"
#include "support/Fakes.h"
#include "support/PdfText.h"
#include "support/widgets/StrayWindows.h"

namespace {

using testing_support::Drawn;

// The fixed moment the fixture's clock returns, so the date shown and printed can be checked
// exactly.
const QDateTime kMonday(QDate(2026, 3, 9), QTime(10, 15));

class NewsTest : public ::testing::Test {
 protected:
  // Every test starts from launch values, reads resources from the source tree, and has two known
  // stories with story 1 current; the fixed clock and random seed 7 make the date and the weather
  // drawn repeatable.
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Preferences::PreferenceDefaults();
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
    Globals::NewsHeadlines = {QStringLiteral("Chip Prices Hold Steady"), QStringLiteral("Schools Buy Laptops")};
    Globals::NewsStories = {QStringLiteral("Makers of memory chips kept their prices level this week."),
                            QStringLiteral("Three schools in Vellmouth ordered new laptops. How many could you build?")};
    GameState::CurrentNewsStory = 1;
    platform::setClock([] { return kMonday; });
    platform::seedRandom(7);
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    // An empty function hands the clock back so later tests do not keep this fixed Monday.
    platform::setClock({});
    Resources::SetFolder(QString());
  }

  // The paper as the office's hot spot opens it.
  static NewsWindow* open() {
    // While the window is open, instance() returns the same one, as the first test checks, so a
    // second open() only shows it again.
    NewsWindow* paper = NewsWindow::instance();
    paper->show();
    return paper;
  }

  // Members of the fixture, so each test starts with fresh records of prompts, print dialogs and
  // jobs, and speech channels.
  testing_support::FakePrompts prompts;
  testing_support::FakePrintService printing;
  testing_support::FakeSpeech speech;
};

TEST_F(NewsTest, ThePageIsFilledInOnceAndAnewAfterContinue) {
  NewsWindow* paper = open();
  // The first page shows the newspaper name the preference defaults give; the headline and story
  // are those of story 1, the current one.
  EXPECT_EQ(paper->PaperTitle()->text(), "Rav Arod Ered Uruzozoze");
  EXPECT_EQ(paper->TodaysDate()->text(), QLocale::system().toString(kMonday.date(), QLocale::LongFormat));
  const QStringList weather = paper->TodaysWeather()->text().split(u'\n');
  ASSERT_EQ(weather.size(), 2);
  EXPECT_EQ(weather.at(0), "TODAY:");
  EXPECT_TRUE(NewsWindow::kWeather.contains(weather.at(1)));
  EXPECT_EQ(paper->HeadLine()->text(), "Schools Buy Laptops");
  EXPECT_EQ(paper->Story()->text(), Globals::NewsStories.at(1));
  EXPECT_EQ(paper->windowTitle(), QString());
  EXPECT_EQ(paper->size(), QSize(520, 442));

  // A second opening finds the same page, whatever changed meanwhile.
  const QString shownWeather = paper->TodaysWeather()->text();
  Preferences::NewspaperName = QStringLiteral("The Vellmouth Echo");
  GameState::CurrentNewsStory = 0;
  EXPECT_EQ(open(), paper);
  EXPECT_EQ(paper->PaperTitle()->text(), "Rav Arod Ered Uruzozoze");
  EXPECT_EQ(paper->HeadLine()->text(), "Schools Buy Laptops");
  EXPECT_EQ(paper->TodaysWeather()->text(), shownWeather);

  // After Continue, open() returns a different window, and only that one reads the new name and
  // story 0.
  QTest::mouseClick(paper->ContinuePushButton(), Qt::LeftButton);
  NewsWindow* next = open();
  EXPECT_NE(next, paper);
  EXPECT_EQ(next->PaperTitle()->text(), "The Vellmouth Echo");
  EXPECT_EQ(next->HeadLine()->text(), "Chip Prices Hold Steady");
}

TEST_F(NewsTest, EachWeatherComesInAboutEqualShares) {
  std::map<QString, int> seen;
  constexpr int kOpenings = 200;
  // Two hundred openings under seed 7; each must show "TODAY:" over one weather, and all four
  // weathers must turn up.
  for (int n = 0; n < kOpenings; ++n) {
    NewsWindow* paper = NewsWindow::instance();
    const QStringList weather = paper->TodaysWeather()->text().split(u'\n');
    ASSERT_EQ(weather.size(), 2);
    ASSERT_EQ(weather.at(0), "TODAY:");
    ++seen[weather.at(1)];
    // Each window is closed before the next instance() call, so every round draws its weather
    // again rather than reading the open page.
    paper->close();
  }
  ASSERT_EQ(seen.size(), 4u);
  // The limit is half an even share, 200 / 4 / 2 = 25, so each weather must be seen at least 26
  // times.
  for (const auto& [weather, count] : seen) EXPECT_GT(count, kOpenings / 4 / 2) << weather.toStdString();
}

TEST_F(NewsTest, WithoutAStoryThePageSaysSoAndHasNothingToReadOrPrint) {
  // The shipped newspaper damaged as a school server might leave it, read as
  // at start-up (which tells of it), then the paper opened from the office.
  QFile shipped(QStringLiteral(MARLET_SOURCE_DIR "/resources/Newspaper.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray original = shipped.readAll();
  QTemporaryDir damaged;
  ASSERT_TRUE(damaged.isValid());
  // A copy of the fixture's lists, put back for the cases without damage, since the damaged loads
  // before them clear and overwrite the globals.
  const std::vector<QString> headlines = Globals::NewsHeadlines;
  const std::vector<QString> stories = Globals::NewsStories;
  struct Case {
    const char* name;
    std::optional<testing_support::Damage> damage;  // none: the fixture's two stories
    qint64 number;                                  // the story number of the week
    bool story;                                     // a story is on the page
  };
  // The damaged file is read from a temporary folder under the shipped name; only the 50 MB case
  // still yields stories. Numbers 2 and -1 fall outside the fixture's two stories, at indexes 0
  // and 1.
  const Case cases[] = {
      {"missing", testing_support::Damage::Missing, 0, false},
      {"empty", testing_support::Damage::Empty, 0, false},
      {"random bytes", testing_support::Damage::RandomBytes, 0, false},
      {"50 MB: the stories within the limits", testing_support::Damage::Huge, 0, true},
      {"a number past the stories", std::nullopt, 2, false},
      {"a number below them", std::nullopt, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.damage) {
      ASSERT_TRUE(testing_support::WriteDamaged(damaged.filePath(QStringLiteral("Newspaper.txt")), *c.damage, original));
      Globals::NewsHeadlines.clear();
      Globals::NewsStories.clear();
      // The resource folder points at the damaged copy only for the load, then back at the source
      // tree so the paper's pictures still come from there.
      Resources::SetFolder(damaged.path());
      Globals::LoadHeadlines();
      Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
      EXPECT_EQ(prompts.shown.size(), 1u) << "told once at start-up";
    } else {
      Globals::NewsHeadlines = headlines;
      Globals::NewsStories = stories;
    }
    // Cleared so the check after opening counts only prompts that the paper itself raised.
    prompts.shown.clear();
    GameState::CurrentNewsStory = c.number;
    NewsWindow* paper = open();
    EXPECT_EQ(paper->PrintBtn()->isEnabled(), c.story);
    EXPECT_EQ(paper->Canvas2()->isVisible(), c.story);
    if (c.story) {
      EXPECT_EQ(paper->HeadLine()->text(), Globals::NewsHeadlines.front());
    } else {
      EXPECT_EQ(paper->HeadLine()->text(), "No Story to Read");
      EXPECT_EQ(paper->Story()->text(),
                "There is no story in this newspaper. The file of newspaper stories that comes with Marlet "
                "(Newspaper.txt) is missing or damaged, so there is nothing to read or print. Your teacher can put "
                "it back by installing Marlet again.");
      // Nothing to print or read aloud, and nothing to tell of.
      paper->PrintBtn_Action();
      paper->Canvas2_MouseDown(0, 0);
      EXPECT_TRUE(printing.setupShownWith.empty());
      EXPECT_TRUE(printing.printShownWith.empty());
      EXPECT_TRUE(speech.channels.empty());
      EXPECT_EQ(Globals::intitialinstruction, 0);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(u'|').toStdString();
    EXPECT_EQ(paper->windowTitle(), QString());
    paper->close();
    // Closing and running the deferred deletes lets the next case's open() build a new window from
    // its own globals.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(NewsTest, TheInstructionIsReadOnceARunAndLeavingCutsTheSpeechOff) {
  NewsWindow* paper = open();
  ASSERT_TRUE(paper->Canvas2()->isVisible());
  // The first click reads the instruction before the story; the second reads the story alone, each
  // in a new channel, with the text the fake records prefixed by "Kal: ".
  QTest::mouseClick(paper->Canvas2(), Qt::LeftButton);
  QTest::mouseClick(paper->Canvas2(), Qt::LeftButton);
  const QString story = QStringLiteral("Schools Buy Laptops. ") + Globals::NewsStories.at(1);
  EXPECT_EQ(speech.channelTexts(), (QStringList{"Kal: " + NewsWindow::kInstruction + story, "Kal: " + story}));
  EXPECT_TRUE(speech.channels.front()->released) << "a new reading replaces the one before";
  EXPECT_EQ(Globals::intitialinstruction, 1);

  // Continue cuts off; so does the close box of the next paper, whose
  // reading leaves the instruction out.
  QTest::mouseClick(paper->ContinuePushButton(), Qt::LeftButton);
  // Continue interrupts the speech once.
  EXPECT_EQ(speech.interruptCount(), 1);
  paper = open();
  // The headline is cleared after the new page is filled in, and the reading still includes it, so
  // speech uses the text on the page rather than the global list.
  Globals::NewsHeadlines[1].clear();
  QTest::mouseClick(paper->Canvas2(), Qt::LeftButton);
  EXPECT_EQ(speech.channelTexts().last(), "Kal: " + story);
  paper->close();
  // The close box interrupts a second time, and once the window is deleted its channel is
  // released.
  EXPECT_EQ(speech.interruptCount(), 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(speech.channels.back()->released) << "the reading goes with the window";
}

TEST_F(NewsTest, WithSpeechOffThereIsNoIconAndNothingIsSaid) {
  // Switched off while the paper is open: the icon stays, and says nothing.
  NewsWindow* paper = open();
  // Speech is turned off with the paper already open, so the icon is still shown, but clicking it
  // must say nothing; only the next paper hides it.
  Preferences::SpeechOn = false;
  QTest::mouseClick(paper->Canvas2(), Qt::LeftButton);
  QTest::mouseClick(paper->ContinuePushButton(), Qt::LeftButton);
  paper = open();
  EXPECT_FALSE(paper->Canvas2()->isVisible());
  paper->close();
  EXPECT_TRUE(speech.channels.empty());
  EXPECT_TRUE(speech.spoken.isEmpty());
  // The instruction counter stays 0 because nothing was read.
  EXPECT_EQ(Globals::intitialinstruction, 0);
}

TEST_F(NewsTest, WithoutItsPicturesThePaperDrawsNoIconAndNoMasthead) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // With an empty folder and cleared caches, neither the masthead nor the speech icon can be
  // loaded; painting and printing must go ahead without pictures and without a prompt.
  Resources::SetFolder(empty.path());
  Resources::ResetCaches();
  NewsWindow* paper = open();
  EXPECT_FALSE(paper->grab().isNull());
  QTest::mouseClick(paper->PrintBtn(), Qt::LeftButton);
  ASSERT_EQ(printing.jobs.size(), 1u);
  for (const Drawn& d : printing.jobs.front().front()) EXPECT_NE(d.kind, Drawn::Picture);
  EXPECT_TRUE(prompts.shown.empty());
  // Clears what was cached while the folder was empty.
  Resources::ResetCaches();
}

TEST_F(NewsTest, EscapeLeavesThePaperOpen) {
  NewsWindow* paper = open();
  // Escape leaves the paper open; Return closes it.
  QTest::keyClick(paper, Qt::Key_Escape);
  EXPECT_TRUE(paper->isVisible());
  QTest::keyClick(paper, Qt::Key_Return);
  EXPECT_FALSE(paper->isVisible());
}

TEST_F(NewsTest, AConfirmedSheetNamesTheWindowAndPrintsTheCurrentStory) {
  // A 540 × 720 printable area, so the sheet's one page has known metrics.
  printing.defaults = testing_support::FakePrintService::printableArea(540, 720);
  NewsWindow* paper = open();
  // Changed after the page is filled in: the print must use the new name and story 0, while the
  // page keeps story 1.
  Preferences::NewspaperName = QStringLiteral("The Vellmouth Echo");
  GameState::CurrentNewsStory = 0;

  // The first print dialog is cancelled and the second accepted; only the accepted one names the
  // window and records a job.
  printing.printAnswers = {false, true};
  QTest::mouseClick(paper->PrintBtn(), Qt::LeftButton);
  EXPECT_EQ(paper->windowTitle(), QString()) << "a cancelled print leaves the title";
  EXPECT_TRUE(printing.jobs.empty());
  QTest::mouseClick(paper->PrintBtn(), Qt::LeftButton);
  EXPECT_EQ(paper->windowTitle(), "The Vellmouth Echo");
  ASSERT_EQ(printing.jobs.size(), 1u);
  ASSERT_EQ(printing.jobs.front().size(), 1u) << "one page";
  const QStringList texts = testing_support::textsOf(printing.jobs.front().front());
  EXPECT_TRUE(texts.contains("The Vellmouth Echo"));
  EXPECT_TRUE(texts.contains("Chip Prices Hold Steady")) << "the current story, not the page's";
  EXPECT_EQ(paper->HeadLine()->text(), "Schools Buy Laptops");
  // No page set-up was confirmed, so each of the two print attempts asked for one first.
  EXPECT_EQ(printing.setupShownWith.size(), 2u) << "no set-up confirmed: asked at each print";
}

// The answer lines of a recorded sheet: their heights.
std::vector<double> answerLines(const testing_support::RecordedPage& page) {
  // The heights of the drawn lines, in the order they were drawn.
  std::vector<double> ys;
  for (const Drawn& d : page)
    if (d.kind == Drawn::Line) ys.push_back(d.y);
  return ys;
}

TEST(NewsSheet, AnswerLinesRunDownToThirtyAboveTheFootAndOneAtLeast) {
  // Title, date, an empty picture, headline and story; the story is replaced per case by N copies
  // of "word".
  NewsSheet sheet{QStringLiteral("Rav Arod Ered Uruzozoze"), QStringLiteral("Monday 9 March 2026"), QImage(),
                  QStringLiteral("Chip Prices Hold Steady"), QStringLiteral("Short story.")};
  const struct {
    const char* name;
    qsizetype storyWords;
    double height;
  } cases[] = {{"a short story", 2, 720}, {"a story past the foot", 600, 720}, {"a tiny page", 2, 40}};
  for (const auto& c : cases) {
    testing_support::RecordedJob job;
    testing_support::RecordingSurface page(job, 540, c.height, {});
    sheet.story = QStringList(c.storyWords, QStringLiteral("word")).join(u' ');
    PrintNewsSheet(page, sheet);
    ASSERT_EQ(job.size(), 1u) << c.name;
    const std::vector<double> ys = answerLines(job.front());
    ASSERT_FALSE(ys.empty()) << c.name;
    // Lines are 30 apart, and the last lies within 30 of the foot without the next reaching it; on
    // 720 that puts it between 660 and 690. At least one line is drawn even when none fits.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], 30) << c.name;
    if (ys.size() > 1) {
      EXPECT_LE(ys.back(), c.height - 30) << c.name;
      EXPECT_GT(ys.back() + 30, c.height - 30) << c.name;
    }
    // The border is drawn first, with a pen of 2; the lines with 1.
    ASSERT_EQ(job.front().front().kind, Drawn::RoundRect);
    EXPECT_EQ(job.front().front().pen, 2);
    for (const Drawn& d : job.front())
      if (d.kind == Drawn::Line) { EXPECT_EQ(d.pen, 1); }
  }
}

TEST_F(NewsTest, TheSheetPrintedToPdfIsOnePageWithEverythingOnIt) {
  // The PDF's text is extracted with pdftotext, so the test stops at once without it.
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  printing.pdfPath = dir.filePath("sheet.pdf");
  // An A4 portrait page with 10 mm margins stands as the saved page set-up for this print.
  Globals::PageSetup = platform::PageSetupText(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  NewsWindow* paper = open();
  QTest::mouseClick(paper->PrintBtn(), Qt::LeftButton);
  const QStringList pages = testing_support::pdfPages(printing.pdfPath);
  ASSERT_EQ(pages.size(), 1);
  // Whitespace is collapsed on both sides, so a line break inside a wrapped part still matches.
  const QString page = pages.front().simplified();
  for (const QString& part : {kNewsPrintInstruction, Preferences::NewspaperName, Globals::NewsHeadlines.at(1),
                              Globals::NewsStories.at(1),
                              QLocale::system().toString(kMonday.date(), QLocale::LongFormat)})
    EXPECT_TRUE(page.contains(part.simplified())) << part.toStdString() << "\nin: " << page.toStdString();
}

}  // namespace
