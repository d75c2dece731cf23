/*
 * Tests how the preferences file of 36 text lines is created, read, checked and written. Each
 * fixture test points XDG_DATA_HOME at a fresh temporary folder and clears the preference globals.
 * It then writes chosen bytes to the file, calls Preferences::InitPreferences and checks the
 * globals it fills. defaultFile is the reference file, and withLines patches single lines of it,
 * so most checks compare whole files byte for byte. Preferences::Fields() describes every line
 * with its range and default, and the FakePrompts member records each message the code shows.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "support/DamagedFiles.h"
#include "support/Fakes.h"

namespace {

// Every run starts from the launch values with its own, empty application-data folder.
class PreferenceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so TearDown can put the variable back for the tests that follow.
    m_Saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_Data.filePath(QStringLiteral("share")).toLocal8Bit());
    Globals::ResetToLaunchValues();
    Preferences::OfficeWindowSize = Preferences::ProductionSpeed = Preferences::WorksheetType = 0;
    Preferences::CompanyName.clear();
    Preferences::NewspaperName.clear();
    Preferences::EasyOrderOption = Preferences::SpeechOn = Preferences::PlayRandomMusic = false;
    for (auto& row : Preferences::TopTen) row.fill(QString());
    VoiceGlobals::voices.fill(QString());
  }
  // Restores the environment and clears the table and voices, which are shared globals that
  // outlive the fixture.
  void TearDown() override {
    qputenv("XDG_DATA_HOME", m_Saved);
    // The files read here leave their table and voices to no later test.
    for (auto& row : Preferences::TopTen) row.fill(QString());
    VoiceGlobals::voices.fill(QString());
  }

  QString path() const { return m_Data.filePath(QStringLiteral("share/Marlet Preferences")); }
  // A missing or unreadable file gives an empty array, so it compares equal to an empty file.
  QByteArray fileBytes() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Creates the parent folder first because SetUp leaves it absent; a failed open ends only this
  // helper, not the calling test.
  void writeFile(const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The default file with some of its lines (1 to 36) replaced.
  static QByteArray withLines(std::initializer_list<std::pair<int, QByteArray>> changes) {
    QList<QByteArray> lines = defaultFile().split('\n');
    for (const auto& [line, value] : changes) lines[line - 1] = value;
    return lines.join('\n');
  }
  static QByteArray withLine(int line, const QByteArray& value) { return withLines({{line, value}}); }
  // Line map: 1 window size "0", 2 company, 3 newspaper, 4 easy ordering "T", 5 speed "2", 6
  // speech "T", 7 to 26 the ten name and figure pairs (20 empty lines), 27 music "F", 28 worksheet
  // "0", 29 to 32 four empty voices, 33 price "1000", 34 currency "1", 35 own symbol empty, 36
  // rate "10".
  static QByteArray defaultFile() {
    return "0\nRevov Adiduvira\nRav Arod Ered Uruzozoze\nT\n2\nT\n" + QByteArray(20, '\n') + "F\n0\n" +
           QByteArray(4, '\n') + "1000\n1\n\n10\n";
  }
  void loadBytes(const QByteArray& bytes) {
    writeFile(bytes);
    Preferences::InitPreferences();
  }
  // Writes the file with the marker line "@HUGE" replaced by that many bytes,
  // a piece at a time.
  void writeHugeFile(const QByteArray& bytes, qint64 huge) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const qsizetype marker = bytes.indexOf("@HUGE");
    ASSERT_GE(marker, 0);
    f.write(bytes.left(marker));
    const QByteArray piece(64 * 1024, 'A');
    // Writes in 64 KiB pieces so the huge line is never held in memory whole; the last piece is
    // cut to what is left. For example, 5 << 20 = 5,242,880 bytes is exactly 80 pieces.
    for (qint64 left = huge; left > 0; left -= piece.size()) f.write(piece.left(qsizetype(std::min<qint64>(left, piece.size()))));
    // Skips the five marker characters and writes the rest of the file after the huge run.
    f.write(bytes.mid(marker + 5));
  }

  // The whole tree, preferences file included, is deleted when the fixture is destroyed.
  QTemporaryDir m_Data;
  QByteArray m_Saved;
  // Tests expect its shown list to stay empty whenever nothing failed.
  testing_support::FakePrompts prompts;
};

}  // namespace

TEST_F(PreferenceFile, FirstStartWritesTheDefaultsIntoANewFolder) {
  ASSERT_FALSE(QDir(m_Data.filePath(QStringLiteral("share"))).exists());
  Globals::PageSetup = QStringLiteral("A4 landscape");
  Preferences::InitPreferences();
  EXPECT_EQ(fileBytes(), defaultFile());
  // Exactly 36 lines, each ending in a line end.
  EXPECT_EQ(fileBytes().count('\n'), 36);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");
  EXPECT_EQ(Preferences::NewspaperName, "Rav Arod Ered Uruzozoze");
  EXPECT_TRUE(Preferences::EasyOrderOption);
  EXPECT_TRUE(Preferences::SpeechOn);
  EXPECT_EQ(Preferences::ProductionSpeed, 2);
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_EQ(Globals::ccurrency, 1);
  EXPECT_EQ(Globals::gstrate, 10.0f);
  EXPECT_EQ(Globals::PageSetup, "");
  EXPECT_EQ(Preferences::GetPreferenceFolder(), path());
}

TEST_F(PreferenceFile, ExistingFileIsReadNotRewritten) {
  // No defaults first: every value is the one read.
  const QByteArray file = withLines({{2, "Byte Builders"}, {4, "F"}, {5, "60"}, {6, "t"}});
  loadBytes(file);
  EXPECT_EQ(Preferences::CompanyName, "Byte Builders");
  EXPECT_FALSE(Preferences::EasyOrderOption);
  EXPECT_EQ(Preferences::ProductionSpeed, 60);
  EXPECT_TRUE(Preferences::SpeechOn);
  // The file is read but not rewritten.
  EXPECT_EQ(fileBytes(), file);
}

TEST_F(PreferenceFile, ShortFileReadsMissingLinesAsEmpty) {
  QList<QByteArray> lines = defaultFile().split('\n').mid(0, 26);
  lines[6] = "Apex Computers";
  lines[7] = "120,500";
  lines[25] = "9,000";
  // Values set before loading, to show that missing lines overwrite them instead of leaving them.
  Globals::currencysymbol = QStringLiteral("Kr");
  VoiceGlobals::voices[2] = QStringLiteral("Alex");
  Preferences::PlayRandomMusic = true;
  loadBytes(lines.join('\n') + '\n');
  EXPECT_EQ(Preferences::TopTen[0][0], "Apex Computers");
  EXPECT_EQ(Preferences::TopTen[0][1], "120,500");
  EXPECT_EQ(Preferences::TopTen[9][1], "9,000");
  EXPECT_FALSE(Preferences::PlayRandomMusic);
  EXPECT_EQ(Preferences::WorksheetType, 0);
  for (qint64 v = 0; v < 4; ++v) EXPECT_EQ(VoiceGlobals::voices[v], "");
  // An empty price line gives the default 1000, but an empty currency line gives 0 and an empty
  // rate line gives 0, not the default 10.
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_EQ(Globals::ccurrency, 0);
  EXPECT_EQ(Globals::currencysymbol, "");
  EXPECT_EQ(Globals::gstrate, 0.0f);
  EXPECT_TRUE(prompts.shown.empty());

  // Every line is empty: the company becomes empty instead of taking its default, the price still
  // takes 1000 and flags read as false.
  loadBytes(QByteArray());  // an empty file is a file of empty lines
  EXPECT_EQ(Preferences::CompanyName, "");
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_FALSE(Preferences::SpeechOn);
}

// Each case loads the default file with one line changed. Loading overwrites every field, so no
// value carries over from the case before.
TEST_F(PreferenceFile, NumbersAndFlagsAreReadByTheirRules) {
  struct Case { int line; QByteArray text; std::function<qint64()> value; qint64 expected; };
  auto price = [] { return Globals::kPricePoint; };
  auto speed = [] { return Preferences::ProductionSpeed; };
  auto currency = [] { return Globals::ccurrency; };
  auto worksheets = [] { return Preferences::WorksheetType; };
  auto easy = [] { return qint64(Preferences::EasyOrderOption); };
  auto speech = [] { return qint64(Preferences::SpeechOn); };
  auto music = [] { return qint64(Preferences::PlayRandomMusic); };
  // Price (33): 750 to 99999 is kept, anything else gives 1000, and "749.9" is refused. Speed (5):
  // the fraction is cut, and 1 to 1000 is kept, else 2. Currency (34): the leading number is read,
  // the fraction is cut, and huge values stop at plus or minus 1e12. Worksheet (28) and window
  // (1): only 0 or 1 is kept. Flags: only "T" or "t" is true.
  const Case cases[] = {
      {33, "749", price, 1000},       {33, "749.9", price, 1000},  {33, "750", price, 750},
      {33, "-5", price, 1000},        {33, "", price, 1000},       {33, "5000", price, 5000},
      {33, "1e400", price, 1000},     {33, "nan", price, 1000},    {33, "99999", price, 99999},
      {33, "100000", price, 1000},
      {5, "60.7", speed, 60},         {5, "-3", speed, 2},         {5, "0", speed, 2},
      {5, "1", speed, 1},             {5, "1000", speed, 1000},    {5, "1001", speed, 2},
      {34, "abc", currency, 0},       {34, "2 euros", currency, 2}, {34, "3", currency, 3},
      {34, "4", currency, 4},         {34, "-1", currency, -1},    {34, "7.9", currency, 7},
      {34, "1e400", currency, 1000000000000}, {34, "-1e13", currency, -1000000000000},
      {34, "", currency, 0},          {28, " 1", worksheets, 1},
      {28, "2", worksheets, 0},       {28, "-1", worksheets, 0},
      {1, "1", [] { return Preferences::OfficeWindowSize; }, 1},
      {1, "5", [] { return Preferences::OfficeWindowSize; }, 0},
      {4, "T", easy, 1},              {4, "t", easy, 1},           {4, "F", easy, 0},
      {4, "True", easy, 0},           {4, "1", easy, 0},           {4, "", easy, 0},
      {6, "t", speech, 1},            {6, "T ", speech, 0},        {27, "T", music, 1},
      {27, "f", music, 0},
  };
  for (const auto& c : cases) {
    loadBytes(withLine(c.line, c.text));
    EXPECT_EQ(c.value(), c.expected) << "line " << c.line << ": " << c.text.constData();
  }
  // Rate (36): the leading number is read ("17.5%" gives 17.5, "VAT" gives 0). From -100 to 9999
  // and 100.5 are kept; 10000, -1000 and 1e400 give the default 10.
  struct RateCase { QByteArray text; float expected; };
  for (const RateCase& c : {RateCase{"7.5", 7.5f}, RateCase{"17.5%", 17.5f}, RateCase{"VAT", 0.0f},
                            RateCase{"100", 100.0f}, RateCase{"100.5", 100.5f}, RateCase{"-100", -100.0f},
                            RateCase{"9999", 9999.0f}, RateCase{"10000", 10.0f}, RateCase{"-1000", 10.0f},
                            RateCase{"1e400", 10.0f}}) {
    loadBytes(withLine(36, c.text));
    EXPECT_EQ(Globals::gstrate, c.expected) << c.text.constData();
  }
}

// Every line is set to a value other than its default, written, reset and read back, and each
// value must come back unchanged.
TEST_F(PreferenceFile, EveryLineSurvivesAWriteAndARead) {
  Preferences::OfficeWindowSize = 1;
  // Blanks around a name are kept through the write and the read.
  Preferences::CompanyName = QStringLiteral("  Zed's Kit Co  ");
  Preferences::NewspaperName = QStringLiteral("The Daily Byte");
  Preferences::EasyOrderOption = false;
  Preferences::ProductionSpeed = 200;
  Preferences::SpeechOn = false;
  for (qint64 r = 0; r < 10; ++r) {
    Preferences::TopTen[r][0] = QStringLiteral("Company %1").arg(r);
    Preferences::TopTen[r][1] = QStringLiteral("%1,000").arg(100 - r);
  }
  Preferences::PlayRandomMusic = true;
  Preferences::WorksheetType = 1;
  const char* voices[] = {"Daniel", "Karen", "", "Moira"};
  for (qint64 v = 0; v < 4; ++v) VoiceGlobals::voices[v] = QString::fromUtf8(voices[v]);
  VoiceGlobals::voices[4] = QStringLiteral("System");  // not stored
  Globals::kPricePoint = 1250;
  Globals::ccurrency = 3;
  Globals::currencysymbol = QStringLiteral("R$");
  Globals::gstrate = 0.1f;
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  EXPECT_EQ(fileBytes().count('\n'), 36);

  Preferences::PreferenceDefaults();
  Globals::currencysymbol.clear();
  VoiceGlobals::voices.fill(QString());
  Preferences::InitPreferences();

  EXPECT_EQ(Preferences::OfficeWindowSize, 1);
  EXPECT_EQ(Preferences::CompanyName, "  Zed's Kit Co  ");
  EXPECT_EQ(Preferences::NewspaperName, "The Daily Byte");
  EXPECT_FALSE(Preferences::EasyOrderOption);
  EXPECT_EQ(Preferences::ProductionSpeed, 200);
  EXPECT_FALSE(Preferences::SpeechOn);
  for (qint64 r = 0; r < 10; ++r) {
    EXPECT_EQ(Preferences::TopTen[r][0], QStringLiteral("Company %1").arg(r));
    EXPECT_EQ(Preferences::TopTen[r][1], QStringLiteral("%1,000").arg(100 - r));
  }
  EXPECT_TRUE(Preferences::PlayRandomMusic);
  EXPECT_EQ(Preferences::WorksheetType, 1);
  for (qint64 v = 0; v < 4; ++v) EXPECT_EQ(VoiceGlobals::voices[v], QString::fromUtf8(voices[v]));
  EXPECT_EQ(VoiceGlobals::voices[4], "");
  EXPECT_EQ(Globals::kPricePoint, 1250);
  EXPECT_EQ(Globals::ccurrency, 3);
  EXPECT_EQ(Globals::currencysymbol, "R$");
  EXPECT_EQ(Globals::gstrate, 0.1f);
}

// A currency code the game does not know is kept as it is, in memory and in
// the file, and means no symbol; the player's own symbol is shown only for 3.
TEST_F(PreferenceFile, AnyCurrencyCodeIsKeptAndOnlyTheFourKnownOnesHaveASymbol) {
  struct Case { QByteArray line; qint64 code; const char* symbol; };
  const Case cases[] = {
      {"0", 0, "$"}, {"1", 1, "\u00a3"}, {"2", 2, "\u20ac"}, {"3", 3, "Kr"},
      {"4", 4, ""},  {"5", 5, ""},       {"7", 7, ""},       {"-1", -1, ""}, {"99", 99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.constData());
    loadBytes(withLines({{34, c.line}, {35, "Kr"}}));
    EXPECT_EQ(Globals::ccurrency, c.code);
    EXPECT_EQ(Globals::CurrencySymbol(), QString::fromUtf8(c.symbol));
    EXPECT_EQ(Globals::KnownCurrency(), c.code >= 0 && c.code <= 3);
    EXPECT_TRUE(prompts.shown.empty());
    // Written back as read.
    ASSERT_TRUE(Preferences::WritePreferenceFile());
    // The code is written back as it was read, 99 and -1 included.
    EXPECT_EQ(fileBytes(), withLines({{34, c.line}, {35, "Kr"}}));
  }
}

// Every value in memory lies within the range of its line.
void expectSaneValues() {
  // Each Field gives the line, name, pointer to the global, low and high. A text is checked only
  // against high as its greatest size.
  for (const Preferences::Field& f : Preferences::Fields()) {
    SCOPED_TRACE(testing::Message() << "line " << f.line << ", " << f.name);
    if (auto* text = std::get_if<QString*>(&f.value)) { EXPECT_LE((*text)->size(), f.high); }
    if (auto* number = std::get_if<qint64*>(&f.value)) {
      EXPECT_GE(**number, f.low);
      EXPECT_LE(**number, f.high);
    }
    if (auto* rate = std::get_if<float*>(&f.value)) {
      EXPECT_GE(**rate, f.low);
      EXPECT_LE(**rate, f.high);
    }
  }
}

// Each case checks that the values are in range, that no message is shown and that the file is
// left untouched.
TEST_F(PreferenceFile, DamagedFilesStartWithSaneValuesAndAreLeftAsTheyAre) {
  QByteArray noise(4096, 0);
  quint32 seed = 12345;
  // A fixed seed gives the same 4096 bytes in every run; each byte is the top 8 bits of the 32-bit
  // state.
  for (char& c : noise) c = char((seed = seed * 1103515245u + 12345u) >> 24);
  const QByteArray name255(255, 'n');
  const QByteArray euros255 = QString(255, QChar(0x20AC)).toUtf8();  // three bytes each
  struct Case {
    const char* name;
    QByteArray file;
    qint64 huge;  // bytes in place of the line "@HUGE"
    std::function<void()> check;
  };
  const Case cases[] = {
      {"random bytes", noise, 0, [] {}},
      {"a company name of 50 MB", withLines({{2, "@HUGE"}, {3, "The Daily Byte"}, {33, "1200"}}), 50 << 20,
       [] {
         EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");
         EXPECT_EQ(Preferences::NewspaperName, "The Daily Byte");  // the lines after it keep their places
         EXPECT_EQ(Globals::kPricePoint, 1200);
         EXPECT_EQ(Globals::gstrate, 10.0f);
       }},
      {"5 MB without a line end", "@HUGE", 5 << 20,
       [] {
         EXPECT_EQ(Preferences::OfficeWindowSize, 0);
         EXPECT_EQ(Preferences::CompanyName, "");
         EXPECT_EQ(Preferences::ProductionSpeed, 2);
       }},
      {"numbers out of range", withLines({{1, "7"}, {5, "-60"}, {28, "9"}, {33, "12"}, {36, "1e9"}}), 0,
       [] {
         EXPECT_EQ(Preferences::OfficeWindowSize, 0);
         EXPECT_EQ(Preferences::ProductionSpeed, 2);
         EXPECT_EQ(Preferences::WorksheetType, 0);
         EXPECT_EQ(Globals::kPricePoint, 1000);
         EXPECT_EQ(Globals::gstrate, 10.0f);
       }},
      {"names at their limit", withLines({{2, name255}, {3, euros255}, {7, name255}, {35, "SFr.CHF "}}), 0,
       [&] {
         EXPECT_EQ(Preferences::CompanyName, QString::fromUtf8(name255));
         EXPECT_EQ(Preferences::NewspaperName, QString::fromUtf8(euros255));
         EXPECT_EQ(Preferences::TopTen[0][0], QString::fromUtf8(name255));
         EXPECT_EQ(Globals::currencysymbol, "SFr.CHF ");
       }},
      {"names over their limit",
       withLines({{2, name255 + 'n'}, {3, euros255 + "\xE2\x82\xAC"}, {7, name255 + 'n'}, {8, QByteArray(33, '9')},
                  {29, name255 + 'n'}, {35, "SFr.CHF $"}}),
       0,
       [] {
         EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");
         EXPECT_EQ(Preferences::NewspaperName, "Rav Arod Ered Uruzozoze");
         EXPECT_EQ(Preferences::TopTen[0][0], "");
         EXPECT_EQ(Preferences::TopTen[0][1], "");
         EXPECT_EQ(VoiceGlobals::voices[0], "");
         EXPECT_EQ(Globals::currencysymbol, "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.huge > 0) writeHugeFile(c.file, c.huge);
    else writeFile(c.file);
    // The size and modification time are taken before the load to prove afterwards that nothing
    // wrote the file.
    const QFileInfo before(path());
    Preferences::InitPreferences();
    expectSaneValues();
    c.check();
    EXPECT_TRUE(prompts.shown.empty());
    // The file is left as it is.
    const QFileInfo after(path());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    if (c.huge == 0) { EXPECT_TRUE(fileBytes() == c.file); }
  }
}

TEST_F(PreferenceFile, ANameWithControlCharactersTakesTheDefault) {
  // Newlines are replaced so the random bytes stay on their one line.
  QByteArray noise = testing_support::RandomBytes(300, 99);
  noise.replace('\n', 'n');
  struct Case {
    const char* name;
    QByteArray line;
    bool kept;
  };
  const Case cases[] = {
      {"letters and blanks", "  Vellmouth Micro Ltd  ", true},
      {"pound, accents and euro", "Caf\xC3\xA9 M\xC3\xBCller \xC2\xA3\xE2\x82\xAC", true},
      {"NUL", QByteArray("Acme\0Ltd", 8), false},
      {"escape", "Acme\x1B[31mLtd", false},
      {"carriage return inside", "Acme\rLtd", false},
      {"delete", "Acme\x7F", false},
      {"C1 control", "Acme\xC2\x85Ltd", false},
      {"Latin-1 accent (no UTF-8)", "Caf\xE9", false},
      {"replacement character", "Acme \xEF\xBF\xBD", false},
      {"random bytes", noise.left(200), false},
  };
  // The company, the newspaper, a top-ten name and a voice: each a name.
  struct Name {
    int line;
    QString* value;
    QString fallback;
  };
  const Name names[] = {{2, &Preferences::CompanyName, QStringLiteral("Revov Adiduvira")},
                        {3, &Preferences::NewspaperName, QStringLiteral("Rav Arod Ered Uruzozoze")},
                        {9, &Preferences::TopTen[1][0], QString()},
                        {32, &VoiceGlobals::voices[3], QString()}};
  for (const Case& c : cases) {
    for (const Name& n : names) {
      SCOPED_TRACE(testing::Message() << c.name << ", line " << n.line);
      loadBytes(withLine(n.line, c.line));
      EXPECT_EQ(*n.value, c.kept ? QString::fromUtf8(c.line) : n.fallback);
      EXPECT_EQ(Globals::kPricePoint, 1000) << "the lines after it keep their places";
    }
  }
  // A name that would be refused is not written either: the default is.
  Preferences::PreferenceDefaults();
  // The default is written in its place, so the file equals defaultFile.
  Preferences::CompanyName = QStringLiteral("Acme\x01Ltd");
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  EXPECT_EQ(fileBytes(), defaultFile());
}

// A name that passes is kept as the game keeps every name: one line that
// reads left to right. A tab and the separators become blanks, as they do
// wherever a name comes from, and the controls that turn text backwards are
// gone, as it is read and as it is written.
TEST_F(PreferenceFile, ANameKeepsOneLineThatReadsLeftToRight) {
  struct Case {
    const char* name;
    const char* line;
    const char* kept;
  };
  const Case cases[] = {
      {"tab", "Acme\tLtd", "Acme Ltd"},
      {"tabs at either end", "\tAcme Ltd\t", " Acme Ltd "},
      {"line separator", "Two\xE2\x80\xA8Lines", "Two Lines"},
      {"paragraph separator", "Two\xE2\x80\xA9Lines", "Two Lines"},
      {"right-to-left override", "RTL \xE2\x80\xAE" "Co", "RTL Co"},
      {"marks and isolates", "\xE2\x80\x8F" "Acme\xE2\x81\xA6 Ltd\xE2\x81\xA9\xE2\x80\x8E", "Acme Ltd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadBytes(withLine(2, c.line));
    EXPECT_EQ(Preferences::CompanyName, QString::fromUtf8(c.kept));
    loadBytes(withLine(9, c.line));
    EXPECT_EQ(Preferences::TopTen[1][0], QString::fromUtf8(c.kept));
    EXPECT_EQ(Globals::kPricePoint, 1000);

    Preferences::PreferenceDefaults();
    Preferences::NewspaperName = QString::fromUtf8(c.line);
    ASSERT_TRUE(Preferences::WritePreferenceFile());
    EXPECT_EQ(fileBytes().split('\n').at(2), QByteArray(c.kept));
  }
}

// Texts are counted in whole characters: an emoji is one character though it
// takes two UTF-16 units and four bytes. What the file keeps is written and
// read back whole; half a character (left where a text was cut in UTF-16
// units) is dropped, never written as a "?".
TEST_F(PreferenceFile, TextsAreKeptInWholeCharacters) {
  // One character: two UTF-16 units and four bytes.
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  struct Text {
    const char* name;
    int line;
    QString* value;
    qint64 limit;
  };
  // The limits are in characters. For the own symbol, 8 emoji are 16 UTF-16 units and 32 bytes,
  // and they are still kept.
  const Text texts[] = {{"company", 2, &Preferences::CompanyName, 255},
                        {"newspaper", 3, &Preferences::NewspaperName, 255},
                        {"top-ten name", 9, &Preferences::TopTen[1][0], 255},
                        {"voice", 30, &VoiceGlobals::voices[1], 255},
                        {"own symbol", 35, &Globals::currencysymbol, 8}};
  for (const Text& t : texts) {
    const struct {
      const char* name;
      QString value;
      std::optional<QString> kept;  // nullopt: the default
    } cases[] = {
        {"emoji to the limit", smile.repeated(t.limit), smile.repeated(t.limit)},
        {"one emoji short and a letter", smile.repeated(t.limit - 1) + "x", smile.repeated(t.limit - 1) + "x"},
        {"the limit's emoji less one and half of one", smile.repeated(t.limit - 1) + smile.at(0),
         smile.repeated(t.limit - 1)},
        {"one emoji over the limit", smile.repeated(t.limit + 1), std::nullopt},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << t.name << ": " << c.name);
      Preferences::PreferenceDefaults();
      Globals::currencysymbol.clear();
      VoiceGlobals::voices.fill(QString());
      // Taken after the reset, so the fallback is each text's default.
      const QString fallback = *t.value;
      *t.value = c.value;
      ASSERT_TRUE(Preferences::WritePreferenceFile());
      const QByteArray written = fileBytes().split('\n').at(t.line - 1);
      EXPECT_EQ(written, c.kept.value_or(fallback).toUtf8());
      *t.value = QStringLiteral("something else");
      Preferences::InitPreferences();
      EXPECT_EQ(*t.value, c.kept.value_or(fallback));
      // A file made elsewhere (which holds no half characters) is measured
      // the same way.
      if (!c.value.isValidUtf16()) continue;
      loadBytes(withLine(t.line, c.value.toUtf8()));
      EXPECT_EQ(*t.value, c.kept.value_or(fallback));
      EXPECT_EQ(Globals::kPricePoint, 1000) << "the lines after it keep their places";
    }
  }
}

// The company's and the newspaper's names: one that shows nothing but
// blanks is an empty name, as it is read and as it is written. The other
// texts keep their blanks: the own currency symbol may be a blank.
TEST_F(PreferenceFile, ANameOfBlanksOnlyIsAnEmptyName) {
  // Each is made only of blanks: spaces, tabs and other characters that show nothing.
  const char* const blanks[] = {"   ", "\t\t", " \xC2\xA0\xE3\x80\x80 ", "\xE2\x80\xAE \xE2\x80\xA8"};
  for (const char* b : blanks) {
    SCOPED_TRACE(b);
    loadBytes(withLines({{2, b}, {3, b}, {35, " "}}));
    EXPECT_EQ(Preferences::CompanyName, "");
    EXPECT_EQ(Preferences::NewspaperName, "");
    // The own symbol keeps a lone blank.
    EXPECT_EQ(Globals::currencysymbol, " ");
    EXPECT_EQ(Globals::kPricePoint, 1000);

    Preferences::PreferenceDefaults();
    Globals::currencysymbol.clear();
    Preferences::CompanyName = Preferences::NewspaperName = QString::fromUtf8(b);
    ASSERT_TRUE(Preferences::WritePreferenceFile());
    // The company, newspaper and (cleared) symbol lines are empty; every other line matches the
    // default.
    EXPECT_EQ(fileBytes(), withLines({{2, ""}, {3, ""}}));
  }
  // A name with blanks around it is a name.
  loadBytes(withLine(2, "  Acme  "));
  EXPECT_EQ(Preferences::CompanyName, "  Acme  ");
}

TEST_F(PreferenceFile, RandomFilesGiveNoTextsWithControlCharacters) {
  // 200 seeds, each giving 2000 bytes with a line end forced at 40, 90, ..., 1990. That is at
  // least 40 line ends, so all 36 lines get bytes.
  for (quint32 seed = 1; seed <= 200; ++seed) {
    // Random bytes with a line end now and then, so that every line gets some.
    QByteArray bytes = testing_support::RandomBytes(2000, seed);
    for (qsizetype i = 40; i < bytes.size(); i += 50) bytes[i] = '\n';
    loadBytes(bytes);
    for (const Preferences::Field& f : Preferences::Fields()) {
      const auto* text = std::get_if<QString*>(&f.value);
      if (!text) continue;
      // Stops at the first control character or replacement character found in any text line.
      for (const QChar c : **text)
        ASSERT_TRUE(c.category() != QChar::Other_Control && c != QChar::ReplacementCharacter)
            << "seed " << seed << ", line " << f.line;
    }
  }
}

TEST_F(PreferenceFile, ValuesOutOfRangeAreWrittenAsTheirDefaults) {
  Preferences::PreferenceDefaults();
  // 256 characters, one over the limit; speed 0, a 40-digit figure, a 9-character symbol and a NaN
  // rate are all out of range too.
  Preferences::CompanyName = QString(256, u'n');
  Preferences::ProductionSpeed = 0;
  Preferences::TopTen[2][1] = QString(40, u'9');
  Globals::currencysymbol = QStringLiteral("Dollars!!");
  Globals::gstrate = std::numeric_limits<float>::quiet_NaN();
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  // Every out-of-range value is written as its default, so the file equals defaultFile.
  EXPECT_EQ(fileBytes(), defaultFile());

  // What is written reads back as it was written.
  Preferences::Lines written = Preferences::CaptureLines();
  Preferences::ApplyLines(written);
  EXPECT_EQ(Preferences::CaptureLines(), written);
}

// Needs no file. Lines run 1, 2, 3 and so on with no gap or repeat, and the value and fallback
// variants must hold the same alternative index. This requires both variants to list their kinds
// in the same order.
TEST(PreferenceFields, EveryLineOnceWithItsDefaultInRange) {
  int line = 0;
  for (const Preferences::Field& f : Preferences::Fields()) {
    EXPECT_EQ(f.line, ++line) << f.name;
    EXPECT_EQ(f.value.index(), f.fallback.index()) << f.name;
    if (auto* n = std::get_if<qint64>(&f.fallback)) { EXPECT_TRUE(*n >= f.low && *n <= f.high) << f.name; }
    if (auto* r = std::get_if<float>(&f.fallback)) { EXPECT_TRUE(*r >= f.low && *r <= f.high) << f.name; }
    if (auto* t = std::get_if<QString>(&f.fallback)) { EXPECT_LE(t->size(), f.high) << f.name; }
  }
  // The count ends at kPreferenceLines, so every line is covered.
  EXPECT_EQ(line, Preferences::kPreferenceLines);
}

TEST_F(PreferenceFile, LineBreaksInTextsCannotShiftTheLines) {
  Preferences::PreferenceDefaults();
  Preferences::CompanyName = QStringLiteral("Two\nLines");
  Preferences::NewspaperName = QStringLiteral("Old\r\nMac\rNews");
  Preferences::TopTen[4][0] = QStringLiteral("\n");
  Preferences::TopTen[4][1] = QStringLiteral("1,000\r");
  VoiceGlobals::voices[1] = QStringLiteral("Voice\n2");
  Globals::currencysymbol = QStringLiteral("\n$");
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  // The embedded line breaks do not add lines to the file.
  EXPECT_EQ(fileBytes().count('\n'), 36);
  Preferences::InitPreferences();
  EXPECT_EQ(Preferences::CompanyName, "Two Lines");
  // "\r\n" becomes two blanks, and each lone "\r" or "\n" becomes one blank.
  EXPECT_EQ(Preferences::NewspaperName, "Old  Mac News");
  EXPECT_EQ(Preferences::TopTen[4][0], " ");
  EXPECT_EQ(Preferences::TopTen[4][1], "1,000 ");
  EXPECT_EQ(VoiceGlobals::voices[1], "Voice 2");
  EXPECT_EQ(Globals::currencysymbol, " $");
  EXPECT_EQ(Globals::kPricePoint, 1000);  // the lines after them are where they belong
  EXPECT_EQ(Globals::gstrate, 10.0f);
}

// A folder at the file's path cannot be read, so the defaults are used quietly and the folder is
// kept.
TEST_F(PreferenceFile, UnreadableFileGivesTheDefaultsAndIsLeftAlone) {
  // A folder where the file should be: it exists but cannot be read as text.
  ASSERT_TRUE(QDir().mkpath(path()));
  QFile keep(path() + QStringLiteral("/keep.txt"));
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("mine");
  keep.close();
  Preferences::InitPreferences();
  EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(QFileInfo(path()).isDir());
  EXPECT_TRUE(QFile::exists(keep.fileName()));

  // Writing over it fails with the message and harms nothing.
  EXPECT_FALSE(Preferences::WritePreferenceFile());
  Preferences::UpdatePreferences();
  // The two write attempts leave the same message twice.
  EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Problems writing Preferences."),
                                             QStringLiteral("Problems writing Preferences.")}));
  EXPECT_TRUE(QFile::exists(keep.fileName()));
}

TEST_F(PreferenceFile, FolderThatCannotBeMadeIsTold) {
  // The application-data folder would have to go inside a plain file.
  QFile blocker(m_Data.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // TearDown restores the original variable.
  qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit() + "/share");
  Preferences::InitPreferences();
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Problems writing Preferences.")});
  // The message is shown once, and the defaults stay in memory.
  EXPECT_EQ(Preferences::CompanyName, "Revov Adiduvira");  // the defaults stay in memory
}

TEST_F(PreferenceFile, UpdateRewritesTheWholeFile) {
  Preferences::InitPreferences();
  Preferences::TopTen[0][0] = QStringLiteral("Circuit City Kids");
  Preferences::TopTen[0][1] = QStringLiteral("48,210");
  Preferences::UpdatePreferences();
  EXPECT_EQ(fileBytes(), withLines({{7, "Circuit City Kids"}, {8, "48,210"}}));
  EXPECT_TRUE(prompts.shown.empty());
}

// Only an exact "T" or "t" is true; "True", empty text and " T" are false.
TEST(BooleanText, TAndFInAnyCase) {
  EXPECT_EQ(Globals::Boolean2String(true), "T");
  EXPECT_EQ(Globals::Boolean2String(false), "F");
  struct Case { const char* text; bool value; };
  for (const Case& c : {Case{"T", true}, Case{"t", true}, Case{"F", false}, Case{"True", false},
                        Case{"", false}, Case{" T", false}})
    EXPECT_EQ(Globals::String2Boolean(QString::fromUtf8(c.text)), c.value) << c.text;
}
