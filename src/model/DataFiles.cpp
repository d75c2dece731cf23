#include "model/DataFiles.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "model/CheckedArray.h"
#include "model/FileLimits.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Guard.h"
#include "platform/PlainText.h"
#include "platform/Prompts.h"

namespace Globals {

namespace {

// A loader tells the player of at most one problem: the first it meets.
class OneMessage {
 public:
  void tell(const QString& text) {
    if (m_Told) return;
    m_Told = true;
    platform::prompts().ok(text);
  }
  // A damaged file that is read again at every game is told once a run: the
  // first problem met is passed over when the file's damage was told before.
  void tellOnceARun(const QString& file, const QString& text) {
    if (Globals::AdviceDamageTold.contains(file)) {
      m_Told = true;
      return;
    }
    Globals::AdviceDamageTold.append(file);
    tell(text);
  }
  // A missing file that is read again at every game is told at every
  // reading, but once while the program starts with a game handed to it.
  void tellAbsence(const QString& file, const QString& text) {
    if (auto& told = Globals::AdviceAbsenceToldAtStart) {
      if (told->contains(file)) {
        m_Told = true;
        return;
      }
      told->append(file);
    }
    tell(text);
  }

 private:
  bool m_Told = false;
};

// How a data file is read: its name, the name its messages give it, its head
// lines, the records it may hold, the records the game needs from it (fewer
// is a damaged file), and whether its damage is told once a run (a file
// read again at every game).
struct DataFile {
  QString file;
  QString shown;
  int headLines;
  qint64 recordLimit;
  qint64 needed = 0;
  bool damageOnceARun = false;
};

// The records of a data file, or nothing after the loader's message when it
// is missing, cannot be read or is no text. A file larger than a data file
// may be, with more records than its own may hold, or with fewer than the
// game needs, is damaged: it is told once and its records within the limits
// are kept.
std::optional<std::vector<StarRecord>> readRecords(const DataFile& f, OneMessage& message) {
  const QString path = Resources::Path(f.file);
  if (!QFileInfo::exists(path)) {
    const QString text = f.shown + QStringLiteral(" file missing.");
    if (f.damageOnceARun) message.tellAbsence(f.file, text);
    else message.tell(text);
    return std::nullopt;
  }
  const auto corrupted = [&] {
    const QString text = f.shown + QStringLiteral(" file corrupted.");
    if (f.damageOnceARun) message.tellOnceARun(f.file, text);
    else message.tell(text);
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    corrupted();
    return std::nullopt;
  }
  const QByteArray bytes = file.read(FileLimits::kDataFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    corrupted();
    return std::nullopt;
  }
  const LimitedText text = FileTextWithin(bytes, FileLimits::kDataFileBytes, Tabs::Blank);
  if (!text.text) {
    corrupted();
    return std::nullopt;
  }
  StarRecords read = ReadStarRecords(SplitDataLines(*text.text), f.headLines, f.recordLimit);
  if (text.cut || read.cutShort || read.misshapen || qint64(read.records.size()) < f.needed) corrupted();
  return std::move(read.records);
}

// The characters of Windows-1252 at the bytes 80 to 9F, where it differs
// from Latin-1; the five bytes it leaves undefined stand for the C1 controls
// of their values.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString windows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *out++ = (u >= 0x80 && u < 0xA0) ? QChar(kWindows1252High[u - 0x80]) : QChar(char16_t(u));
  }
  return text;
}

// The bytes of a UTF-8 byte-order mark. In a line that is no UTF-8 they
// read as "ï»¿" in Windows-1252: no editor means that, so they are dropped
// there as the mark is everywhere else.
const QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// One line's bytes that are no UTF-8, as Windows-1252.
QString windows1252Line(QByteArrayView line) {
  if (!line.contains(kUtf8Mark)) return windows1252(line);
  QByteArray unmarked = line.toByteArray();
  unmarked.replace(kUtf8Mark, QByteArrayView());
  return windows1252(unmarked);
}

