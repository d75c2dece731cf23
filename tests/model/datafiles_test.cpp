#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "support/DamagedFiles.h"
#include "support/Fakes.h"

namespace {

// A resources folder of its own for every test.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::ResetToLaunchValues();
    Preferences::WorksheetType = 0;
    Resources::SetFolder(m_Dir.path());
    Globals::StaffDialogs.clear();
    for (int i = 0; i < 3; ++i) Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
    Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  }
  void TearDown() override { Resources::SetFolder(QString()); }

  void write(const QString& name, const QByteArray& bytes) {
    QFile f(m_Dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
  }
  void writeJpeg(const QString& name, QColor colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(m_Dir.filePath(name), "JPEG"));
  }
  // A folder under the file's name: it is there but cannot be opened.
  void makeUnopenable(const QString& name) { ASSERT_TRUE(QDir(m_Dir.path()).mkdir(name)); }

  // Loads one file through the loader that reads it and returns its texts.
  QStringList texts(const QString& file, const QByteArray& bytes) {
    write(file, bytes);
    clearLists();
    if (file == QLatin1String("Parts_Info.txt")) {
      Globals::LoadPartDatabase();
      return toList(Globals::PartDesc).mid(0, partsFromFile());
    }
    if (file == QLatin1String("Newspaper.txt")) {
      Globals::LoadHeadlines();
      return toList(Globals::NewsStories);
    }
    if (file == QLatin1String("WorksheetsJnr.txt")) {
      Globals::LoadWorksheets();
      return toList(Globals::WorksheetText);
    }
    if (file == QLatin1String("MarketingAdvice.txt")) {
      Globals::LoadMarketingAdvice();
      return toList(Globals::MarketingAdvice->Dialogs);
    }
    Globals::LoadStaffDialog(0);
    return toList(Globals::StaffDialogs.at(0)->Dialogs);
  }
  static QStringList toList(const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); }
  // The parts the catalogue described, without those the loader added to
  // make up the game's eight.
  static qsizetype partsFromFile() {
    qint64 n = qint64(Globals::PartName.size());
    while (n > 0 && n <= GameState::kParts && Globals::PartName[n - 1] == GameState::PartTitle(n - 1) &&
           Globals::PartDesc[n - 1].isEmpty() && Globals::PartPict[n - 1].isNull())
      --n;
    return qsizetype(n);
  }
  static QStringList eightParts() {
    QStringList names;
    for (qint64 i = 0; i < GameState::kParts; ++i) names << GameState::PartTitle(i);
    return names;
  }
  static void clearLists() {
    Globals::PartName.clear();
    Globals::PartDesc.clear();
    Globals::PartPict.clear();
    Globals::NewsHeadlines.clear();
    Globals::NewsStories.clear();
    Globals::StaffDialogs.at(0)->Dialogs.clear();
    Globals::MarketingAdvice->Dialogs.clear();
  }

  QTemporaryDir m_Dir;
  testing_support::FakePrompts prompts;
};

const QString kParts = QStringLiteral("Parts_Info.txt");

}  // namespace

TEST_F(DataFiles, MissingAndUnopenableFilesAreToldByTheirLoaders) {
  struct Case { std::function<void()> load; const char* file; const char* shown; };
  const Case cases[] = {
      {Globals::LoadPartDatabase, "Parts_Info.txt", "Parts Info.txt"},
      {Globals::LoadHeadlines, "Newspaper.txt", "Newspaper.txt"},
      {[] { Globals::LoadStaffDialog(0); }, "staffdialog_0.txt", "staffdialog_0.txt"},
      {[] { Globals::LoadStaffDialog(2); }, "staffdialog_2.txt", "staffdialog_2.txt"},
      {Globals::LoadMarketingAdvice, "MarketingAdvice.txt", "MarketingAdvice.txt"},
      {Globals::LoadWorksheets, "WorksheetsJnr.txt", "Worksheet.txt"},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    c.load();
    makeUnopenable(QString::fromUtf8(c.file));
    c.load();
    EXPECT_EQ(prompts.messages(), (QStringList{QString::fromUtf8(c.shown) + QStringLiteral(" file missing."),
                                               QString::fromUtf8(c.shown) + QStringLiteral(" file corrupted.")}))
        << c.file;
  }
  EXPECT_EQ(toList(Globals::PartName), eightParts());  // the game's parts, without descriptions
  EXPECT_EQ(toList(Globals::PartDesc), QStringList(8, QString()));
  EXPECT_TRUE(Globals::NewsStories.empty());
  EXPECT_TRUE(Globals::StaffDialogs.at(0)->Dialogs.empty());
  EXPECT_TRUE(Globals::MarketingAdvice->Dialogs.empty());
}

