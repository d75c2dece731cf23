#include "model/DataFiles.h"

#include <optional>

#include <QFile>
#include <QFileInfo>

#include "model/CheckedArray.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Guard.h"
#include "platform/Prompts.h"

namespace Globals {

namespace {

// The whole text of a resource file, or nothing after the loader's message.
// `shownName` is the name the messages give the file.
std::optional<QString> readDataFile(const QString& fileName, const QString& shownName) {
  const QString path = Resources::Path(fileName);
  if (!QFileInfo::exists(path)) {
    platform::prompts().ok(shownName + QStringLiteral(" file missing."));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    platform::prompts().ok(shownName + QStringLiteral(" file corrupted."));
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    platform::prompts().ok(shownName + QStringLiteral(" file corrupted."));
    return std::nullopt;
  }
  return QString::fromUtf8(bytes);
}

// The newspaper and the worksheets keep a line break inside a line as a
// single CR, whatever form it had.
QString lineBreaksToCR(QString line) {
  line.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  line.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return line;
}

void breaksToCR(std::vector<StarRecord>& records) {
  for (auto& r : records) {
    for (auto& l : r.Head) l = lineBreaksToCR(l);
    for (auto& l : r.Body) l = lineBreaksToCR(l);
  }
}

StaffDialogClass& holder(const std::shared_ptr<StaffDialogClass>& h) {
  if (!h) throw platform::NilObject("advice holder");
  return *h;
}

}  // namespace

QStringList SplitDataLines(const QString& content) {
  QString text = content;
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  QStringList lines = text.split(QLatin1Char('\n'));
  // The line end of the last line does not begin another one.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (auto& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return lines;
}

std::vector<StarRecord> ReadStarRecords(const QStringList& lines, int headLines) {
  std::vector<StarRecord> records;
  qsizetype i = 0;
  const qsizetype n = lines.size();
  while (i < n) {
    StarRecord r;
    for (int h = 0; h < headLines && i < n; ++h) r.Head << lines.at(i++);
    bool closed = false;
    while (i < n) {
      const QString& line = lines.at(i++);
      if (line == QLatin1String("*")) {
        closed = true;
        break;
      }
      r.Body << line;
    }
    if (closed && r.Head.size() == headLines) records.push_back(std::move(r));
  }
  return records;
}

QString StarRecordText(const StarRecord& record, bool keepTerminator, bool substituteCurrency) {
  QString text;
  for (const auto& l : record.Body) text += l + QLatin1Char('\n');
  if (keepTerminator) text += QStringLiteral("*\n");
  if (substituteCurrency && ccurrency >= 0 && ccurrency <= 3)
    text.replace(QLatin1Char('$'), CurrencySymbolFor(ccurrency));
  const qsizetype star = text.indexOf(QLatin1Char('*'));
  if (star >= 0) text.remove(star, 1);
  return text;
}

void LoadPicture(const QString& name) {
  const QString path = Resources::Path(name);
  if (name.isEmpty() || !QFileInfo(path).isFile()) {
    PartPict.emplace_back();
    platform::prompts().ok(name + QStringLiteral(" file missing."));
    return;
  }
  QImage image;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    // A JPEG starts with the marker FF D8 FF; nothing else is taken.
    if (bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3))) image = QImage::fromData(bytes, "JPEG");
  }
  // The picture keeps its place even when empty, so the part lists stay parallel.
  PartPict.push_back(image);
  if (image.isNull()) platform::prompts().ok(name + QStringLiteral(" picture file corrupted."));
}

void LoadPartDatabase() {
  const auto text = readDataFile(QStringLiteral("Parts_Info.txt"), QStringLiteral("Parts Info.txt"));
  if (!text) return;
  for (const auto& r : ReadStarRecords(SplitDataLines(*text), 2)) {
    LoadPicture(r.Head.at(0));
    PartName.push_back(r.Head.at(1));
    PartDesc.push_back(StarRecordText(r, false, true));
  }
}

void LoadHeadlines() {
  const auto text = readDataFile(QStringLiteral("Newspaper.txt"), QStringLiteral("Newspaper.txt"));
  if (!text) return;
  auto records = ReadStarRecords(SplitDataLines(*text), 1);
  breaksToCR(records);
  for (const auto& r : records) {
    NewsHeadlines.push_back(r.Head.at(0));
    NewsStories.push_back(StarRecordText(r, true, false));
  }
}

void LoadStaffDialog(qint64 n) {
  const QString name = QStringLiteral("staffdialog_") + QString::number(n) + QStringLiteral(".txt");
  const auto text = readDataFile(name, name);
  if (!text) return;
  auto& target = holder(checkedAt(StaffDialogs, n));
  for (const auto& r : ReadStarRecords(SplitDataLines(*text), 0))
    target.Dialogs.push_back(StarRecordText(r, true, false));
}

void LoadMarketingAdvice() {
  const auto text = readDataFile(QStringLiteral("MarketingAdvice.txt"), QStringLiteral("MarketingAdvice.txt"));
  if (!text) return;
  auto& target = holder(MarketingAdvice);
  for (const auto& r : ReadStarRecords(SplitDataLines(*text), 0))
    target.Dialogs.push_back(StarRecordText(r, true, false));
}

void LoadWorksheets() {
  const QString file =
      Preferences::WorksheetType == 0 ? QStringLiteral("WorksheetsJnr.txt") : QStringLiteral("Worksheets.txt");
  const auto text = readDataFile(file, QStringLiteral("Worksheet.txt"));
  if (!text) return;
  auto records = ReadStarRecords(SplitDataLines(*text), 1);
  breaksToCR(records);
  WorksheetTitle.clear();
  WorksheetText.clear();
  for (const auto& r : records) {
    WorksheetTitle.push_back(r.Head.at(0));
    WorksheetText.push_back(StarRecordText(r, true, true));
  }
}

}  // namespace Globals
