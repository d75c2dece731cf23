#pragma once
// Rules of the accounts: the sales tax contained in a week's sales, the
// figures of a week's column, the texts of the 52-week accounts sheet, and
// the comma-delimited text that the sheet is saved as for a spreadsheet.

#include <array>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Rules {

// ---- the figures ---------------------------------------------------------------

// The sales tax contained in sales at a rate in percent: sales / (rate + 100)
// x rate in double precision, truncated toward zero (rate 10: 1100 gives 100,
// 1234 gives 112). A rate of -100, or a quotient that is no finite number,
// gives no tax.
qint64 SalesTax(qint64 sales, double rate);

// The tax label of the sheet: "GST ", the rate as the settings show it
// (TaxRateText: "10", "12.5"), "%".
QString TaxLabel(float rate);

// One week's column of the accounts.
struct WeekAccounts {
  qint64 sales = 0;
  qint64 tax = 0;
  qint64 net = 0;                 // sales less tax
  std::array<qint64, 6> costs{};  // hardware, wages, advertising, rent, interest, misc
  qint64 expenditure = 0;         // the six costs added
  qint64 profit = 0;              // net less expenditure; negative for a loss
};

// The column of week index (0 to 51) from the game's week records at a tax
// rate. Throws std::out_of_range for any other index.
WeekAccounts AccountsOfWeek(qint64 index, double rate);

// ---- the sheet -----------------------------------------------------------------

inline constexpr int kSheetRows = 17;
inline constexpr int kSheetColumns = 54;  // letters, labels, weeks 1 to 52
inline constexpr int kSheetWeeks = 52;

using AccountsSheet = std::array<std::array<QString, kSheetColumns>, kSheetRows>;

// The texts of the whole sheet from the game state as it is now
// (GameState's week records and Globals::gstrate): row 0 " ", "Week" and the
// week numbers; column 0 the row letters; column 1 the labels; the figures
// of all 52 weeks as whole numbers without grouping ("-12", "0"). The empty
// rows and the heading rows have empty week cells.
AccountsSheet AccountsCells();

// ---- the spreadsheet text ------------------------------------------------------

// One cell as a field of the comma-delimited file. A cell that is not a whole
// number ("0", "-12") and begins with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, so that no spreadsheet takes it for a
// formula; then a field holding a comma, double quote, carriage return or
// line feed is put in double quotes with its own double quotes doubled.
QString SpreadsheetField(const QString& cell);

// The file's text from the sheet's rows (each a list of its cells): every row
// but the first (the week numbers) becomes a line; every cell of it but the
// first (the row letter) becomes a field followed by ","; each line ends with
// "\n".
QString SpreadsheetText(const std::vector<QStringList>& rows);

// The name the save dialog suggests: the company name and " Spreadsheet.txt",
// made a name the file system takes as platform::suggestedFileName makes it
// ("/" and control characters made "-", no leading dot, cut to fit).
QString SpreadsheetFileName(const QString& companyName);

// Writes text to path as UTF-8: a complete new file, or an existing file of
// that name left as it was. False when the file could not be written.
bool WriteSpreadsheet(const QString& path, const QString& text);

}  // namespace Rules