TEST_F(DataFiles, PartsCatalogueKeepsItsListsParallel) {
  writeJpeg(QStringLiteral("monitor.jpg"), Qt::blue);
  writeJpeg(QStringLiteral("cdrom.jpg"), Qt::red);
  write(QStringLiteral("psu.jpg"), "not a picture at all");
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::green);
  ASSERT_TRUE(png.save(m_Dir.filePath(QStringLiteral("disk.jpg")), "PNG"));  // a picture, but no JPEG
  write(kParts,
        "monitor.jpg\nMonitor\n$100 to $139\n1 per computer\nThe screen.\n*\n"
        "psu.jpg\nPower Supply\n$21 to $40\n1 per computer\n*\n"
        " missing.jpg \n  Hard Disk \n$121\n*\n"
        "disk.jpg\nFloppy Disk\n*\n"
        "cdrom.jpg\nCDROM Drive\n$100 to $139\n*\n");
  Globals::LoadPartDatabase();
  // The first problem is told, and only that one.
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("psu.jpg picture file corrupted.")});
  // Three parts more make up the game's eight.
  EXPECT_EQ(toList(Globals::PartName), (QStringList{QStringLiteral("Monitor"), QStringLiteral("Power Supply"),
                                                    QStringLiteral("  Hard Disk "), QStringLiteral("Floppy Disk"),
                                                    QStringLiteral("CDROM Drive"), GameState::PartTitle(5),
                                                    GameState::PartTitle(6), GameState::PartTitle(7)}));
  EXPECT_EQ(toList(Globals::PartDesc),
            (QStringList{QStringLiteral("$100 to $139\n1 per computer\nThe screen.\n"),
                         QStringLiteral("$21 to $40\n1 per computer\n"), QStringLiteral("$121\n"), QString(),
                         QStringLiteral("$100 to $139\n"), QString(), QString(), QString()}));
  // Every part keeps its picture's place, an empty one where it failed.
  ASSERT_EQ(Globals::PartPict.size(), 8u);
  EXPECT_EQ(Globals::PartPict[0].pixelColor(3, 3).blue() > 200, true);
  EXPECT_TRUE(Globals::PartPict[1].isNull());
  EXPECT_TRUE(Globals::PartPict[2].isNull());
  EXPECT_TRUE(Globals::PartPict[3].isNull());
  EXPECT_EQ(Globals::PartPict[4].pixelColor(3, 3).red() > 200, true);
}

