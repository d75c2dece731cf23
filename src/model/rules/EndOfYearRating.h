#pragma once
// The end-of-year rating: a company that finished its 52 weeks is measured
// against the top-ten table of the preference file, may take a row of it
// under a name the player gives, and is left a sentence that sums up its year.
//
// A capital in the table is a text grouped in thousands with commas
// ("1,200,000"); its value is that text without its commas, read by the
// checked number reader, so an empty row is worth 0 and a hand-edited
// "1e30" is worth the reader's limit. Values stay doubles throughout.

#include <array>

#include <QString>
#include <QtGlobal>

#include "model/Preferences.h"

namespace GameState {

// Rates a company that ended its year with capital (0 or more). When the
// capital beats at least one row of the table, the player is asked for a name
// (the end-of-game services show the name window and return once it has
// closed), the row of the smallest capital takes that name (as many whole
// characters of it as the preference file keeps) and the capital, and the
// preference file is written. GameState::ResultText is set on every path;
// the sentence names the company by companyName.
void RateCompany(const QString& companyName, qint64 capital);

}  // namespace GameState

namespace Rules {

using TopTenTable = decltype(Preferences::TopTen);

// The value of a capital text of the table, read as a typed amount is: its
// commas ignored, the leading number read; a text that starts with no number
// is worth 0.
double TopTenCapitalValue(const QString& text);

// The text the table keeps for a capital: whole units grouped in thousands
// with commas whatever the locale, at least one digit ("50,000", "0").
QString TopTenCapitalText(qint64 capital);

// True when capital is greater than the value of at least one row.
bool QualifiesForTopTen(const TopTenTable& table, qint64 capital);

// The row a new entry replaces: the row of the smallest value, the
// lowest-numbered among equals; row 0 when no row is below 99999999999.
qint64 TopTenRowToReplace(const TopTenTable& table);

// The rows in the order the top-ten window lists them: by value, highest
// first; rows of equal value keep the table's order.
std::array<qint64, 10> TopTenListingOrder(const TopTenTable& table);

// The result sentence of a company that took a row of the table.
QString TopTenEnteredSentence(const QString& companyName, qint64 capital);
// The result sentence of a company that did not: "With Capital of ", the
// symbol, the capital in plain digits, ", ", the company and the ending of
// its band.
QString TopTenNotEnteredSentence(const QString& companyName, qint64 capital, const QString& currencySymbol);

// The name a row gets for what the player typed in the name window: the
// company name when nothing was typed (or nothing but blanks, as the window
// says of a name left blank) or the text holds a rejected word in
// any letter case, even inside a longer word; otherwise the typed text in
// title case (each word split at blanks gets an upper-case first letter and
// lower-case others). Blanks are kept as typed. The typed text is first made
// one plain line (platform::plainName), so a pasted tab or line separator is a
// blank and no control that turns text backwards, or hides inside a word,
// reaches the table.
QString TopTenNameFor(const QString& typed, const QString& companyName);

}  // namespace Rules
