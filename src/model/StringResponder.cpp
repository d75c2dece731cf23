#include "model/StringResponder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QFile>

#include "model/CheckedArray.h"
#include "model/DataFiles.h"
#include "platform/Random.h"

namespace {

// One line's two fields, trimmed, split into their alternatives.
struct Record {
  QStringList keys;
  QStringList answers;
};

// A field's alternatives: none for an empty field, else every piece between
// separators, empty ones and blanks beside a separator kept. Each is the
// one copy made of its part of the file.
QStringList alternatives(QStringView field, const QString& separator) {
  if (field.isEmpty()) return {};
  if (separator.isEmpty()) return {field.toString()};
  QStringList pieces;
  qsizetype start = 0;
  for (qsizetype end = field.indexOf(separator); end >= 0; end = field.indexOf(separator, start)) {
    pieces.append(field.sliced(start, end - start).toString());
    start = end + separator.size();
  }
  pieces.append(field.sliced(start).toString());
  return pieces;
}

// The key field is the line up to its first field separator, the answer
// field what follows it up to a second one or the end of the line.
Record parse(QStringView line, const QString& altSep, const QString& fieldSep) {
  QStringView keyField = line;
  QStringView answerField;
  if (!fieldSep.isEmpty()) {
    const qsizetype first = line.indexOf(fieldSep);
    if (first >= 0) {
      keyField = line.first(first);
      answerField = line.sliced(first + fieldSep.size());
      const qsizetype second = answerField.indexOf(fieldSep);
      if (second >= 0) answerField = answerField.first(second);
    }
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

// An answer file's first kMaxFileBytes + 1 bytes, or all of them when it
// has fewer; a file that is missing or cannot be read throws.
QByteArray answerFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("answer file cannot be opened: " + path.toStdString());
  QByteArray bytes = file.read(StringResponder::kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error("answer file unreadable: " + path.toStdString());
  return bytes;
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
  const QStringList answers = AnswersTo(question);
  return checkedAt(answers, platform::random().lessThan(qint64(answers.size())));
}

bool StringResponder::LoadFromFile(const QString& path, const QString& alternativeSeparator,
                                   const QString& fieldSeparator) {
  return LoadFromBytes(answerFileBytes(path), alternativeSeparator, fieldSeparator);
}

StringResponder::ReadAnswers StringResponder::ReadAnswerFile(const QString& path, const QString& alternativeSeparator,
                                                             const QString& fieldSeparator) {
  // The last file read and what it gave. Comparing its bytes costs far less
  // than parsing them again, and no change of the file, however small, can
  // pass unseen.
  struct LastRead {
    QByteArray bytes;
    QString alternativeSeparator, fieldSeparator;
    ReadAnswers read;
  };
  static LastRead last;
  QByteArray bytes = answerFileBytes(path);
  if (last.read.answers && bytes == last.bytes && alternativeSeparator == last.alternativeSeparator &&
      fieldSeparator == last.fieldSeparator)
    return last.read;
  auto answers = std::make_shared<StringResponder>();
  const bool whole = answers->LoadFromBytes(bytes, alternativeSeparator, fieldSeparator);
  bytes.squeeze();  // it was read into room for the largest file taken
  last = {std::move(bytes), alternativeSeparator, fieldSeparator, {std::move(answers), whole}};
  return last.read;
}

bool StringResponder::LoadFromBytes(const QByteArray& bytes, const QString& alternativeSeparator,
                                    const QString& fieldSeparator) {
  // TAB parts keys from answers here.
  const Globals::LimitedText read = Globals::FileTextWithin(bytes, kMaxFileBytes, Globals::Tabs::Keep);
  if (!read.text) return false;
  bool whole = !read.cut;

  // Everything is parsed and counted before the first text is stored; the
  // line that would pass the limit ends the reading. The lines are views
  // into the file's text: each key and answer is copied out of it once.
  const QList<QStringView> lines = Globals::DataLineViews(*read.text);
  std::vector<Record> records;
  records.reserve(std::size_t(lines.size()));
  qint64 total = qint64(m_SearchFor.size()) + qint64(m_RandomResponse.size());
  qint64 pairs = 0;
  qint64 fallbacks = 0;
  for (const QStringView line : lines) {
    Record r = parse(line, alternativeSeparator, fieldSeparator);
    const qint64 entries = entriesOf(r);
    total += entries;
    if (total > kMaxEntries) {
      whole = false;
      break;
    }
    if (r.answers.isEmpty()) continue;
    if (r.keys.isEmpty()) fallbacks += entries;
    else pairs += entries;
    records.push_back(std::move(r));
  }
  m_SearchFor.reserve(m_SearchFor.size() + qsizetype(pairs));
  m_RespondWith.reserve(m_RespondWith.size() + qsizetype(pairs));
  m_RandomResponse.reserve(m_RandomResponse.size() + qsizetype(fallbacks));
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