TEST_F(DataFiles, DamagedFilesAreToldOnceAndReadOnlyWithinTheirLimits) {
  writeJpeg(QStringLiteral("monitor.jpg"), Qt::blue);
  auto repeat = [](const QByteArray& record, qint64 times) {
    QByteArray out;
    for (qint64 i = 0; i < times; ++i) out += QByteArray(record).replace("#", QByteArray::number(i));
    return out;
  };
  const QByteArray eightParts = repeat("monitor.jpg\nPart #\n$1\n*\n", 8);
  struct Case {
    const char* name;
    QString file;
    QByteArray bytes;
    QString message;  // the one message
    std::size_t parts, stories;
  };
  const Case cases[] = {
      {"a sound catalogue", kParts, eightParts, QString(), 8, 0},
      {"10 000 parts with one picture", kParts, repeat("monitor.jpg\nPart #\n$1\n*\n", 10000),
       QStringLiteral("Parts Info.txt file corrupted."), 64, 0},
      {"10 000 parts whose pictures are missing", kParts, repeat("pict#.jpg\nPart #\n$1\n*\n", 10000),
       QStringLiteral("Parts Info.txt file corrupted."), 64, 0},
      {"eight parts whose pictures are missing", kParts, repeat("pict#.jpg\nPart #\n$1\n*\n", 8),
       QStringLiteral("pict0.jpg file missing."), 8, 0},
      {"a catalogue without any star", kParts, "monitor.jpg\nMonitor\nA screen.\n",
       QStringLiteral("Parts Info.txt file corrupted."), 8, 0},
      {"an empty catalogue", kParts, "", QStringLiteral("Parts Info.txt file corrupted."), 8, 0},
      {"three parts", kParts, repeat("monitor.jpg\nPart #\n$1\n*\n", 3),
       QStringLiteral("Parts Info.txt file corrupted."), 8, 0},
      {"a catalogue larger than a data file may be", kParts,
       eightParts + "monitor.jpg\nBig\n" + QByteArray(3 << 20, 'x') + "\n*\n",
       QStringLiteral("Parts Info.txt file corrupted."), 8, 0},
      {"10 000 stories", QStringLiteral("Newspaper.txt"), repeat("Headline #\nStory #.\n*\n", 10000),
       QStringLiteral("Newspaper.txt file corrupted."), 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.shown.clear();
    write(c.file, c.bytes);
    clearLists();
    if (c.file == kParts) Globals::LoadPartDatabase();
    else Globals::LoadHeadlines();
    EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(Globals::PartName.size(), c.parts);
    EXPECT_EQ(Globals::PartDesc.size(), c.parts);
    EXPECT_EQ(Globals::PartPict.size(), c.parts);
    EXPECT_EQ(Globals::NewsStories.size(), c.stories);
    EXPECT_EQ(Globals::NewsHeadlines.size(), c.stories);
    if (c.parts == 8 && !Globals::PartPict[7].isNull()) {
      // One picture, decoded once: every part that names it shares it.
      EXPECT_EQ(Globals::PartPict[0].constBits(), Globals::PartPict[7].constBits());
    }
    QFile::remove(m_Dir.filePath(c.file));
  }
}

TEST_F(DataFiles, NewspaperAndWorksheetsNotFitToUseAreToldOnce) {
  auto sheets = [](int n) {
    QByteArray out;
    for (int i = 1; i <= n; ++i) out += "Sheet " + QByteArray::number(i) + "\nDo this.\n*\n";
    return out;
  };
  struct Case {
    const char* name;
    const char* file;
    QByteArray bytes;
    const char* message;  // the one message, "" for none
    std::size_t kept;
  };
  const Case cases[] = {
      {"a newspaper without a story", "Newspaper.txt", "Headline only\nNo star.\n", "Newspaper.txt file corrupted.", 0},
      {"a newspaper of blank lines", "Newspaper.txt", "\n\n\n", "Newspaper.txt file corrupted.", 0},
      {"a story with a Latin-1 pound sign", "Newspaper.txt", "Prices\nA chip costs \xA3" "5.\n*\n",
       "Newspaper.txt file corrupted.", 0},
      {"a story with a NUL byte", "Newspaper.txt", QByteArray("Prices\nA chip\0 costs 5.\n*\n", 25),
       "Newspaper.txt file corrupted.", 0},
      {"a story cut off inside a character", "Newspaper.txt", "Prices\nCosts \xE2\x82", "Newspaper.txt file corrupted.",
       0},
      {"one sound story", "Newspaper.txt", "Prices\nA chip costs \xC2\xA3" "5.\n*\n", "", 1},
      {"20 worksheets", "WorksheetsJnr.txt", sheets(20), "Worksheet.txt file corrupted.", 20},
      {"21 worksheets", "WorksheetsJnr.txt", sheets(21), "", 21},
      {"22 worksheets", "WorksheetsJnr.txt", sheets(22), "", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.shown.clear();
    texts(QString::fromUtf8(c.file), c.bytes);
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (QByteArray(c.file) == "Newspaper.txt") {
      EXPECT_EQ(Globals::NewsHeadlines.size(), c.kept);
      EXPECT_EQ(Globals::NewsStories.size(), c.kept);
    } else {
      EXPECT_EQ(Globals::WorksheetTitle.size(), c.kept);
      EXPECT_EQ(Globals::WorksheetText.size(), c.kept);
    }
  }
}

TEST_F(DataFiles, DamagedCopiesOfTheShippedNewspaperAndWorksheetsAreToldOnce) {
  struct File {
    const char* name;
    const char* shown;
    std::function<void()> load;
    const std::vector<QString>* heads;
    const std::vector<QString>* texts;
    std::size_t needed;
  };
  const File files[] = {
      {"Newspaper.txt", "Newspaper.txt", Globals::LoadHeadlines, &Globals::NewsHeadlines, &Globals::NewsStories, 1},
      {"WorksheetsJnr.txt", "Worksheet.txt", Globals::LoadWorksheets, &Globals::WorksheetTitle, &Globals::WorksheetText,
       21},
  };
  for (const File& f : files) {
    QFile shipped(QStringLiteral(MARLET_SOURCE_DIR "/resources/") + QString::fromUtf8(f.name));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray original = shipped.readAll();
    for (const auto& d : testing_support::kDamages) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << d.name);
      ASSERT_TRUE(testing_support::WriteDamaged(m_Dir.filePath(QString::fromUtf8(f.name)), d.damage, original));
      clearLists();
      Globals::WorksheetTitle.clear();
      Globals::WorksheetText.clear();
      prompts.shown.clear();
      f.load();
      const QString shown = QString::fromUtf8(f.shown);
      EXPECT_EQ(prompts.messages(), QStringList{shown + (d.damage == testing_support::Damage::Missing
                                                             ? QStringLiteral(" file missing.")
                                                             : QStringLiteral(" file corrupted."))});
      EXPECT_EQ(f.heads->size(), f.texts->size());
      if (d.damage == testing_support::Damage::Huge) {
        // What lies within the limits is read, whole records only.
        EXPECT_GE(f.heads->size(), f.needed);
        EXPECT_LE(f.heads->size(), 1000u);
        EXPECT_FALSE(f.heads->front().isEmpty());
      } else {
        EXPECT_TRUE(f.heads->empty());
      }
    }
  }
}

