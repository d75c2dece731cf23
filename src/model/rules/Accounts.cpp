/*
 * Builds the accounts sheet from the game's weekly records and turns it into comma-delimited text.
 * AccountsCells fills each row's letter and label from kRows, then works out AccountsOfWeek once
 * per week and asks cellOf for each row's figure. SalesTax takes the tax out of gross sales, and
 * the week's totals are summed with the clamping helpers. SpreadsheetText takes the sheet as lists
 * of cells and escapes each one through SpreadsheetField. WriteSpreadsheet writes the result
 * through QSaveFile, so the file on disk changes only on commit.
 */
#include "model/rules/Accounts.h"

#include <cmath>

#include <QSaveFile>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Settings.h"
#include "platform/FileNames.h"
#include "platform/Numbers.h"

namespace Rules {

namespace {

// The sheet's rows: letter, label, and which figure the week cells show.
enum class Figure { None, WeekNumber, Sales, Tax, Net, Cost, Expenditure, Profit };
// Row r of the sheet is kRows[r], so the order of kRows is the order of the rows on the sheet.
struct SheetRow {
  const char* letter;
  const char* label;  // nullptr: the tax label
  Figure figure;
  // Indexes follow the order in which AccountsOfWeek fills costs: 0 is production (shown as
  // Hardware) and 5 is misc.
  int cost = 0;       // index into WeekAccounts::costs for Figure::Cost
};
constexpr std::array<SheetRow, kSheetRows> kRows{{
    {" ", "Week", Figure::WeekNumber},
    {"A", "Income", Figure::None},
    {"B", "Stock Sales", Figure::Sales},
    {"C", nullptr, Figure::Tax},
    {"D", "Total", Figure::Net},
    {"E", "", Figure::None},
    {"F", "Expenditure", Figure::None},
    {"G", "Hardware", Figure::Cost, 0},
    {"H", "Wages", Figure::Cost, 1},
    {"I", "Advertising", Figure::Cost, 2},
    {"J", "Rent", Figure::Cost, 3},
    {"K", "Interest", Figure::Cost, 4},
    {"L", "Misc", Figure::Cost, 5},
    {"M", "Total", Figure::Expenditure},
    {"N", "", Figure::None},
    {"O", "Profit / Loss", Figure::Profit},
    {"P", "", Figure::None},
}};

// The week is shown counting from one, so index 0 gives "1". A cost index outside 0 to 5 would
// make at() throw std::out_of_range.
QString cellOf(const SheetRow& row, qint64 week, const WeekAccounts& a) {
  switch (row.figure) {
    case Figure::None: return QString();
    case Figure::WeekNumber: return platform::integerText(week + 1);
    case Figure::Sales: return platform::integerText(a.sales);
    case Figure::Tax: return platform::integerText(a.tax);
    case Figure::Net: return platform::integerText(a.net);
    case Figure::Cost: return platform::integerText(a.costs.at(static_cast<std::size_t>(row.cost)));
    case Figure::Expenditure: return platform::integerText(a.expenditure);
    case Figure::Profit: return platform::integerText(a.profit);
  }
  // Reached only for a value that is none of the listed enumerators.
  return QString();
}

// An optional leading minus and then at least one ASCII digit: "-12" and "0" pass, while "", "-",
// "+5", "1.5" and " 3" fail.
bool isWholeNumber(const QString& text) {
  qsizetype i = text.startsWith(u'-') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text.at(i) < u'0' || text.at(i) > u'9') return false;
  return true;
}

}  // namespace

qint64 SalesTax(qint64 sales, double rate) {
  const double divisor = rate + 100.0;
  // A rate of -100 is the only one that makes the divisor zero.
  if (divisor == 0.0) return 0;
  const double tax = static_cast<double>(sales) / divisor * rate;
  // A NaN or infinite rate gets here; it gives no tax instead of a meaningless conversion.
  if (!std::isfinite(tax)) return 0;
  return platform::truncToInteger(tax);
}

