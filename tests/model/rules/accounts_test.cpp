// Rules of the accounts: the sales tax, a week's column, the texts of the
// sheet, and the comma-delimited text it is saved as.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Accounts.h"
#include "support/FileTroubles.h"
#include "support/StartCompany.h"

namespace {

// Edge values for the tax and saturation cases below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Every test starts from a newly started company with the GST rate at 10, so the weekly figures
// are all zero unless a test sets them.
class AccountsRules : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    Globals::gstrate = 10.0f;
  }
};

// A file that cannot be opened reads as empty, so a missing file simply compares as "".
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The expected values follow the tax contained in a tax-inclusive figure, sales × rate / (100 +
// rate), truncated toward zero: 1234 × 10 / 110 = 112.18 gives 112, and 1125 × 12.5 / 112.5 gives
// 125. A rate of −100 makes the divisor zero and gives 0, and so do NaN and infinite rates.
TEST(AccountsTax, TheTaxContainedInTheSalesTruncatedTowardZero) {
  struct Case { qint64 sales; double rate; qint64 tax; };
  const Case cases[] = {
      {1100, 10, 100},
      {1234, 10, 112},          // 112.18
      {1234, 0, 0},
      {0, 10, 0},
      {-1100, 10, -100},        // a negative figure keeps its sign
      {-1234, 10, -112},        // truncated toward zero, not down
      {1125, 12.5, 125},
      {123456, static_cast<double>(17.5f), 18387},  // 18387.06  // the stored single, widened
      {1000, -100, 0},          // no divisor: no tax
      {1000, kNaN, 0},
      {1000, kInf, 0},          // inf / inf
      {1000, -kInf, 0},
      {kMax, 10, 838488366986797824},  // as the double quotient truncates
      {kMax, 1e300, kMax},             // the truncation stops at the end of the range
      {kMin, 1e300, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::SalesTax(c.sales, c.rate), c.tax) << c.sales << " at " << c.rate;
}

// The label is "GST " followed by the shortest decimal that reads back as the same float, never in
// exponent form. NaN, infinity and −0 are all written as 0.
TEST(AccountsTax, TheLabelWritesTheRateInItsShortestPlainForm) {
  struct Case { float rate; const char* label; };
  const Case cases[] = {
      {10.0f, "GST 10%"},
      {0.0f, "GST 0%"},
      {-0.0f, "GST 0%"},
      {12.5f, "GST 12.5%"},
      {0.1f, "GST 0.1%"},              // not 0.100000001
      {17.45f, "GST 17.45%"},
      {1e-6f, "GST 0.000001%"},        // no exponent
      {3e7f, "GST 30000000%"},
      {-5.25f, "GST -5.25%"},
      {std::numeric_limits<float>::quiet_NaN(), "GST 0%"},
      {std::numeric_limits<float>::infinity(), "GST 0%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::TaxLabel(c.rate), QString::fromLatin1(c.label)) << c.label;
  // The shortest form still reads back as the same single.
  const float rates[] = {0.1f, 17.45f, 1e-6f, 1e-38f, 33.333332f, 99.99999f};
  for (const float rate : rates) {
    const QString label = Rules::TaxLabel(rate);
    // mid(4) drops "GST " and chopped(1) drops the "%", leaving just the number to parse.
    EXPECT_EQ(label.mid(4).chopped(1).toFloat(), rate) << label.toStdString();
  }
  // "." whatever the locale says.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(Rules::TaxLabel(12.5f), "GST 12.5%");
  QLocale::setDefault(before);
}

// Worked through week index 2 at 10%: the tax is 1234 × 10 / 110 = 112, the net is 1234 − 112 =
// 1122, the six costs add up to 1075, and the profit is 1122 − 1075 = 47.
TEST_F(AccountsRules, AWeeksColumnFromItsRecords) {
  GameState::WeeklySales.at(2) = 1234;
  GameState::WeeklyProductionCost.at(2) = 400;
  GameState::WeeklyWageCost.at(2) = 300;
  GameState::WeeklyAdvertisingCost.at(2) = 200;
  GameState::WeeklyRentCost.at(2) = 100;
  GameState::WeeklyInterestCost.at(2) = 50;
  GameState::WeeklyMiscCosts.at(2) = 25;
  const Rules::WeekAccounts a = Rules::AccountsOfWeek(2, 10);
  EXPECT_EQ(a.sales, 1234);
  EXPECT_EQ(a.tax, 112);
  EXPECT_EQ(a.net, 1122);
  EXPECT_EQ(a.costs, (std::array<qint64, 6>{400, 300, 200, 100, 50, 25}));
  EXPECT_EQ(a.expenditure, 1075);
  EXPECT_EQ(a.profit, 47);

  // Damaged figures stop at the ends of the range instead of overflowing.
  GameState::WeeklyMiscCosts.at(3) = kMax;
  GameState::WeeklyRentCost.at(3) = kMax;
  GameState::WeeklySales.at(3) = kMin;
  // At rate 0 the tax is 0. The expenditure is kMax + kMax, held at kMax, and the profit is kMin −
  // kMax, held at kMin.
  const Rules::WeekAccounts huge = Rules::AccountsOfWeek(3, 0);
  EXPECT_EQ(huge.expenditure, kMax);
  EXPECT_EQ(huge.profit, kMin);

  // Week indices run from 0 to 51; both 52 and −1 throw.
  EXPECT_THROW(Rules::AccountsOfWeek(52, 10), std::out_of_range);
  EXPECT_THROW(Rules::AccountsOfWeek(-1, 10), std::out_of_range);
}

// Column 0 holds the row letter (a space for row 0, then A to P), column 1 holds the label, and
// each later column is one week, numbered from 1 in row 0. In a new game, figure rows show "0" and
// all other rows stay empty.
TEST_F(AccountsRules, TheSheetOfANewGame) {
  const Rules::AccountsSheet sheet = Rules::AccountsCells();
  const char* letters = " ABCDEFGHIJKLMNOP";
  const char* labels[] = {"Week", "Income", "Stock Sales", "GST 10%", "Total", "", "Expenditure", "Hardware",
                          "Wages", "Advertising", "Rent", "Interest", "Misc", "Total", "", "Profit / Loss", ""};
  const bool figures[] = {false, false, true, true, true, false, false, true, true,
                          true, true, true, true, true, false, true, false};
  for (int r = 0; r < Rules::kSheetRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(sheet.at(r).at(0), QString(QChar::fromLatin1(letters[r])));
    EXPECT_EQ(sheet.at(r).at(1), QString::fromLatin1(labels[r]));
    for (int c = 2; c < Rules::kSheetColumns; ++c) {
      const QString expected = r == 0 ? QString::number(c - 1) : figures[r] ? QStringLiteral("0") : QString();
      ASSERT_EQ(sheet.at(r).at(c), expected) << "column " << c;
    }
  }
}

TEST_F(AccountsRules, TheSheetShowsEachWeekInItsColumn) {
  // Week 1 makes a profit, week 2 a loss of exactly its costs, week 52 sells
  // more than the format has places for; the rest stay 0.
  GameState::WeeklySales.at(0) = 1100;
  GameState::WeeklyWageCost.at(0) = 600;
  GameState::WeeklyInterestCost.at(0) = 7;
  GameState::WeeklyRentCost.at(1) = 500;
  GameState::WeeklySales.at(51) = 123456;
  // At rate 0 the tax row reads 0 and the total equals the sales: week 1 has 1100 in sales and 607
  // in costs, for a profit of 493. At 10%, the tax of 100 leaves a total of 1000 and a profit of
  // 393.
  Globals::gstrate = 0.0f;
  Rules::AccountsSheet sheet = Rules::AccountsCells();
  auto column = [&](int c) {
    QStringList cells;
    for (int r = 0; r < Rules::kSheetRows; ++r) cells << sheet.at(r).at(c);
    return cells;
  };
  EXPECT_EQ(sheet.at(3).at(1), "GST 0%");
  EXPECT_EQ(column(2), QStringList({"1", "", "1100", "0", "1100", "", "", "0", "600", "0", "0", "7", "0", "607", "",
                                     "493", ""}));
  EXPECT_EQ(column(3), QStringList({"2", "", "0", "0", "0", "", "", "0", "0", "0", "500", "0", "0", "500", "",
                                     "-500", ""}));
  EXPECT_EQ(column(53), QStringList({"52", "", "123456", "0", "123456", "", "", "0", "0", "0", "0", "0", "0", "0", "",
                                      "123456", ""}));

  Globals::gstrate = 10.0f;
  sheet = Rules::AccountsCells();
  EXPECT_EQ(sheet.at(3).at(2), "100");
  EXPECT_EQ(sheet.at(4).at(2), "1000");
  EXPECT_EQ(sheet.at(15).at(2), "393");
}

// Only the first character counts: =, +, -, @, a tab or a carriage return gets a leading
// apostrophe, unless the cell is a negative number. A field holding a comma, a quote or a line
// break is then wrapped in quotes, with inner quotes doubled.
TEST(AccountsSpreadsheet, CellsThatASpreadsheetWouldTakeForFormulasOrSplitAreGuarded) {
  struct Case { QString cell, field; };
  const Case cases[] = {
      {"=1+1", "'=1+1"},
      {"-12", "-12"},              // a negative figure stays as it is
      {"0", "0"},
      {"", ""},
      {"-x", "'-x"},
      {"-", "'-"},
      {"+5", "'+5"},               // figures are never written with a plus
      {"@A1", "'@A1"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},         // guarded, then quoted for its return
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"two\nlines", "\"two\nlines\""},
      {"Profit / Loss", "Profit / Loss"},
      {"GST 12.5%", "GST 12.5%"},
      {" =not first", " =not first"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::SpreadsheetField(c.cell), c.field) << c.cell.toStdString();
}

// Row 0 and column 0 are dropped, which leaves 16 lines. Each line is a label followed by 52
// figures, each ending in a comma, so every line has 53 commas, and lines end in "\n" only.
TEST_F(AccountsRules, TheSpreadsheetTextOfANewGame) {
  const Rules::AccountsSheet sheet = Rules::AccountsCells();
  std::vector<QStringList> rows;
  for (const auto& row : sheet) rows.emplace_back(row.begin(), row.end());
  const QString text = Rules::SpreadsheetText(rows);

  QStringList lines = text.split(u'\n');
  ASSERT_EQ(lines.size(), 17);  // 16 lines, each ended
  EXPECT_EQ(lines.takeLast(), "");
  const QString zeros = QStringLiteral("0,").repeated(52);
  const QString empty = QStringLiteral(",").repeated(52);
  const QStringList expected = {"Income," + empty,     "Stock Sales," + zeros, "GST 10%," + zeros,
                                "Total," + zeros,      "," + empty,            "Expenditure," + empty,
                                "Hardware," + zeros,   "Wages," + zeros,       "Advertising," + zeros,
                                "Rent," + zeros,       "Interest," + zeros,    "Misc," + zeros,
                                "Total," + zeros,      "," + empty,            "Profit / Loss," + zeros,
                                "," + empty};
  EXPECT_EQ(lines, expected);
  for (const QString& line : lines) EXPECT_EQ(line.count(u','), 53);
  EXPECT_FALSE(text.contains(u'\r'));
}

// Each field is followed by a comma and each row by "\n"; a row holding only its letter becomes an
// empty line. "/" and line breaks in a company name become "-".
TEST(AccountsSpreadsheet, RowsAreWrittenWithoutTheFirstRowAndColumnAndWithTheirFieldsGuarded) {
  const std::vector<QStringList> rows = {
      {"x", "ignored", "ignored"},
      {"A", "a,b", "-12"},
      {"B", "=1+1", "say \"hi\""},
      {"C"},  // a row of its letter alone is an empty line
  };
  EXPECT_EQ(Rules::SpreadsheetText(rows), "\"a,b\",-12,\n'=1+1,\"say \"\"hi\"\"\",\n\n");
  EXPECT_EQ(Rules::SpreadsheetText({}), "");
  EXPECT_EQ(Rules::SpreadsheetFileName("Revov Adiduvira"), "Revov Adiduvira Spreadsheet.txt");
  EXPECT_EQ(Rules::SpreadsheetFileName("A/B\nC"), "A-B-C Spreadsheet.txt");
}

// The name the export suggests is one the file system takes: not hidden,
// and cut to fit with " Spreadsheet.txt" kept.
TEST(AccountsSpreadsheet, TheSuggestedNameFitsTheFileSystemAndIsNeverHidden) {
  // The suffix " Spreadsheet.txt" is 16 bytes, so 232 letters n fill 248 bytes exactly; ñ takes 2
  // bytes in UTF-8, so only 116 of them fit. Leading dots are dropped, so "..-..-etc-passwd"
  // becomes "-..-etc-passwd", and the right-to-left override is removed.
  const struct {
    const char* name;
    QString company, suggested;
  } rows[] = {
      {"no name", "", " Spreadsheet.txt"},
      {"a dot first", ".Hidden Co", "Hidden Co Spreadsheet.txt"},
      {"a path", "../../etc/passwd", "-..-etc-passwd Spreadsheet.txt"},
      {"a right-to-left override", QString::fromUtf8("\xE2\x80\xAE" "Co LTR"), "Co LTR Spreadsheet.txt"},
      // The settings take a name of 255 characters; a file the game saves
      // over takes 248 bytes.
      {"255 letters", QString(255, u'n'), QString(232, u'n') + " Spreadsheet.txt"},
      {"255 letters of two bytes", QString(255, u'\u00F1'), QString(116, u'\u00F1') + " Spreadsheet.txt"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const QString name = Rules::SpreadsheetFileName(r.company);
    EXPECT_EQ(name, r.suggested);
    EXPECT_LE(name.toUtf8().size(), 248);
  }
}

// A failing write must leave the old contents untouched and leave no other file, hidden ones
// included, behind in the folder. Writes into a folder that is not there, or into a path below a
// file, must also fail without touching the existing sheet.
TEST(AccountsSpreadsheet, WritingReplacesTheFileOrLeavesItAsItWas) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath("Sheet.txt");
  ASSERT_TRUE(Rules::WriteSpreadsheet(path, "first,\n"));
  ASSERT_TRUE(Rules::WriteSpreadsheet(path, "second,\n"));
  EXPECT_EQ(contentsOf(path), "second,\n");
  {
    testing_support::FullDisk full(4);
    EXPECT_FALSE(Rules::WriteSpreadsheet(path, "a text longer than the disk takes,\n"));
  }
  EXPECT_EQ(contentsOf(path), "second,\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("Sheet.txt"));
  // Nowhere to write: a folder that is not there, a file where the folder
  // should be.
  for (const QString& nowhere :
       {QDir(folder.path()).filePath("no folder/Sheet.txt"), testing_support::pathBelowAFile(path)})
    EXPECT_FALSE(Rules::WriteSpreadsheet(nowhere, "x,\n")) << nowhere.toStdString();
  EXPECT_EQ(contentsOf(path), "second,\n");
}