// bytes as UTF-8 at once where they are UTF-8 throughout (the usual case),
// else line by line: a line that is no UTF-8 is read as Windows-1252. The
// line ends themselves are kept.
QString utf8OrWindows1252(QByteArrayView bytes) {
  // Stateless: a character cut off by the end of the bytes is an error too.
  const auto flags = QStringConverter::Flag::Stateless;
  {
    QStringDecoder whole(QStringConverter::Utf8, flags);
    QString text = whole.decode(bytes);
    if (!whole.hasError()) return text;
  }
  QString text;
  text.reserve(bytes.size());
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  while (start <= n) {
    qsizetype end = start;
    while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const QByteArrayView line = bytes.sliced(start, end - start);
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    const QString read = utf8.decode(line);
    text += utf8.hasError() ? windows1252Line(line) : read;
    if (end < n) text += QLatin1Char(bytes[end]);
    start = end + 1;
  }
  return text;
}

// Whether a UTF-16 unit is a control character (C0, DEL or C1).
constexpr bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0); }

constexpr char16_t kByteOrderMark = 0xFEFF;

// Drops every byte-order mark and turns every control character but the
// line ends (and TAB with Tabs::Keep) into a blank. A text with nothing to
// change is left as it is, without a copy.
void cleanText(QString& text, Tabs tabs) {
  const bool keepTabs = tabs == Tabs::Keep;
  const auto changes = [keepTabs](char16_t u) {
    return u == kByteOrderMark || (isControl(u) && u != u'\n' && u != u'\r' && !(keepTabs && u == u'\t'));
  };
  const qsizetype n = text.size();
  const char16_t* read = QStringView(text).utf16();
  // Most texts have nothing to change: this look through them leaves the
  // text as it is.
  bool any = false;
  for (qsizetype k = 0; k < n; ++k) any |= changes(read[k]);
  if (!any) return;
  qsizetype i = 0;
  while (!changes(read[i])) ++i;
  QChar* chars = text.data();
  qsizetype kept = i;
  for (; i < n; ++i) {
    const char16_t u = chars[i].unicode();
    if (u == kByteOrderMark) continue;
    chars[kept++] = changes(u) ? QChar(u' ') : QChar(u);
  }
  text.truncate(kept);
}

const DataFile kCatalogue{QStringLiteral("Parts_Info.txt"), QStringLiteral("Parts Info.txt"), 2,
                          FileLimits::kCatalogueRecords};

StaffDialogClass& holder(const std::shared_ptr<StaffDialogClass>& h) {
  if (!h) throw platform::NilObject("advice holder");
  return *h;
}

// A part's picture, decoded from its JPEG file; a null picture after the
// message when it cannot be.
QImage decodePicture(const QString& name, OneMessage& message) {
  if (platform::showsNothing(name)) {
    // No file is named: the catalogue, not a picture, is at fault.
    message.tell(kCatalogue.shown + QStringLiteral(" file corrupted."));
    return {};
  }
  const QString path = Resources::Path(name);
  if (!QFileInfo(path).isFile()) {
    message.tell(name + QStringLiteral(" file missing."));
    return {};
  }
  QImage image;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.read(FileLimits::kPictureBytes + 1);
    // A JPEG starts with the marker FF D8 FF; nothing else is taken, and
    // nothing larger than a part's picture may be.
    if (bytes.size() <= FileLimits::kPictureBytes && bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
      image = QImage::fromData(bytes, "JPEG");
  }
  if (image.isNull()) message.tell(name + QStringLiteral(" picture file corrupted."));
  return image;
}

// What an advice file's records are to the game: remarks kept in their
// places, each the remark of its week turn (one emptied on purpose leaves
// that week without one), or advice sold one after another, where a record
// that shows nothing would be sold as an advice of nothing.
enum class Advice { Remarks, Sold };

