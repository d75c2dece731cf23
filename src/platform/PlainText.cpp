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

// The format characters that draw a sign of their own (the prepended
// concatenation marks: the Arabic number signs and their like); every other
// format character only joins, parts or steers the text around it.
bool drawsASign(char32_t c) {
  return (c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 || c == 0x0891 ||
         c == 0x08E2 || c == 0x110BD || c == 0x110CD;
}

// Whether a character leaves nothing to see where it stands.
bool isInvisible(char32_t c) {
  if (QChar::isSpace(c)) return true;
  const QChar::Category category = QChar::category(c);
  if (category == QChar::Other_Control) return true;
  if (category == QChar::Other_Format) return !drawsASign(c);
  return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0x2800 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 ||
         (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xE0000 && c <= 0xE0FFF);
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

bool showsNothing(const QString& text) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = text.at(i).unicode();
    if (pairAt(text, i)) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      ++i;
    }
    if (!isInvisible(c)) return false;
  }
  return true;
}

QString plainNameOrEmpty(const QString& text) {
  const QString name = plainName(text);
  return showsNothing(name) ? QString() : name;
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
