// The preference file "Marlet Preferences": 36 lines, one value a line,
// described by the table of fields below.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/FileLimits.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/rules/Settings.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/PlainText.h"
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

// A text of the file is one a player can have typed: no control character
// but a tab, and no U+FFFD, which stands for bytes that were no UTF-8 text.
// A line of random bytes is no company name. A text that passes keeps one
// line and its direction as every name of the game does: a tab or a line or
// paragraph separator becomes a blank and a control that turns text
// backwards is dropped.
bool plainText(const QString& t) {
  return std::none_of(t.begin(), t.end(), [](QChar c) {
    return (c.category() == QChar::Other_Control && c != u'\t') || c == QChar::ReplacementCharacter;
  });
}

// A text as the file keeps it, read or written alike; nullopt when the file
// does not keep it (a control character, U+FFFD, more characters than its
// line holds), so that its default is taken instead.
std::optional<QString> keptText(const Field& f, const QString& t) {
  if (!plainText(t)) return std::nullopt;
  const QString kept = f.blankIsEmpty ? platform::plainNameOrEmpty(t) : platform::plainName(t);
  if (platform::characterCount(kept) > f.high) return std::nullopt;
  return kept;
}

constexpr double kName = double(FileLimits::kNameLength);
constexpr double kSymbol = double(FileLimits::kCurrencySymbolLength);
constexpr double kCapital = double(FileLimits::kCapitalTextLength);

QString text(const char* t) { return QString::fromUtf8(t); }

// The table of the file's lines. The ranges: the game offers two office
// sizes, speeds of 1 to 200 ms (a tick of more than a second would stall the
// scenes, one of 0 would never let them rest), two worksheet sets, difficulty
// prices from 800 to 1250 (a price of up to five digits fits the sales
// meeting's price field) and a tax rate in percent of up to four characters
// as the settings window takes it (-100 among them: the accounts guard their
// divisor). The currency code keeps whatever whole number its line holds
// (within the checked reader's bounds): a code other than the four the game
// knows means no symbol, and every window and rule copes with that.
std::vector<Field> makeFields() {
  using Preferences::TopTen;
  std::vector<Field> f = {
      {1, "OfficeWindowSize", &OfficeWindowSize, 0, 1, qint64(0), true},
      {2, "CompanyName", &CompanyName, 0, kName, text("Revov Adiduvira"), true, true},
      {3, "NewspaperName", &NewspaperName, 0, kName, text("Rav Arod Ered Uruzozoze"), true, true},
      {4, "EasyOrderOption", &EasyOrderOption, 0, 0, true, true},
      {5, "ProductionSpeed", &ProductionSpeed, 1, 1000, qint64(2), true},
      {6, "SpeechOn", &SpeechOn, 0, 0, true, true},
  };
  // Lines 7 to 26: the top-ten table, each row its name, then its capital.
  for (qint64 row = 0; row < TopTen.size(); ++row) {
    const int line = 7 + 2 * int(row);
    f.push_back({line, "TopTen name", &TopTen[row][0], 0, kName, QString(), true});
    f.push_back({line + 1, "TopTen capital", &TopTen[row][1], 0, kCapital, QString(), true});
  }
  const std::vector<Field> rest = {
      {27, "PlayRandomMusic", &PlayRandomMusic, 0, 0, false, true},
      {28, "WorksheetType", &WorksheetType, 0, 1, qint64(0), true},
      {29, "voices 0", &VoiceGlobals::voices[0], 0, kName, QString(), false},
      {30, "voices 1", &VoiceGlobals::voices[1], 0, kName, QString(), false},
      {31, "voices 2", &VoiceGlobals::voices[2], 0, kName, QString(), false},
      {32, "voices 3", &VoiceGlobals::voices[3], 0, kName, QString(), false},
      {33, "kPricePoint", &Globals::kPricePoint, 750, 99999, qint64(1000), true},
      {34, "ccurrency", &Globals::ccurrency, -platform::kNumberLimit, platform::kNumberLimit, qint64(1), true},
      {35, "currencysymbol", &Globals::currencysymbol, 0, kSymbol, QString(), false},
      {36, "gstrate", &Globals::gstrate, -999, 9999, 10.0f, true},
  };
  f.insert(f.end(), rest.begin(), rest.end());
  return f;
}

bool inRange(const Field& f, double v) { return !std::isnan(v) && v >= f.low && v <= f.high; }

// Overloaded visitor.
template <class... F>
struct Visit : F... {
  using F::operator()...;
};
template <class... F>
Visit(F...) -> Visit<F...>;

