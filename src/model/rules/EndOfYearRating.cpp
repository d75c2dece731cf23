/*
 * Rates a finished company against the top-ten table kept in Preferences::TopTen. Every capital in
 * the table is text, which TopTenCapitalValue turns into a number before any comparison.
 * RateCompany checks QualifiesForTopTen first. A company that qualifies is asked for a name, takes
 * the row TopTenRowToReplace picks, gets a kEntered sentence and has the preference file written.
 * One that does not qualify gets a kNotEntered sentence and leaves the table unchanged.
 */
#include "model/rules/EndOfYearRating.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QLocale>

#include "model/FileLimits.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Numbers.h"
#include "platform/PlainText.h"

namespace Rules {

namespace {

// A band of capital and its words; a band includes its upper limit, and the
// last band of a table has no limit.
struct Band {
  qint64 upTo;
  const char* salutation;
  const char* ending;
};
// Marks a table's last band. bandOf tests for it before the limit, so this negative limit is never
// compared with a capital.
constexpr qint64 kNoLimit = -1;

// A company that entered the table.
constexpr Band kEntered[] = {
    {50000, "Congratulations ", " has made the top ten company list! The Board should hire you for another year."},
    {70000, "Congratulations ", " has made the top ten company list! This is a company that will survive a long time."},
    {90000, "Congratulations ",
     " has made the top ten company list! The competition is looking out for the new comer!"},
    {110000, "Congratulations ", " has made the top ten company list! You are around to stay. Great work!!"},
    {kNoLimit, "Congratulations! ",
     " has made the top ten company list! Your a Manager that really knows how to run a company."},
};

// A company that did not.
constexpr Band kNotEntered[] = {
    {10000, "", ", should look for new management."},
    {30000, "", ", is not likely to survive long."},
    {50000, "", ", made the competition look over their shoulder."},
    {70000, "", ", is around to stay. Great work!!"},
    {kNoLimit, "",
     ", did not make the top ten company list.   You are definitely a contender and know how to run a company."},
};

// Picks the first band whose limit is at or above capital. For example, 60000 falls in the 70000
// band of either table.
template <std::size_t N>
const Band& bandOf(const Band (&bands)[N], qint64 capital) {
  for (const Band& b : bands)
    if (b.upTo == kNoLimit || capital <= b.upTo) return b;
  return bands[N - 1];
}

// The first bound of the search for the smallest row.
constexpr double kFirstBound = 99999999999.0;

// A name as long as the preference file keeps, in whole characters.
QString boundedName(const QString& name) { return platform::leftCharacters(name, FileLimits::kNameLength); }

// Words a name in the table may not contain.
const char* const kRejected[] = {"DICK", "FUCK", "PRICK", "SHIT", "COCK"};

}  // namespace

double TopTenCapitalValue(const QString& text) { return platform::readAmount(text); }

QString TopTenCapitalText(qint64 capital) {
  // The C locale keeps comma grouping whatever the system locale is, and TopTenCapitalValue
  // ignores the commas when it reads the text back.
  return platform::formatNumber(double(capital), QStringLiteral("###,###,##0"), QLocale::c());
}

bool QualifiesForTopTen(const TopTenTable& table, qint64 capital) {
  // The capital must be strictly greater: 40000 against a row of "40,000" does not qualify.
  bool beats = false;
  for (const auto& row : table)
    if (double(capital) > TopTenCapitalValue(row[1])) beats = true;
  return beats;
}

qint64 TopTenRowToReplace(const TopTenTable& table) {
  double bound = kFirstBound;
  qint64 chosen = 0;
  for (qint64 row = 0; row < table.size(); ++row) {
    const double value = TopTenCapitalValue(table[row][1]);
    if (value < bound) {
      chosen = row;
      // The bound becomes the whole part of the smallest value so far, and a later row must be
      // below it. Texts written by TopTenCapitalText are whole numbers, so this picks the smallest
      // row, the first among equals.
      bound = std::trunc(value);
    }
  }
  return chosen;
}

std::array<qint64, 10> TopTenListingOrder(const TopTenTable& table) {
  static_assert(TopTenTable::kSize == 10);
  std::array<double, 10> value{};
  for (qint64 row = 0; row < table.size(); ++row) value.at(std::size_t(row)) = TopTenCapitalValue(table[row][1]);
  std::array<qint64, 10> order{};
  std::iota(order.begin(), order.end(), qint64(0));
  // The comparison is greater-than, so the highest value comes first, and stable_sort keeps rows
  // of equal value in table order.
  std::stable_sort(order.begin(), order.end(),
                   [&](qint64 a, qint64 b) { return value.at(std::size_t(a)) > value.at(std::size_t(b)); });
  return order;
}

QString TopTenEnteredSentence(const QString& companyName, qint64 capital) {
  const Band& band = bandOf(kEntered, capital);
  return QString::fromUtf8(band.salutation) + companyName + QString::fromUtf8(band.ending);
}

QString TopTenNotEnteredSentence(const QString& companyName, qint64 capital, const QString& currencySymbol) {
  return QStringLiteral("With Capital of ") + currencySymbol + platform::integerText(capital) +
         QStringLiteral(", ") + companyName + QString::fromUtf8(bandOf(kNotEntered, capital).ending);
}

QString TopTenNameFor(const QString& typedText, const QString& companyName) {
  const QString typed = platform::plainName(typedText);
  // An empty or blank name falls back to the company name. So does one holding a rejected word
  // anywhere, since each word is searched for as a substring of the upper-cased text.
  if (platform::showsNothing(typed)) return companyName;
  const QString upper = typed.toUpper();
  for (const char* word : kRejected)
    if (upper.contains(QLatin1String(word))) return companyName;

  // Title case, a code point at a time so that letters beyond the basic
  // plane keep their surrogate pairs.
  QString name;
  bool wordStart = true;
  for (qsizetype i = 0; i < typed.size();) {
    // A high surrogate with a unit after it is taken with that unit as one code point; a lone one
    // at the end is taken by itself.
    const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    const QString letter = typed.mid(i, length);
    i += length;
    // Only a plain space starts a new word, so "mary JONES" becomes "Mary Jones".
    if (letter == QLatin1String(" ")) {
      name += letter;
      wordStart = true;
      continue;
    }
    name += wordStart ? letter.toUpper() : letter.toLower();
    wordStart = false;
  }
  return name;
}

}  // namespace Rules

namespace GameState {

void RateCompany(const QString& companyName, qint64 capital) {
  using namespace Rules;
  auto& table = Preferences::TopTen;
  if (!QualifiesForTopTen(table, capital)) {
    ResultText = TopTenNotEnteredSentence(companyName, capital, Globals::CurrencySymbol());
    return;
  }
  // The name is asked for before the row is chosen. The table and the preference file change only
  // on this path.
  Globals::AskTopTenName();
  auto& row = table[TopTenRowToReplace(table)];
  row[0] = boundedName(Globals::TopTenName);
  row[1] = TopTenCapitalText(capital);
  ResultText = TopTenEnteredSentence(companyName, capital);
  Preferences::UpdatePreferences();
}

}  // namespace GameState
