// The end-of-year rating: the top-ten table's values, the entry test, the
// row a new entry replaces, the result sentences, the name a row gets and the
// preference file the rating writes.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "model/rules/EndOfYearRating.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "support/Fakes.h"
#include "support/FakeWeeklyServices.h"
#include "support/FileTroubles.h"
#include "support/StartCompany.h"

namespace {

using Table = Rules::TopTenTable;

// A table of capital texts; the names say which row each was.
Table tableOf(std::initializer_list<const char*> capitals) {
  // Column 0 of a row holds the name and column 1 the capital text; rows past the given texts keep
  // what a default-constructed Table holds, which the cases treat as empty rows.
  Table t;
  qint64 row = 0;
  for (const char* c : capitals) {
    t[row][0] = QStringLiteral("Row %1").arg(row);
    t[row][1] = QString::fromUtf8(c);
    ++row;
  }
  return t;
}

QString preferencePath() {
  // SetUp removes this file, so each rating test starts with no preference file and a write shows
  // up as a new file.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Marlet Preferences");
}

QByteArray preferenceBytes() {
  QFile f(preferencePath());
  // A missing or unopenable file reads as no bytes, so before-and-after comparisons still work
  // when nothing was ever written.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TopTenTable, CapitalValueIsTheLeadingNumberWithoutCommas) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"110,000", 110000},   {"1,200,000", 1200000}, {"950", 950},  {"", 0},      {"Acme", 0},
      {"12 thousand", 12},   {" 7,5", 75},           {"-3,000", -3000},
      {"1e30", 1e12},  // a hand-edited file: the checked reader's limit
      {"2.5e3", 2500},       {"nan", 0},
  };
  // Commas are dropped before the leading number is read, so " 7,5" gives 75 and "12 thousand"
  // gives 12; the sign and an exponent are kept, and text with no number, "nan" included, counts
  // as 0.
  for (const auto& c : cases) EXPECT_EQ(Rules::TopTenCapitalValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(TopTenTable, CapitalTextHasCommasWhateverTheLocale) {
  // A default-constructed QLocale copies the default in force, and it is restored at the end so
  // later tests do not run under German grouping; EXPECT_EQ does not abort, so the restore always
  // runs.
  const QLocale pinned;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "." groups there
  const struct {
    qint64 capital;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {50000, "50,000"},
               {1200000, "1,200,000"}, {123456789012, "123,456,789,012"}};
  for (const auto& c : cases) EXPECT_EQ(Rules::TopTenCapitalText(c.capital), c.text);
  QLocale::setDefault(pinned);
}

TEST(TopTenTable, EntryTestAndTheRowItReplaces) {
  const struct {
    const char* name;
    Table table;
    qint64 capital;
    bool qualifies;
    qint64 row;
  } cases[] = {
      {"empty table, capital 0", Table{}, 0, false, 0},
      {"empty table, capital 1", Table{}, 1, true, 0},
      {"empty rows are filled in order", tableOf({"5,000", "3,000"}), 1, true, 2},
      {"equal to the smallest of a full table",
       tableOf({"90,000", "20,000", "80,000", "70,000", "60,000", "50,000", "40,000", "30,000", "25,000", "20,000"}),
       20000, false, 1},
      {"one more replaces the lowest-numbered smallest",
       tableOf({"90,000", "20,000", "80,000", "70,000", "60,000", "50,000", "40,000", "30,000", "25,000", "20,000"}),
       20001, true, 1},
      {"a text that is no number is worth 0",
       tableOf({"90,000", "lots", "80,000", "70,000", "60,000", "50,000", "40,000", "30,000", "25,000", "20,000"}),
       1, true, 1},
      {"nothing below the first bound: row 0",
       tableOf({"1e30", "1e30", "1e30", "1e30", "1e30", "1e30", "1e30", "1e30", "1e30", "1e30"}), 5, false, 0},
  };
  // An entry needs a capital strictly above the smallest value, and an empty row counts as 0, so
  // capital 0 never enters and 1 does. In the full table, 20000 sits in rows 1 and 9; 20000 is
  // refused and 20001 replaces row 1, the lower-numbered of the two. With ten rows of "1e30", each
  // read as 1e12, a capital of 5 is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rules::QualifiesForTopTen(c.table, c.capital), c.qualifies);
    // The row to replace is worked out from the table alone, so it is given even when the capital
    // does not qualify.
    EXPECT_EQ(Rules::TopTenRowToReplace(c.table), c.row);
  }
}

TEST(TopTenTable, ListingOrderIsByValueHighestFirstEqualRowsInTableOrder) {
  // Read as values: rows 3, 4 and 6 are the largest, then row 0 at 95000, then rows 1 and 9 at 950
  // each, then the rows worth 0 (2, 5, 7 and 8).
  const Table table = tableOf({"95,000", "950", "", "1,200,000", "999,999", "", "110,000", "lots", "", "950"});
  // Ties keep table order, so row 1 is listed before row 9 and the zero rows come in the order 2,
  // 5, 7, 8.
  const std::array<qint64, 10> expected = {3, 4, 6, 0, 1, 9, 2, 5, 7, 8};
  EXPECT_EQ(Rules::TopTenListingOrder(table), expected);
}

TEST(TopTenTable, ResultSentencesByBand) {
  // The boundaries tested are 10000/10001, 30001, 50000/50001, 70000/70001 and 110000/110001; the
  // not-entered sentence prints the capital with no grouping commas and with the symbol passed in.
  const QString company = QStringLiteral("Revov Adiduvira");
  const struct {
    qint64 capital;
    const char* entered;
    const char* notEntered;
  } cases[] = {
      {0, "Congratulations Revov Adiduvira has made the top ten company list! The Board should hire you for another year.",
       "With Capital of £0, Revov Adiduvira, should look for new management."},
      {10000, nullptr, "With Capital of £10000, Revov Adiduvira, should look for new management."},
      {10001, nullptr, "With Capital of £10001, Revov Adiduvira, is not likely to survive long."},
      {30001, nullptr, "With Capital of £30001, Revov Adiduvira, made the competition look over their shoulder."},
      {50000,
       "Congratulations Revov Adiduvira has made the top ten company list! The Board should hire you for another year.",
       "With Capital of £50000, Revov Adiduvira, made the competition look over their shoulder."},
      {50001,
       "Congratulations Revov Adiduvira has made the top ten company list! This is a company that will survive a long "
       "time.",
       "With Capital of £50001, Revov Adiduvira, is around to stay. Great work!!"},
      {70000, nullptr, "With Capital of £70000, Revov Adiduvira, is around to stay. Great work!!"},
      {70001,
       "Congratulations Revov Adiduvira has made the top ten company list! The competition is looking out for the new "
       "comer!",
       "With Capital of £70001, Revov Adiduvira, did not make the top ten company list.   You are definitely a "
       "contender and know how to run a company."},
      {110000, "Congratulations Revov Adiduvira has made the top ten company list! You are around to stay. Great work!!",
       nullptr},
      {110001,
       "Congratulations! Revov Adiduvira has made the top ten company list! Your a Manager that really knows how to "
       "run a company.",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capital);
    // A null pointer marks a sentence this case leaves unchecked.
    if (c.entered) {
      EXPECT_EQ(Rules::TopTenEnteredSentence(company, c.capital), QString::fromUtf8(c.entered));
    }
    if (c.notEntered) {
      EXPECT_EQ(Rules::TopTenNotEnteredSentence(company, c.capital, QStringLiteral("£")),
                QString::fromUtf8(c.notEntered));
    }
  }
}

TEST(TopTenTable, NameForEntryFiltersAndTitleCases) {
  const QString company = QStringLiteral("bright BYTE");
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"", "bright BYTE"},  // the company name as it is held
      {"acme computers", "Acme Computers"},
      {"ACME COMPUTERS", "Acme Computers"},
      {"mcDONALD's  pc shop", "Mcdonald's  Pc Shop"},
      // Blanks only are left blank, as the window says: the company name.
      {"   ", "bright BYTE"},
      {"\t \xC2\xA0\xE3\x80\x80", "bright BYTE"},
      {"\xE2\x80\xAE \xE2\x80\x8E", "bright BYTE"},
      // So is a name of characters that draw nothing: Hangul fillers, blank
      // Braille cells, zero-width spaces and joiners.
      {"\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4", "bright BYTE"},
      {"\xE2\xA0\x80\xE2\xA0\x80", "bright BYTE"},
      {"\xE2\x80\x8B\xE2\x80\x8D \xEF\xBE\xA0", "bright BYTE"},
      {"\xE2\xA0\x81" "co", "\xE2\xA0\x81" "co"},  // a Braille cell with a dot shows
      {" two-part name", " Two-part Name"},
      {"élan vital", "Élan Vital"},
      {"Hitchcock Computers", "bright BYTE"},  // a rejected word inside a longer one
      {"Dickens Trading", "bright BYTE"},
      {"pRiCkLy Pears", "bright BYTE"},
      {"bullshit", "bright BYTE"},
      {"FUCK", "bright BYTE"},
      {"scunthorpe cock-ups", "bright BYTE"},
      {"Dic k", "Dic K"},
      // One plain line that reads left to right, as every name of the game.
      {"tab\tco", "Tab Co"},
      {"two\xE2\x80\xA8lines", "Two Lines"},
      {"RTL \xE2\x80\xAE" "oc", "Rtl Oc"},
      {"\x1B\x07", "bright BYTE"},  // nothing left of it: the company name
      {"di\xE2\x80\x8F" "ck", "bright BYTE"},  // a mark hidden inside a rejected word
  };
  // Each word gets an upper-case first letter and a lower-case rest, and runs of blanks are kept
  // as typed. A rejected word is found anywhere in the name in any case ("Hitchcock", "pRiCkLy"),
  // and then the company name is kept exactly as held, not title-cased. "Dic k" passes because the
  // letters are split by a blank, and a tab becomes one blank.
  for (const auto& c : cases)
    EXPECT_EQ(Rules::TopTenNameFor(QString::fromUtf8(c.typed), company), QString::fromUtf8(c.stored)) << c.typed;
}