TEST(FileText, OnlyUtf8TextWithLineControlsIsText) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;
  };
  const Case cases[] = {
      {"nothing", "", QString()},
      {"plain lines", "One\tTwo\r\nThree\rFour\n", QStringLiteral("One\tTwo\r\nThree\rFour\n")},
      {"pound, euro and a replacement character written as such", "\xC2\xA3 \xE2\x82\xAC \xEF\xBF\xBD",
       QStringLiteral("£ € \uFFFD")},
      {"byte-order mark", "\xEF\xBB\xBFHi", QStringLiteral("Hi")},
      {"Latin-1 pound", "\xA3" "5", std::nullopt},
      {"cut off inside a character", "5 \xE2\x82", std::nullopt},
      {"overlong slash", "\xC0\xAF", std::nullopt},
      {"NUL", QByteArray("a\0b", 3), std::nullopt},
      {"escape", "a\x1B[0m", std::nullopt},
      {"form feed", "a\fb", std::nullopt},
      {"C1 control", "a\xC2\x85" "b", std::nullopt},
      {"random bytes", testing_support::RandomBytes(4096), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Globals::FileText(c.bytes), c.text) << c.name;
}

TEST(ShownTexts, AStoryOrWorksheetIsThereOnlyWithItsHeadAndText) {
  Globals::NewsHeadlines = {QStringLiteral("H0"), QStringLiteral("H1")};
  Globals::NewsStories = {QStringLiteral("S0")};
  Globals::WorksheetTitle = {QStringLiteral("T1"), QStringLiteral("T2")};
  Globals::WorksheetText = {QStringLiteral("W1"), QStringLiteral("W2")};
  struct Case {
    qint64 n;
    std::optional<QString> story, sheet;  // the text found, if any
  };
  const Case cases[] = {{std::numeric_limits<qint64>::min(), {}, {}},
                        {-1, {}, {}},
                        {0, QStringLiteral("H0 S0"), {}},
                        {1, {}, QStringLiteral("T1 W1")},  // a headline without its story is none
                        {2, {}, QStringLiteral("T2 W2")},
                        {3, {}, {}},
                        {std::numeric_limits<qint64>::max(), {}, {}}};
  auto joined = [](const std::optional<Globals::ShownText>& t) -> std::optional<QString> {
    if (!t) return std::nullopt;
    return t->head + QLatin1Char(' ') + t->text;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined(Globals::NewsStoryAt(c.n)), c.story) << c.n;
    EXPECT_EQ(joined(Globals::WorksheetAt(c.n)), c.sheet) << c.n;
  }
  Globals::ResetToLaunchValues();
}

