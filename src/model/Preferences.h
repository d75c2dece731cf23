#pragma once
// The player's settings, the top-ten table and the characters' voices, kept
// between runs in the preference file "Marlet Preferences".

#include <memory>

#include <QString>
#include <QtGlobal>

#include "model/CheckedArray.h"
#include "platform/Sound.h"

class QTextStream;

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

// Path of the preference file (it need not exist). Throws platform::NilObject
// when the desktop gives no application-data folder.
QString GetPreferenceFolder();
// At start-up: reads the file, or applies the defaults and writes them when
// there is none. A file that exists but cannot be read leaves the defaults in
// memory and the file untouched.
void InitPreferences();
// The defaults of a first start (voice names and currency symbol untouched).
void PreferenceDefaults();
// Reads the 36 lines (missing lines read as empty) and then applies them.
void LoadPreferences(QTextStream& in);
// Writes the 36 lines; line breaks inside a text become blanks.
void SavePreferences(QTextStream& out);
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
