// The teaching texts that ship with the game: the weekly newspaper and the
// junior and senior worksheets. They are read from the resources folder of the
// source tree through the program's own loaders, and every text is measured in
// the fonts the program draws it with (platform::FontFamily: Times is
// Liberation Serif and Arial is Liberation Sans), sizes in points set as pixel
// sizes.
//
// What a worksheet file must hold for these checks: 21 records in the order of
// the Worksheets menu; each title on one line, naming its menu topic, without
// "$"; each text fitting on at most three printed pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>
#include <QTextLayout>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Fonts.h"
#include "shell/ShellFixture.h"
#include "support/FakeSound.h"
#include "support/Fakes.h"

namespace {

const QString kShipped = QStringLiteral(MARLET_SOURCE_DIR "/resources");

// A font the program names, in its family, at a pixel size; the test stops
// when the family is not installed, as any measure taken in a stand-in would
// mean nothing.
QFont fontOf(const QString& name, int pixels, bool bold = false, bool italic = false) {
  QFont f(platform::FontFamily(name));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}
::testing::AssertionResult installed(const QFont& f) {
  const QString got = QFontInfo(f).family();
  if (got == f.family()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << f.family().toStdString() << " is not installed (got "
                                       << got.toStdString() << "); install fonts-liberation";
}
QFont times(int pixels, bool bold = false, bool italic = false) {
  return fontOf(QStringLiteral("Times"), pixels, bold, italic);
}
QFont arial(int pixels, bool bold = false) { return fontOf(QStringLiteral("Arial"), pixels, bold); }

// The size a word-wrapping label of the given width needs for a text.
QSize labelNeeds(const QFont& font, int width, Qt::Alignment align, const QString& text) {
  return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), int(align | Qt::TextWordWrap), text).size();
}

std::string show(const QString& s) { return s.toStdString(); }

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Resources::SetFolder(kShipped);
  }
  void TearDown() override {
    Resources::SetFolder(QString());
    Preferences::WorksheetType = 0;
    Globals::ccurrency = 0;
  }
  testing_support::FakePrompts prompts;
};

// ---------------------------------------------------------------- newspaper

TEST_F(ContentTest, NewspaperHasOneStoryForEachWeekEndingWithAClassroomQuestion) {
  Globals::LoadHeadlines();
  EXPECT_TRUE(prompts.shown.empty()) << show(prompts.messages().join(" | "));
  ASSERT_EQ(Globals::NewsHeadlines.size(), 52u);
  ASSERT_EQ(Globals::NewsStories.size(), 52u);

  std::set<QString> headlines, stories, questions;
  for (std::size_t i = 0; i < 52; ++i) {
    const QString& head = Globals::NewsHeadlines.at(i);
    const QString& story = Globals::NewsStories.at(i);
    SCOPED_TRACE("story " + std::to_string(i + 1) + ": " + show(head));
    EXPECT_FALSE(head.trimmed().isEmpty());
    EXPECT_EQ(head, head.trimmed());
    // The body is followed by the empty line where the "*" stood; an asterisk
    // inside the body would have left the terminator standing instead.
    ASSERT_TRUE(story.endsWith(QStringLiteral("\n\n"))) << show(story);
    const QString body = story.chopped(2);
    EXPECT_FALSE(body.contains(QLatin1Char('\r')));
    EXPECT_EQ(body, body.trimmed());
    // Stories are not converted to the player's currency, so they name none.
    for (const QChar c : {QChar(u'$'), QChar(u'£'), QChar(u'€'), QChar(u'¥')})
      EXPECT_FALSE(head.contains(c) || body.contains(c)) << "currency symbol " << show(QString(c));
    // About 450 characters: long enough to read as news, short enough to hear.
    EXPECT_GE(body.size(), 350) << show(body);
    EXPECT_LE(body.size(), 600) << show(body);
    // The last sentence is the question for the class; no two stories ask
    // the same.
    EXPECT_TRUE(body.endsWith(QLatin1Char('?'))) << show(body);
    const qsizetype stop = std::max({body.lastIndexOf(QStringLiteral(". ")), body.lastIndexOf(QStringLiteral("! ")),
                                     body.lastIndexOf(QStringLiteral("? "))});
    questions.insert(stop < 0 ? body : body.mid(stop + 2));
    headlines.insert(head.toLower());
    stories.insert(body);
  }
  EXPECT_EQ(headlines.size(), 52u) << "a headline is repeated";
  EXPECT_EQ(stories.size(), 52u) << "a story is repeated";
  EXPECT_EQ(questions.size(), 52u) << "a classroom question is repeated";
}