TEST_F(DataFiles, BodyTextsFollowTheStarRules) {
  // The catalogue drops its "*" line; the other files keep it as a last line,
  // and the first "*" of the whole text is then removed.
  struct Case { const char* name; QByteArray body; const char* part; const char* other; };
  const Case cases[] = {
      {"plain lines", "One.\nTwo.\n", "One.\nTwo.\n", "One.\nTwo.\n\n"},
      {"no body", "", "", "\n"},
      {"asterisk in a line", "Buy *now*.\n", "Buy now*.\n", "Buy now*.\n*\n"},
      {"blank before or after", " *\n* \n**\n", " \n* \n**\n", " \n* \n**\n*\n"},
      {"blanks kept", "  spaced  \n\n", "  spaced  \n\n", "  spaced  \n\n\n"},
      {"dollar kept outside", "Costs $5.\n", "Costs £5.\n", "Costs $5.\n\n"},
  };
  Globals::ccurrency = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(texts(kParts, "p.jpg\nPart\n" + c.body + "*\n"), QStringList{QString::fromUtf8(c.part)}) << c.name;
    for (const char* file : {"Newspaper.txt", "WorksheetsJnr.txt", "staffdialog_0.txt", "MarketingAdvice.txt"}) {
      const bool head = QByteArray(file) == "Newspaper.txt" || QByteArray(file) == "WorksheetsJnr.txt";
      QString expected = QString::fromUtf8(c.other);
      if (QByteArray(file) == "WorksheetsJnr.txt") expected.replace(QLatin1Char('$'), QStringLiteral("£"));
      EXPECT_EQ(texts(QString::fromUtf8(file), (head ? "Head\n" : "") + c.body + "*\n"), QStringList{expected})
          << c.name << " in " << file;
    }
  }
}

TEST_F(DataFiles, RecordsPairByPositionAndHeadLinesStayUntrimmed) {
  write(QStringLiteral("Newspaper.txt"),
        " Chip Shortage Hits Makers \nPrices rise.\n*\nExports Grow\r\nOrders from abroad.\r\n*\r\n");
  Globals::LoadHeadlines();
  EXPECT_EQ(toList(Globals::NewsHeadlines),
            (QStringList{QStringLiteral(" Chip Shortage Hits Makers "), QStringLiteral("Exports Grow")}));
  EXPECT_EQ(toList(Globals::NewsStories),
            (QStringList{QStringLiteral("Prices rise.\n\n"), QStringLiteral("Orders from abroad.\n\n")}));
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(DataFiles, LoneCarriageReturnStaysInsideItsLine) {
  // LF and CR LF end a line; a lone CR is a break inside the text, kept as a CR.
  EXPECT_EQ(texts(QStringLiteral("Newspaper.txt"), "Head\rline\nA\rB\r\n*\n"), QStringList{QStringLiteral("A\rB\n\n")});
  EXPECT_EQ(toList(Globals::NewsHeadlines), QStringList{QStringLiteral("Head\rline")});
  EXPECT_EQ(texts(QStringLiteral("MarketingAdvice.txt"), "A\rB\n*\n"), QStringList{QStringLiteral("A\rB\n\n")});
  EXPECT_EQ(texts(kParts, "p.jpg\nName\nA\rB\n*\n"), QStringList{QStringLiteral("A\rB\n")});
}

TEST_F(DataFiles, RecordCutOffByTheEndOfTheFileIsDropped) {
  struct Case { const char* name; QByteArray bytes; QStringList expected; };
  const Case cases[] = {
      {"no line end after the last star", "First.\n*", {QStringLiteral("First.\n\n")}},
      {"unfinished last record", "First.\n*\nSecond, never closed.\n", {QStringLiteral("First.\n\n")}},
      {"blank lines after the last star", "First.\n*\n\n\n", {QStringLiteral("First.\n\n")}},
      {"empty file", "", {}},
      {"byte-order mark", "\xEF\xBB\xBFHello.\n*\n", {QStringLiteral("Hello.\n\n")}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(QStringLiteral("staffdialog_0.txt"), c.bytes), c.expected) << c.name;
  // The catalogue calls for no picture of a record it drops.
  EXPECT_EQ(texts(kParts, "p.jpg\nName\nBody\n*\nq.jpg\nCut off\n"), QStringList{QStringLiteral("Body\n")});
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("p.jpg file missing.")});
  EXPECT_EQ(Globals::PartName.size(), Globals::PartDesc.size());
}

