#include "platform/PlainText.h"

#include <algorithm>

namespace platform {

namespace {

// What may break a line, besides CR and LF.
bool breaksALine(QChar c) {
  switch (c.unicode()) {
    case u'\t':
    case 0x0B:  // vertical tab
    case 0x0C:  // form feed
    case 0x85:  // next line
    case 0x2028:
    case 0x2029:
      return true;
    default:
      return false;
  }
}

// Whether a surrogate pair starts at i.
bool pairAt(const QString& text, qsizetype i) {
  return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

// Whether a surrogate pair ends just before i.
bool pairBefore(const QString& text, qsizetype i) { return i >= 2 && pairAt(text, i - 2); }

QString clean(const QString& text, bool keepLineEnds) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (pairAt(text, i)) {
      // A character beyond the basic plane: no control is among them.
      out += c;
      out += text[++i];
    } else if (c.isSurrogate()) {
      // Half a character: dropped.
    } else if (c == u'\r' || c == u'\n') {
      out += keepLineEnds ? c : QChar(u' ');
    } else if (breaksALine(c)) {
      out += u' ';
    } else if (c.category() == QChar::Other_Control || isDirectionControl(c.unicode())) {
      // dropped
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool isDirectionControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString plainName(const QString& text) { return clean(text, false); }

QString plainLines(const QString& text) { return clean(text, true); }

bool isBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString plainNameOrEmpty(const QString& text) {
  const QString name = plainName(text);
  return isBlank(name) ? QString() : name;
}

qsizetype characterCount(const QString& text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1) ++count;
  return count;
}

QString leftCharacters(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (qsizetype kept = 0; kept < count && end < text.size(); ++kept) end += pairAt(text, end) ? 2 : 1;
  return text.left(end);
}

void keepWithinCharacters(QString& text, int& cursor, qsizetype limit) {
  qsizetype excess = characterCount(text) - std::max<qsizetype>(limit, 0);
  if (excess <= 0) return;
  qsizetype end = std::clamp<qsizetype>(cursor, 0, text.size());
  if (end > 0 && pairAt(text, end - 1)) ++end;  // not between the halves of a character
  qsizetype start = end;
  for (; excess > 0 && start > 0; --excess) start -= pairBefore(text, start) ? 2 : 1;
  text.remove(start, end - start);
  if (excess > 0) text = leftCharacters(text, limit);
  cursor = int(std::min(start, text.size()));
}

}  // namespace platform
