#include "platform/PlainText.h"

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

QString clean(const QString& text, bool keepLineEnds) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\r' || c == u'\n') {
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

}  // namespace platform
