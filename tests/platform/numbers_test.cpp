/*
 * Tests the number helpers as tables of text or values against the results expected, each failure
 * naming its input. readNumber takes the leading decimal number of a text. readAmount reads the
 * same way but drops commas, and readAmountOfLength also bounds the result by a field's width.
 * truncToInteger and decimalText turn doubles into integers and text; decimalText's output must
 * read back through readNumber unchanged. formatNumber fills a picture under a fixed locale, and
 * timerPeriod clamps a timer's period.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Numbers.h"

using namespace platform;

// Every result stays within ±1e12, so twenty nines read as 1e12. "nan", "inf" and "0x1F" read as
// 0, "1e" keeps only its 1 since an exponent needs digits, and "1,000" stops at the comma.
TEST(ReadNumber, TakesTheLeadingNumberOnly) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12", 12},        {"  12abc", 12},     {"-7.5", -7.5},     {"+3", 3},
      {"abc", 0},        {"", 0},             {".5", 0.5},        {"1e3", 1000},
      {"1e", 1},         {"2.5e-1x", 0.25},   {"1,000", 1},       {"nan", 0},
      {"inf", 0},        {"-", 0},            {"12.", 12},        {"0x1F", 0},
      {"99999999999999999999", 1e12},        {"-9e99", -1e12},   {"1e999999999", 1e12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A typed amount: commas group digits wherever they stand and are ignored,
// in every locale; the rest reads as a file's number does.
TEST(ReadAmount, CommasGroupDigitsAndAreIgnored) {
  // Commas are removed before reading, so "9,99" is 999 and "1.5,5" is 1.55. A space still ends
  // the number, so "1 000" is 1.
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"1,000", 1000},      {"9,99", 999},        {"1,5", 15},          {"2,401.5", 2401.5},
      {"-2,600", -2600},    {"1,000,000", 1e6},   {",5", 5},            {"1,,000", 1000},
      {"1,", 1},            {",", 0},             {"", 0},              {"abc", 0},
      {"12ab", 12},         {" 45", 45},          {"1.5,5", 1.55},      {"1 000", 1},
      {"1e308", 1e12},      {"-9e99", -1e12},     {"1,e3", 1000},       {"nan", 0},
  };
  // The default locale is saved so the loop's last setDefault does not leak into later tests.
  const QLocale pinned = QLocale();
  // German writes a comma as its decimal point. The same table must hold there too, so a comma
  // never turns into one.
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
    QLocale::setDefault(locale);
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readAmount(QString::fromUtf8(c.text)), c.value) << c.text;
  }
  QLocale::setDefault(pinned);
  // Ten thousand nines pasted in one go, with commas or without.
  EXPECT_EQ(readAmount(QString(10000, u'9')), 1e12);
  // Every '9' becomes "9,", giving 20000 characters that still clamp to 1e12.
  EXPECT_EQ(readAmount(QString(10000, u'9').replace(u'9', QStringLiteral("9,"))), 1e12);
}

// A field that takes n characters holds numbers as digits from
// -(10^(n-1) - 1) to 10^n - 1; the exponent form reads no further.
TEST(ReadAmountOfLength, NeverPastWhatTheFieldsCharactersHoldAsDigits) {
  // For length 3 the bounds are 10^3-1 = 999 and -(10^2-1) = -99, so "1e9" reads 999 and "-1e9"
  // reads -99. Length 1 gives a lower bound of 0, so "-5" reads 0. Lengths of 13 and above, and 0,
  // fall back to the general ±1e12 limit.
  struct Case { const char* text; int length; double value; };
  const Case cases[] = {
      {"1e9", 3, 999},        {"9e9", 3, 999},        {"1E2", 3, 100},       {"-1e9", 3, -99},
      {"99", 3, 99},          {"999", 3, 999},        {"-99", 3, -99},       {"1.5", 3, 1.5},
      {"9,99", 3, 999},       {"", 3, 0},             {"abc", 3, 0},         {"9e9", 1, 9},
      {"-5", 1, 0},           {"1e9", 4, 9999},       {"-1e9", 4, -999},     {"9e9", 5, 99999},
      {"1e9", 6, 999999},     {"-9e99", 6, -99999},   {"123456", 6, 123456}, {"9e99", 13, 1e12},
      {"9e99", 20, 1e12},     {"-9e99", 20, -1e12},   {"9e99", 0, 1e12},     {"1e9", -1, 1e9},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(readAmountOfLength(QString::fromUtf8(c.text), c.length), c.value) << c.text << " in " << c.length;
}

// Conversion truncates toward zero, NaN gives 0, and out-of-range values saturate at qint64's
// limits. readInteger shows the same 1e12 limit as readNumber.
TEST(TruncToInteger, NeverOverflows) {
  EXPECT_EQ(truncToInteger(2.9), 2);
  EXPECT_EQ(truncToInteger(-2.9), -2);
  EXPECT_EQ(truncToInteger(std::nan("")), 0);
  EXPECT_EQ(truncToInteger(HUGE_VAL), std::numeric_limits<qint64>::max());
  EXPECT_EQ(truncToInteger(-HUGE_VAL), std::numeric_limits<qint64>::min());
  EXPECT_EQ(truncToInteger(1e300), std::numeric_limits<qint64>::max());
  EXPECT_EQ(readInteger(QStringLiteral("99999999999999999999")), 1000000000000);
}

// No exponent form is used (2e-7 gives "0.0000002"). -0 and NaN print "0", infinities print ±1e12,
// and 0.1+0.2 needs all 17 digits to read back exactly.
TEST(DecimalText, ShortestPlainDecimalsThatReadBack) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {10.0, "10"},         {12.5, "12.5"},       {-3.25, "-3.25"},        {0.1, "0.1"},
      {0.0, "0"},           {-0.0, "0"},          {std::nan(""), "0"},     {1e12, "1000000000000"},
      {inf, "1000000000000"}, {-inf, "-1000000000000"}, {2e-7, "0.0000002"}, {1.23456789, "1.23456789"},
      {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decimalText(c.value), c.text) << c.value;
    // Infinite values are skipped here because their text reads back as ±1e12, not infinity.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(readNumber(decimalText(c.value)), c.value) << c.value;
    }
  }
  // A float keeps the fewest digits of a float, not those of the nearest double.
  EXPECT_EQ(decimalText(12.3f), "12.3");
  // 0.01f widened to a double is not 0.01, yet its shortest float text is.
  EXPECT_EQ(decimalText(0.01f), "0.01");
  EXPECT_EQ(decimalText(-0.0f), "0");
}

// '#' is an optional digit, '0' a required one, ',' groups and '%' scales by 100. A backslash
// makes the next character literal, and a trailing lone backslash prints nothing. Zero under "#"
// prints nothing, and halves round away from zero (2.5 gives 3, -2.5 gives -3). In "\%#\0" the %
// is literal, so 0.2 is not scaled; it rounds to nothing under '#' and is followed by a literal 0.
TEST(FormatNumber, Pictures) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  struct Case { double value; const char* picture; const char* text; };
  const Case cases[] = {
      {20000, "###,###,##0", "20,000"},  {0, "###,###,##0", "0"},
      {1234567, "###,###,##0", "1,234,567"}, {-5000, "###,###,##0", "-5,000"},
      {2401, "$#,##0.00", "$2,401.00"},  {399.9, "$#,##0.00", "$399.90"},
      {0.2, "#%", "20%"},                {0.0, "#%", "%"},
      {0.125, "#%", "13%"},              {0.005, "0.00", "0.01"},
      {12, "#", "12"},                   {0, "#", ""},
      {2.5, "0", "3"},                   {-2.5, "0", "-3"},
      {11.96, "\\£###.0\\k", "£12.0k"},    {0.4, "\\$###.0\\k", "$.4k"},
      {0.2, "\\%#\\0", "%0"},               {7, "\\", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.picture), us), QString::fromUtf8(c.text)) << c.picture;
}

// Values past any integer type are still printed digit by digit: more than 300 characters, never
// "inf" or "nan", with a fraction of zeros only.
TEST(FormatNumber, ValuesBeyondTheirFractionDigitsStillPrintAsDigits) {
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  struct Case { double value; const char* picture; };
  for (const Case& c : {Case{1e300, "$#,##0.00"}, Case{HUGE_VAL, "#,##0.00"}, Case{-HUGE_VAL, "0.0"},
                        Case{std::numeric_limits<double>::max(), "#%"}}) {
    const QString text = formatNumber(c.value, QString::fromUtf8(c.picture), us);
    EXPECT_FALSE(text.contains(QStringLiteral("inf")) || text.contains(QStringLiteral("nan"))) << c.picture;
    // The part after the first '.', which is empty when there is no point.
    const QString fraction = text.section(QLatin1Char('.'), 1);
    EXPECT_TRUE(fraction.isEmpty() || fraction.count(u'0') == fraction.size()) << text.toStdString();
    EXPECT_GT(text.size(), 300) << c.picture;
  }
  EXPECT_TRUE(formatNumber(1e300, QStringLiteral("$#,##0.00"), us).startsWith(QStringLiteral("$1,000,000,000,")));
  // More fraction digits than a whole number holds.
  EXPECT_EQ(formatNumber(0.5, QStringLiteral("0.00000000000000000000"), us), "0.50000000000000000000");
}

#include "platform/TimerPeriod.h"

// The period is speed times factor, clamped to 1..60000: 2×4 gives 8, 15000×4 gives exactly 60000,
// and 0 or a negative speed gives 1. INT64_MAX×4 must clamp without overflowing.
TEST(TimerPeriod, ClampedToOneMillisecondAndOneMinute) {
  struct Case { qint64 speed, factor; int period; };
  const Case cases[] = {{0, 4, 1}, {-5, 4, 1}, {1000000000000, 4, 60000}, {2, 4, 8},
                        {200, 1, 200}, {200, 4, 800}, {15000, 4, 60000}, {INT64_MAX, 4, 60000}};
  for (const auto& c : cases) EXPECT_EQ(platform::timerPeriod(c.speed, c.factor), c.period) << c.speed;
}