// An advice file: one text a record, its "*" line kept; fewer than needed
// records is a damaged file, told once a run as the file is read at every
// game. Advice that is sold passes over a record that shows nothing (a "*"
// straight after a "*", or one too many at the end): the file is damaged.
void appendAdvice(const QString& file, StaffDialogClass& target, qint64 needed, Advice kind) {
  OneMessage message;
  const auto records = readRecords({file, file, 0, FileLimits::kDataFileRecords, needed, true}, message);
  if (!records) return;
  bool empty = false;
  for (const auto& r : *records) {
    QString text = StarRecordText(r, true, false);
    if (kind == Advice::Sold && platform::showsNothing(text)) {
      empty = true;
      continue;
    }
    target.Dialogs.push_back(std::move(text));
  }
  if (empty) message.tellOnceARun(file, file + QStringLiteral(" file corrupted."));
}

}  // namespace

std::optional<QString> FileText(const QByteArray& bytes, Tabs tabs) {
  QString text;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool little = bytes.at(0) == '\xFF';
    // Stateless: a half character at the end is a replacement character too.
    QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    text = decoder.decode(QByteArrayView(bytes).sliced(2));
    if (text.contains(QChar(0))) return std::nullopt;
  } else {
    if (bytes.contains('\0')) return std::nullopt;
    QByteArrayView rest(bytes);
    // The usual mark, at the start, is passed over without a copy.
    if (rest.startsWith(kUtf8Mark)) rest = rest.sliced(kUtf8Mark.size());
    text = utf8OrWindows1252(rest);
  }
  cleanText(text, tabs);
  return text;
}

LimitedText FileTextWithin(QByteArray bytes, qint64 limit, Tabs tabs) {
  LimitedText out;
  if (bytes.size() > limit) {
    out.cut = true;
    bytes.truncate(qsizetype(std::max<qint64>(limit, 0)));
  }
  out.text = FileText(bytes, tabs);
  if (out.cut && out.text) {
    // Whole lines only: a line cut off might be a key without its answer, or
    // hold half a character.
    const qsizetype end =
        std::max(out.text->lastIndexOf(QLatin1Char('\n')), out.text->lastIndexOf(QLatin1Char('\r')));
    out.text->truncate(end + 1);
  }
  return out;
}

QList<QStringView> DataLineViews(QStringView text) {
  QList<QStringView> lines;
  const qsizetype n = text.size();
  qsizetype start = 0;
  if (!text.contains(u'\r')) {
    // Only LF ends the lines here: each is found at once.
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
      lines.append(text.sliced(start, end - start));
      start = end + 1;
    }
    if (start < n) lines.append(text.sliced(start));
    return lines;
  }
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\n' && c != u'\r') continue;
    lines.append(text.sliced(start, i - start));
    if (c == u'\r') {
      // CRs before an LF end one line with it (CR LF, and CR CR LF from a
      // Windows file copied as text once more); a CR not followed by CRs
      // and an LF ends a line of its own.
      qsizetype end = i + 1;
      while (end < n && text[end] == u'\r') ++end;
      if (end < n && text[end] == u'\n') i = end;
    }
    start = i + 1;
  }
  if (start < n) lines.append(text.sliced(start));
  return lines;
}

QStringList SplitDataLines(QStringView text) {
  QStringList lines;
  const QList<QStringView> views = DataLineViews(text);
  lines.reserve(views.size());
  for (const QStringView line : views) lines.append(line.toString());
  return lines;
}

StarRecords ReadStarRecords(const QStringList& lines, int headLines, qint64 limit) {
  StarRecords out;
  qsizetype i = 0;
  const qsizetype n = lines.size();
  // A record's first line, and each of its head lines, is never blank.
  const int neverBlank = std::max(headLines, 1);
  while (true) {
    while (i < n && platform::showsNothing(lines.at(i))) ++i;
    if (i >= n) break;
    if (qint64(out.records.size()) >= limit) {
      out.cutShort = true;
      break;
    }
    StarRecord r;
    bool closed = false;
    while (i < n) {
      const QString& line = lines.at(i++);
      if (r.Head.size() + r.Body.size() < neverBlank && platform::showsNothing(line)) continue;
      if (line == QLatin1String("*")) {
        closed = true;
        break;
      }
      if (r.Head.size() < headLines) r.Head << line;
      else r.Body << line;
    }
    if (closed && r.Head.size() == headLines) out.records.push_back(std::move(r));
    else out.misshapen = true;
  }
  return out;
}

