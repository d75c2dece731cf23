#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "support/Fakes.h"

namespace {

// Every run starts from the launch values with its own, empty application-data folder.
class PreferenceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("share")).toLocal8Bit());
    Globals::ResetToLaunchValues();
    Preferences::OfficeWindowSize = Preferences::ProductionSpeed = Preferences::WorksheetType = 0;
    Preferences::CompanyName.clear();
    Preferences::NewspaperName.clear();
    Preferences::EasyOrderOption = Preferences::SpeechOn = Preferences::PlayRandomMusic = false;
    for (auto& row : Preferences::TopTen) row.fill(QString());
    VoiceGlobals::voices.fill(QString());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

  QString path() const { return data_.filePath(QStringLiteral("share/Marlet Preferences")); }
  QByteArray fileBytes() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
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
  static QByteArray defaultFile() {
    return "0\nRevov Adiduvira\nRav Arod Ered Uruzozoze\nT\n2\nT\n" + QByteArray(20, '\n') + "F\n0\n" +
           QByteArray(4, '\n') + "1000\n1\n\n10\n";
  }
  void loadBytes(const QByteArray& bytes) {
    writeFile(bytes);
    Preferences::InitPreferences();
  }

  QTemporaryDir data_;
  QByteArray saved_;
  testing_support::FakePrompts prompts;
};

}  // namespace

TEST_F(PreferenceFile, FirstStartWritesTheDefaultsIntoANewFolder) {
  ASSERT_FALSE(QDir(data_.filePath(QStringLiteral("share"))).exists());
  Globals::PageSetup = QStringLiteral("A4 landscape");
  Preferences::InitPreferences();
  EXPECT_EQ(fileBytes(), defaultFile());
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
  EXPECT_EQ(fileBytes(), file);
}

TEST_F(PreferenceFile, ShortFileReadsMissingLinesAsEmpty) {
  QList<QByteArray> lines = defaultFile().split('\n').mid(0, 26);
  lines[6] = "Apex Computers";
  lines[7] = "120,500";
  lines[25] = "9,000";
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
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_EQ(Globals::ccurrency, 0);
  EXPECT_EQ(Globals::currencysymbol, "");
  EXPECT_EQ(Globals::gstrate, 0.0f);
  EXPECT_TRUE(prompts.shown.empty());

  loadBytes(QByteArray());  // an empty file is a file of empty lines
  EXPECT_EQ(Preferences::CompanyName, "");
  EXPECT_EQ(Globals::kPricePoint, 1000);
  EXPECT_FALSE(Preferences::SpeechOn);
}

TEST_F(PreferenceFile, NumbersAndFlagsAreReadByTheirRules) {
  struct Case { int line; QByteArray text; std::function<qint64()> value; qint64 expected; };
  auto price = [] { return Globals::kPricePoint; };
  auto speed = [] { return Preferences::ProductionSpeed; };
  auto currency = [] { return Globals::ccurrency; };
  auto worksheets = [] { return Preferences::WorksheetType; };
  auto easy = [] { return qint64(Preferences::EasyOrderOption); };
  auto speech = [] { return qint64(Preferences::SpeechOn); };
  auto music = [] { return qint64(Preferences::PlayRandomMusic); };
  const Case cases[] = {
      {33, "749", price, 1000},       {33, "749.9", price, 1000},  {33, "750", price, 750},
      {33, "-5", price, 1000},        {33, "", price, 1000},       {33, "5000", price, 5000},
      {33, "1e400", price, 1000000000000}, {33, "nan", price, 1000},
      {5, "60.7", speed, 60},         {5, "-3", speed, -3},        {5, "0", speed, 0},
      {34, "abc", currency, 0},       {34, "2 euros", currency, 2}, {28, " 1", worksheets, 1},
      {4, "T", easy, 1},              {4, "t", easy, 1},           {4, "F", easy, 0},
      {4, "True", easy, 0},           {4, "1", easy, 0},           {4, "", easy, 0},
      {6, "t", speech, 1},            {6, "T ", speech, 0},        {27, "T", music, 1},
      {27, "f", music, 0},
  };
  for (const auto& c : cases) {
    loadBytes(withLine(c.line, c.text));
    EXPECT_EQ(c.value(), c.expected) << "line " << c.line << ": " << c.text.constData();
  }
  struct RateCase { QByteArray text; float expected; };
  for (const RateCase& c : {RateCase{"7.5", 7.5f}, RateCase{"17.5%", 17.5f}, RateCase{"VAT", 0.0f}}) {
    loadBytes(withLine(36, c.text));
    EXPECT_EQ(Globals::gstrate, c.expected) << c.text.constData();
  }
}

TEST_F(PreferenceFile, EveryLineSurvivesAWriteAndARead) {
  Preferences::OfficeWindowSize = -4;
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

  EXPECT_EQ(Preferences::OfficeWindowSize, -4);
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

TEST_F(PreferenceFile, LineBreaksInTextsCannotShiftTheLines) {
  Preferences::PreferenceDefaults();
  Preferences::CompanyName = QStringLiteral("Two\nLines");
  Preferences::NewspaperName = QStringLiteral("Old\r\nMac\rNews");
  Preferences::TopTen[4][0] = QStringLiteral("\n");
  Preferences::TopTen[4][1] = QStringLiteral("1,000\r");
  VoiceGlobals::voices[1] = QStringLiteral("Voice\n2");
  Globals::currencysymbol = QStringLiteral("\n$");
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  EXPECT_EQ(fileBytes().count('\n'), 36);
  Preferences::InitPreferences();
  EXPECT_EQ(Preferences::CompanyName, "Two Lines");
  EXPECT_EQ(Preferences::NewspaperName, "Old  Mac News");
  EXPECT_EQ(Preferences::TopTen[4][0], " ");
  EXPECT_EQ(Preferences::TopTen[4][1], "1,000 ");
  EXPECT_EQ(VoiceGlobals::voices[1], "Voice 2");
  EXPECT_EQ(Globals::currencysymbol, " $");
  EXPECT_EQ(Globals::kPricePoint, 1000);  // the lines after them are where they belong
  EXPECT_EQ(Globals::gstrate, 10.0f);
}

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
  EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Problems writing Preferences."),
                                             QStringLiteral("Problems writing Preferences.")}));
  EXPECT_TRUE(QFile::exists(keep.fileName()));
}

TEST_F(PreferenceFile, FolderThatCannotBeMadeIsTold) {
  // The application-data folder would have to go inside a plain file.
  QFile blocker(data_.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit() + "/share");
  Preferences::InitPreferences();
  EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Problems writing Preferences.")});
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

TEST(BooleanText, TAndFInAnyCase) {
  EXPECT_EQ(Globals::Boolean2String(true), "T");
  EXPECT_EQ(Globals::Boolean2String(false), "F");
  struct Case { const char* text; bool value; };
  for (const Case& c : {Case{"T", true}, Case{"t", true}, Case{"F", false}, Case{"True", false},
                        Case{"", false}, Case{" T", false}})
    EXPECT_EQ(Globals::String2Boolean(QString::fromUtf8(c.text)), c.value) << c.text;
}
