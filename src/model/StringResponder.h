#pragma once
// The secretary's answers: a list of key and answer pairs and a list of
// fallback answers. A question gets one of the pairs whose key it contains
// (letters compared without regard to case), each matching pair equally
// likely, or, when it contains no key, one of the fallback answers.
//
// The answer file holds one record a line, ended by LF, CR or CR LF:
//   keys<TAB>answers
// where each field holds alternatives split by the alternative separator
// ("/" in "Responses.txt"). Every key alternative is paired with every answer
// alternative; a line with an empty key field gives fallback answers; a line
// with an empty answer field gives nothing; text after a second TAB is
// ignored. Fields are trimmed, alternatives are not.

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class StringResponder {
 public:
  // Most texts one object keeps (pairs and fallback answers together): a
  // line with many keys and many answers would otherwise multiply into more
  // pairs than memory holds.
  static constexpr qint64 kMaxEntries = 200000;
  // Most bytes read of an answer file.
  static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

  StringResponder() = default;
  StringResponder(const StringResponder&) = default;
  StringResponder& operator=(const StringResponder&) = default;
  virtual ~StringResponder() = default;

  // Appends key to SearchFor and answer to RespondWith, unchanged.
  virtual void AddResponse(const QString& key, const QString& answer);
  // Appends answer to RandomResponse, unchanged.
  virtual void AddRandom(const QString& answer);
  // The answer to question, drawn from the platform's random source. A key
  // counts wherever it occurs in the question, inside a word too; an empty key
  // occurs in no question. With no matching key and no fallback answer there
  // is nothing to draw: throws std::out_of_range.
  virtual QString FindMatch(const QString& question) const;
  // Whether FindMatch has an answer to draw for question: a key occurs in it,
  // or there is a fallback answer.
  bool CanAnswer(const QString& question) const;
  // Every answer FindMatch draws from for question, one entry a pair, each
  // as likely as the others: the answers of the pairs whose key occurs in
  // it, in stored order, or, when no key occurs, the fallback answers. Empty
  // when there is nothing to draw.
  QStringList AnswersTo(const QString& question) const;
  // Reads the file at path and appends what its lines hold through
  // AddResponse and AddRandom. Its text is read as Globals::FileText reads a
  // data file, TABs kept: UTF-8, or UTF-16 after its byte-order mark, a line
  // that is no UTF-8 as Windows-1252, a byte-order mark anywhere as nothing,
  // other control characters as blanks; and it is split into lines as every
  // data file is (Globals::DataLineViews).
  // Returns true when the whole file was taken, false when it is damaged: a
  // file larger than kMaxFileBytes, or whose lines would store more than
  // kMaxEntries texts, gives the whole lines within those limits; a file that
  // is no text (it holds a NUL) gives nothing. A file that is missing or
  // cannot be read throws std::runtime_error and adds nothing.
  virtual bool LoadFromFile(const QString& path, const QString& alternativeSeparator,
                            const QString& fieldSeparator);
  // What an answers file gave: its answers, shared by every reading of the
  // same bytes, and whether the whole file was taken (as LoadFromFile tells).
  struct ReadAnswers {
    std::shared_ptr<const StringResponder> answers;
    bool whole = false;
  };
  // The answers of the file at path, as LoadFromFile reads them into an
  // empty responder. The file is read at every call, so an edit shows at the
  // next one; where its bytes and the separators are those of the call
  // before, what they gave then is handed out again, not parsed anew (a
  // copy of the answers shares their texts). Throws as LoadFromFile does.
  static ReadAnswers ReadAnswerFile(const QString& path, const QString& alternativeSeparator,
                                    const QString& fieldSeparator);
  // What LoadFromFile does with the bytes it reads: a file's first
  // kMaxFileBytes + 1 bytes, or all of them when it has fewer.
  bool LoadFromBytes(const QByteArray& bytes, const QString& alternativeSeparator, const QString& fieldSeparator);

  const QStringList& SearchFor() const { return m_SearchFor; }
  const QStringList& RespondWith() const { return m_RespondWith; }
  const QStringList& RandomResponse() const { return m_RandomResponse; }

 private:
  QStringList m_SearchFor;
  QStringList m_RespondWith;
  QStringList m_RandomResponse;
};