TEST_F(DataFiles, CurrencyReachesOnlyCatalogueAndWorksheetBodies) {
  struct Case { qint64 code; const char* custom; const char* expected; };
  const Case cases[] = {{0, "", "From $5 to $9."},   {1, "", "From £5 to £9."},  {2, "", "From €5 to €9."},
                        {3, "CHF ", "From CHF 5 to CHF 9."}, {3, "", "From 5 to 9."}, {4, "", "From $5 to $9."},
                        {-1, "", "From $5 to $9."}};
  for (const auto& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.custom);
    const QString body = QString::fromUtf8(c.expected) + QLatin1Char('\n');
    EXPECT_EQ(texts(kParts, "$p.jpg\n$Part\nFrom $5 to $9.\n*\n"), QStringList{body}) << c.code;
    EXPECT_EQ(toList(Globals::PartName).mid(0, 1), QStringList{QStringLiteral("$Part")});
    write(QStringLiteral("WorksheetsJnr.txt"), "$ Sheet\nFrom $5 to $9.\n*\n");
    Globals::LoadWorksheets();
    EXPECT_EQ(toList(Globals::WorksheetTitle), QStringList{QStringLiteral("$ Sheet")});
    EXPECT_EQ(toList(Globals::WorksheetText), QStringList{body + QLatin1Char('\n')}) << c.code;
    EXPECT_EQ(texts(QStringLiteral("Newspaper.txt"), "$\nFrom $5 to $9.\n*\n"),
              QStringList{QStringLiteral("From $5 to $9.\n\n")});
    EXPECT_EQ(texts(QStringLiteral("MarketingAdvice.txt"), "From $5 to $9.\n*\n"),
              QStringList{QStringLiteral("From $5 to $9.\n\n")});
  }
}

TEST_F(DataFiles, StarInACustomSymbolIsTheFirstStarRemoved) {
  Globals::ccurrency = 3;
  Globals::currencysymbol = QStringLiteral("*R");
  EXPECT_EQ(texts(kParts, "p.jpg\nPart\nCosts $5 *each*.\n*\n"), QStringList{QStringLiteral("Costs R5 *each*.\n")});
  write(QStringLiteral("WorksheetsJnr.txt"), "Sheet\nPay $5.\n*\n");
  Globals::LoadWorksheets();
  EXPECT_EQ(toList(Globals::WorksheetText), QStringList{QStringLiteral("Pay R5.\n*\n")});
}

TEST_F(DataFiles, WorksheetSetFollowsTheChoiceAndAFailedReadKeepsTheOldSheets) {
  auto set = [](const char* name) {
    QByteArray out;
    for (int i = 1; i <= 21; ++i) out += name + (" " + QByteArray::number(i)) + "\nDo this.\n*\n";
    return out;
  };
  write(QStringLiteral("WorksheetsJnr.txt"), set("Junior"));
  write(QStringLiteral("Worksheets.txt"), set("Senior"));
  struct Case { qint64 type; const char* first; };
  const Case cases[] = {{0, "Junior 1"}, {1, "Senior 1"}, {0, "Junior 1"}, {7, "Senior 1"}};
  for (const auto& c : cases) {
    Preferences::WorksheetType = c.type;
    Globals::LoadWorksheets();
    ASSERT_EQ(Globals::WorksheetTitle.size(), 21u) << c.type;
    EXPECT_EQ(Globals::WorksheetTitle.front(), QString::fromUtf8(c.first)) << c.type;
    EXPECT_EQ(Globals::WorksheetText.size(), Globals::WorksheetTitle.size());
  }
  EXPECT_TRUE(prompts.shown.empty());
  // A set that is gone, or no text, leaves the sheets read before.
  QFile::remove(m_Dir.filePath(QStringLiteral("WorksheetsJnr.txt")));
  write(QStringLiteral("Worksheets.txt"), testing_support::RandomBytes(4096));
  for (const qint64 type : {0, 1}) {
    Preferences::WorksheetType = type;
    Globals::LoadWorksheets();
  }
  EXPECT_EQ(prompts.messages(),
            (QStringList{QStringLiteral("Worksheet.txt file missing."), QStringLiteral("Worksheet.txt file corrupted.")}));
  EXPECT_EQ(Globals::WorksheetTitle.front(), "Senior 1");
  EXPECT_EQ(Globals::WorksheetTitle.size(), 21u);
}