// The rating as the weekly close calls it, with the name window's double.
class Rating : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a new company with every top-ten row empty and currency code 1, which
    // the cases show as £.
    testing_support::StartNewCompany();
    for (auto& row : Preferences::TopTen) row.fill(QString());
    Preferences::CompanyName = QStringLiteral("Revov Adiduvira");
    Globals::ccurrency = 1;
    // The file is deleted so that a write during the test can be detected.
    QFile::remove(preferencePath());
  }
  // prompts records every message shown. window is the name window's double: typed is the queue of
  // names it answers with, and nameAsks counts how often a name was asked for.
  testing_support::FakePrompts prompts;
  testing_support::FakeEndOfGame window;
};

TEST_F(Rating, ACompanyThatDoesNotEnterLeavesTableAndFileAlone) {
  // The smallest row holds 50000, so a capital of exactly 50000 does not enter.
  Preferences::TopTen = tableOf({"90,000", "80,000", "70,000", "60,000", "55,000", "54,000", "53,000", "52,000",
                                 "51,000", "50,000"});
  // A file must exist first so that its bytes can be compared after the rating.
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  const QByteArray before = preferenceBytes();
  const Table table = Preferences::TopTen;
  GameState::RateCompany(QStringLiteral("Revov Adiduvira"), 50000);
  EXPECT_EQ(GameState::ResultText,
            "With Capital of £50000, Revov Adiduvira, made the competition look over their shoulder.");
  // No entry means no name is asked, no row changes, the file is not rewritten and no message
  // appears.
  EXPECT_EQ(window.nameAsks, 0);
  EXPECT_EQ(Preferences::TopTen, table);
  EXPECT_EQ(preferenceBytes(), before);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Rating, ACapitalOfNothingNeverEntersAnEmptyTable) {
  // A capital of 0 does not exceed the 0 of an empty row, so nothing enters and no file is
  // created.
  GameState::RateCompany(QStringLiteral("Revov Adiduvira"), 0);
  EXPECT_EQ(GameState::ResultText, "With Capital of £0, Revov Adiduvira, should look for new management.");
  EXPECT_EQ(window.nameAsks, 0);
  EXPECT_EQ(Preferences::TopTen, Table{});
  EXPECT_FALSE(QFile::exists(preferencePath()));
}