TEST_F(ContentTest, EveryHeadlineAndStoryFitsItsLabelOnTheFrontPage) {
  // The front page's labels: the headline 372 x 40 in Times 18 bold, centred;
  // the story 383 x 242 in Times 16, left-aligned; both wrap. Two lines of
  // the headline's font are 41 high, so a headline that fits is one line.
  const QFont headFont = times(18, true);
  const QFont storyFont = times(16);
  ASSERT_TRUE(installed(headFont));
  ASSERT_TRUE(installed(storyFont));
  Globals::LoadHeadlines();
  ASSERT_EQ(Globals::NewsStories.size(), Globals::NewsHeadlines.size());
  ASSERT_FALSE(Globals::NewsHeadlines.empty());
  for (std::size_t i = 0; i < Globals::NewsHeadlines.size(); ++i) {
    const QString& head = Globals::NewsHeadlines.at(i);
    SCOPED_TRACE("story " + std::to_string(i + 1) + ": " + show(head));
    const QSize h = labelNeeds(headFont, 372, Qt::AlignHCenter | Qt::AlignTop, head);
    EXPECT_LE(h.width(), 372);
    EXPECT_LE(h.height(), 40);
    // The story is shown as loaded, with the empty line after it.
    const QSize s = labelNeeds(storyFont, 383, Qt::AlignLeft | Qt::AlignTop, Globals::NewsStories.at(i));
    EXPECT_LE(s.width(), 383);
    EXPECT_LE(s.height(), 242);
  }
}

TEST_F(ContentTest, NewspaperCallsAWeekStrongOrWeakOnlyWhenTheMarketIs) {
  // Story i is read in week i + 1. What a story says of the demand of its own
  // week or of the next, and whether the market trend of that week must then
  // be the strongest or the weakest of the year.
  struct Saying {
    const char* words;
    qint64 weeksAhead;
    bool strongest;
  };
  const Saying sayings[] = {
      {"Demand is strong", 0, true},
      {"Demand looks strong this week.", 0, true},
      {"Sales this week look very weak.", 0, false},
      {"Sales look very weak this week.", 0, false},
      {"Sales this week look very poor.", 0, false},
      {"expect sales to slow sharply next week", 1, false},
  };
  GameState::InitMarketTrends();
  const auto [weakest, strongest] = std::minmax_element(GameState::MarketTrends.begin(), GameState::MarketTrends.end());
  Globals::LoadHeadlines();
  ASSERT_EQ(Globals::NewsStories.size(), std::size_t(GameState::kWeeks));
  for (const Saying& s : sayings) {
    SCOPED_TRACE(s.words);
    int found = 0;
    for (qint64 i = 0; i < GameState::kWeeks; ++i) {
      if (!Globals::NewsStories.at(std::size_t(i)).contains(QString::fromUtf8(s.words))) continue;
      ++found;
      const qint64 week = i + s.weeksAhead;
      ASSERT_LT(week, GameState::kWeeks) << "story " << i + 1;
      EXPECT_EQ(GameState::MarketTrends[week], s.strongest ? *strongest : *weakest)
          << "story " << i + 1 << " speaks of week " << week + 1;
    }
    // A saying no story uses any more is a row to mend or drop.
    EXPECT_GT(found, 0);
  }
}

// ---------------------------------------------------------------- worksheets

// The captions of the Worksheets menu in worksheet order: the eleven topics,
// then the ten sheets of "The Game".
const QStringList kTopics = {
    "Simulations", "Hardware",         "Software",           "Networks",   "Systems",
    "Databases",   "Spreadsheets",     "Advertising",        "Programming", "Web Design",
    "Careers",     "Strategy",         "Making Computers",   "Staff and Services", "Production",
    "Sales",       "Accounts",         "Advertising",        "Banking",    "Business Log",
    "Evaluation"};

