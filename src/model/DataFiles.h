#pragma once
// The text content that ships beside the program: parts catalogue, newspaper,
// staff remarks, marketing advice and worksheets. Every data file is a run of
// records: a fixed number of head lines, body lines, and a line that is
// exactly "*". Lines are never trimmed.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Globals {

struct StarRecord {
  QStringList Head;  // the head lines, as read
  QStringList Body;  // the body lines, without the closing "*" line
};

// The stories and the worksheets the game relies on: at least one story, and
// the 21 worksheets of the Worksheets menu.
inline constexpr qint64 kStoriesNeeded = 1;
inline constexpr qint64 kWorksheets = 21;

// The text of a file's bytes read as UTF-8, or nothing when they are no text:
// not UTF-8, or holding a control character other than TAB, LF and CR.
std::optional<QString> FileText(const QByteArray& bytes);

// The lines of a file's text. LF and CR LF end a line; a lone CR stays in
// its line. A byte-order mark at the start is dropped.
QStringList SplitDataLines(const QString& content);

// The records of a file's lines, each with headLines head lines, at most
// limit of them (cutShort tells that more followed). A record that the end
// of the file cuts off before its "*" line is dropped, so the lists filled
// from one record always pair by position.
struct StarRecords {
  std::vector<StarRecord> records;
  bool cutShort = false;
};
StarRecords ReadStarRecords(const QStringList& lines, int headLines, qint64 limit);

// A record's text: every body line followed by "\n"; with keepTerminator the
// "*" line is added the same way; with substituteCurrency every "$" becomes
// the symbol of the currency in force (codes 0 to 3 only); last, the first
// "*" of the text is removed.
QString StarRecordText(const StarRecord& record, bool keepTerminator, bool substituteCurrency);

// The loaders. Each shows "<file> file missing." or "<file> file corrupted."
// when its file is not there, cannot be opened or is no text, and then leaves
// its lists as they were. A file larger than FileLimits allow or with more
// records than it may hold is damaged: "<file> file corrupted.", and the
// records within the limits are kept. So is a newspaper without a story and a
// worksheet file with fewer than the 21 worksheets, an empty one included:
// told as corrupted, and what it holds is kept. A loader shows at most one
// message, the first problem it meets, however many records or pictures fail.
//
// The catalogue decodes each picture once, and leaves the game's eight parts
// in the part lists whatever the file holds: a catalogue with fewer is told
// as corrupted, and the missing parts keep their names, with no description
// and no picture.
void LoadPartDatabase();                  // "Parts_Info.txt": PartPict, PartName, PartDesc
void LoadPicture(const QString& name);    // a part's JPEG; an empty picture when it fails
void LoadHeadlines();                     // "Newspaper.txt": NewsHeadlines, NewsStories
void LoadStaffDialog(qint64 n);           // "staffdialog_<n>.txt" into StaffDialogs[n]
void LoadMarketingAdvice();               // "MarketingAdvice.txt" into MarketingAdvice
void LoadWorksheets();                    // junior or senior worksheets by WorksheetType

// What the newspaper and the worksheet window show: a head and its text.
struct ShownText {
  QString head;
  QString text;
};
// Story number n of the newspaper (from 0), nothing when none was loaded
// at that number.
std::optional<ShownText> NewsStoryAt(qint64 n);
// Worksheet n (from 1), nothing when none was loaded at that number.
std::optional<ShownText> WorksheetAt(qint64 n);

}  // namespace Globals