// Stores the value of its line; a line out of the field's range (or too
// long to have been read, or a text with control characters) gives the
// default.
void readField(const Field& f, const std::optional<QString>& line) {
  std::visit(Visit{[&](QString* v) {
                     const std::optional<QString> t = line ? keptText(f, *line) : std::nullopt;
                     *v = t ? *t : std::get<QString>(f.fallback);
                   },
                   [&](qint64* v) {
                     const qint64 n = line ? platform::readInteger(*line) : 0;
                     *v = line && inRange(f, double(n)) ? n : std::get<qint64>(f.fallback);
                   },
                   [&](bool* v) { *v = line ? Globals::String2Boolean(*line) : std::get<bool>(f.fallback); },
                   [&](float* v) {
                     const double r = line ? platform::readNumber(*line) : 0.0;
                     *v = line && inRange(f, r) ? float(r) : std::get<float>(f.fallback);
                   }},
             f.value);
}

// The line of a value; a value out of range is written as its default.
QString writeField(const Field& f) {
  return std::visit(Visit{[&](const QString* v) {
                            return keptText(f, oneLine(*v)).value_or(std::get<QString>(f.fallback));
                          },
                          [&](const qint64* v) {
                            return QString::number(inRange(f, double(*v)) ? *v : std::get<qint64>(f.fallback));
                          },
                          [&](const bool* v) { return Globals::Boolean2String(*v); },
                          [&](const float* v) {
                            return Rules::TaxRateText(inRange(f, double(*v)) ? *v : std::get<float>(f.fallback));
                          }},
                    f.value);
}

void setDefault(const Field& f) {
  std::visit([&](auto* v) { *v = std::get<std::remove_pointer_t<decltype(v)>>(f.fallback); }, f.value);
}

std::size_t indexOf(const Field& f) { return std::size_t(f.line - 1); }

// Skips to the start of the next line, a piece at a time.
void skipRestOfLine(QIODevice& in) {
  std::array<char, 16 * 1024> piece;
  for (;;) {
    const qint64 n = in.peek(piece.data(), qint64(piece.size()));
    if (n <= 0) return;
    const auto* end = static_cast<const char*>(std::memchr(piece.data(), '\n', std::size_t(n)));
    const qint64 step = end ? qint64(end - piece.data()) + 1 : n;
    if (in.skip(step) != step || end) return;
  }
}

}  // namespace

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = makeFields();
  return fields;
}

QString GetPreferenceFolder() {
  const QString path = preferencePath();
  if (path.isEmpty()) throw platform::NilObject("application-data folder");
  return path;
}

void PreferenceDefaults() {
  for (const Field& f : Fields())
    if (f.setByDefaults) setDefault(f);
  Globals::PageSetup.clear();
}

Lines ReadLines(QIODevice& in) {
  Lines lines;
  for (auto& line : lines) {
    if (in.atEnd()) {
      line = QString();
      continue;
    }
    QByteArray bytes = in.readLine(FileLimits::kPreferenceLineBytes);
    if (bytes.endsWith('\n')) {
      bytes.chop(1);
    } else if (!in.atEnd()) {
      line = std::nullopt;  // longer than any value
      skipRestOfLine(in);
      continue;
    }
    if (bytes.endsWith('\r')) bytes.chop(1);
    line = QString::fromUtf8(bytes);
  }
  return lines;
}

void ApplyLines(const Lines& lines) {
  for (const Field& f : Fields()) readField(f, lines.at(indexOf(f)));
}

Lines CaptureLines() {
  Lines lines;
  for (const Field& f : Fields()) lines.at(indexOf(f)) = writeField(f);
  return lines;
}

QByteArray WriteLines(const Lines& lines) {
  QByteArray out;
  for (const auto& line : lines) {
    if (line) out += line->toUtf8();
    out += '\n';
  }
  return out;
}

void LoadPreferences(QIODevice& in) { ApplyLines(ReadLines(in)); }

void SavePreferences(QIODevice& out) {
  const QByteArray bytes = WriteLines(CaptureLines());
  if (out.write(bytes) != bytes.size()) throw std::runtime_error("preference file not written");
}

bool WritePreferenceFile() {
  const QString path = preferencePath();
  bool written = false;
  if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath())) {
    // Unbuffered, so that a disk that fills up shows in the write itself (a
    // buffered write that fails only when committed is renamed into place
    // cut short).
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      const QByteArray bytes = WriteLines(CaptureLines());
      written = file.write(bytes) == bytes.size() && file.commit();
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
    LoadPreferences(file);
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
