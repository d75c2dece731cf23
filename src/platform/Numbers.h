#pragma once
// Checked numbers: every number read from a file goes through readNumber,
// every number typed by a player through readAmount (readNumber with its
// commas ignored), and every real-to-whole conversion through truncToInteger.

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace platform {

// Largest magnitude a read number may have; larger ones are clamped to it.
inline constexpr double kNumberLimit = 1e12;

// The leading number of a text: optional blanks, sign, digits, decimal point,
// exponent. Anything that does not start with a number reads 0; NaN reads 0;
// the result is clamped to +-1e12. The decimal mark is ".".
double readNumber(const QString& text);

// An amount as a player types it on a page or in a meeting, and as the
// program groups a figure it writes: a comma groups digits and is ignored
// wherever it stands ("1,000" is 1000, "9,99" is 999, "1,5" is 15); the rest
// is read as readNumber reads it ("." the decimal point, the leading number,
// else 0). Every typed number goes through this one reading.
double readAmount(const QString& text);

// An amount typed into a field that takes at most `length` characters: read
// as readAmount reads it, and never more than those characters allow written
// as digits, from -(10^(length - 1) - 1) to 10^length - 1. "1e9", "9e9" and
// "999" in a field of three mean 999, "1E2" means 100, "-1e9" means -99: the
// exponent form cannot reach past the field. A length of 0 or less (no limit)
// bounds nothing beyond readAmount.
double readAmountOfLength(const QString& text, int length);

// Truncation toward zero that never overflows: NaN gives 0, values beyond the
// 64-bit range give its ends.
qint64 truncToInteger(double value);

// Whole-number sum and product that stop at the ends of the 64-bit range
// instead of overflowing (figures read from a damaged file can be huge).
qint64 addClamped(qint64 a, qint64 b);
qint64 subClamped(qint64 a, qint64 b);
qint64 mulClamped(qint64 a, qint64 b);

// Whole number read from text: truncToInteger(readNumber(text)).
qint64 readInteger(const QString& text);

// Decimal text of a whole number ("-12", "0").
QString integerText(qint64 value);

// A real number as plain decimal text with the fewest digits that read back as
// the same number: "10", "12.5", "-3.25", "0.0000002" (never an exponent).
// NaN and -0 give "0"; infinities give the ends of the read range (+-1e12).
// The float form gives the fewest digits for a float ("12.3", not the
// digits of the double nearest 12.3f).
QString decimalText(double value);
QString decimalText(float value);

// Number shown by a picture such as "###,###,##0", "$#,##0.00", "#%" or "-#,##0":
// literal text around the digit field; "0" forces a digit, "#" shows one only
// when needed (so 0 under "#" shows nothing); "," asks for grouping with the
// locale's separator; "." starts the fraction; "%" multiplies by 100; a
// backslash makes the next character literal ("\£###.0\k" shows "£12.0k"). Halves are
// rounded away from zero. A negative value gets "-" in front of everything.
QString formatNumber(double value, const QString& picture, const QLocale& locale = QLocale());

}  // namespace platform
