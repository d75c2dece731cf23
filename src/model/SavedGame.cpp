#include "model/SavedGame.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <QLocale>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Numbers.h"
#include "platform/PlainText.h"

namespace SavedGame {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Hands out the member's lines in order, without their line ends. Past the
// end every line is "" and the reader notes that the member was short.
class LineReader {
 public:
  explicit LineReader(const QByteArray& data) : m_Data(data) {}

  QByteArray next() {
    if (m_Pos >= m_Data.size()) {
      m_Short = true;
      return {};
    }
    const qsizetype end = m_Data.indexOf('\n', m_Pos);
    QByteArray line;
    if (end < 0) {
      line = m_Data.mid(m_Pos);
      m_Pos = m_Data.size();
    } else {
      line = m_Data.mid(m_Pos, end - m_Pos);
      m_Pos = end + 1;
    }
    // A member edited on another system may end its lines with "\r\n".
    if (line.endsWith('\r')) line.chop(1);
    return line;
  }

  // Everything after the lines read so far: the business log and the one
  // line end written after it.
  QByteArray rest() const {
    if (m_Pos >= m_Data.size()) return {};
    QByteArray text = m_Data.mid(m_Pos);
    if (text.endsWith('\n')) text.chop(1);
    return text;
  }

  bool wasShort() const { return m_Short; }

 private:
  const QByteArray& m_Data;
  qsizetype m_Pos = 0;
  bool m_Short = false;
};

// True when the text starts with a number: blanks, a sign, then a digit or a
// decimal point and a digit.
bool startsWithNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i < text.size() && text[i] == u'.') ++i;
  return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// A text of the member as the game keeps it, read or written alike: the
// company name without control characters, line breaks, tabs, direction
// controls or half characters, and empty when nothing but blanks is left
// (platform::plainNameOrEmpty), the business log's lines cleaned the same
// way with their line ends kept. A name from a damaged or hand-made file would
// otherwise break over two lines in the log's heading, read backwards, show
// as boxes, go into every later save and start the suggested file names.
QString cleaned(const QString& text, Form form) {
  switch (form) {
    case Form::Plain: return platform::plainNameOrEmpty(text);
    case Form::Log: return platform::plainLines(text);
    default: return text;
  }
}

// The table's rows, built from the list in the header.
std::vector<Field> makeFields() {
  std::vector<Field> fields;
#define MARLET_SAVED_GAME_ROW(type, name, live, line, stride, count, form, bounds) \
  fields.push_back({#name, line, stride, count, form, bounds, Slot<type>{&GameData::name, &live}});
  MARLET_SAVED_GAME_FIELDS(MARLET_SAVED_GAME_ROW)
#undef MARLET_SAVED_GAME_ROW
  return fields;
}

// Entry k of a value: the value itself, or entry k of a record array.
template <class T>
auto& entry(T& value, qint64 k) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, WeekArray> || std::is_same_v<Plain, EventArray>) {
    return value[k];
  } else {
    return value;
  }
}

// The text of a line in its form.
template <class T>
QByteArray encode(const T& value, Form form) {
  if constexpr (std::is_same_v<T, QString>) {
    return cleaned(value, form).toUtf8();
  } else if constexpr (std::is_same_v<T, bool>) {
    return Globals::Boolean2String(value).toUtf8();
  } else if constexpr (std::is_same_v<T, double>) {
    return HexEncode(RealText(value));
  } else {
    // A whole number in "##0" is its plain decimal text, as HexInteger writes it.
    return HexEncode(IntegerText(value));
  }
}

// The value of a line in its form; nullopt when the row refuses it.
template <class T>
std::optional<T> decode(const QByteArray& line, Form form, const Bounds& b) {
  if constexpr (std::is_same_v<T, QString>) {
    // What is kept is measured, not what the line held; a name in whole
    // characters, so that an emoji counts once.
    QString text = cleaned(QString::fromUtf8(line), form);
    const qsizetype length = form == Form::Plain ? platform::characterCount(text) : text.size();
    if (length > b.high) return std::nullopt;
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Globals::String2Boolean(QString::fromUtf8(line));
  } else {
    const QString text = HexDecode(line);
    double number = platform::readNumber(text);
    if constexpr (!std::is_same_v<T, double>) number = std::trunc(number);  // a whole number's part
    if (b.refuse && (!startsWithNumber(text) || number < b.low || number > b.high)) return std::nullopt;
    number = std::clamp(number, b.low, b.high);
    if constexpr (std::is_same_v<T, double>) {
      return number;
    } else {
      return platform::truncToInteger(number);
    }
  }
}

}  // namespace