struct WorksheetSet {
  qint64 type;  // the preference line's value
  const char* file;
};
const WorksheetSet kSets[] = {{0, "WorksheetsJnr.txt"}, {1, "Worksheets.txt"}};

// Reads the worksheet set the program chooses.
void loadSet(qint64 type) {
  Preferences::WorksheetType = type;
  Globals::LoadWorksheets();
}

// A printed worksheet, laid out as the print-out places it on a page whose
// printable area is W x H points: the title, the instruction, then the text in
// Arial 12 in blocks W - 50 wide, from bodyTop on the first page and from 10
// on the others, each block H - bodyTop or H - 20 high.
struct PrintedSheet {
  int pages = 0;
  QStringList overlong;  // lines wider than the block, which would be cut off
};

int wrappedHeight(const QFont& font, int width, const QString& text) {
  return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

PrintedSheet printSheet(const QString& text, int W, int H) {
  const QFont titleFont = [] {
    QFont f = times(18, true);
    f.setUnderline(true);
    return f;
  }();
  const int titleBottom = 43 + QFontMetrics(titleFont).height();
  const QString instruction = QStringLiteral(
      "The supplimentary work below is designed to involve you in other aspects of computer and business "
      "systems while having fun playing the game.");
  int iw = QFontMetrics(times(14, false, true)).horizontalAdvance(instruction);
  if (iw > W - 60) iw = W - 60;
  const int bodyTop = wrappedHeight(times(14), iw, instruction) + titleBottom + 30 - 20;

  const QFont body = arial(12);
  const QFontMetrics fm(body);
  const int width = W - 50;
  PrintedSheet sheet;
  sheet.pages = 1;
  int room = H - bodyTop;  // height left in the current block
  auto place = [&](int lineHeight) {
    if (lineHeight > room) {
      ++sheet.pages;
      room = H - 20;
    }
    room -= lineHeight;
  };
  // The text area's text: paragraphs end at its line ends; an empty
  // paragraph is an empty line.
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, body);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      if (line.naturalTextWidth() > width)
        sheet.overlong << paragraph.mid(line.textStart(), line.textLength());
      place(fm.lineSpacing());
    }
    layout.endLayout();
  }
  return sheet;
}