TEST_F(DataFiles, StaffFileFillsTheHolderOfItsNumber) {
  write(QStringLiteral("staffdialog_1.txt"), "Test each unit.\n*\nKeep the line busy.\n*\n");
  Globals::LoadStaffDialog(1);
  EXPECT_EQ(toList(Globals::StaffDialogs.at(1)->Dialogs),
            (QStringList{QStringLiteral("Test each unit.\n\n"), QStringLiteral("Keep the line busy.\n\n")}));
  EXPECT_TRUE(Globals::StaffDialogs.at(0)->Dialogs.empty());
  // A file without a holder for it is a failure the caller reports.
  write(QStringLiteral("staffdialog_3.txt"), "Nobody says this.\n*\n");
  EXPECT_THROW(Globals::LoadStaffDialog(3), std::out_of_range);
}

namespace {

// The files that ship with the game, read from the source tree.
class ShippedContent : public DataFiles {
 protected:
  void SetUp() override {
    DataFiles::SetUp();
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
  }
};

}  // namespace

TEST_F(ShippedContent, CatalogueAgreesWithTheGame) {
  Globals::ccurrency = 1;
  Globals::LoadPartDatabase();
  // Every part's picture ships beside the catalogue, under the name it gives.
  EXPECT_EQ(prompts.messages(), QStringList());
  GameState::InitRequiredParts();
  const int low[] = {100, 21, 21, 81, 121, 21, 100, 6};
  const int high[] = {139, 40, 40, 110, 160, 30, 139, 10};
  ASSERT_EQ(Globals::PartName.size(), 8u);
  ASSERT_EQ(Globals::PartDesc.size(), 8u);
  ASSERT_EQ(Globals::PartPict.size(), 8u);
  for (qint64 i = 0; i < 8; ++i) {
    EXPECT_EQ(Globals::PartName[i], GameState::PartTitle(i));
    const QStringList lines = Globals::PartDesc[i].split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << i;
    EXPECT_EQ(lines[0], QStringLiteral("£%1 to £%2").arg(low[i]).arg(high[i]));
    EXPECT_EQ(lines[1], QStringLiteral("%1 per computer").arg(GameState::RequiredParts[i]));
    EXPECT_GT(lines[2].size(), 100) << "a description a student learns from";
    EXPECT_FALSE(Globals::PartPict[i].isNull()) << i;
  }
}

TEST_F(ShippedContent, AdviceFilesLoadWithoutMessages) {
  for (qint64 n = 0; n < 3; ++n) {
    Globals::LoadStaffDialog(n);
    EXPECT_GE(Globals::StaffDialogs.at(n)->Dialogs.size(), 3u) << n;
  }
  Globals::LoadMarketingAdvice();
  EXPECT_GE(Globals::MarketingAdvice->Dialogs.size(), 6u);
  EXPECT_LE(Globals::MarketingAdvice->Dialogs.size(), 10u);
  EXPECT_TRUE(prompts.shown.empty());
  for (const auto& text : Globals::MarketingAdvice->Dialogs) EXPECT_TRUE(text.endsWith(QStringLiteral(".\n\n")));
  // Advice is never given the player's currency, so it names no symbol of its own.
  std::vector<QString> advice = Globals::MarketingAdvice->Dialogs;
  for (qint64 n = 0; n < 3; ++n)
    advice.insert(advice.end(), Globals::StaffDialogs.at(n)->Dialogs.begin(), Globals::StaffDialogs.at(n)->Dialogs.end());
  for (const auto& text : advice)
    for (const QString& symbol : {QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("€")})
      EXPECT_FALSE(text.contains(symbol)) << text.toStdString();
}
