#pragma once
// The player's settings, the top-ten table and the characters' voices, kept
// between runs in the preference file "Marlet Preferences".

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model/CheckedArray.h"
#include "platform/Sound.h"

class QIODevice;

namespace Preferences {

inline qint64 OfficeWindowSize = 0;
inline QString CompanyName;
inline QString NewspaperName;
inline bool EasyOrderOption = false;
inline qint64 ProductionSpeed = 0;  // sales scene's timer period in ms
inline bool SpeechOn = false;
// Rows 0 to 9; column 0 the company name, column 1 its capital as text.
inline CheckedArray<CheckedArray<QString, 2>, 10> TopTen;
inline bool PlayRandomMusic = false;
inline qint64 WorksheetType = 0;  // 0 junior worksheets, else senior

inline std::shared_ptr<platform::Sound> FailedSound;
inline std::shared_ptr<platform::Sound> PassedSound;
inline std::shared_ptr<platform::Sound> PackSound;
inline std::shared_ptr<platform::Sound> GameOverSound;

// The file is "Marlet Preferences" in the user's application-data folder:
// 36 lines, one value a line.
inline constexpr int kPreferenceLines = 36;

// One line of the preference file: which value it holds, how it is written
// and read (by the value's type: a text as it is, a whole number as its
// decimal text, a flag as "T" or "F", the rate as the shortest decimal text of
// a single-precision number), the values it may take and its default. A value
// out of its range, read from the file or about to be written to it, takes
// the default instead; so does a text holding a control character other
// than a tab (which becomes a blank, as in every name the game keeps) or
// U+FFFD (what bytes that are no UTF-8 become). Adding a setting to the file
// is one row.
struct Field {
  int line;          // 1 to 36
  const char* name;  // the value's name, for messages
  std::variant<QString*, qint64*, bool*, float*> value;
  double low, high;  // numbers: the range; texts: 0 and the longest length in whole characters
  std::variant<QString, qint64, bool, float> fallback;
  bool setByDefaults;  // PreferenceDefaults gives it the default
  bool blankIsEmpty = false;  // a text: one that shows nothing is kept empty (the names typed in the settings)
};
// Every line of the file, in line order.
const std::vector<Field>& Fields();

// The file's lines as read, each without its line end; a line too long for
// any value of the file is nullopt; lines missing at the end are "".
using Lines = std::array<std::optional<QString>, kPreferenceLines>;
// Reads the 36 lines, whatever the file holds, in time linear in its size
// and memory bounded by the longest line: the rest of a longer line is skipped.
Lines ReadLines(QIODevice& in);
// Puts the values of the lines into memory, each within its field's range.
void ApplyLines(const Lines& lines);
// The lines that hold the values in memory (line breaks inside a text become
// blanks).
Lines CaptureLines();
// The text of the file: every line followed by "\n".
QByteArray WriteLines(const Lines& lines);

// Path of the preference file (it need not exist). Throws platform::NilObject
// when the desktop gives no application-data folder.
QString GetPreferenceFolder();
// At start-up: reads the file, or applies the defaults and writes them when
// there is none. A file that exists but cannot be read leaves the defaults in
// memory; a file that is read is never rewritten here, however damaged.
void InitPreferences();
// The defaults of a first start (voice names and currency symbol untouched).
void PreferenceDefaults();
// Reads the file's lines and applies them.
void LoadPreferences(QIODevice& in);
// Writes the 36 lines of the values in memory.
void SavePreferences(QIODevice& out);
// Writes the whole file safely (a complete new file or the old one intact);
// on failure shows "Problems writing Preferences." and returns false.
bool WritePreferenceFile();
// Rewrites the file from the values in memory (after the top-ten table changed).
// Writes and shows nothing when there is no application-data folder.
void UpdatePreferences();
// Puts the three sounds into the four sound properties (start-up).
void LoadAllSounds();

}  // namespace Preferences

namespace VoiceGlobals {

// 0 personnel manager, 1 production manager, 2 accountant, 3 secretary,
// 4 the system's default voice.
inline CheckedArray<QString, 5> voices;
inline qint64 voiceid = 0;
inline QString defaultvoicename;
inline qint64 defaultvoicepos = 0;

}  // namespace VoiceGlobals

namespace Globals {
// The text form of Booleans in the preference and saved-game files.
QString Boolean2String(bool value);
// "T" (any letter case) is true, anything else false.
bool String2Boolean(const QString& text);
}  // namespace Globals