TEST_F(Rating, TheSymbolIsTheCurrencyInForce) {
  // Every row holds 1, so a capital of 1 never enters and each call gives the not-entered
  // sentence.
  Preferences::TopTen = tableOf({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  Globals::currencysymbol = QStringLiteral("kr ");
  const struct {
    qint64 code;
    const char* sentence;
  } cases[] = {{0, "With Capital of $1, A, should look for new management."},
               {2, "With Capital of €1, A, should look for new management."},
               {3, "With Capital of kr 1, A, should look for new management."},
               {7, "With Capital of 1, A, should look for new management."}};
  for (const auto& c : cases) {
    // Codes 0 and 2 give fixed symbols, 3 uses Globals::currencysymbol, and 7 gives no symbol at
    // all.
    Globals::ccurrency = c.code;
    GameState::RateCompany(QStringLiteral("A"), 1);
    EXPECT_EQ(GameState::ResultText, QString::fromUtf8(c.sentence));
  }
}

TEST_F(Rating, EntriesFillTheEmptyRowsUnderTheNameTypedAndTheSentenceNamesTheCompany) {
  // The three names queued answer three entries in turn: one to be title-cased, one left empty,
  // and one holding a rejected word.
  window.typed = {QStringLiteral("acme computers"), QString(), QStringLiteral("Hitchcock Computers")};
  GameState::RateCompany(QStringLiteral("Revov Adiduvira"), 110000);
  EXPECT_EQ(GameState::ResultText,
            "Congratulations Revov Adiduvira has made the top ten company list! You are around to stay. Great work!!");
  Preferences::CompanyName = QStringLiteral("Second Co");
  // The name typed was empty, so the stored name is the company name in force, here Second Co.
  GameState::RateCompany(QStringLiteral("Second Co"), 110001);
  EXPECT_TRUE(GameState::ResultText.startsWith("Congratulations! Second Co has made"));
  // A capital of 5 still enters because row 2 is empty and counts as 0, and the rejected name
  // falls back to Second Co; each entry asked once, so nameAsks is 3.
  GameState::RateCompany(QStringLiteral("Second Co"), 5);
  EXPECT_EQ(window.nameAsks, 3);

  const auto& t = Preferences::TopTen;
  // Rows fill in order 0, 1, 2, and row 3 stays empty.
  EXPECT_EQ(QStringList({t[0][0], t[0][1], t[1][0], t[1][1], t[2][0], t[2][1], t[3][0], t[3][1]}),
            QStringList({"Acme Computers", "110,000", "Second Co", "110,001", "Second Co", "5", "", ""}));
}

// As far as the file holds it, in whole characters: an emoji counts once and
// is never cut in two.
TEST_F(Rating, ALongNameIsKeptAsFarAsTheFileHoldsIt) {
  // The limit is 255 characters, not UTF-16 units. 254 letters and an emoji make 255 and are kept
  // whole; 255 letters and an emoji lose the emoji instead of splitting it; "x" and 255 emoji keep
  // "X" and 254 emoji.
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character in two UTF-16 units
  const struct {
    QString typed;
    QString stored;
  } cases[] = {
      {QString(255, QLatin1Char('a')), "A" + QString(254, QLatin1Char('a'))},
      {QString(300, QLatin1Char('a')), "A" + QString(254, QLatin1Char('a'))},
      {QString(254, QLatin1Char('a')) + smile, "A" + QString(253, QLatin1Char('a')) + smile},
      {QString(255, QLatin1Char('a')) + smile, "A" + QString(254, QLatin1Char('a'))},
      {smile.repeated(255), smile.repeated(255)},
      {smile.repeated(256), smile.repeated(255)},
      {"x" + smile.repeated(255), "X" + smile.repeated(254)},
  };
  for (const auto& c : cases) {
    // Each case empties the table so its entry lands in row 0.
    for (auto& row : Preferences::TopTen) row.fill(QString());
    window.typed = {c.typed};
    GameState::RateCompany(QStringLiteral("Revov Adiduvira"), 1000);
    EXPECT_EQ(Preferences::TopTen[0][0], c.stored);
    // The file holds what the table holds.
    Preferences::TopTen[0][0].clear();
    Preferences::InitPreferences();
    EXPECT_EQ(Preferences::TopTen[0][0], c.stored);
  }
}

TEST_F(Rating, AFileThatCannotBeWrittenIsToldOnceAndKeepsTheOldTable) {
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  const QByteArray before = preferenceBytes();
  window.typed = {QStringLiteral("acme computers")};
  {
    // FullDisk makes writes fail only while it is in scope, so the rating's write fails and the
    // file is left untouched.
    testing_support::FullDisk full(10);  // less than the file takes
    GameState::RateCompany(QStringLiteral("Revov Adiduvira"), 60000);
  }
  // The failure is reported in exactly one message.
  EXPECT_EQ(prompts.messages(), QStringList{"Problems writing Preferences."});
  EXPECT_EQ(preferenceBytes(), before);
  // The row stays in memory for the next write, and the sentence stands.
  EXPECT_EQ(Preferences::TopTen[0][0], "Acme Computers");
  EXPECT_EQ(Preferences::TopTen[0][1], "60,000");
  // The in-memory row is kept, so the next successful write stores it.
  EXPECT_TRUE(GameState::ResultText.startsWith("Congratulations Revov Adiduvira"));
}

TEST_F(Rating, AFinishedYearEntersTheFileUnderTheTypedName) {
  // A whole year played without events, 2700 of sales a week, and a last
  // week whose sales bring the capital to exactly 60000.
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
  // Every random event is set to -1, which gives a year played without events.
  GameState::RandomEvents.fill(-1);
  window.typed = {QStringLiteral("acme computers")};
  ASSERT_TRUE(Preferences::WritePreferenceFile());
  bool ended = false;
  // The loop stops at the first week for which WeekUpdate reports the year ended, and that is
  // expected to be week 52.
  for (int week = 1; week <= 52 && !ended; ++week) {
    using namespace GameState;
    // Last week's sales are chosen so that sales minus rent, interest, wages and miscellaneous
    // costs bring the capital to exactly 60000.
    CurrentSales = week < 52 ? 2700
                             : 60000 - CurrentCapital + CurrentRentCost + CurrentInterestCost + CurrentWageCost +
                                   CurrentMiscCosts;
    ended = GameState::WeekUpdate();
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(GameState::CurrentWeek, 52);
  EXPECT_EQ(GameState::CurrentCapital, 60000);
  const QList<QByteArray> lines = preferenceBytes().split('\n');
  ASSERT_GE(lines.size(), 36);
  EXPECT_EQ(lines[6], "Acme Computers");
  EXPECT_EQ(lines[7], "60,000");
  // 60000 is above 50000, so the sentence is the one the 50001 case gives.
  EXPECT_EQ(GameState::ResultText, "Congratulations Revov Adiduvira has made the top ten company list! This is a "
                                   "company that will survive a long time.");
  // The contract message is the only one shown, so the preference write raised no error.
  EXPECT_EQ(prompts.messages(), QStringList{"Congratulations on finishing your 1 Year contract!!!"});
}

}  // namespace
