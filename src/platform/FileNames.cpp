#include "platform/FileNames.h"

#include <QList>

#include "platform/PlainText.h"

namespace platform {

namespace {

// The bytes of a character's UTF-8 form.
qint64 utf8Bytes(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000) return 3;
  return 4;
}

}  // namespace

QString fileNameFrom(const QString& text) {
  QString name = text;
  for (QChar& c : name)
    if (c == u'/' || c.category() == QChar::Other_Control) c = u'-';
  return name;
}

QString suggestedFileName(const QString& name, const QString& suffix) {
  QString stem = fileNameFrom(name);
  for (QChar& c : stem) {
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'-';
    // The file dialog's name field reads text in double quotes as a list of
    // names: `Best "Buy" Co Log.txt` would save as "Buy".
    if (c == u'"') c = u'\'';
  }
  // A character at a time: a surrogate pair is one character, and a surrogate
  // without its partner (which the UTF-8 form would write as U+FFFD) is
  // taken as U+FFFD.
  const QList<uint> characters = stem.toUcs4();
  qint64 left = kFileNameBytes - qint64(suffix.toUtf8().size());
  QString kept;
  bool leading = true;
  for (const uint u : characters) {
    const char32_t c = char32_t(u);
    if (isDirectionControl(c)) continue;
    // A name that began with "." would be a hidden file, and one that began
    // with ":" the file dialog takes for a path among the program's own
    // resources, where nothing can be saved.
    if (leading && (c == U'.' || c == U':')) continue;
    leading = false;
    const char32_t whole = (c >= 0xD800 && c <= 0xDFFF) ? char32_t(0xFFFD) : c;
    left -= utf8Bytes(whole);
    if (left < 0) break;
    const char32_t one[] = {whole};
    kept += QString::fromUcs4(one, 1);
  }
  return kept + suffix;
}

}  // namespace platform
