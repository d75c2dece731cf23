#pragma once
// The text content that ships beside the program: parts catalogue, newspaper,
// staff remarks, marketing advice and worksheets. Every data file is a run of
// records: a fixed number of head lines, body lines, and a line that is
// exactly "*". Lines are never trimmed.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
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

// The staff remarks the game gives in turn: the week cursor runs 0, 1, 2 and
// round again, so a staff file holds at least three.
inline constexpr qint64 kStaffRemarksNeeded = 3;

// How a file's TAB characters are read: as a blank in the record files, and
// kept where the format uses them (the answers file, between its keys and
// answers).
enum class Tabs { Blank, Keep };

// The text of a file's bytes, whatever editor wrote them:
// - after a UTF-16 byte-order mark (FF FE or FE FF), the bytes are UTF-16 of
//   that order;
// - otherwise the bytes are read as UTF-8 at once when they are UTF-8, and
//   else line by line (the bytes between two line ends, CR or LF): UTF-8
//   where the line is valid UTF-8, and Windows-1252 where it is not (a line
//   saved by a Latin-1 editor or a Windows editor's curly quotes), so a bad
//   byte costs no line but its own;
// - a byte-order mark (U+FEFF) is nothing wherever it stands: at the start,
//   or where two files each saved with one were joined;
// - every control character other than CR and LF (and TAB with Tabs::Keep)
//   becomes a blank: a form feed, an escape, a C1 control.
// Nothing (no text) for bytes that hold a NUL, or a UTF-16 text that holds
// U+0000: a picture, an archive or a word processor's document saved under
// the file's name, which no line of can be read as text.
std::optional<QString> FileText(const QByteArray& bytes, Tabs tabs);

// What at most limit bytes of a file read as (FileText). bytes are the
// file's first limit + 1 bytes, or all of them when it has fewer; when there
// are more than limit, the file is cut: only the whole lines within its
// first limit bytes are read, up to the last line end (CR or LF) there.
struct LimitedText {
  std::optional<QString> text;  // nothing: no text
  bool cut = false;             // the file was longer than limit
};
LimitedText FileTextWithin(QByteArray bytes, qint64 limit, Tabs tabs);

// The lines of a data file's text, every data file alike: LF, CR LF and a
// lone CR each end a line (a file saved on Unix, on Windows or by an old Mac
// editor, or a mix of them), and so do CRs before an LF: a Windows file
// copied as text once more ends its lines with CR CR LF, and each of them is
// one line end. The last line needs no line end, and the line end of the
// last line begins no other. The views look into text, which must outlive
// them.
QList<QStringView> DataLineViews(QStringView text);
// The same lines, each a text of its own.
QStringList SplitDataLines(QStringView text);

// The records of a file's lines, each with headLines head lines, at most
// limit of them (cutShort tells that more followed).
// - A line that shows nothing before a record's first line, or among its
//   head lines, is passed over: a teacher may space the records out with
//   empty lines, and the fields after them stay in their places. Blank
//   lines further on stay in the record's text.
// - A record that does not fit the form is dropped and told (misshapen):
//   one closed by a "*" before its head lines are whole, and one that the
//   end of the file cuts off before its "*" line. So the lists filled from
//   one record always pair by position, and no field shows another's line.
struct StarRecords {
  std::vector<StarRecord> records;
  bool cutShort = false;
  bool misshapen = false;
};
StarRecords ReadStarRecords(const QStringList& lines, int headLines, qint64 limit);

// A record's text: every body line followed by "\n"; with keepTerminator the
// "*" line is added the same way; with substituteCurrency every "$" becomes
// the symbol of the currency in force (codes 0 to 3 only); last, the first
// "*" of the text is removed.
QString StarRecordText(const StarRecord& record, bool keepTerminator, bool substituteCurrency);

// The loaders read their files as FileText reads them, TABs as blanks, and
// split them into lines as DataLineViews does. Each shows "<file> file
// missing." or "<file> file corrupted." when its file is not there, cannot
// be opened or is no text, and then leaves its lists as they were. A file
// larger than FileLimits allow, with more records than it may hold or with
// records that do not fit its form is damaged: "<file> file corrupted.",
// and the records that fit, within the limits, are kept. So is a file with
// fewer records than the game takes from it, an empty one included: a
// newspaper without a story, a worksheet file with fewer than the 21
// worksheets, a staff file with fewer than the kStaffRemarksNeeded remarks
// (a week whose remark is missing has none): told as corrupted as it is
// read, and what it holds is kept. A loader shows at most one message, the
// first problem it meets, however many records or pictures fail.
//
// The marketing advice is sold one piece after another: a record of it that
// shows nothing (a "*" straight after a "*", or one too many at the end) is
// passed over, and the file is damaged. A staff remark emptied, its "*"
// left, stays in its place: that week's turn has no remark.
//
// The staff remarks and the marketing advice are read again at every new or
// opened game; the damage of such a file is told once a run
// (AdviceDamageTold), its absence at every reading but where the program
// starts with a game handed to it (AdviceAbsenceToldAtStart).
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
