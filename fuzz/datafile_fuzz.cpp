// Feeds arbitrary bytes to the data files' reader: the text of the bytes
// (UTF-16 after its mark, else UTF-8 or Windows-1252 line by line), the
// lines of a file, its records with none, one or two head lines (chosen by
// the first byte), and each record's text with and without its "*" line and
// the currency. Besides crashes and undefined behaviour, it checks that no
// control character but the line ends (and TAB where it is kept) comes
// through, and the limits: no more records than allowed, every record with
// all its head lines.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

#include "model/DataFiles.h"
#include "model/FileLimits.h"
#include "model/Globals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int headLines = data[0] % 3;
  Globals::ccurrency = (data[0] / 3) % 5;  // the four codes and one without a symbol
  Globals::currencysymbol = QStringLiteral("*R");
  const qint64 limit = headLines == 2 ? FileLimits::kCatalogueRecords : FileLimits::kDataFileRecords;
  const Globals::Tabs tabs = data[0] & 0x80 ? Globals::Tabs::Keep : Globals::Tabs::Blank;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const std::optional<QString> decoded = Globals::FileText(bytes, tabs);
  if (!decoded) return 0;
  const QString& text = *decoded;
  for (const QChar c : text) {
    if (c.category() != QChar::Other_Control || c == u'\n' || c == u'\r') continue;
    if (c == u'\t' && tabs == Globals::Tabs::Keep) continue;
    __builtin_trap();
  }
  const Globals::StarRecords read = Globals::ReadStarRecords(Globals::SplitDataLines(text), headLines, limit);
  if (qint64(read.records.size()) > limit) __builtin_trap();
  for (const Globals::StarRecord& r : read.records) {
    if (r.Head.size() != headLines) __builtin_trap();
    const QString part = Globals::StarRecordText(r, false, true);
    const QString other = Globals::StarRecordText(r, true, false);
    if (!other.endsWith(QLatin1Char('\n'))) __builtin_trap();
    if (r.Body.isEmpty() && !part.isEmpty()) __builtin_trap();
  }
  return 0;
}
