#pragma once
// The player's settings, the top-ten table and the characters' voices, kept
// between runs in the preference file "Marlet Preferences".

#include <memory>

#include <QString>
#include <QtGlobal>

#include "model/CheckedArray.h"
#include "platform/Sound.h"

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
