// Feeds arbitrary bytes to the data files' reader as the program reads a
// data file: the text of the bytes within a data file's size limit (UTF-16
// after its mark, else UTF-8 or Windows-1252 line by line), its lines, its
// records with none, one or two head lines (chosen by the first byte), and
// each record's text with and without its "*" line and the currency; with
// TABs kept (the first byte's top bit), also the answers file's keys and
// answers. Besides crashes and undefined behaviour, it checks that no control
// character but the line ends (and TAB where it is kept) and no byte-order
// mark comes through, that no line holds a line end, and the limits: no more
// records than allowed, every record with all its head lines, none of them
// blank or a "*", no more answers than allowed and a key for every keyed
// answer.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "model/DataFiles.h"
#include "model/FileLimits.h"
#include "model/Globals.h"
#include "model/StringResponder.h"
#include "platform/PlainText.h"

namespace {

bool hasLineEnd(const QString& s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int headLines = data[0] % 3;
  Globals::ccurrency = (data[0] / 3) % 5;  // the four codes and one without a symbol
  Globals::currencysymbol = QStringLiteral("*R");
  const qint64 limit = headLines == 2 ? FileLimits::kCatalogueRecords : FileLimits::kDataFileRecords;
  const Globals::Tabs tabs = data[0] & 0x80 ? Globals::Tabs::Keep : Globals::Tabs::Blank;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  if (tabs == Globals::Tabs::Keep) {
    StringResponder answers;
    answers.LoadFromBytes(bytes, QStringLiteral("/"), QStringLiteral("\t"));
    if (answers.SearchFor().size() != answers.RespondWith().size()) __builtin_trap();
    if (qint64(answers.SearchFor().size() + answers.RandomResponse().size()) > StringResponder::kMaxEntries)
      __builtin_trap();
    for (const QStringList* texts : {&answers.SearchFor(), &answers.RespondWith(), &answers.RandomResponse()})
      for (const QString& t : *texts)
        if (hasLineEnd(t) || t.contains(QLatin1Char('\t')) || t.contains(QChar(0xFEFF))) __builtin_trap();
  }

  const Globals::LimitedText read = Globals::FileTextWithin(bytes, FileLimits::kDataFileBytes, tabs);
  if (!read.text) return 0;
  const QString& text = *read.text;
  for (const QChar c : text) {
    if (c == QChar(0xFEFF)) __builtin_trap();
    if (c.category() != QChar::Other_Control || c == u'\n' || c == u'\r') continue;
    if (c == u'\t' && tabs == Globals::Tabs::Keep) continue;
    __builtin_trap();
  }
  const QStringList lines = Globals::SplitDataLines(text);
  for (const QString& line : lines)
    if (hasLineEnd(line)) __builtin_trap();
  const Globals::StarRecords records = Globals::ReadStarRecords(lines, headLines, limit);
  if (qint64(records.records.size()) > limit) __builtin_trap();
  for (const Globals::StarRecord& r : records.records) {
    if (r.Head.size() != headLines) __builtin_trap();
    // A head line is never blank nor the "*" of a record: blank lines are
    // passed over, and a record closed before its head is dropped.
    for (const QString& head : r.Head)
      if (platform::showsNothing(head) || head == QLatin1String("*")) __builtin_trap();
    const QString part = Globals::StarRecordText(r, false, true);
    const QString other = Globals::StarRecordText(r, true, false);
    if (!other.endsWith(QLatin1Char('\n'))) __builtin_trap();
    if (r.Body.isEmpty() && !part.isEmpty()) __builtin_trap();
  }
  return 0;
}
