// The preference file "Marlet Preferences": 36 lines, one value a line.
//
//   1 office window size      2 company name          3 newspaper name
//   4 easy order (T/F)        5 production speed      6 speech (T/F)
//   7..26 top ten, row by row: name line, then capital line
//  27 random music (T/F)     28 worksheet set
//  29..32 voices of personnel, production, accounts, secretary
//  33 price point            34 currency code        35 own currency symbol
//  36 sales-tax rate

#include <array>
#include <charconv>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace Preferences {

namespace {

const QString kFileName = QStringLiteral("Marlet Preferences");
const QString kWriteProblem = QStringLiteral("Problems writing Preferences.");

// Path of the file, "" when the desktop gives no application-data folder.
QString preferencePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(kFileName);
}

// One value cannot be allowed to shift the lines after it.
QString oneLine(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

// The shortest decimal text that reads back as the same single-precision number.
QString rateText(float rate) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rate);
  if (result.ec != std::errc()) return QStringLiteral("0");
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace

QString GetPreferenceFolder() {
  const QString path = preferencePath();
  if (path.isEmpty()) throw platform::NilObject("application-data folder");
  return path;
}

void PreferenceDefaults() {
  OfficeWindowSize = 0;
  CompanyName = QStringLiteral("Revov Adiduvira");
  NewspaperName = QStringLiteral("Rav Arod Ered Uruzozoze");
  EasyOrderOption = true;
  PlayRandomMusic = false;
  WorksheetType = 0;
  ProductionSpeed = 2;
  SpeechOn = true;
  Globals::ccurrency = 1;
  Globals::kPricePoint = 1000;
  Globals::gstrate = 10.0f;
  for (auto& row : TopTen) row.fill(QString());
  Globals::PageSetup.clear();
}

void LoadPreferences(QTextStream& in) {
  // The whole file is read before any value is taken; a missing line reads
  // as the empty text.
  std::array<QString, kPreferenceLines> line;
  for (auto& l : line) {
    if (in.atEnd()) break;
    l = in.readLine();
  }
  std::size_t next = 0;
  auto text = [&]() -> const QString& { return line.at(next++); };
  auto integer = [&]() { return platform::readInteger(text()); };
  auto boolean = [&]() { return Globals::String2Boolean(text()); };

  OfficeWindowSize = integer();
  CompanyName = text();
  NewspaperName = text();
  EasyOrderOption = boolean();
  ProductionSpeed = integer();  // the scenes keep their timers at 1 ms or more
  SpeechOn = boolean();
  for (auto& row : TopTen) {
    row[0] = text();
    row[1] = text();
  }
  PlayRandomMusic = boolean();
  WorksheetType = integer();
  for (qint64 v = 0; v < 4; ++v) VoiceGlobals::voices[v] = text();
  Globals::kPricePoint = integer();
  if (Globals::kPricePoint < 750) Globals::kPricePoint = 1000;
  Globals::ccurrency = integer();
  Globals::currencysymbol = text();
  Globals::gstrate = static_cast<float>(platform::readNumber(text()));
}

void SavePreferences(QTextStream& out) {
  auto line = [&](const QString& value) { out << value << '\n'; };
  auto integer = [&](qint64 value) { line(QString::number(value)); };
  auto boolean = [&](bool value) { line(Globals::Boolean2String(value)); };

  integer(OfficeWindowSize);
  line(oneLine(CompanyName));
  line(oneLine(NewspaperName));
  boolean(EasyOrderOption);
  integer(ProductionSpeed);
  boolean(SpeechOn);
  for (const auto& row : TopTen) {
    line(oneLine(row[0]));
    line(oneLine(row[1]));
  }
  boolean(PlayRandomMusic);
  integer(WorksheetType);
  for (qint64 v = 0; v < 4; ++v) line(oneLine(VoiceGlobals::voices[v]));
  integer(Globals::kPricePoint);
  integer(Globals::ccurrency);
  line(oneLine(Globals::currencysymbol));
  line(rateText(Globals::gstrate));
}

bool WritePreferenceFile() {
  const QString path = preferencePath();
  bool written = false;
  if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      QTextStream out(&file);
      SavePreferences(out);
      out.flush();
      written = out.status() == QTextStream::Ok && file.commit();
    }
  }
  if (!written) platform::prompts().ok(kWriteProblem);
  return written;
}

void InitPreferences() {
  const QString path = preferencePath();
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      // The file is there but unreadable: play with the defaults and leave
      // the file for the player to mend.
      PreferenceDefaults();
      return;
    }
    QTextStream in(&file);
    LoadPreferences(in);
    return;
  }
  PreferenceDefaults();
  WritePreferenceFile();  // a failure is told; the next start tries again
}

void UpdatePreferences() {
  if (preferencePath().isEmpty()) return;
  WritePreferenceFile();
}

}  // namespace Preferences