QByteArray HexEncode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0x0F];
  }
  return out;
}

QString HexDecode(const QByteArray& hex) {
  if (hex.size() % 2 != 0) return {};
  QByteArray bytes;
  bytes.reserve(hex.size() / 2);
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
    const int high = hexValue(hex[i]);
    const int low = hexValue(hex[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes += static_cast<char>(high * 16 + low);
  }
  return QString::fromUtf8(bytes);
}

QString IntegerText(qint64 value) { return QString::number(value); }

QString RealText(double value) {
  if (std::isnan(value)) return QStringLiteral("0");
  if (std::isinf(value)) value = value > 0 ? platform::kNumberLimit : -platform::kNumberLimit;
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = makeFields();
  return fields;
}

GameData CaptureGame() {
  GameData g;
  for (const Field& f : Fields()) std::visit([&](auto slot) { g.*slot.saved = *slot.live; }, f.slot);
  return g;
}

QByteArray WriteMember(const GameData& g) {
  std::vector<QByteArray> lines(kFixedLines);
  QByteArray log;
  for (const Field& f : Fields()) {
    std::visit(
        [&](auto slot) {
          const auto& value = g.*slot.saved;
          if (f.form == Form::Log) {
            log = encode(entry(value, 0), f.form);
            return;
          }
          for (qint64 k = 0; k < f.count; ++k) lines.at(f.line - 1 + f.stride * k) = encode(entry(value, k), f.form);
        },
        f.slot);
  }
  QByteArray out;
  for (const QByteArray& line : lines) out += line + '\n';
  return out + log + '\n';
}

std::optional<QByteArray> MemberToSave(const GameData& game) {
  QByteArray member = WriteMember(game);
  // The reader is the judge: a game is saved only when it opens again.
  if (!ReadMember(member)) return std::nullopt;
  return member;
}

std::optional<GameData> ReadMember(const QByteArray& member) {
  if (member.size() > kMemberLimit) return std::nullopt;
  // The fixed lines first, strictly in order: there is no search by key. A
  // member cut short lost part of the game: refuse it rather than fill the
  // company with zeros.
  LineReader in(member);
  std::vector<QByteArray> lines(kFixedLines);
  for (QByteArray& line : lines) line = in.next();
  if (in.wasShort()) return std::nullopt;

  GameData g;
  bool refused = false;
  for (const Field& f : Fields()) {
    std::visit(
        [&](auto slot) {
          auto& value = g.*slot.saved;
          for (qint64 k = 0; k < f.count && !refused; ++k) {
            const QByteArray& line = f.form == Form::Log ? in.rest() : lines.at(f.line - 1 + f.stride * k);
            const auto read = decode<std::remove_reference_t<decltype(entry(value, k))>>(line, f.form, f.bounds);
            if (read) entry(value, k) = *read;
            else refused = true;
          }
        },
        f.slot);
    if (refused) return std::nullopt;
  }
  return g;
}

void ApplyGame(const GameData& g) {
  using namespace GameState;
  GameStateDefaults();
  // Every value read takes its place; the record entries that are not stored
  // keep their start values.
  for (const Field& f : Fields())
    std::visit(
        [&](auto slot) {
          for (qint64 k = 0; k < f.count; ++k) entry(*slot.live, k) = entry(g.*slot.saved, k);
        },
        f.slot);
  // What a saved game does not hold follows from what it does.
  GameDone = CurrentWeek == kWeeks;
  CreateMoraleDescription();
  // The story is an index into the stories loaded in this run.
  if (CurrentNewsStory < 0 || CurrentNewsStory >= static_cast<qint64>(Globals::NewsHeadlines.size()))
    CurrentNewsStory = 0;
  // Part stock is not stored: the store holds what the potential needs.
  InitPartsInventory(CurrentProductionPotential);
  Globals::gsavegame = false;
}

}  // namespace SavedGame

namespace GameState {

void LoadGameCore(const SavedGame::GameData& game) {
  SavedGame::ApplyGame(game);
  Globals::GetOfficeWindow().Refresh();
}

}  // namespace GameState