TEST_F(ContentTest, ThePreferenceLineChoosesTheWorksheetSet) {
  Preferences::PreferenceDefaults();
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  const QString path = Preferences::GetPreferenceFolder();

  // The worksheet set is line 28 of the preference file.
  auto startWithLine = [&](const QString& value) {
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    ASSERT_GE(lines.size(), Preferences::kPreferenceLines);
    lines[27] = value.toUtf8();
    QSaveFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    ASSERT_TRUE(out.commit());
    Preferences::WorksheetType = -1;
    Preferences::InitPreferences();
    Globals::LoadWorksheets();
  };
  struct Read {
    std::vector<QString> titles, texts;
  };
  auto read = [] { return Read{Globals::WorksheetTitle, Globals::WorksheetText}; };

  startWithLine(QStringLiteral("0"));
  const Read junior = read();
  startWithLine(QStringLiteral("1"));
  const Read senior = read();
  startWithLine(QStringLiteral("0"));
  const Read juniorAgain = read();
  EXPECT_TRUE(prompts.shown.empty()) << show(prompts.messages().join(" | "));

  ASSERT_EQ(junior.texts.size(), 21u);
  ASSERT_EQ(senior.texts.size(), 21u);
  EXPECT_EQ(juniorAgain.texts, junior.texts);
  // Each set has sheets of its own: no text of one set is in the other.
  const std::set<QString> juniorTexts(junior.texts.begin(), junior.texts.end());
  for (const QString& t : senior.texts) EXPECT_EQ(juniorTexts.count(t), 0u) << show(t.left(80));
  // The file read is the one the line names.
  for (const auto& [set, got] : {std::pair{kSets[0], junior}, std::pair{kSets[1], senior}}) {
    QFile f(kShipped + QLatin1Char('/') + QLatin1String(set.file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString firstLine = QString::fromUtf8(f.readLine()).remove(QChar(0xFEFF)).trimmed();
    EXPECT_EQ(got.titles.at(0).trimmed(), firstLine) << set.file;
  }
}

TEST_F(ContentTest, EachWorksheetSetHasTheMenusTwentyOneSheetsInOrder) {
  for (const auto& set : kSets) {
    SCOPED_TRACE(set.file);
    prompts.shown.clear();
    Globals::ccurrency = 0;
    loadSet(set.type);
    EXPECT_TRUE(prompts.shown.empty()) << show(prompts.messages().join(" | "));
    ASSERT_EQ(Globals::WorksheetTitle.size(), 21u);
    ASSERT_EQ(Globals::WorksheetText.size(), 21u);
    std::set<QString> texts;
    for (std::size_t k = 0; k < 21; ++k) {
      const QString& title = Globals::WorksheetTitle.at(k);
      const QString& text = Globals::WorksheetText.at(k);
      SCOPED_TRACE("worksheet " + std::to_string(k + 1) + ": " + show(title));
      EXPECT_TRUE(title.contains(kTopics.at(k), Qt::CaseInsensitive)) << "names " << show(kTopics.at(k));
      EXPECT_FALSE(title.contains(QLatin1Char('$')));
      EXPECT_FALSE(title.contains(QLatin1Char('\r')));
      // The text ends with the empty line where the "*" stood: no stray
      // asterisk in the body, and something to read before it.
      EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n")));
      EXPECT_FALSE(text.trimmed().isEmpty());
      // Money is written with "$", which shows in the player's currency.
      for (const QChar c : {QChar(u'£'), QChar(u'€'), QChar(u'¥')}) EXPECT_FALSE(text.contains(c));
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 21u) << "a worksheet is repeated";
  }
}

TEST_F(ContentTest, EveryWorksheetFitsTheWindowAndAtMostThreePrintedPages) {
  const QFont heading = arial(18, true);
  ASSERT_TRUE(installed(heading));
  ASSERT_TRUE(installed(arial(12)));
  ASSERT_TRUE(installed(times(14)));
  // The printable area of the two common papers with the page set-up's
  // standard margins of 10 mm.
  struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
  };
  const Paper papers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
  for (const auto& set : kSets) {
    SCOPED_TRACE(set.file);
    Globals::ccurrency = 1;  // the symbol the defaults choose
    loadSet(set.type);
    ASSERT_EQ(Globals::WorksheetTitle.size(), Globals::WorksheetText.size());
    for (std::size_t k = 0; k < Globals::WorksheetTitle.size(); ++k) {
      const QString& title = Globals::WorksheetTitle.at(k);
      SCOPED_TRACE("worksheet " + std::to_string(k + 1) + ": " + show(title));
      // The window's heading is one line of Arial 18 bold, 437 wide.
      EXPECT_LE(QFontMetrics(heading).horizontalAdvance(title), 437);
      for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        const QRect area =
            QPageLayout(QPageSize(paper.id), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
                .paintRectPoints();
        QFont titleFont = times(18, true);
        titleFont.setUnderline(true);
        EXPECT_LE(QFontMetrics(titleFont).horizontalAdvance(title), area.width());
        const PrintedSheet sheet = printSheet(Globals::WorksheetText.at(k), area.width(), area.height());
        EXPECT_LE(sheet.pages, 3);
        EXPECT_TRUE(sheet.overlong.isEmpty()) << "cut off: " << show(sheet.overlong.join(" | "));
      }
    }
  }
}

// ---------------------------------------------------------------- start-up

class ShippedStart : public shell_tests::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Resources::SetFolder(kShipped);
    QFile::remove(Preferences::GetPreferenceFolder());
  }
  testing_support::FakeSoundLoader sounds;
};

TEST_F(ShippedStart, ANewStartShowsNoMessageBeforeTheOfficeAndTheScenario) {
  App::Event_Open();
  EXPECT_TRUE(prompts.shown.empty()) << show(prompts.messages().join(" | "));
  EXPECT_EQ(office.shows, 1);
  EXPECT_EQ(runner.titles.join(" | "), QStringLiteral("Scenario"));
  EXPECT_EQ(Globals::NewsHeadlines.size(), 52u);
  EXPECT_EQ(Globals::WorksheetTitle.size(), 21u);
}

}  // namespace
