#include "model/StringResponder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QFile>

#include "model/CheckedArray.h"
#include "model/DataFiles.h"
#include "platform/Random.h"

namespace responder {

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    lines << text.mid(start, i - start);
    if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines << text.mid(start);
  return lines;
}

}  // namespace responder

namespace {

// One line's two fields, trimmed, split into their alternatives.
struct Record {
  QStringList keys;
  QStringList answers;
};

// A field's alternatives: none for an empty field, else every piece between
// separators, empty ones and blanks beside a separator kept.
QStringList alternatives(const QString& field, const QString& separator) {
  if (field.isEmpty()) return {};
  if (separator.isEmpty()) return {field};
  return field.split(separator, Qt::KeepEmptyParts);
}

Record parse(const QString& line, const QString& altSep, const QString& fieldSep) {
  QString keyField = line;
  QString answerField;
  if (!fieldSep.isEmpty()) {
    const QStringList fields = line.split(fieldSep, Qt::KeepEmptyParts);
    keyField = fields.at(0);
    if (fields.size() > 1) answerField = fields.at(1);
  }
  return {alternatives(keyField.trimmed(), altSep), alternatives(answerField.trimmed(), altSep)};
}

// How many texts a record stores: a pair for every key with every answer, or
// its answers as fallbacks; nothing without answers.
qint64 entriesOf(const Record& r) {
  if (r.answers.isEmpty()) return 0;
  if (r.keys.isEmpty()) return r.answers.size();
  return qint64(r.keys.size()) * qint64(r.answers.size());
}

// Whether a key occurs in a question: anywhere, inside a word too, letters
// compared without regard to case; an empty key occurs in none.
bool occursIn(const QString& key, const QString& question) {
  return !key.isEmpty() && question.contains(key, Qt::CaseInsensitive);
}

}  // namespace

void StringResponder::AddResponse(const QString& key, const QString& answer) {
  m_SearchFor << key;
  m_RespondWith << answer;
}

void StringResponder::AddRandom(const QString& answer) { m_RandomResponse << answer; }

bool StringResponder::CanAnswer(const QString& question) const {
  if (!m_RandomResponse.isEmpty()) return true;
  return std::any_of(m_SearchFor.begin(), m_SearchFor.end(),
                     [&](const QString& key) { return occursIn(key, question); });
}

QStringList StringResponder::AnswersTo(const QString& question) const {
  QStringList answers;
  for (qsizetype k = 0; k < m_SearchFor.size(); ++k) {
    if (occursIn(m_SearchFor.at(k), question)) answers << checkedAt(m_RespondWith, k);
  }
  return answers.isEmpty() ? m_RandomResponse : answers;
}

QString StringResponder::FindMatch(const QString& question) const {
  std::vector<qsizetype> matches;
  for (qsizetype k = 0; k < m_SearchFor.size(); ++k) {
    if (occursIn(m_SearchFor.at(k), question)) matches.push_back(k);
  }
  if (!matches.empty()) {
    const qint64 r = platform::random().lessThan(qint64(matches.size()));
    return checkedAt(m_RespondWith, checkedAt(matches, r));
  }
  const qint64 r = platform::random().lessThan(qint64(m_RandomResponse.size()));
  return checkedAt(m_RandomResponse, r);
}

bool StringResponder::LoadFromFile(const QString& path, const QString& alternativeSeparator,
                                   const QString& fieldSeparator) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("answer file cannot be opened: " + path.toStdString());
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error("answer file unreadable: " + path.toStdString());
  // A line ends at CR as well as LF here; TAB parts keys from answers.
  const Globals::LimitedText read = Globals::FileTextWithin(bytes, kMaxFileBytes, Globals::Tabs::Keep, true);
  if (!read.text) return false;
  bool whole = !read.cut;
  QString text = *read.text;
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

  // Everything is parsed and counted before the first text is stored; the
  // line that would pass the limit ends the reading.
  std::vector<Record> records;
  qint64 total = qint64(m_SearchFor.size()) + qint64(m_RandomResponse.size());
  for (const QString& line : responder::SplitLines(text)) {
    Record r = parse(line, alternativeSeparator, fieldSeparator);
    total += entriesOf(r);
    if (total > kMaxEntries) {
      whole = false;
      break;
    }
    if (!r.answers.isEmpty()) records.push_back(std::move(r));
  }
  for (const Record& r : records) {
    if (r.keys.isEmpty()) {
      for (const QString& a : r.answers) AddRandom(a);
      continue;
    }
    for (const QString& k : r.keys)
      for (const QString& a : r.answers) AddResponse(k, a);
  }
  return whole;
}
