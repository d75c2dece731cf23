/*
 * Tests the loaders that read the game's data files (parts catalogue, newspaper, worksheets, staff
 * remarks, marketing advice and the answers file) and the text decoding beneath them. The
 * DataFiles fixture gives each test a fresh temporary resources folder, resets the globals and
 * installs three staff holders and one advice holder. Each case writes bytes into that folder,
 * clears the global lists, calls a Globals loader and then checks the filled vectors and the
 * messages that FakePrompts captured. Helpers build encodings (UTF-16, Windows-1252), line-end
 * variants and damaged copies, and most checks compare a variant's reading with the plain UTF-8,
 * LF reading. The loaders fill global state that every case shares, so the order is always write,
 * clear, load, check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/StringResponder.h"
#include "support/DamagedFiles.h"
#include "support/Fakes.h"

namespace {

// A resources folder of its own for every test.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Puts every global back to its launch value so lists, currency and counters left by an
    // earlier test cannot leak into this one.
    Globals::ResetToLaunchValues();
    // Type 0 picks WorksheetsJnr.txt, as the worksheet-set test shows, so the default worksheet
    // loads read the junior set.
    Preferences::WorksheetType = 0;
    // Every loader then resolves its file name inside this test's own temporary folder.
    Resources::SetFolder(m_Dir.path());
    Globals::StaffDialogs.clear();
    // One holder for each of staffdialog_0 to staffdialog_2. LoadStaffDialog(3) has no holder and
    // throws std::out_of_range, as StaffFileFillsTheHolderOfItsNumber checks.
    for (int i = 0; i < 3; ++i) Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
    // A fresh advice holder, so its list and its sale position start empty.
    Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  }
  // Clears the folder so no later reading points at the temporary folder, which is removed along
  // with the fixture.
  void TearDown() override { Resources::SetFolder(QString()); }

  // An ASSERT in a void helper returns only from the helper, so a failed open is reported but the
  // calling test carries on.
  void write(const QString& name, const QByteArray& bytes) {
    // The file is created or overwritten inside the temporary folder, so every case replaces what
    // the case before it wrote.
    QFile f(m_Dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
  }
  // Writes an 8 by 6 picture of one colour. JPEG is lossy, so the tests check a channel above 200
  // rather than an exact colour.
  void writeJpeg(const QString& name, QColor colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(m_Dir.filePath(name), "JPEG"));
  }
  // A folder under the file's name: it is there but cannot be opened.
  void makeUnopenable(const QString& name) { ASSERT_TRUE(QDir(m_Dir.path()).mkdir(name)); }

  // Loads one file through the loader that reads it and returns its texts.
  QStringList texts(const QString& file, const QByteArray& bytes) {
    // Writes the file, clears the shared lists and then dispatches on the file name. Any name not
    // matched below loads staff dialog 0, so passing staffdialog_1.txt here would still read
    // holder 0.
    write(file, bytes);
    clearLists();
    if (file == QLatin1String("Parts_Info.txt")) {
      Globals::LoadPartDatabase();
      // Returns only the descriptions, cut to the parts the file supplied, which drops the
      // placeholder entries the loader pads with.
      return toList(Globals::PartDesc).mid(0, partsFromFile());
    }
    if (file == QLatin1String("Newspaper.txt")) {
      Globals::LoadHeadlines();
      // Only the stories are returned. The headlines are checked directly where a test needs them.
      return toList(Globals::NewsStories);
    }
    if (file == QLatin1String("WorksheetsJnr.txt")) {
      Globals::LoadWorksheets();
      // Worksheets are loaded by the current WorksheetType, which is 0 from SetUp, so this reads
      // WorksheetsJnr.txt and returns the texts without the titles.
      return toList(Globals::WorksheetText);
    }
    if (file == QLatin1String("MarketingAdvice.txt")) {
      Globals::LoadMarketingAdvice();
      return toList(Globals::MarketingAdvice->Dialogs);
    }
    // The fallback for every other name: staff dialog 0, read into holder 0.
    Globals::LoadStaffDialog(0);
    return toList(Globals::StaffDialogs.at(0)->Dialogs);
  }
  // Copies a global vector into a QStringList so that gtest can compare it and print it.
  static QStringList toList(const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); }
  // The parts the catalogue described, without those the loader added to
  // make up the game's eight.
  static qsizetype partsFromFile() {
    // Walks back from the end while an entry looks like padding: its name equals
    // GameState::PartTitle for that index, its description is empty and its picture is null. For
    // example, a five-part catalogue padded to eight stops at n = 5. A part from the file that
    // matches all three tests is also counted out.
    qint64 n = qint64(Globals::PartName.size());
    // The bound n <= kParts keeps PartTitle from being asked about an index past the game's own
    // parts.
    while (n > 0 && n <= GameState::kParts && Globals::PartName[n - 1] == GameState::PartTitle(n - 1) &&
           Globals::PartDesc[n - 1].isEmpty() && Globals::PartPict[n - 1].isNull())
      --n;
    return qsizetype(n);
  }
  // The placeholder names the loader uses: GameState::PartTitle for each of the game's part
  // indices.
  static QStringList eightParts() {
    QStringList names;
    for (qint64 i = 0; i < GameState::kParts; ++i) names << GameState::PartTitle(i);
    return names;
  }
  // Clears the part lists, the news lists, staff holder 0 and the advice holder. Worksheets and
  // staff holders 1 and 2 are left alone, so the tests that use them clear them themselves.
  static void clearLists() {
    Globals::PartName.clear();
    Globals::PartDesc.clear();
    Globals::PartPict.clear();
    Globals::NewsHeadlines.clear();
    Globals::NewsStories.clear();
    Globals::StaffDialogs.at(0)->Dialogs.clear();
    Globals::MarketingAdvice->Dialogs.clear();
  }

  // A new folder for each fixture, removed again when the fixture is destroyed.
  QTemporaryDir m_Dir;
  // Captures every message a loader shows. Tests clear `shown` before each case and compare
  // `messages()` afterwards.
  testing_support::FakePrompts prompts;
};

// The catalogue's file name. It is unrelated to GameState::kParts, which is the count of the
// game's parts.
const QString kParts = QStringLiteral("Parts_Info.txt");

}  // namespace

// For each loader, the first load runs with the file absent and must report it missing. Then a
// folder takes the file's name, and the second load must report it corrupted.
TEST_F(DataFiles, MissingAndUnopenableFilesAreToldByTheirLoaders) {
  // `shown` is the name the message uses. For the catalogue it is "Parts Info.txt" and for the
  // junior worksheets "Worksheet.txt", which differ from the files' real names.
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
    // Only this case's two messages are compared, so the earlier cases' messages are dropped
    // first.
    prompts.shown.clear();
    c.load();
    // The folder under this name stays for the rest of the test. It is never removed.
    makeUnopenable(QString::fromUtf8(c.file));
    c.load();
    EXPECT_EQ(prompts.messages(), (QStringList{QString::fromUtf8(c.shown) + QStringLiteral(" file missing."),
                                               QString::fromUtf8(c.shown) + QStringLiteral(" file corrupted.")}))
        << c.file;
  }
  // With nothing readable, the catalogue is still padded to the game's eight parts, each with its
  // placeholder name and an empty description.
  EXPECT_EQ(toList(Globals::PartName), eightParts());  // the game's parts, without descriptions
  EXPECT_EQ(toList(Globals::PartDesc), QStringList(8, QString()));
  // The other lists stay empty after both failed loads. Nothing is invented for them.
  EXPECT_TRUE(Globals::NewsStories.empty());
  EXPECT_TRUE(Globals::StaffDialogs.at(0)->Dialogs.empty());
  EXPECT_TRUE(Globals::MarketingAdvice->Dialogs.empty());
}

// Five catalogue records whose pictures are, in turn, a good JPEG, bytes that are not a picture, a
// file that is absent, PNG data under a .jpg name and another good JPEG.
TEST_F(DataFiles, PartsCatalogueKeepsItsListsParallel) {
  writeJpeg(QStringLiteral("monitor.jpg"), Qt::blue);
  writeJpeg(QStringLiteral("cdrom.jpg"), Qt::red);
  // This file exists but decodes as no picture, so it is the first problem the loader meets.
  write(QStringLiteral("psu.jpg"), "not a picture at all");
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::green);
  // Real picture data, but saved as PNG under a .jpg name. The loader leaves this part's picture
  // null.
  ASSERT_TRUE(png.save(m_Dir.filePath(QStringLiteral("disk.jpg")), "PNG"));  // a picture, but no JPEG
  // A record is a picture line, a name line, then body lines up to a "*" line. The third record
  // pads its picture and name with blanks, and the fourth has no body at all.
  write(kParts,
        "monitor.jpg\nMonitor\n$100 to $139\n1 per computer\nThe screen.\n*\n"
        "psu.jpg\nPower Supply\n$21 to $40\n1 per computer\n*\n"
        " missing.jpg \n  Hard Disk \n$121\n*\n"
        "disk.jpg\nFloppy Disk\n*\n"
        "cdrom.jpg\nCDROM Drive\n$100 to $139\n*\n");
  // After the load, each of the three lists holds one entry per part, padded to eight.
  Globals::LoadPartDatabase();
  // The first problem is told, and only that one.
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("psu.jpg picture file corrupted.")});
  // Three parts more make up the game's eight.
  EXPECT_EQ(toList(Globals::PartName), (QStringList{QStringLiteral("Monitor"), QStringLiteral("Power Supply"),
                                                    QStringLiteral("  Hard Disk "), QStringLiteral("Floppy Disk"),
                                                    QStringLiteral("CDROM Drive"), GameState::PartTitle(5),
                                                    GameState::PartTitle(6), GameState::PartTitle(7)}));
  // A description is its body lines, each ending in "\n", with the "*" line dropped. For example,
  // "$121" becomes "$121\n", and the record without a body gives an empty string.
  EXPECT_EQ(toList(Globals::PartDesc),
            (QStringList{QStringLiteral("$100 to $139\n1 per computer\nThe screen.\n"),
                         QStringLiteral("$21 to $40\n1 per computer\n"), QStringLiteral("$121\n"), QString(),
                         QStringLiteral("$100 to $139\n"), QString(), QString(), QString()}));
  // Every part keeps its picture's place, an empty one where it failed.
  ASSERT_EQ(Globals::PartPict.size(), 8u);
  // Part 0's blue JPEG is loaded. Pixel (3,3) lies inside the 8 by 6 picture.
  EXPECT_EQ(Globals::PartPict[0].pixelColor(3, 3).blue() > 200, true);
  // The undecodable psu.jpg leaves a null picture, and it is the only failure that was told.
  EXPECT_TRUE(Globals::PartPict[1].isNull());
  // " missing.jpg " names no file that exists, so this part's picture is null but still keeps its
  // place in the list.
  EXPECT_TRUE(Globals::PartPict[2].isNull());
  // PNG data under a .jpg name also gives a null picture.
  EXPECT_TRUE(Globals::PartPict[3].isNull());
  // The last record's red JPEG lands in slot 4, so no earlier failure shifted the pictures along.
  EXPECT_EQ(Globals::PartPict[4].pixelColor(3, 3).red() > 200, true);
}

// Each case names the one message it expects, or none, and the sizes the part and news lists must
// end with.
TEST_F(DataFiles, DamagedFilesAreToldOnceAndReadOnlyWithinTheirLimits) {
  writeJpeg(QStringLiteral("monitor.jpg"), Qt::blue);
  // Joins `times` copies of a record, with each "#" replaced by the copy's index. For example,
  // "Part #" gives "Part 0", "Part 1" and so on.
  auto repeat = [](const QByteArray& record, qint64 times) {
    QByteArray out;
    for (qint64 i = 0; i < times; ++i) out += QByteArray(record).replace("#", QByteArray::number(i));
    return out;
  };
  // Eight sound parts that all name the same picture.
  const QByteArray eightParts = repeat("monitor.jpg\nPart #\n$1\n*\n", 8);
  struct Case {
    const char* name;
    QString file;
    QByteArray bytes;
    QString message;  // the one message
    // The expected sizes of the three part lists and of the two news lists.
    std::size_t parts, stories;
  };
  // A catalogue of 10 000 parts keeps 64 and is told as corrupted, whether or not its pictures
  // exist. Eight records with absent pictures give only the first "missing" message. A file with
  // no star, an empty file or three parts is corrupted but still padded to eight entries. A 3 MiB
  // body is corrupted and leaves eight entries. 10 000 stories keep 1000.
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
    // Only the catalogue and the newspaper are exercised here.
    if (c.file == kParts) Globals::LoadPartDatabase();
    else Globals::LoadHeadlines();
    // Exactly one message or none, however many problems the file holds.
    EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(Globals::PartName.size(), c.parts);
    EXPECT_EQ(Globals::PartDesc.size(), c.parts);
    EXPECT_EQ(Globals::PartPict.size(), c.parts);
    EXPECT_EQ(Globals::NewsStories.size(), c.stories);
    EXPECT_EQ(Globals::NewsHeadlines.size(), c.stories);
    // Only when all eight entries have a loaded picture is this check made.
    if (c.parts == 8 && !Globals::PartPict[7].isNull()) {
      // One picture, decoded once: every part that names it shares it.
      EXPECT_EQ(Globals::PartPict[0].constBits(), Globals::PartPict[7].constBits());
    }
    // The next case writes a different file, so this one must go, or a stale file would stay in
    // the folder.
    QFile::remove(m_Dir.filePath(c.file));
  }
}

// Newspaper and worksheet cases that each give one message or none, together with how many records
// are kept.
TEST_F(DataFiles, NewspaperAndWorksheetsNotFitToUseAreToldOnce) {
  // Builds n worksheet records titled "Sheet 1" to "Sheet n", each closed by a "*" line.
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
  // A pound sign in Latin-1 and one in UTF-8 both read without a message. A NUL byte makes the
  // file no text at all. The story cut inside a UTF-8 character also has no closing star. 20
  // worksheets are told as corrupted but all 20 are kept, while 21 or 22 are fine.
  const Case cases[] = {
      {"a newspaper without a story", "Newspaper.txt", "Headline only\nNo star.\n", "Newspaper.txt file corrupted.", 0},
      {"a newspaper of blank lines", "Newspaper.txt", "\n\n\n", "Newspaper.txt file corrupted.", 0},
      {"a story with a Latin-1 pound sign", "Newspaper.txt", "Prices\nA chip costs \xA3" "5.\n*\n", "", 1},
      {"a NUL byte: no text", "Newspaper.txt", QByteArray("Prices\nA chip\0 costs 5.\n*\n", 25),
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
    // Reads through texts(), so the worksheet cases load the junior set, since WorksheetType is 0
    // from SetUp.
    texts(QString::fromUtf8(c.file), c.bytes);
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // Headlines and stories, like titles and texts, must be kept in equal numbers.
    if (QByteArray(c.file) == "Newspaper.txt") {
      EXPECT_EQ(Globals::NewsHeadlines.size(), c.kept);
      EXPECT_EQ(Globals::NewsStories.size(), c.kept);
    } else {
      EXPECT_EQ(Globals::WorksheetTitle.size(), c.kept);
      EXPECT_EQ(Globals::WorksheetText.size(), c.kept);
    }
  }
}

// Each kind of damage from the support library is applied to a copy of the shipped newspaper and
// of the shipped junior worksheets. Each must be told exactly once, as missing or as corrupted,
// and the two lists must stay the same length.
TEST_F(DataFiles, DamagedCopiesOfTheShippedNewspaperAndWorksheetsAreToldOnce) {
  struct File {
    const char* name;
    const char* shown;
    std::function<void()> load;
    const std::vector<QString>* heads;
    const std::vector<QString>* texts;
    // The fewest records a huge file must still give: one story, or 21 worksheets.
    std::size_t needed;
  };
  const File files[] = {
      {"Newspaper.txt", "Newspaper.txt", Globals::LoadHeadlines, &Globals::NewsHeadlines, &Globals::NewsStories, 1},
      {"WorksheetsJnr.txt", "Worksheet.txt", Globals::LoadWorksheets, &Globals::WorksheetTitle, &Globals::WorksheetText,
       21},
  };
  for (const File& f : files) {
    // MARLET_SOURCE_DIR is a build-time macro for the source tree, so the shipped files are read
    // where they are kept rather than from the temporary folder.
    QFile shipped(QStringLiteral(MARLET_SOURCE_DIR "/resources/") + QString::fromUtf8(f.name));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray original = shipped.readAll();
    for (const auto& d : testing_support::kDamages) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << d.name);
      // Writes the damaged copy under the real file name in the temporary folder that the loaders
      // read.
      ASSERT_TRUE(testing_support::WriteDamaged(m_Dir.filePath(QString::fromUtf8(f.name)), d.damage, original));
      clearLists();
      // clearLists leaves the worksheets alone, so they are cleared here. An empty result then
      // shows that the loader added nothing.
      Globals::WorksheetTitle.clear();
      Globals::WorksheetText.clear();
      prompts.shown.clear();
      // The worksheet loader reads WorksheetsJnr.txt because WorksheetType is still 0.
      f.load();
      const QString shown = QString::fromUtf8(f.shown);
      // Only the Missing damage is reported as missing. Every other damage is reported as
      // corrupted.
      EXPECT_EQ(prompts.messages(), QStringList{shown + (d.damage == testing_support::Damage::Missing
                                                             ? QStringLiteral(" file missing.")
                                                             : QStringLiteral(" file corrupted."))});
      EXPECT_EQ(f.heads->size(), f.texts->size());
      // A huge file is read only up to its limit, and only the records that lie whole within it
      // are kept.
      if (d.damage == testing_support::Damage::Huge) {
        // What lies within the limits is read, whole records only.
        EXPECT_GE(f.heads->size(), f.needed);
        // At most 1000 records are kept, the same cap the 10 000 stories case shows.
        EXPECT_LE(f.heads->size(), 1000u);
        EXPECT_FALSE(f.heads->front().isEmpty());
      } else {
        // Every damage other than Huge leaves nothing loaded.
        EXPECT_TRUE(f.heads->empty());
      }
    }
  }
}

namespace {

// UTF-16 of a text, in either byte order, after its byte-order mark.
QByteArray utf16(const QString& text, bool little) {
  // The byte-order mark comes first: FF FE for little-endian and FE FF for big-endian.
  QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const QChar c : text) {
    // Each QChar is one UTF-16 code unit, so a character beyond U+FFFF comes out as its two
    // surrogate units. For example, 'H' (0x0048) gives 48 00 in little-endian order.
    const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
    out += little ? low : high;
    out += little ? high : low;
  }
  return out;
}

// A text as a Windows editor saves it, in Windows-1252: Latin-1 and the
// characters the tests use from its bytes 80 to 9F.
QByteArray windows1252(const QString& text) {
  // Only these seven characters above U+00FF can be written. Any other one makes at() throw
  // std::out_of_range.
  const std::map<char16_t, char> high = {{u'\u20AC', '\x80'}, {u'\u2018', '\x91'}, {u'\u2019', '\x92'},
                                         {u'\u201C', '\x93'}, {u'\u201D', '\x94'}, {u'\u2013', '\x96'},
                                         {u'\u2014', '\x97'}};
  QByteArray out;
  for (const QChar c : text) {
    // Characters below U+0100 are written as their own single byte, which for Latin-1 text is the
    // Windows-1252 byte.
    if (c.unicode() < 0x100) out += char(c.unicode());
    else out += high.at(c.unicode());
  }
  return out;
}

}  // namespace

// Each case gives the expected text with TABs turned into blanks and with TABs kept. std::nullopt
// means the bytes are no text at all.
TEST(FileText, EveryEditorsTextIsRead) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<QString> blanked;  // with TABs as blanks
    std::optional<QString> tabbed;   // with TABs kept
  };
  // Wraps UTF-8 source text as an expected result.
  const auto same = [](const char* utf8) { return std::optional<QString>(QString::fromUtf8(utf8)); };
  // The cases show these rules. Empty input is an empty text, not nullopt. CR and LF pass through.
  // A UTF-8 byte-order mark is dropped wherever it stands. A line that is not valid UTF-8 is read
  // as Windows-1252. Bytes that Windows-1252 leaves undefined, and other controls, become blanks.
  // A NUL, even in UTF-16, gives no text. A trailing half UTF-16 unit becomes U+FFFD.
  const Case cases[] = {
      {"nothing", "", QString(), QString()},
      {"plain lines", "One\tTwo\r\nThree\rFour\n", same("One Two\r\nThree\rFour\n"), same("One\tTwo\r\nThree\rFour\n")},
      {"pound, euro and a replacement character written as such", "\xC2\xA3 \xE2\x82\xAC \xEF\xBF\xBD",
       same("£ € \uFFFD"), same("£ € \uFFFD")},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBFHi", same("Hi"), same("Hi")},
      {"Latin-1 pound", "\xA3" "5", same("£5"), same("£5")},
      {"Windows quotes, dash and euro", "\x93Hi\x94 it\x92s \x96 \x80" "5",
       same("\u201CHi\u201D it\u2019s \u2013 \u20AC5"), same("\u201CHi\u201D it\u2019s \u2013 \u20AC5")},
      // Each line on its own: UTF-8 where it is UTF-8.
      {"a UTF-8 line between Windows lines", "caf\xE9\ncaf\xC3\xA9\r\n\xE9t\xE9\r\xE2\x82\xAC",
       same("café\ncafé\r\nété\r€"), same("café\ncafé\r\nété\r€")},
      {"cut off inside a character", "5 \xE2\x82", same("5 \u00E2\u201A"), same("5 \u00E2\u201A")},
      {"overlong slash", "\xC0\xAF", same("\u00C0\u00AF"), same("\u00C0\u00AF")},
      {"bytes Windows-1252 leaves undefined", "a\x81" "b\x8D" "c\x8F" "d\x90" "e\x9D", same("a b c d e "),
       same("a b c d e ")},
      {"escape", "a\x1B[0m", same("a [0m"), same("a [0m")},
      {"form feed, bell, DEL", "a\fb\ac\x7F", same("a b c "), same("a b c ")},
      {"C1 control in UTF-8", "a\xC2\x85" "b", same("a b"), same("a b")},
      {"NUL", QByteArray("a\0b", 3), std::nullopt, std::nullopt},
      {"random bytes", testing_support::RandomBytes(4096), std::nullopt, std::nullopt},
      {"UTF-16, little end first", utf16(QString::fromUtf8("Hi\t£\r\n“€” \U0001F600\f."), true),
       same("Hi £\r\n“€” \U0001F600 ."), same("Hi\t£\r\n“€” \U0001F600 .")},
      {"UTF-16, big end first", utf16(QString::fromUtf8("Hi\t£\r\n“€” \U0001F600\f."), false),
       same("Hi £\r\n“€” \U0001F600 ."), same("Hi\t£\r\n“€” \U0001F600 .")},
      {"UTF-16 ending in half a character", utf16(QStringLiteral("Hi"), true) + 'x', same("Hi\uFFFD"),
       same("Hi\uFFFD")},
      {"UTF-16 holding U+0000", utf16(QString::fromUtf8("a\0b", 3), true), std::nullopt, std::nullopt},
      {"a byte-order mark alone", "\xFF\xFE", QString(), QString()},
      // A byte-order mark is nothing wherever it stands: files joined, each
      // saved with its mark, in any of the encodings.
      {"UTF-8 files joined", "Hi\n\xEF\xBB\xBFThere\r\n\xEF\xBB\xBF\xEF\xBB\xBF.", same("Hi\nThere\r\n."),
       same("Hi\nThere\r\n.")},
      {"a mark inside a word", "ke\xEF\xBB\xBFy\tanswer", same("key answer"), same("key\tanswer")},
      {"a mark in a Windows-1252 line", "caf\xE9\n\xA3\xEF\xBB\xBF" "5", same("café\n£5"), same("café\n£5")},
      {"UTF-16 files joined", utf16(QStringLiteral("Hi\n"), true) + utf16(QStringLiteral("There"), true),
       same("Hi\nThere"), same("Hi\nThere")},
      {"big-endian UTF-16 files joined", utf16(QStringLiteral("Hi\r"), false) + utf16(QStringLiteral("There"), false),
       same("Hi\rThere"), same("Hi\rThere")},
  };
  for (const Case& c : cases) {
    // Both modes run on the same bytes. They differ only in the TAB cases.
    EXPECT_EQ(Globals::FileText(c.bytes, Globals::Tabs::Blank), c.blanked) << c.name;
    EXPECT_EQ(Globals::FileText(c.bytes, Globals::Tabs::Keep), c.tabbed) << c.name;
  }
}

// Only whole lines are kept up to the limit, and `cut` says that bytes lay past it. When no line
// end falls within the limit, the result is an empty text rather than no text.
TEST(FileText, AFileLongerThanItsLimitGivesItsWholeLinesWithin) {
  struct Case {
    const char* name;
    QByteArray bytes;
    qint64 limit;
    std::optional<QString> text;
    bool cut;
  };
  // For example, "ab\ncd\n" at limit 5 has its sixth byte past the limit, and the last line end
  // within the limit follows "ab", so "ab\n" is kept and cut is true. A lone CR ends a line, so CR
  // LF split by the limit keeps "ab\r". A NUL past the limit is never seen, but a NUL within it
  // gives nullopt.
  const Case cases[] = {
      {"within", "ab\ncd", 5, QStringLiteral("ab\ncd"), false},
      {"one byte more", "ab\ncd\n", 5, QStringLiteral("ab\n"), true},
      {"a line end last within", "ab\ncd\nef", 6, QStringLiteral("ab\ncd\n"), true},
      {"a CR line end before an LF one", "ab\rcd\nef", 7, QStringLiteral("ab\rcd\n"), true},
      {"a CR line end last within", "ab\rcd", 4, QStringLiteral("ab\r"), true},
      {"CR LF cut between its two", "ab\r\ncd", 3, QStringLiteral("ab\r"), true},
      {"no line end within", "abcdef\n", 5, QString(), true},
      {"a Windows line cut", "ab\n\xE9t\xE9\n", 5, QStringLiteral("ab\n"), true},
      {"a UTF-8 character cut", "ab\nc\xC3\xA9\n", 5, QStringLiteral("ab\n"), true},
      {"UTF-16 cut inside a pair", utf16(QString::fromUtf8("a\n\U0001F600\n"), true), 8, QStringLiteral("a\n"), true},
      {"UTF-16 cut inside a unit", utf16(QString::fromUtf8("a\nbc\n"), true), 9, QStringLiteral("a\n"), true},
      {"a NUL past the limit", QByteArray("ab\ncd\0", 6), 4, QStringLiteral("ab\n"), true},
      {"a NUL within", QByteArray("ab\0\ncd\n", 7), 5, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passes one byte beyond the limit so that the reader can tell a file that fits from one that
    // runs on.
    const Globals::LimitedText read = Globals::FileTextWithin(c.bytes.left(c.limit + 1), c.limit, Globals::Tabs::Keep);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.cut, c.cut);
  }
}

// Headlines and stories are counted from 0 and worksheets from 1, as the cases show. An entry is
// found only when both its head and its text exist, and the extremes of qint64 find nothing,
// without overflow.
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
  // Joins head and text with one blank, so each case can be compared as a single string.
  auto joined = [](const std::optional<Globals::ShownText>& t) -> std::optional<QString> {
    if (!t) return std::nullopt;
    return t->head + QLatin1Char(' ') + t->text;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joined(Globals::NewsStoryAt(c.n)), c.story) << c.n;
    EXPECT_EQ(joined(Globals::WorksheetAt(c.n)), c.sheet) << c.n;
  }
  // This test uses no fixture, so it resets the globals it filled itself.
  Globals::ResetToLaunchValues();
}

TEST_F(DataFiles, BodyTextsFollowTheStarRules) {
  // The catalogue drops its "*" line; the other files keep it as a last line,
  // and the first "*" of the whole text is then removed.
  struct Case { const char* name; QByteArray body; const char* part; const char* other; };
  // For example, "Buy *now*.\n" followed by a "*" line becomes "Buy now*.\n*\n" in the other
  // files. The catalogue drops the "*" line and still removes the first star, giving "Buy
  // now*.\n". Lines such as " *" or "**" are not the closing star and are kept.
  const Case cases[] = {
      {"plain lines", "One.\nTwo.\n", "One.\nTwo.\n", "One.\nTwo.\n\n"},
      {"no body", "", "", "\n"},
      {"asterisk in a line", "Buy *now*.\n", "Buy now*.\n", "Buy now*.\n*\n"},
      {"blank before or after", " *\n* \n**\n", " \n* \n**\n", " \n* \n**\n*\n"},
      {"blanks kept", "  spaced  \n\n", "  spaced  \n\n", "  spaced  \n\n\n"},
      {"dollar kept outside", "Costs $5.\n", "Costs £5.\n", "Costs $5.\n\n"},
  };
  // Currency code 1 turns "$" into "£", but only in the catalogue and worksheet bodies, as the
  // currency test shows.
  Globals::ccurrency = 1;
  for (const auto& c : cases) {
    // p.jpg is never written in this test. Only the descriptions are compared, so a picture
    // message does not matter here.
    EXPECT_EQ(texts(kParts, "p.jpg\nPart\n" + c.body + "*\n"), QStringList{QString::fromUtf8(c.part)}) << c.name;
    for (const char* file : {"Newspaper.txt", "WorksheetsJnr.txt", "staffdialog_0.txt", "MarketingAdvice.txt"}) {
      // The newspaper and the worksheets have a head line before the body, while the staff and
      // advice files have none.
      const bool head = QByteArray(file) == "Newspaper.txt" || QByteArray(file) == "WorksheetsJnr.txt";
      QString expected = QString::fromUtf8(c.other);
      // The worksheet bodies take the currency, so the "$" in the expected text becomes "£".
      if (QByteArray(file) == "WorksheetsJnr.txt") expected.replace(QLatin1Char('$'), QStringLiteral("£"));
      // An advice of nothing is never sold: the analyst passes it over.
      const QStringList read = QByteArray(file) == "MarketingAdvice.txt" && expected == QLatin1String("\n")
                                   ? QStringList()
                                   : QStringList{expected};
      // Each file is written, cleared and loaded afresh through texts(), so no case sees another's
      // records.
      EXPECT_EQ(texts(QString::fromUtf8(file), (head ? "Head\n" : "") + c.body + "*\n"), read)
          << c.name << " in " << file;
    }
  }
}

// Two stories, the second with CR LF line ends. Heads keep their blanks, and each story ends with
// the "\n" left by its star line. No message is shown.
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

namespace {

// A data file's content with LF line ends, in two halves: where a teacher
// may have joined two files into one.
struct Halves {
  // Where the halves meet is where a join may add a byte-order mark or switch encoding, as the
  // forms below do.
  QByteArray first, second;
};

// The same content with each line end in turn as given (LF, CR LF or CR).
QByteArray withLineEnds(const QByteArray& lf, std::initializer_list<const char*> ends) {
  QByteArray out;
  std::size_t next = 0;
  for (const char c : lf) {
    if (c != '\n') {
      out += c;
      continue;
    }
    // `next` counts the LFs seen so far, and the modulus cycles through `ends`.
    out += *(ends.begin() + (next++ % ends.size()));
  }
  return out;
}

// The UTF-8 byte-order mark, which FileText drops wherever it stands.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The forms in which an editor may save a data file, or two files joined.
struct LineEndForm {
  const char* name;
  std::function<QByteArray(const Halves&)> bytes;
};

// Each form maps the same two halves to the bytes an editor or a join might produce. Every form
// must read exactly as the LF form does and show no message.
const LineEndForm kLineEndForms[] = {
    {"LF", [](const Halves& h) { return h.first + h.second; }},
    {"CR LF", [](const Halves& h) { return withLineEnds(h.first + h.second, {"\r\n"}); }},
    {"lone CR, as old Mac editors end a line", [](const Halves& h) { return withLineEnds(h.first + h.second, {"\r"}); }},
    {"lone CR, none after the last line",
     [](const Halves& h) { return withLineEnds(h.first + h.second, {"\r"}).chopped(1); }},
    {"mixed", [](const Halves& h) { return withLineEnds(h.first + h.second, {"\n", "\r\n", "\r"}); }},
    {"CR CR LF, a Windows file copied as text once more",
     [](const Halves& h) { return withLineEnds(h.first + h.second, {"\r\r\n"}); }},
    {"spaced out: empty lines before the first record and after each star",
     [](const Halves& h) { return "\n\n" + QByteArray(h.first + h.second).replace("*\n", "*\n\n"); }},
    {"spaced out with lines of blanks, in CR LF",
     [](const Halves& h) {
       // A blank line first, then a TAB line and a line of blanks after every star, all with CR LF
       // line ends.
       return withLineEnds(" \n" + QByteArray(h.first + h.second).replace("*\n", "*\n\t\n  \n"), {"\r\n"});
     }},
    {"spaced out and copied as text once more",
     [](const Halves& h) { return withLineEnds(QByteArray(h.first + h.second).replace("*\n", "*\n\n"), {"\r\r\n"}); }},
    {"a byte-order mark first", [](const Halves& h) { return kUtf8Mark + h.first + h.second; }},
    {"two files joined, the second with its byte-order mark",
     [](const Halves& h) { return h.first + kUtf8Mark + h.second; }},
    {"two old Mac files joined, each with its byte-order mark",
     [](const Halves& h) {
       // Each half is saved with lone CRs and its own mark, then the two are joined.
       return kUtf8Mark + withLineEnds(h.first, {"\r"}) + kUtf8Mark + withLineEnds(h.second, {"\r"});
     }},
    {"UTF-16 with lone CR",
     [](const Halves& h) { return utf16(QString::fromUtf8(withLineEnds(h.first + h.second, {"\r"})), true); }},
    {"two UTF-16 files joined",
     [](const Halves& h) {
       // utf16() always puts a mark first, so the second half begins with one of its own, as a
       // second saved file would.
       return utf16(QString::fromUtf8(h.first), true) + utf16(QString::fromUtf8(withLineEnds(h.second, {"\r\n"})), true);
     }},
};

// An inclusive range, so 1 to 21 gives the 21 sheets that count as a whole set.
QByteArray worksheetRecords(int from, int to) {
  QByteArray out;
  for (int i = from; i <= to; ++i) out += "Sheet " + QByteArray::number(i) + "\nDo this.\nThen that.\n*\n";
  return out;
}

// A list as one line of text, its line ends shown: for a readable failure.
std::string shown(const QStringList& list) {
  // Joins the entries with " | " and writes CR and LF as \r and \n, so that a failing comparison
  // prints on one readable line.
  return list.join(QStringLiteral(" | ")).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString();
}

// Every record names p.jpg and has a three-line body, so each description reads "$i\n1 per
// computer\nA part.\n".
QByteArray partRecords(int from, int to) {
  QByteArray out;
  for (int i = from; i <= to; ++i)
    out += "p.jpg\nPart " + QByteArray::number(i) + "\n$" + QByteArray::number(i) + "\n1 per computer\nA part.\n*\n";
  return out;
}

}  // namespace

// Every data file reads the same whichever line ends its editor wrote (LF,
// CR LF, a lone CR or a mix of them, CR CR LF from a Windows file copied as
// text once more), and a byte-order mark is nothing wherever it stands: at
// the start, or where two files were joined. Records spaced out with empty
// lines read as the file without them, every field in its place.
TEST_F(DataFiles, EveryReaderTakesEveryLineEndAndAByteOrderMarkAnywhere) {
  // With p.jpg present, every part's picture reads as "shown".
  writeJpeg(QStringLiteral("p.jpg"), Qt::blue);
  // Joins two global vectors into one list, heads before texts.
  const auto list = [](const std::vector<QString>& a, const std::vector<QString>& b) { return toList(a) + toList(b); };
  // Returns a reader for holder n. It clears that holder, loads it and returns its remarks.
  const auto staff = [this](qint64 n) {
    return [this, n] {
      Globals::StaffDialogs.at(std::size_t(n))->Dialogs.clear();
      Globals::LoadStaffDialog(n);
      return toList(Globals::StaffDialogs.at(std::size_t(n))->Dialogs);
    };
  };
  // Returns a reader that picks the worksheet set by type before loading it. `type` is captured by
  // value, while `list` is captured by reference and outlives the readers.
  const auto worksheets = [&](qint64 type) {
    return [&, type] {
      Preferences::WorksheetType = type;
      Globals::LoadWorksheets();
      return list(Globals::WorksheetTitle, Globals::WorksheetText);
    };
  };
  // StringResponder takes a full path rather than a name in the resources folder.
  const QString answersPath = m_Dir.filePath(QStringLiteral("Responses.txt"));
  struct Reader {
    const char* file;
    Halves content;
    std::function<QStringList()> read;
    qsizetype entries;  // what the LF form gives
  };
  const Reader readers[] = {
      {"Parts_Info.txt", {partRecords(1, 4), partRecords(5, 8)},
       [&] {
         clearLists();
         Globals::LoadPartDatabase();
         QStringList pictures;
         for (const QImage& p : Globals::PartPict) pictures << (p.isNull() ? QStringLiteral("none") : QStringLiteral("shown"));
         return list(Globals::PartName, Globals::PartDesc) + pictures;
       },
       24},
      {"Newspaper.txt", {"Prices rise\nA chip costs more.\nSay traders.\n*\n", "Exports grow\nOrders from abroad.\n*\n"},
       [&] {
         clearLists();
         Globals::LoadHeadlines();
         return list(Globals::NewsHeadlines, Globals::NewsStories);
       },
       4},
      {"WorksheetsJnr.txt", {worksheetRecords(1, 10), worksheetRecords(11, 21)}, worksheets(0), 42},
      {"Worksheets.txt", {worksheetRecords(1, 10), worksheetRecords(11, 21)}, worksheets(1), 42},
      {"staffdialog_0.txt", {"Hire early.\nTrain well.\n*\n", "Pay fairly.\n*\nKeep them.\n*\n"}, staff(0), 3},
      {"staffdialog_1.txt", {"Test each unit.\n*\n", "Keep the line busy.\n*\nOrder parts.\n*\n"}, staff(1), 3},
      {"staffdialog_2.txt", {"Watch the cash.\n*\nMind the loan.\n*\n", "Count the GST.\n*\n"}, staff(2), 3},
      {"MarketingAdvice.txt", {"Advertise in weak weeks.\n*\n", "Radio reaches many.\nTV reaches more.\n*\n"},
       [&] {
         Globals::MarketingAdvice->Dialogs.clear();
         Globals::LoadMarketingAdvice();
         return toList(Globals::MarketingAdvice->Dialogs);
       },
       2},
      {"Responses.txt", {"pound\tPrices are in pounds./In pounds.\n\tPardon?\n", "loan/bank\tSee the bank.\n"},
       [&] {
         StringResponder answers;
         // "/" separates alternatives and a TAB separates the search terms from their answers.
         EXPECT_TRUE(answers.LoadFromFile(answersPath, QStringLiteral("/"), QStringLiteral("\t")));
         return answers.SearchFor() + QStringList{QStringLiteral("|")} + answers.RespondWith() +
                QStringList{QStringLiteral("|")} + answers.RandomResponse();
       },
       4 + 1 + 4 + 1 + 1},
  };
  for (const Reader& r : readers) {
    // The LF form is read first. It sets the reference and must give the expected count without
    // any message.
    write(QString::fromUtf8(r.file), r.content.first + r.content.second);
    prompts.shown.clear();
    const QStringList lf = r.read();
    ASSERT_EQ(lf.size(), r.entries) << r.file << ": " << shown(lf);
    ASSERT_TRUE(prompts.shown.empty()) << r.file;
    for (const LineEndForm& form : kLineEndForms) {
      SCOPED_TRACE(testing::Message() << r.file << ", " << form.name);
      // Each form overwrites the same file, and the reader runs again on it.
      write(QString::fromUtf8(r.file), form.bytes(r.content));
      prompts.shown.clear();
      // Compared through shown(), so a difference in a line end stays visible in the failure.
      EXPECT_EQ(shown(r.read()), shown(lf));
      EXPECT_EQ(shown(prompts.messages()), "");
    }
  }
}

// A record that the end of the file cuts off before its "*" is dropped and
// told; blank lines after the last "*" are nothing.
TEST_F(DataFiles, RecordCutOffByTheEndOfTheFileIsDroppedAndTold) {
  struct Case { const char* name; QByteArray bytes; QStringList expected; bool told; };
  // A file ending in "*" without a line end is whole. Text after the last star is an unfinished
  // record that is dropped and told, but blank lines there are not. An empty file gives nothing
  // and tells nothing.
  const Case cases[] = {
      {"no line end after the last star", "First.\n*", {QStringLiteral("First.\n\n")}, false},
      {"unfinished last record", "First.\n*\nSecond, never closed.\n", {QStringLiteral("First.\n\n")}, true},
      {"blank lines after the last star", "First.\n*\n\n \n\n", {QStringLiteral("First.\n\n")}, false},
      {"empty file", "", {}, false},
      {"byte-order mark", "\xEF\xBB\xBFHello.\n*\n", {QStringLiteral("Hello.\n\n")}, false},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    // Clearing the told list makes each case a new run, since damage to an advice file is told
    // once a run.
    Globals::AdviceDamageTold.clear();
    EXPECT_EQ(texts(QStringLiteral("MarketingAdvice.txt"), c.bytes), c.expected) << c.name;
    EXPECT_EQ(prompts.messages(), c.told ? QStringList{QStringLiteral("MarketingAdvice.txt file corrupted.")} : QStringList())
        << c.name;
  }
  // The catalogue calls for no picture of a record it drops.
  prompts.shown.clear();
  // The second record has no star and is dropped. Only the first part's description comes back,
  // with a single message.
  EXPECT_EQ(texts(kParts, "p.jpg\nName\nBody\n*\nq.jpg\nCut off\n"), QStringList{QStringLiteral("Body\n")});
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Parts Info.txt file corrupted.")});
  // Dropping a record leaves the name and description lists the same length.
  EXPECT_EQ(Globals::PartName.size(), Globals::PartDesc.size());
}

// What a teacher's editing may leave that still does not fit a file's form:
// told once as corrupted, and no field shows the line of another. A record
// that ends before its head lines are whole (a "*" too many) is dropped; a
// blank line among the head lines is passed over.
TEST_F(DataFiles, ARecordThatDoesNotFitItsFormIsToldAndShiftsNoField) {
  writeJpeg(QStringLiteral("p.jpg"), Qt::blue);
  // Reads the newspaper and returns the headlines followed by the stories.
  const auto stories = [this](const QByteArray& bytes) {
    write(QStringLiteral("Newspaper.txt"), bytes);
    clearLists();
    Globals::LoadHeadlines();
    return toList(Globals::NewsHeadlines) + toList(Globals::NewsStories);
  };
  // Reads the catalogue and returns the names, the descriptions and one picture mark per part, in
  // that order.
  const auto parts = [this](const QByteArray& bytes) {
    write(kParts, bytes);
    clearLists();
    Globals::LoadPartDatabase();
    QStringList pictures;
    for (const QImage& p : Globals::PartPict) pictures << (p.isNull() ? QStringLiteral("none") : QStringLiteral("shown"));
    return toList(Globals::PartName) + toList(Globals::PartDesc) + pictures;
  };
  const QByteArray catalogue = partRecords(1, 8);
  // The sound eight-part catalogue gives the reference. Entries 0 to 7 are names, 8 to 15
  // descriptions and 16 to 23 pictures, so index 1, 9 and 17 are the second part's fields.
  const QStringList catalogueRead = parts(catalogue);
  ASSERT_EQ(catalogueRead.size(), 24);
  ASSERT_EQ(catalogueRead.at(1), "Part 2");
  ASSERT_EQ(catalogueRead.at(9), "$2\n1 per computer\nA part.\n");
  ASSERT_EQ(catalogueRead.at(17), "shown");
  struct Case {
    const char* name;
    std::function<QStringList(const QByteArray&)> read;
    QByteArray bytes;
    QStringList expected;
    const char* message;
  };
  // An extra star between stories is told, but the stories keep their places. A blank line after a
  // headline stays in its story. A blank line between a picture and a name is passed over
  // silently. A part closed before its name is dropped and told. For a part without its star, only
  // the message is checked.
  const Case cases[] = {
      {"a star too many between two stories", stories, "Rise\nUp.\n*\n*\nFall\nDown.\n*\n",
       {"Rise", "Fall", "Up.\n\n", "Down.\n\n"}, "Newspaper.txt file corrupted."},
      {"a star and empty lines too many", stories, "Rise\nUp.\n*\n\n*\n\nFall\nDown.\n*\n",
       {"Rise", "Fall", "Up.\n\n", "Down.\n\n"}, "Newspaper.txt file corrupted."},
      {"an empty line after a headline stays in its story", stories, "Rise\n\nUp.\n*\n",
       {"Rise", "\nUp.\n\n"}, nullptr},
      {"an empty line between a part's picture and its name", parts,
       QByteArray(catalogue).replace("p.jpg\nPart 2", "p.jpg\n\nPart 2"), catalogueRead, nullptr},
      {"a part closed before its name", parts, "p.jpg\n*\n" + catalogue, catalogueRead,
       "Parts Info.txt file corrupted."},
      {"a part without its star", parts, QByteArray(catalogue).replace("A part.\n*\np.jpg\nPart 3", "A part.\np.jpg\nPart 3"),
       QStringList(), "Parts Info.txt file corrupted."},
  };
  for (const Case& c : cases) {
    prompts.shown.clear();
    const QStringList read = c.read(c.bytes);
    // An empty expected list means only the message is checked for that case.
    if (!c.expected.isEmpty()) {
      EXPECT_EQ(shown(read), shown(c.expected)) << c.name;
    }
    // nullptr stands for no message at all.
    EXPECT_EQ(shown(prompts.messages()), c.message ? shown({QString::fromUtf8(c.message)}) : "") << c.name;
  }
}

TEST_F(DataFiles, CurrencyReachesOnlyCatalogueAndWorksheetBodies) {
  struct Case { qint64 code; const char* custom; const char* expected; };
  // Code 0 gives "$", 1 "£", 2 "€" and 3 the custom symbol, with an empty symbol giving none.
  // Codes 4 and -1 fall back to "$", as these cases show.
  const Case cases[] = {{0, "", "From $5 to $9."},   {1, "", "From £5 to £9."},  {2, "", "From €5 to €9."},
                        {3, "CHF ", "From CHF 5 to CHF 9."}, {3, "", "From 5 to 9."}, {4, "", "From $5 to $9."},
                        {-1, "", "From $5 to $9."}};
  for (const auto& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.custom);
    const QString body = QString::fromUtf8(c.expected) + QLatin1Char('\n');
    // The picture and name lines start with "$" too, yet only the body is changed. $p.jpg is never
    // written, and only the description is compared.
    EXPECT_EQ(texts(kParts, "$p.jpg\n$Part\nFrom $5 to $9.\n*\n"), QStringList{body}) << c.code;
    // The name keeps its "$" whatever the currency.
    EXPECT_EQ(toList(Globals::PartName).mid(0, 1), QStringList{QStringLiteral("$Part")});
    // The worksheets are written and loaded directly. This single sheet is below the set's 21, but
    // it is still kept.
    write(QStringLiteral("WorksheetsJnr.txt"), "$ Sheet\nFrom $5 to $9.\n*\n");
    Globals::LoadWorksheets();
    EXPECT_EQ(toList(Globals::WorksheetTitle), QStringList{QStringLiteral("$ Sheet")});
    // The worksheet text keeps its star line, which leaves one more "\n" than the catalogue body.
    EXPECT_EQ(toList(Globals::WorksheetText), QStringList{body + QLatin1Char('\n')}) << c.code;
    // The newspaper and the advice keep "$" in their bodies whatever the currency.
    EXPECT_EQ(texts(QStringLiteral("Newspaper.txt"), "$\nFrom $5 to $9.\n*\n"),
              QStringList{QStringLiteral("From $5 to $9.\n\n")});
    EXPECT_EQ(texts(QStringLiteral("MarketingAdvice.txt"), "From $5 to $9.\n*\n"),
              QStringList{QStringLiteral("From $5 to $9.\n\n")});
  }
}

TEST_F(DataFiles, StarInACustomSymbolIsTheFirstStarRemoved) {
  // Code 3 puts the custom symbol in place of each "$".
  Globals::ccurrency = 3;
  Globals::currencysymbol = QStringLiteral("*R");
  // The symbol goes in before the star removal, so "Costs $5 *each*." becomes "Costs *R5 *each*."
  // and the removed first star is the symbol's own, giving "Costs R5 *each*.".
  EXPECT_EQ(texts(kParts, "p.jpg\nPart\nCosts $5 *each*.\n*\n"), QStringList{QStringLiteral("Costs R5 *each*.\n")});
  write(QStringLiteral("WorksheetsJnr.txt"), "Sheet\nPay $5.\n*\n");
  Globals::LoadWorksheets();
  // "Pay $5.\n*\n" becomes "Pay *R5.\n*\n", and removing the first star leaves the closing "*"
  // line in place.
  EXPECT_EQ(toList(Globals::WorksheetText), QStringList{QStringLiteral("Pay R5.\n*\n")});
}

TEST_F(DataFiles, WorksheetSetFollowsTheChoiceAndAFailedReadKeepsTheOldSheets) {
  // Builds 21 sheets titled "<name> 1" to "<name> 21".
  auto set = [](const char* name) {
    QByteArray out;
    for (int i = 1; i <= 21; ++i) out += name + (" " + QByteArray::number(i)) + "\nDo this.\n*\n";
    return out;
  };
  write(QStringLiteral("WorksheetsJnr.txt"), set("Junior"));
  write(QStringLiteral("Worksheets.txt"), set("Senior"));
  struct Case { qint64 type; const char* first; };
  // Type 0 reads the junior set, while 1 and 7 read the senior one. The switch back to 0 shows
  // each load replaces the last.
  const Case cases[] = {{0, "Junior 1"}, {1, "Senior 1"}, {0, "Junior 1"}, {7, "Senior 1"}};
  for (const auto& c : cases) {
    Preferences::WorksheetType = c.type;
    Globals::LoadWorksheets();
    // Each load gives exactly one whole set of 21.
    ASSERT_EQ(Globals::WorksheetTitle.size(), 21u) << c.type;
    EXPECT_EQ(Globals::WorksheetTitle.front(), QString::fromUtf8(c.first)) << c.type;
    EXPECT_EQ(Globals::WorksheetText.size(), Globals::WorksheetTitle.size());
  }
  EXPECT_TRUE(prompts.shown.empty());
  // A set that is gone, or no text, leaves the sheets read before.
  QFile::remove(m_Dir.filePath(QStringLiteral("WorksheetsJnr.txt")));
  // Random bytes, which FileText reads as no text.
  write(QStringLiteral("Worksheets.txt"), testing_support::RandomBytes(4096));
  // Type 0 now finds its file gone and type 1 finds no text, so each load fails in turn.
  for (const qint64 type : {0, 1}) {
    Preferences::WorksheetType = type;
    Globals::LoadWorksheets();
  }
  // One message for each failed load, in the order they ran.
  EXPECT_EQ(prompts.messages(),
            (QStringList{QStringLiteral("Worksheet.txt file missing."), QStringLiteral("Worksheet.txt file corrupted.")}));
  // The last good read was type 7's senior set, and neither failure replaced it.
  EXPECT_EQ(Globals::WorksheetTitle.front(), "Senior 1");
  EXPECT_EQ(Globals::WorksheetTitle.size(), 21u);
}

TEST_F(DataFiles, StaffFileFillsTheHolderOfItsNumber) {
  write(QStringLiteral("staffdialog_1.txt"), "Test each unit.\n*\nKeep the line busy.\n*\n");
  // File 1 fills holder 1 and leaves holder 0 as it was.
  Globals::LoadStaffDialog(1);
  EXPECT_EQ(toList(Globals::StaffDialogs.at(1)->Dialogs),
            (QStringList{QStringLiteral("Test each unit.\n\n"), QStringLiteral("Keep the line busy.\n\n")}));
  EXPECT_TRUE(Globals::StaffDialogs.at(0)->Dialogs.empty());
  // A file without a holder for it is a failure the caller reports.
  write(QStringLiteral("staffdialog_3.txt"), "Nobody says this.\n*\n");
  // Only holders 0 to 2 exist, so at() throws std::out_of_range.
  EXPECT_THROW(Globals::LoadStaffDialog(3), std::out_of_range);
}

// The week's remark comes from the first three of a staff file in turn
// (0, 1, 2 and round again). A file with fewer, empty or with a remark
// deleted, is told once as it is read; it keeps what it holds, and a week
// whose remark is missing has none, where before it stopped the meeting.
TEST_F(DataFiles, AStaffFileShortOfTheWeeksRemarksIsToldOnceAsItIsRead) {
  struct Case {
    const char* name;
    qint64 n;
    QByteArray bytes;
    QStringList remarks;
    bool told;
  };
  // Fewer than three remarks, or none, is told once. Blank lines around records are nothing, but a
  // blank line inside a body stays, as "B.\n\n\n" shows. A remark emptied with its star kept reads
  // as "\n" and is not told.
  const Case cases[] = {
      {"empty", 0, "", {}, true},
      {"blank lines only", 1, "\n\n\n", {}, true},
      {"spaced out with blank lines", 2, "\n\nA.\n*\n\nB.\n\n*\n \n\nC.\n*\n\n", {"A.\n\n", "B.\n\n\n", "C.\n\n"}, false},
      {"one remark", 2, "Watch the cash.\n*\n", {"Watch the cash.\n\n"}, true},
      {"a remark deleted with its star", 0, "Hire early.\n*\nKeep them.\n*\n", {"Hire early.\n\n", "Keep them.\n\n"}, true},
      {"the last remark without its star", 1, "Test.\n*\nOrder.\n*\nSell.\n", {"Test.\n\n", "Order.\n\n"}, true},
      {"a remark emptied, its star left", 2, "A.\n*\n*\nC.\n*\n", {"A.\n\n", "\n", "C.\n\n"}, false},
      {"three remarks", 0, "A.\n*\nB.\n*\nC.\n*\n", {"A.\n\n", "B.\n\n", "C.\n\n"}, false},
      {"four remarks", 1, "A.\n*\nB.\n*\nC.\n*\nD.\n*\n", {"A.\n\n", "B.\n\n", "C.\n\n", "D.\n\n"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = QStringLiteral("staffdialog_%1.txt").arg(c.n);
    write(file, c.bytes);
    prompts.shown.clear();
    Globals::AdviceDamageTold.clear();  // a new run
    // Only this case's holder is cleared, since each case writes a different file number.
    Globals::StaffDialogs.at(std::size_t(c.n))->Dialogs.clear();
    Globals::LoadStaffDialog(c.n);
    EXPECT_EQ(shown(prompts.messages()), c.told ? shown({file + QStringLiteral(" file corrupted.")}) : "");
    EXPECT_EQ(shown(toList(Globals::StaffDialogs.at(std::size_t(c.n))->Dialogs)), shown(c.remarks));
    // The three week turns in order. CurrentStaffDialog picks the remark shown in each.
    for (qint64 turn = 0; turn < 3; ++turn) {
      GameState::CurrentStaffDialog = turn;
      QString remark;
      // A turn past the remarks held gives an empty remark instead of throwing.
      EXPECT_NO_THROW(remark = Globals::GetStaffDialog(c.n)) << "week turn " << turn;
      EXPECT_EQ(shown({remark}), shown({turn < c.remarks.size() ? c.remarks.at(turn) : QString()})) << "week turn " << turn;
    }
    // Fetching the remarks tells nothing more: the one message comes from the reading.
    EXPECT_EQ(prompts.shown.size(), c.told ? 1u : 0u) << "told at reading only";
  }
  // Puts the turn back so later tests start at the first remark.
  GameState::CurrentStaffDialog = 0;
}

// The staff remarks and the marketing advice are read again at every new or
// opened game. A teacher who cut a remark on purpose, or left a damaged file,
// has it told once a run, not at every game; a missing file is told at every
// reading, and each game keeps what the files hold.
TEST_F(DataFiles, AnAdviceFilesDamageIsToldOnceARunAndItsAbsenceAtEveryGame) {
  // Staff file 0 is sound, 1 has one remark, 2 is absent and the advice has an unfinished record.
  // This gives two damages and one absence.
  write(QStringLiteral("staffdialog_0.txt"), "A.\n*\nB.\n*\nC.\n*\n");
  write(QStringLiteral("staffdialog_1.txt"), "Test each unit.\n*\n");
  write(QStringLiteral("MarketingAdvice.txt"), "Advertise.\n*\nCut off\n");
  // The first game of a run tells both damages and the absence. Every later game tells only the
  // absence.
  const QStringList firstGame{"staffdialog_1.txt file corrupted.", "staffdialog_2.txt file missing.",
                              "MarketingAdvice.txt file corrupted."};
  for (int run = 1; run <= 2; ++run) {
    for (int game = 1; game <= 3; ++game) {
      SCOPED_TRACE(testing::Message() << "run " << run << ", game " << game);
      prompts.shown.clear();
      // Starting a game reads the staff files and the advice again, as the messages show.
      GameState::GameStateDefaults();
      EXPECT_EQ(shown(prompts.messages()), shown(game == 1 ? firstGame : QStringList{"staffdialog_2.txt file missing."}));
      EXPECT_EQ(shown(toList(Globals::StaffDialogs.at(1)->Dialogs)), shown({"Test each unit.\n\n"}));
      EXPECT_EQ(shown(toList(Globals::MarketingAdvice->Dialogs)), shown({"Advertise.\n\n"}));
    }
    // A new run tells it again.
    Globals::AdviceDamageTold.clear();
  }
  // A file damaged once it was read whole is told, once.
  write(QStringLiteral("staffdialog_0.txt"), "A.\n*\n");
  // Marks the two earlier damages as already told this run, so only staff file 0's new damage can
  // be told.
  Globals::AdviceDamageTold = QStringList{"staffdialog_1.txt", "MarketingAdvice.txt"};
  prompts.shown.clear();
  GameState::GameStateDefaults();
  // Two games: the new damage is told at the first only, while the absent file is told at both.
  GameState::GameStateDefaults();
  EXPECT_EQ(shown(prompts.messages()), shown({"staffdialog_0.txt file corrupted.", "staffdialog_2.txt file missing.",
                                              "staffdialog_2.txt file missing."}));
}

// A "*" straight after a "*", or one too many at the end, makes an advice of
// nothing: the analyst never sells it. The record is passed over and the
// file told as damaged, once a run; the advice that follows is sold as the
// next one.
TEST_F(DataFiles, AMarketingAdviceThatShowsNothingIsPassedOverAndToldOnceARun) {
  const QString file = QStringLiteral("MarketingAdvice.txt");
  // The text given once every advice has been sold.
  const QString allDone = QStringLiteral("I believe that's all the advice I can give you for now.");
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList advice;
    bool told;
  };
  // Records of nothing are dropped and told: a star straight after a star, a leading or trailing
  // extra star, or lines of blanks, a TAB or a zero-width space between stars. " *" is a body line
  // rather than the closing star, and it reads as " \n*\n" once the first star is removed.
  const Case cases[] = {
      {"a star straight after a star", "Advertise.\n*\n*\nPrice low.\n*\n", {"Advertise.\n\n", "Price low.\n\n"}, true},
      {"a star too many at the end", "Advertise.\n*\nPrice low.\n*\n*\n", {"Advertise.\n\n", "Price low.\n\n"}, true},
      {"a star first", "*\nAdvertise.\n*\nPrice low.\n*\n", {"Advertise.\n\n", "Price low.\n\n"}, true},
      {"blank and invisible lines between two stars", "Advertise.\n*\n\n \t\n\xE2\x80\x8B\n*\nPrice low.\n*\n",
       {"Advertise.\n\n", "Price low.\n\n"}, true},
      {"stars only", "*\n*\n*\n", {}, true},
      {"an advice that is a star", "Advertise.\n*\n *\n*\n", {"Advertise.\n\n", " \n*\n"}, false},
      {"well formed", "Advertise.\n*\nPrice low.\n*\n", {"Advertise.\n\n", "Price low.\n\n"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(file, c.bytes);
    Globals::AdviceDamageTold.clear();  // a new run
    for (int game = 1; game <= 2; ++game) {
      SCOPED_TRACE(game);
      prompts.shown.clear();
      // Resets the counters a game starts from, so CurrentMiscCosts counts only this game's sales.
      GameState::ResetToLaunchValues();
      // A fresh holder, so both the advice list and the sale position start empty.
      Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
      // The advice is read again for each game, while the told list carries over from game 1 to
      // game 2.
      Globals::LoadMarketingAdvice();
      // The damage is told in the first game of the run only.
      EXPECT_EQ(shown(prompts.messages()), game == 1 && c.told ? shown({file + QStringLiteral(" file corrupted.")}) : "");
      EXPECT_EQ(shown(toList(Globals::MarketingAdvice->Dialogs)), shown(c.advice));
      // Every advice sold shows something, each at its price.
      QStringList sold;
      // Asks once more than there are advices, so the last answer is the all-done text.
      for (qsizetype ask = 0; ask <= c.advice.size(); ++ask) sold << Globals::MarketingAdvice->GetAdviceDialog();
      EXPECT_EQ(shown(sold), shown(c.advice + QStringList{allDone}));
      // Each advice sold costs 50 and the all-done answer costs nothing. Two advices give 100.
      EXPECT_EQ(GameState::CurrentMiscCosts, 50 * c.advice.size());
    }
  }
}

namespace {

// The files that ship with the game, read from the source tree.
class ShippedContent : public DataFiles {
 protected:
  void SetUp() override {
    DataFiles::SetUp();
    // Runs after the base SetUp, so the fixture's state holds but the files come from the shipped
    // resources.
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
  }
};

}  // namespace

TEST_F(ShippedContent, CatalogueAgreesWithTheGame) {
  // Pounds, so each price line reads with "£".
  Globals::ccurrency = 1;
  Globals::LoadPartDatabase();
  // Every part's picture ships beside the catalogue, under the name it gives.
  EXPECT_EQ(prompts.messages(), QStringList());
  // Fills GameState::RequiredParts, which each description's second line must match.
  GameState::InitRequiredParts();
  // The price range the first line of each part's description must give, in part order.
  const int low[] = {100, 21, 21, 81, 121, 21, 100, 6};
  const int high[] = {139, 40, 40, 110, 160, 30, 139, 10};
  ASSERT_EQ(Globals::PartName.size(), 8u);
  ASSERT_EQ(Globals::PartDesc.size(), 8u);
  ASSERT_EQ(Globals::PartPict.size(), 8u);
  for (qint64 i = 0; i < 8; ++i) {
    EXPECT_EQ(Globals::PartName[i], GameState::PartTitle(i));
    // A description's lines are the price range, the count per computer and a long text. Its last
    // line ends in "\n", so the split also yields an empty last entry.
    const QStringList lines = Globals::PartDesc[i].split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << i;
    EXPECT_EQ(lines[0], QStringLiteral("£%1 to £%2").arg(low[i]).arg(high[i]));
    EXPECT_EQ(lines[1], QStringLiteral("%1 per computer").arg(GameState::RequiredParts[i]));
    EXPECT_GT(lines[2].size(), 100) << "a description a student learns from";
    EXPECT_FALSE(Globals::PartPict[i].isNull()) << i;
  }
}

TEST_F(ShippedContent, AdviceFilesLoadWithoutMessages) {
  // The week's remark comes from the first three in turn: a fourth would
  // never be seen, so a lesson put there would be lost on every student.
  for (qint64 n = 0; n < 3; ++n) {
    Globals::LoadStaffDialog(n);
    // Each shipped staff file holds exactly three remarks, the number the week turns use.
    EXPECT_EQ(Globals::StaffDialogs.at(n)->Dialogs.size(), 3u) << n;
  }
  Globals::LoadMarketingAdvice();
  EXPECT_GE(Globals::MarketingAdvice->Dialogs.size(), 6u);
  EXPECT_LE(Globals::MarketingAdvice->Dialogs.size(), 10u);
  EXPECT_TRUE(prompts.shown.empty());
  // Each advice ends with a full stop, followed by the blank line its star leaves.
  for (const auto& text : Globals::MarketingAdvice->Dialogs) EXPECT_TRUE(text.endsWith(QStringLiteral(".\n\n")));
  // Advice is never given the player's currency, so it names no symbol of its own.
  std::vector<QString> advice = Globals::MarketingAdvice->Dialogs;
  for (qint64 n = 0; n < 3; ++n)
    advice.insert(advice.end(), Globals::StaffDialogs.at(n)->Dialogs.begin(), Globals::StaffDialogs.at(n)->Dialogs.end());
  for (const auto& text : advice)
    for (const QString& symbol : {QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("€")})
      EXPECT_FALSE(text.contains(symbol)) << text.toStdString();
}

namespace {

// One content in the forms a teacher's editor may save it in, the line ends
// of content being "\n": what each form reads as must be what the UTF-8 form
// reads as.
struct Form {
  const char* name;
  std::function<QByteArray(const QString&)> bytes;
  // The forms below hold one content each, and each must read as its UTF-8 form does.
  bool text;  // false: no text, nothing read
};

// Only line `line` is written in Windows-1252, and the others stay UTF-8. Content that ends in
// "\n" splits into a last empty entry, so the output ends in "\n" too: "a\nb\n" gives "a\n", "b\n"
// and "".
QByteArray withLineIn1252(const QString& content, int line) {
  QStringList lines = content.split(QLatin1Char('\n'));
  QByteArray out;
  for (int i = 0; i < lines.size(); ++i)
    out += (i == line ? windows1252(lines.at(i)) : lines.at(i).toUtf8()) + (i + 1 < lines.size() ? "\n" : "");
  return out;
}

// A blank inside each of the first lines given as another control character.
QString withControlsForBlanks(QString content) {
  // Form feed, escape, bell, vertical tab, DEL and NEL, which the reader turns into blanks, so
  // this form reads as the UTF-8 one does.
  const char16_t controls[] = {u'\f', u'\x1B', u'\a', u'\x0B', u'\x7F', u'\x85'};
  qsizetype from = 0;
  for (const char16_t c : controls) {
    // Finds the first blank at or after the start of the current line. If that line has none, it
    // lands on a later one.
    const qsizetype blank = content.indexOf(QLatin1Char(' '), from);
    if (blank < 0) break;
    content[blank] = QChar(c);
    // The next search starts after the line of the blank just replaced. When no line end follows,
    // indexOf gives -1, `from` becomes 0 and the loop stops.
    from = content.indexOf(QLatin1Char('\n'), blank) + 1;
    if (from <= 0) break;
  }
  return content;
}

// The answers and the newspaper are each tried in every one of these forms.
const Form kForms[] = {
    {"UTF-8", [](const QString& t) { return t.toUtf8(); }, true},
    {"UTF-8 with its byte-order mark", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); }, true},
    {"one line in Windows-1252", [](const QString& t) { return withLineIn1252(t, 1); }, true},
    {"the first line in Windows-1252", [](const QString& t) { return withLineIn1252(t, 0); }, true},
    {"all in Windows-1252", [](const QString& t) { return windows1252(t); }, true},
    {"UTF-16, little end first", [](const QString& t) { return utf16(t, true); }, true},
    {"UTF-16, big end first", [](const QString& t) { return utf16(t, false); }, true},
    {"UTF-16 with Windows line ends",
     [](const QString& t) { return utf16(QString(t).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), true); }, true},
    {"control characters for blanks", [](const QString& t) { return withControlsForBlanks(t).toUtf8(); }, true},
    {"a NUL: no text", [](const QString& t) { return t.toUtf8() + QByteArray(1, '\0'); }, false},
};

// Two keyed lines and one line starting with a TAB, which supplies the random answer.
const QString kAnswers = QString::fromUtf8(
    "pound\tPrices are in £, not in €.\n"
    "quote/curly\t“Curly” quotes/It’s a café – “menu” and all.\n"
    "\tAsk me about prices or quotes.\n");
// Two stories of a headline, a body line and a star, using the pound, the euro, curly quotes and
// an accented e.
const QString kNews = QString::fromUtf8(
    "Prices in £ and €\n"
    "A chip costs £5, “or so”, say traders.\n"
    "*\n"
    "Café opens – with a “menu”\n"
    "It’s a café with a view.\n"
    "*\n");

}  // namespace

TEST_F(DataFiles, TheAnswersAndTheNewspaperReadTheSameInEveryEditorsForm) {
  const QString answersPath = m_Dir.filePath(QStringLiteral("Responses.txt"));
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    write(QStringLiteral("Responses.txt"), form.bytes(kAnswers));
    StringResponder answers;
    // LoadFromFile returns true exactly when the bytes are text.
    EXPECT_EQ(answers.LoadFromFile(answersPath, QStringLiteral("/"), QStringLiteral("\t")), form.text);
    prompts.shown.clear();
    const QStringList stories = texts(QStringLiteral("Newspaper.txt"), form.bytes(kNews));
    if (!form.text) {
      EXPECT_TRUE(answers.SearchFor().isEmpty());
      EXPECT_TRUE(answers.RandomResponse().isEmpty());
      // Without text, the newspaper is told as corrupted once and keeps no story.
      EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Newspaper.txt file corrupted.")});
      EXPECT_TRUE(stories.isEmpty());
      EXPECT_TRUE(Globals::NewsHeadlines.empty());
      continue;
    }
    // "quote/curly" with two answers pairs each term with each answer: quote with both, then curly
    // with both.
    EXPECT_EQ(answers.SearchFor(), (QStringList{"pound", "quote", "quote", "curly", "curly"}));
    const QString prices = QString::fromUtf8("Prices are in £, not in €.");
    const QString curly = QString::fromUtf8("“Curly” quotes");
    const QString cafe = QString::fromUtf8("It’s a café – “menu” and all.");
    EXPECT_EQ(answers.RespondWith(), (QStringList{prices, curly, cafe, curly, cafe}));
    // The line starting with a TAB has no search term and gives the random answer.
    EXPECT_EQ(answers.RandomResponse(), QStringList{QStringLiteral("Ask me about prices or quotes.")});
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
    EXPECT_EQ(toList(Globals::NewsHeadlines),
              (QStringList{QString::fromUtf8("Prices in £ and €"), QString::fromUtf8("Café opens – with a “menu”")}));
    EXPECT_EQ(stories, (QStringList{QString::fromUtf8("A chip costs £5, “or so”, say traders.\n\n"),
                                    QString::fromUtf8("It’s a café with a view.\n\n")}));
  }
}

// One line of the shipped answers or newspaper saved by a Windows editor
// costs nothing of the rest: every shipped answer and story is still there,
// and the new line reads as it was meant.
TEST_F(DataFiles, OneWindowsLineInAShippedFileCostsNothingElse) {
  const QString shipped = QStringLiteral(MARLET_SOURCE_DIR "/resources/");
  auto bytesOf = [&](const char* name) {
    QFile f(shipped + QString::fromUtf8(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
  };
  const QString answersPath = m_Dir.filePath(QStringLiteral("Responses.txt"));
  StringResponder original;
  // The shipped answers read straight from the source tree give the reference lists.
  ASSERT_TRUE(original.LoadFromFile(shipped + QStringLiteral("Responses.txt"), QStringLiteral("/"), QStringLiteral("\t")));
  ASSERT_FALSE(original.RandomResponse().isEmpty());
  const QByteArray answers = bytesOf("Responses.txt");
  const QByteArray news = bytesOf("Newspaper.txt");
  // The shipped newspaper, read through the temporary folder, gives the reference stories, with no
  // message.
  const QStringList shippedStories = texts(QStringLiteral("Newspaper.txt"), news);
  ASSERT_FALSE(shippedStories.isEmpty());
  ASSERT_TRUE(prompts.shown.empty());

  struct Case {
    const char* name;
    QByteArray answers, news;
  };
  // A Windows-1252 line is added last or first, or a UTF-8 line ending in a form feed is added
  // last. Each must leave every shipped entry as it was.
  const Case cases[] = {
      {"a Windows-1252 line added", answers + "pound\tPrices are in \xA3.\n",
       news + "Prices in \xA3\n\x93" "Dear\x94, say traders.\n*\n"},
      {"a Windows-1252 line first", "pound\tPrices are in \xA3.\n" + answers,
       "Prices in \xA3\n\x93" "Dear\x94, say traders.\n*\n" + news},
      {"a form feed added", answers + "pound\tPrices are in \xC2\xA3.\f\n",
       news + "Prices in \xC2\xA3\n\xE2\x80\x9C" "Dear\xE2\x80\x9D, say traders.\f\n*\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(QStringLiteral("Responses.txt"), c.answers);
    StringResponder r;
    EXPECT_TRUE(r.LoadFromFile(answersPath, QStringLiteral("/"), QStringLiteral("\t")));
    // Only the case whose name ends in "first" put its new line ahead of the shipped content.
    const bool first = QByteArray(c.name).endsWith("first");
    // A blank at the end of an answer is trimmed with its field.
    const QString pound = QString::fromUtf8("Prices are in £.");
    // The new "pound" entry sits before or after the shipped search terms, matching where its line
    // was added.
    EXPECT_EQ(r.SearchFor(), first ? QStringList{"pound"} + original.SearchFor() : original.SearchFor() + QStringList{"pound"});
    EXPECT_EQ(r.RespondWith(),
              first ? QStringList{pound} + original.RespondWith() : original.RespondWith() + QStringList{pound});
    // The new line has a search term, so the random answers stay exactly the shipped ones.
    EXPECT_EQ(r.RandomResponse(), original.RandomResponse());

    prompts.shown.clear();
    const QStringList stories = texts(QStringLiteral("Newspaper.txt"), c.news);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
    // The form feed becomes a blank. A story body is not trimmed, so that blank stays before the
    // line end.
    const QString story =
        QString::fromUtf8("“Dear”, say traders.") + (QByteArray(c.name).contains("form") ? " " : "") + "\n\n";
    EXPECT_EQ(stories, first ? QStringList{story} + shippedStories : shippedStories + QStringList{story});
    // Headlines and stories stay paired after the new record.
    EXPECT_EQ(Globals::NewsHeadlines.size(), Globals::NewsStories.size());
  }
}
