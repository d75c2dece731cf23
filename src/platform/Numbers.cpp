#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <limits>
#include <string>

namespace platform {

namespace {

double clampRead(double v) {
  if (std::isnan(v)) return 0.0;
  if (v > kNumberLimit) return kNumberLimit;
  if (v < -kNumberLimit) return -kNumberLimit;
  return v;
}

// Scans the leading number of text into plain ASCII ("-12.5e3") and converts it.
double scanNumber(const QString& text) {
  std::string out;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') out += '-';
    ++i;
  }
  bool digits = false;
  while (i < n && text[i] >= u'0' && text[i] <= u'9') {
    out += char(text[i].unicode());
    digits = true;
    ++i;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    out += '.';
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
      out += char(text[i].unicode());
      digits = true;
      ++i;
    }
  }
  if (!digits) return 0.0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    std::string exp = "e";
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      exp += char(text[j].unicode());
      ++j;
    }
    bool expDigits = false;
    while (j < n && text[j] >= u'0' && text[j] <= u'9') {
      // Long exponents only make the value overflow to infinity, which is clamped.
      if (exp.size() < 8) exp += char(text[j].unicode());
      expDigits = true;
      ++j;
    }
    if (expDigits) out += exp;
  }
  // The desktop's locale may spell the decimal point as a comma; the text
  // scanned above always uses ".", so convert it in the C locale.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtod_l(out.c_str(), nullptr, cLocale);
}

template <class Real>
QString shortestFixedText(Real value) {
  if (std::isnan(value) || value == Real(0)) return QStringLiteral("0");
  if (std::isinf(value)) value = Real(value > 0 ? kNumberLimit : -kNumberLimit);
  // Room for the longest fixed text of a double: 309 digits before the
  // point, or 324 places after it.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return QStringLiteral("0");
  return QString::fromLatin1(buffer, qsizetype(result.ptr - buffer));
}

}  // namespace

double readNumber(const QString& text) { return clampRead(scanNumber(text)); }

double readAmount(const QString& text) {
  QString ungrouped = text;
  ungrouped.remove(u',');
  return readNumber(ungrouped);
}

double readAmountOfLength(const QString& text, int length) {
  const double amount = readAmount(text);
  if (length <= 0) return amount;
  // Past twelve digits the reading's own bound is the smaller.
  const double most = std::pow(10.0, std::min(length, 13)) - 1.0;
  const double least = -(std::pow(10.0, std::min(length - 1, 13)) - 1.0);
  return std::clamp(amount, least, most);
}

qint64 truncToInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; everything below it converts safely.
  constexpr double limit = 9223372036854775808.0;
  if (value >= limit) return std::numeric_limits<qint64>::max();
  if (value <= -limit) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(value);
}

qint64 addClamped(qint64 a, qint64 b) {
  qint64 r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 subClamped(qint64 a, qint64 b) {
  qint64 r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 mulClamped(qint64 a, qint64 b) {
  qint64 r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) == (b < 0) ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 readInteger(const QString& text) { return truncToInteger(readNumber(text)); }

QString integerText(qint64 value) { return QString::number(value); }

QString decimalText(double value) { return shortestFixedText(value); }
QString decimalText(float value) { return shortestFixedText(value); }

QString formatNumber(double value, const QString& picture, const QLocale& locale) {
  // Split the picture into prefix, digit field and suffix. A backslash makes
  // the character after it literal text ("\$###.0\k"), never a digit or "%".
  qsizetype first = -1, last = -1;
  for (qsizetype i = 0; i < picture.size(); ++i) {
    const QChar c = picture[i];
    if (c == u'\\') {
      ++i;
    } else if (c == u'#' || c == u'0') {
      if (first < 0) first = i;
      last = i;
    }
  }
  bool percent = false;
  const auto literal = [&percent](const QString& part) {
    QString text;
    for (qsizetype i = 0; i < part.size(); ++i) {
      if (part[i] == u'\\') {
        if (i + 1 < part.size()) text += part[++i];
        continue;
      }
      if (part[i] == u'%') percent = true;
      text += part[i];
    }
    return text;
  };
  if (first < 0) return literal(picture);
  const QString prefix = literal(picture.left(first));
  const QString field = picture.mid(first, last - first + 1);
  const QString suffix = literal(picture.mid(last + 1));
  const qsizetype dot = field.indexOf(u'.');
  const QString intPart = dot < 0 ? field : field.left(dot);
  const QString fracPart = dot < 0 ? QString() : field.mid(dot + 1);
  const bool grouping = intPart.contains(u',');
  const int minInt = int(intPart.count(u'0'));
  const int maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
  const int minFrac = int(fracPart.count(u'0'));

  double v = percent ? value * 100.0 : value;
  if (!std::isfinite(v)) {
    if (std::isnan(v)) v = 0.0;
    else v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  }
  const bool negative = v < 0;
  double a = std::fabs(v);
  const double scale = std::pow(10.0, maxFrac);
  double scaled = std::round(a * scale);  // halves away from zero
  double whole = std::floor(scaled / scale);
  double frac = scaled - whole * scale;
  if (!std::isfinite(scaled) || !(frac >= 0.0 && frac < scale)) {
    // Too large for its fraction digits: only the whole part has any meaning.
    whole = std::floor(a);
    frac = 0.0;
  }

  // Whole digits (exact for magnitudes the game uses; huge values still print).
  QString digits;
  if (whole >= 1.0) {
    if (whole < 9.0e18) digits = QString::number(static_cast<qint64>(whole));
    else digits = QString::number(whole, 'f', 0);
  }
  while (digits.size() < minInt) digits.prepend(u'0');
  if (grouping && digits.size() > 3) {
    const QString sep = locale.groupSeparator();
    QString grouped;
    const qsizetype len = digits.size();
    for (qsizetype i = 0; i < len; ++i) {
      grouped += digits[i];
      const qsizetype left = len - 1 - i;
      if (left > 0 && left % 3 == 0) grouped += sep;
    }
    digits = grouped;
  }
  QString fraction;
  if (maxFrac > 0) {
    fraction = QString::number(frac, 'f', 0).rightJustified(maxFrac, u'0');
    while (fraction.size() > minFrac && fraction.endsWith(u'0')) fraction.chop(1);
  }
  QString out = prefix + digits;
  if (!fraction.isEmpty()) out += locale.decimalPoint() + fraction;
  out += suffix;
  const bool anyDigit = whole >= 1.0 || frac > 0;
  if (negative && anyDigit) out.prepend(u'-');
  return out;
}

}  // namespace platform