QString TaxLabel(float rate) { return QStringLiteral("GST ") + TaxRateText(rate) + QStringLiteral("%"); }

// Worked example for SalesTax: at rate 12.5, sales of 1125 give 1125 / 112.5 = 10, times 12.5 =
// 125 tax, then net 1000. Each of the seven week records is read with at(), which throws for an
// index outside the records.
WeekAccounts AccountsOfWeek(qint64 index, double rate) {
  WeekAccounts a;
  a.sales = GameState::WeeklySales.at(index);
  a.tax = SalesTax(a.sales, rate);
  a.net = platform::subClamped(a.sales, a.tax);
  a.costs = {GameState::WeeklyProductionCost.at(index), GameState::WeeklyWageCost.at(index),
             GameState::WeeklyAdvertisingCost.at(index), GameState::WeeklyRentCost.at(index),
             GameState::WeeklyInterestCost.at(index), GameState::WeeklyMiscCosts.at(index)};
  for (const qint64 cost : a.costs) a.expenditure = platform::addClamped(a.expenditure, cost);
  a.profit = platform::subClamped(a.net, a.expenditure);
  return a;
}

// The rate is read once, so the tax label and every week's tax use the same value.
AccountsSheet AccountsCells() {
  const float rate = Globals::gstrate;
  AccountsSheet sheet;
  for (int r = 0; r < kSheetRows; ++r) {
    const SheetRow& row = kRows.at(static_cast<std::size_t>(r));
    auto& cells = sheet.at(static_cast<std::size_t>(r));
    cells.at(0) = QString::fromLatin1(row.letter);
    // A null label marks the tax row, because its text depends on the rate.
    cells.at(1) = row.label ? QString::fromLatin1(row.label) : TaxLabel(rate);
  }
  for (qint64 week = 0; week < kSheetWeeks; ++week) {
    const WeekAccounts a = AccountsOfWeek(week, static_cast<double>(rate));
    // Columns 0 and 1 hold the letter and the label, so week 0 goes in column 2 and week 51 in
    // column 53, the last one.
    const auto column = static_cast<std::size_t>(week + 2);
    for (int r = 0; r < kSheetRows; ++r)
      sheet.at(static_cast<std::size_t>(r)).at(column) = cellOf(kRows.at(static_cast<std::size_t>(r)), week, a);
  }
  return sheet;
}

QString SpreadsheetField(const QString& cell) {
  QString field = cell;
  // Whole numbers skip this test, so "-12" stays a number. A text such as "-x" becomes "'-x".
  if (!field.isEmpty() && !isWholeNumber(field)) {
    const QChar first = field.front();
    if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
      field.prepend(u'\'');
  }
  // Quoting comes after the apostrophe, so the apostrophe ends up inside the quotes. For example,
  // a,"b" becomes "a,""b""".
  if (field.contains(u',') || field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n')) {
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    field = u'"' + field + u'"';
  }
  return field;
}

// Every field, the last included, is followed by a comma, so a row of n cells gives n-1 fields and
// ends ",\n". Fewer than two rows give empty text.
QString SpreadsheetText(const std::vector<QStringList>& rows) {
  QString text;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const QStringList& cells = rows[r];
    for (qsizetype c = 1; c < cells.size(); ++c) {
      text += SpreadsheetField(cells.at(c));
      text += u',';
    }
    text += u'\n';
  }
  return text;
}

QString SpreadsheetFileName(const QString& companyName) {
  return platform::suggestedFileName(companyName, QStringLiteral(" Spreadsheet.txt"));
}

bool WriteSpreadsheet(const QString& path, const QString& text) {
  // Unbuffered, so that a disk that fills up shows in the write itself.
  const QByteArray bytes = text.toUtf8();
  QSaveFile file(path);
  // A write that reports fewer bytes than given counts as a failure, just like a failed open or
  // commit.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  // Discards the temporary file, so a file already at path is left untouched.
  file.cancelWriting();
  return false;
}

}  // namespace Rules