QString StarRecordText(const StarRecord& record, bool keepTerminator, bool substituteCurrency) {
  QString text;
  for (const auto& l : record.Body) text += l + QLatin1Char('\n');
  if (keepTerminator) text += QStringLiteral("*\n");
  if (substituteCurrency) text = WithCurrencySymbol(text);
  const qsizetype star = text.indexOf(QLatin1Char('*'));
  if (star >= 0) text.remove(star, 1);
  return text;
}

void LoadPicture(const QString& name) {
  OneMessage message;
  PartPict.push_back(decodePicture(name, message));
}

void LoadPartDatabase() {
  OneMessage message;
  if (const auto records = readRecords(kCatalogue, message)) {
    // Each picture is decoded once, however many parts name it.
    std::map<QString, QImage> pictures;
    for (const auto& r : *records) {
      const QString& picture = r.Head.at(0);
      auto known = pictures.find(picture);
      if (known == pictures.end()) known = pictures.emplace(picture, decodePicture(picture, message)).first;
      // The picture keeps its place even when empty, so the part lists stay parallel.
      PartPict.push_back(known->second);
      PartName.push_back(r.Head.at(1));
      PartDesc.push_back(StarRecordText(r, false, true));
    }
  }
  // The game has eight parts, and every window that shows one finds it:
  // parts the catalogue does not describe keep their names, with no
  // description and no picture.
  if (qint64(PartName.size()) < GameState::kParts) {
    message.tell(kCatalogue.shown + QStringLiteral(" file corrupted."));
    for (qint64 part = qint64(PartName.size()); part < GameState::kParts; ++part) {
      PartName.push_back(GameState::PartTitle(part));
      PartDesc.emplace_back();
      PartPict.emplace_back();
    }
  }
}

void LoadHeadlines() {
  OneMessage message;
  const DataFile newspaper{QStringLiteral("Newspaper.txt"), QStringLiteral("Newspaper.txt"), 1,
                           FileLimits::kDataFileRecords, kStoriesNeeded};
  const auto records = readRecords(newspaper, message);
  if (!records) return;
  for (const auto& r : *records) {
    NewsHeadlines.push_back(r.Head.at(0));
    NewsStories.push_back(StarRecordText(r, true, false));
  }
}

void LoadStaffDialog(qint64 n) {
  auto& target = holder(checkedAt(StaffDialogs, n));
  appendAdvice(QStringLiteral("staffdialog_") + QString::number(n) + QStringLiteral(".txt"), target,
               kStaffRemarksNeeded, Advice::Remarks);
}

void LoadMarketingAdvice() {
  // The analyst's advice runs out whenever it runs out: no number is needed.
  appendAdvice(QStringLiteral("MarketingAdvice.txt"), holder(MarketingAdvice), 0, Advice::Sold);
}

void LoadWorksheets() {
  const QString file =
      Preferences::WorksheetType == 0 ? QStringLiteral("WorksheetsJnr.txt") : QStringLiteral("Worksheets.txt");
  OneMessage message;
  const auto records =
      readRecords({file, QStringLiteral("Worksheet.txt"), 1, FileLimits::kDataFileRecords, kWorksheets}, message);
  if (!records) return;
  WorksheetTitle.clear();
  WorksheetText.clear();
  for (const auto& r : *records) {
    WorksheetTitle.push_back(r.Head.at(0));
    WorksheetText.push_back(StarRecordText(r, true, true));
  }
}

namespace {

// The entry at n of two lists filled from the same records.
std::optional<ShownText> pairAt(const std::vector<QString>& heads, const std::vector<QString>& texts, qint64 n) {
  if (n < 0 || n >= qint64(heads.size()) || n >= qint64(texts.size())) return std::nullopt;
  return ShownText{checkedAt(heads, n), checkedAt(texts, n)};
}

}  // namespace

std::optional<ShownText> NewsStoryAt(qint64 n) { return pairAt(NewsHeadlines, NewsStories, n); }

std::optional<ShownText> WorksheetAt(qint64 n) {
  if (n < 1) return std::nullopt;
  return pairAt(WorksheetTitle, WorksheetText, n - 1);
}

}  // namespace Globals
