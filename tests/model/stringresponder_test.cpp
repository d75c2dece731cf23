#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

#include "model/DataFiles.h"
#include "model/StringResponder.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "support/DamagedFiles.h"

namespace {

// Answers whole-number draws from a script (0 once it is used up) and
// remembers the range of every draw.
class ScriptedDraws final : public platform::RandomSource {
 public:
  qint64 lessThan(qint64 n) override {
    ranges.push_back(n);
    if (script.empty()) return 0;
    const qint64 v = script.front();
    script.pop_front();
    return v;
  }
  double number() override { return 0.0; }
  std::deque<qint64> script;
  std::vector<qint64> ranges;
};

class StringResponderTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::setRandom(nullptr); }

  QString write(const QByteArray& bytes, const QString& name = QStringLiteral("Responses.txt")) {
    const QString path = m_Dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  void load(StringResponder& r, const QByteArray& bytes) {
    r.LoadFromFile(write(bytes), QStringLiteral("/"), QStringLiteral("\t"));
  }
  QString dirPath() const { return m_Dir.path(); }

 private:
  QTemporaryDir m_Dir;
};

QStringList list(std::initializer_list<const char*> items) {
  QStringList l;
  for (const char* i : items) l << QString::fromUtf8(i);
  return l;
}

// ------------------------------------------------------------------ loading

struct LineCase {
  const char* name;
  QByteArray file;
  QStringList keys, answers, fallbacks;
};

TEST_F(StringResponderTest, EachKindOfLineAddsWhatItHolds) {
  const std::vector<LineCase> cases = {
      {"every key with every answer, keys outermost", "a/b\tx/y/z",
       list({"a", "a", "a", "b", "b", "b"}), list({"x", "y", "z", "x", "y", "z"}), {}},
      {"empty key field gives fallbacks", "\tf1/f2", {}, {}, list({"f1", "f2"})},
      {"blanks before the TAB still make a fallback line", "   \tf", {}, {}, list({"f"})},
      {"blank, blanks-only and TAB-less lines add nothing", "\n   \nkey without answer\n", {}, {}, {}},
      {"key with nothing or blanks after the TAB adds nothing", "k\t\nk\t   ", {}, {}, {}},
      {"fields trimmed, blanks beside a separator kept", "  key / other \t  one / two  ",
       list({"key ", "key ", " other", " other"}), list({"one ", " two", "one ", " two"}), {}},
      {"text after a second TAB is ignored", "k\tanswer\tignored/too", list({"k"}), list({"answer"}), {}},
      {"empty alternatives are stored", "/k\tx//", list({"", "", "", "k", "k", "k"}),
       list({"x", "", "", "x", "", ""}), {}},
      {"byte-order mark dropped, UTF-8 read", "\xEF\xBB\xBF" "caf\xC3\xA9\tth\xC3\xA9", list({"caf\xC3\xA9"}),
       list({"th\xC3\xA9"}), {}},
      {"lines kept in file order", "k1\ta1\n\tf1\nk2\ta2\n\tf2", list({"k1", "k2"}), list({"a1", "a2"}),
       list({"f1", "f2"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringResponder r;
    load(r, c.file);
    EXPECT_EQ(r.SearchFor(), c.keys);
    EXPECT_EQ(r.RespondWith(), c.answers);
    EXPECT_EQ(r.RandomResponse(), c.fallbacks);
  }
}

TEST_F(StringResponderTest, LinesEndAtLfCrOrCrLf) {
  const QStringList keys = list({"one", "two", "three"});
  const QStringList answers = list({"a1", "a2", "a3"});
  const std::vector<std::pair<const char*, QByteArray>> files = {
      {"LF", "one\ta1\ntwo\ta2\nthree\ta3\n"},
      {"CR", "one\ta1\rtwo\ta2\rthree\ta3\r"},
      {"CR LF", "one\ta1\r\ntwo\ta2\r\nthree\ta3\r\n"},
      {"mixed, no end on the last line", "one\ta1\r\ntwo\ta2\rthree\ta3"},
      {"empty lines between", "one\ta1\r\r\n\ntwo\ta2\n\r\rthree\ta3"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    StringResponder r;
    load(r, bytes);
    EXPECT_EQ(r.SearchFor(), keys);
    EXPECT_EQ(r.RespondWith(), answers);
    EXPECT_TRUE(r.RandomResponse().isEmpty());
  }
}

// Records what the loader hands to the add operations.
class RecordingResponder : public StringResponder {
 public:
  void AddResponse(const QString& key, const QString& answer) override {
    calls << QStringLiteral("pair %1=%2").arg(key, answer);
    StringResponder::AddResponse(key, answer);
  }
  void AddRandom(const QString& answer) override {
    calls << QStringLiteral("fallback %1").arg(answer);
    StringResponder::AddRandom(answer);
  }
  QStringList calls;
};

TEST_F(StringResponderTest, LoadingGoesThroughTheAddOperationsAndAppends) {
  RecordingResponder r;
  r.AddResponse(QStringLiteral("before"), QStringLiteral("kept"));
  const QString path = write("a/b\tx\n\tf");
  r.LoadFromFile(path, QStringLiteral("/"), QStringLiteral("\t"));
  r.LoadFromFile(path, QStringLiteral("/"), QStringLiteral("\t"));
  EXPECT_EQ(r.calls, list({"pair before=kept", "pair a=x", "pair b=x", "fallback f", "pair a=x", "pair b=x",
                           "fallback f"}));
  EXPECT_EQ(r.SearchFor(), list({"before", "a", "b", "a", "b"}));
}

TEST_F(StringResponderTest, AMissingOrUnreadableFileThrowsAndAddsNothing) {
  ASSERT_TRUE(QDir(dirPath()).mkdir(QStringLiteral("folder")));
  const std::vector<std::pair<const char*, QString>> files = {
      {"missing", dirPath() + QStringLiteral("/none.txt")},
      {"a folder", dirPath() + QStringLiteral("/folder")},
  };
  for (const auto& [name, path] : files) {
    SCOPED_TRACE(name);
    StringResponder r;
    r.AddRandom(QStringLiteral("held"));
    EXPECT_THROW(r.LoadFromFile(path, QStringLiteral("/"), QStringLiteral("\t")), std::runtime_error);
    EXPECT_TRUE(r.SearchFor().isEmpty());
    EXPECT_EQ(r.RandomResponse(), list({"held"}));
  }
}

// The secretary reads her answers file at every meeting. Bytes read before
// are not parsed again; any change of the file, however small, is: each
// reading gives what LoadFromFile gives for the file as it stands.
TEST_F(StringResponderTest, AnAnswersFileIsParsedAgainOnlyWhenItsBytesChange) {
  const QString slash = QStringLiteral("/"), tab = QStringLiteral("\t");
  const QByteArray first = "price/cost\tAsk the bank.\n\tPardon?\n";
  const struct Step {
    const char* name;
    QByteArray bytes;
    QString alternatives;
    bool parsed;  // anew, not handed out again
  } steps[] = {
      {"the first reading", first, slash, true},
      {"the same bytes", first, slash, false},
      {"one letter changed, the same size", "prize/cost\tAsk the bank.\n\tPardon?\n", slash, true},
      {"a line added", "prize/cost\tAsk the bank.\n\tPardon?\nloan\tSee the bank.\n", slash, true},
      {"back to the first bytes", first, slash, true},
      {"another separator between alternatives", first, QStringLiteral("|"), true},
      {"damaged: a NUL", QByteArray("loan\tSee the bank.\n") + '\0', slash, true},
      {"damaged, the same bytes", QByteArray("loan\tSee the bank.\n") + '\0', slash, false},
      {"an empty file", QByteArray(), slash, true},
  };
  std::shared_ptr<const StringResponder> before;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const QString path = write(step.bytes);
    const StringResponder::ReadAnswers read = StringResponder::ReadAnswerFile(path, step.alternatives, tab);
    ASSERT_TRUE(read.answers);
    EXPECT_EQ(read.answers != before, step.parsed);
    StringResponder loaded;
    EXPECT_EQ(read.whole, loaded.LoadFromFile(path, step.alternatives, tab));
    EXPECT_EQ(read.answers->SearchFor(), loaded.SearchFor());
    EXPECT_EQ(read.answers->RespondWith(), loaded.RespondWith());
    EXPECT_EQ(read.answers->RandomResponse(), loaded.RandomResponse());
    before = read.answers;
  }
  // A file that is gone is read no more than LoadFromFile reads it.
  EXPECT_THROW(StringResponder::ReadAnswerFile(dirPath() + QStringLiteral("/none.txt"), slash, tab),
               std::runtime_error);
}

TEST_F(StringResponderTest, ADamagedFileGivesTheWholeLinesWithinTheLimits) {
  // A line of 500 keys and 500 answers would store 250,000 pairs.
  QByteArray multiplying = "fine\tline\n";
  for (int i = 0; i < 500; ++i) multiplying += (i ? "/k" : "k") + QByteArray::number(i);
  multiplying += '\t';
  for (int i = 0; i < 500; ++i) multiplying += (i ? "/a" : "a") + QByteArray::number(i);
  multiplying += "\nlater\tnever read\n";
  // Just over the byte limit: the line across it is left out.
  const QByteArray filler = "key\tA longer answer to fill with.\r\n";
  QByteArray overLimit = "\tFirst fallback.\r";
  qint64 fillers = 0;
  for (; overLimit.size() + filler.size() <= StringResponder::kMaxFileBytes - 10; ++fillers) overLimit += filler;
  overLimit += "cut\tThis line crosses the limit" + QByteArray(60, '.') + "\n";
  ASSERT_GT(overLimit.size(), StringResponder::kMaxFileBytes);

  const QString shippedPath = QStringLiteral(MARLET_SOURCE_DIR "/resources/Responses.txt");
  StringResponder shipped;
  ASSERT_TRUE(shipped.LoadFromFile(shippedPath, QStringLiteral("/"), QStringLiteral("\t")));
  struct Case {
    const char* name;
    std::optional<testing_support::Damage> damage;  // of the shipped file, else bytes
    QByteArray bytes;
    bool whole;
    qint64 pairs, fallbacks;  // -1: some, within the limit
  };
  const Case cases[] = {
      {"empty", testing_support::Damage::Empty, {}, true, 0, 0},
      {"random bytes", testing_support::Damage::RandomBytes, {}, false, 0, 0},
      {"50 MB", testing_support::Damage::Huge, {}, false, -1, -1},
      // A line that is no UTF-8 is read as Windows-1252, not dropped.
      {"a Latin-1 pound sign", std::nullopt, "price\tIt costs \xA3" "5.\n\tAsk me.\n", true, 1, 1},
      {"a NUL: no text", std::nullopt, QByteArray("price\tIt costs 5.\n\tAsk") + '\0' + "me.\n", false, 0, 0},
      {"too many pairs", std::nullopt, multiplying, false, 1, 0},
      {"too many bytes", std::nullopt, overLimit, false, fillers, 1},
      {"too many bytes in one line", std::nullopt, QByteArray(StringResponder::kMaxFileBytes + 1, 'x'), false, 0, 0},
  };
  QFile original(shippedPath);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray shippedBytes = original.readAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dirPath() + QStringLiteral("/Responses.txt");
    if (c.damage) ASSERT_TRUE(testing_support::WriteDamaged(path, *c.damage, shippedBytes));
    else write(c.bytes);
    StringResponder r;
    r.AddRandom(QStringLiteral("held"));
    EXPECT_EQ(r.LoadFromFile(path, QStringLiteral("/"), QStringLiteral("\t")), c.whole);
    const qint64 pairs = r.SearchFor().size();
    const qint64 fallbacks = r.RandomResponse().size() - 1;
    EXPECT_EQ(r.RespondWith().size(), pairs);
    EXPECT_EQ(r.RandomResponse().front(), "held");
    EXPECT_LE(pairs + fallbacks, StringResponder::kMaxEntries);
    if (c.pairs >= 0) {
      EXPECT_EQ(pairs, c.pairs);
    } else {
      EXPECT_GT(pairs, 0);
    }
    if (c.fallbacks >= 0) {
      EXPECT_EQ(fallbacks, c.fallbacks);
    } else {
      EXPECT_GT(fallbacks, 0);
    }
    if (QByteArray(c.name) == "50 MB") {
      // The file over and over: what was read begins as the shipped answers do.
      EXPECT_EQ(r.SearchFor().mid(0, shipped.SearchFor().size()), shipped.SearchFor());
      EXPECT_EQ(r.RespondWith().mid(0, shipped.RespondWith().size()), shipped.RespondWith());
    }
    if (QByteArray(c.name) == "a Latin-1 pound sign") {
      EXPECT_EQ(r.RespondWith(), QStringList{QStringLiteral("It costs \u00a3" "5.")});
    }
    if (QByteArray(c.name) == "too many pairs") {
      EXPECT_EQ(r.SearchFor(), list({"fine"}));
    }
    if (QByteArray(c.name) == "too many bytes") {
      EXPECT_EQ(r.RandomResponse().at(1), "First fallback.");
      EXPECT_FALSE(r.SearchFor().contains(QStringLiteral("cut")));
    }
  }
}

// ----------------------------------------------------------------- matching

TEST_F(StringResponderTest, KeysMatchAnywhereInTheQuestionWhateverTheCase) {
  struct Case {
    const char* key;
    const char* question;
    bool found;
  };
  const std::vector<Case> cases = {
      {"loan", "HOW DO I GET A LOAN?", true},
      {"LOAN", "how do i get a loan", true},
      {"advert", "Is advertising worth it?", true},
      {"caf\xC3\xA9", "CAF\xC3\x89 prices", true},
      {"top ten", "am I in the top ten", true},
      {"top ten", "top 10 list", false},
      {" ad", "an ad on the radio", true},
      {" ad", "a bad week", false},
      {"log?", "what is the log?", true},
      {"log?", "what is the log", false},
      {"loan", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " in \"" + c.question + "\"");
    StringResponder r;
    r.AddResponse(QString::fromUtf8(c.key), QStringLiteral("keyed"));
    r.AddRandom(QStringLiteral("fallback"));
    EXPECT_EQ(r.FindMatch(QString::fromUtf8(c.question)), c.found ? "keyed" : "fallback");
  }
}

TEST_F(StringResponderTest, AnEmptyKeyMatchesNoQuestion) {
  StringResponder r;
  load(r, "a//b\tkeyed\n\tfallback");
  ASSERT_EQ(r.SearchFor(), list({"a", "", "b"}));
  for (const char* q : {"", "nothing here", "x"}) EXPECT_EQ(r.FindMatch(QString::fromUtf8(q)), "fallback") << q;
  EXPECT_EQ(r.FindMatch(QStringLiteral("a")), "keyed");
}

TEST_F(StringResponderTest, DrawsAreScriptedThroughThePlatformSource) {
  ScriptedDraws draws;
  platform::setRandom(&draws);
  StringResponder r;
  load(r, "loan/borrow\tL1/L2\nbank\tB1\nloan\tL3\n\tF1/F2/F3\nbank\tB1");

  // Keys of several lines: every matching pair in stored order, each a draw.
  draws.script = {0, 1, 2, 3, 4};
  QStringList got;
  for (int i = 0; i < 5; ++i) got << r.FindMatch(QStringLiteral("Bank LOAN?"));
  EXPECT_EQ(got, list({"L1", "L2", "B1", "L3", "B1"}));
  EXPECT_EQ(draws.ranges, (std::vector<qint64>(5, 5)));

  // A line written twice counts twice.
  draws.ranges.clear();
  draws.script = {1};
  EXPECT_EQ(r.FindMatch(QStringLiteral("my bank")), "B1");
  EXPECT_EQ(draws.ranges, (std::vector<qint64>{2}));

  // No key: one of the fallbacks, the last one included.
  draws.ranges.clear();
  draws.script = {2};
  EXPECT_EQ(r.FindMatch(QStringLiteral("what is the weather")), "F3");
  EXPECT_EQ(draws.ranges, (std::vector<qint64>{3}));

  // Asking changes nothing in the responder.
  EXPECT_EQ(r.SearchFor().size(), 7);
  EXPECT_EQ(r.RandomResponse().size(), 3);
}

TEST_F(StringResponderTest, TheBuiltInSourceGivesDifferentAnswers) {
  platform::seedRandom(7);
  StringResponder r;
  load(r, "loan\tone/two/three");
  std::set<QString> seen;
  for (int i = 0; i < 40; ++i) seen.insert(r.FindMatch(QStringLiteral("loan")));
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StringResponderTest, NothingToDrawIsAnOutOfBoundsFailure) {
  StringResponder empty;
  EXPECT_THROW(empty.FindMatch(QStringLiteral("anything")), std::out_of_range);
  EXPECT_THROW(empty.FindMatch(QString()), std::out_of_range);

  StringResponder keyedOnly;
  load(keyedOnly, "loan\tanswer");
  EXPECT_THROW(keyedOnly.FindMatch(QStringLiteral("price")), std::out_of_range);
  EXPECT_EQ(keyedOnly.FindMatch(QStringLiteral("loan")), "answer");

  // A source that draws outside its range is caught by the checked access too.
  ScriptedDraws wild;
  wild.script = {5, -1};
  platform::setRandom(&wild);
  EXPECT_THROW(keyedOnly.FindMatch(QStringLiteral("loan")), std::out_of_range);
  EXPECT_THROW(keyedOnly.FindMatch(QStringLiteral("loan")), std::out_of_range);
}

// ------------------------------------------------------ the shipped answers

// The secretary's Discussion area: a 270 x 193 text area with a border, no
// scroll bars, in the system font (Helvetica's family, 13 pixels). Inside it a
// frame of up to 2 pixels and the text's 4-pixel margin on every side.
constexpr double kTextWidth = 270 - 2 * 2 - 2 * 4;
constexpr double kTextHeight = 193 - 2 * 2 - 2 * 4;

// Height of text laid out in the Discussion area's width, wrapped as a text
// area wraps (at word boundaries, or anywhere in a word too long for a line).
double laidOutHeight(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const double lineSpacing = QFontMetricsF(font).lineSpacing();
  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(kTextWidth);
    height += std::max(lineSpacing, line.height());
  }
  layout.endLayout();
  return height;
}

QString shippedFile() { return QStringLiteral(MARLET_SOURCE_DIR "/resources/Responses.txt"); }

StringResponder shippedResponder() {
  StringResponder r;
  r.LoadFromFile(shippedFile(), QStringLiteral("/"), QStringLiteral("\t"));
  return r;
}

// What is wrong with one answer as the secretary shows and speaks it, or "".
QString answerFault(const QString& answer, const QFont& font) {
  if (answer.isEmpty()) return QStringLiteral("empty");
  // A "/" inside an answer splits it into fragments, which do not start and
  // end like sentences.
  if (!answer.front().isUpper()) return QStringLiteral("does not start with a capital");
  if (!QStringLiteral(".!?").contains(answer.back())) return QStringLiteral("does not end a sentence");
  // Amounts are written with "$", which the meeting shows as the player's
  // own symbol; no other symbol, and no "$" without an amount after it.
  for (const QChar c : answer)
    if (c.category() == QChar::Symbol_Currency && c != u'$') return QStringLiteral("holds a currency symbol");
  static const QRegularExpression bareDollar(QStringLiteral("\\$(?![0-9])"));
  if (bareDollar.match(answer).hasMatch()) return QStringLiteral("a $ without an amount");
  static const QRegularExpression abbreviation(QStringLiteral("\\b(e\\.g|i\\.e|etc|approx|mr|mrs|dr|vs)\\."),
                                                QRegularExpression::CaseInsensitiveOption);
  if (const auto m = abbreviation.match(answer); m.hasMatch()) return QStringLiteral("abbreviation ") + m.captured();
  // It fits with a symbol of three letters in place of every "$".
  if (laidOutHeight(QString(answer).replace(u'$', QStringLiteral("kr.")), font) > kTextHeight)
    return QStringLiteral("does not fit the Discussion area");
  return {};
}

TEST_F(StringResponderTest, ShippedAnswersReadWellAndFitTheDiscussionArea) {
  const QFont font = platform::SystemFont();
  ASSERT_EQ(QFontInfo(font).family(), font.family()) << "fonts-liberation is needed";

  const StringResponder r = shippedResponder();
  ASSERT_FALSE(r.RespondWith().isEmpty());
  ASSERT_FALSE(r.RandomResponse().isEmpty());
  const QStringList all = r.RespondWith() + r.RandomResponse();
  for (const QString& answer : std::set<QString>(all.begin(), all.end())) {
    const QString fault = answerFault(answer, font);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << ": " << answer.toStdString();
  }
  for (const QString& key : r.SearchFor()) {
    EXPECT_FALSE(key.trimmed().isEmpty()) << "an empty key";
    EXPECT_EQ(key, key.toLower()) << key.toStdString();
  }
  // No shipped key is empty, so an empty question gets a fallback.
  EXPECT_TRUE(r.RandomResponse().contains(r.FindMatch(QString())));
}

// Every answer that FindMatch can give to question, found by scripting each
// draw of its range in turn.
QStringList everyAnswerTo(const StringResponder& r, const QString& question) {
  ScriptedDraws draws;
  platform::setRandom(&draws);
  r.FindMatch(question);
  const qint64 n = draws.ranges.at(0);
  QStringList answers;
  for (qint64 i = 0; i < n; ++i) {
    draws.script = {i};
    answers << r.FindMatch(question);
  }
  platform::setRandom(nullptr);
  return answers;
}

// Questions that students ask, each with the words that every answer it can
// draw must hold. A fixture holds one question a line: the question, a TAB,
// then groups of words split by "/"; every group is needed, and "|" parts
// spellings of which one will do (letters compared without regard to case).
// A group that begins with "!" turns round: its "|" parts are texts that no
// answer may hold (a "Yes," that would answer "is it a waste?" the wrong way
// round, or another topic's answer that a key brings in), and a line needs
// at least one group of words its answers must hold besides.
// For "how do I" and "where do I" questions the words name where in the game
// it is done, the page, menu, hot spot, toolbar button or key; for the others
// they are what the question asks about.
struct StudentQuestion {
  QString question;
  QList<QStringList> groups;
  QStringList excluded;
};

const char* const kQuestionFixtures[] = {"secretary-questions.txt", "secretary-student-questions.txt",
                                         "secretary-how-to-questions.txt", "secretary-own-words-questions.txt",
                                         "secretary-plain-questions.txt"};

// One line of a fixture, or nothing when it does not follow the format: an
// empty question, a field too many or too few, an empty group or spelling,
// blanks at a spelling's ends, a "!" anywhere but at the start of a group or
// with nothing after it, or no group of words to hold.
std::optional<StudentQuestion> parseQuestion(const QString& line) {
  const QStringList fields = line.split(QLatin1Char('\t'));
  if (fields.size() != 2 || fields.at(0).trimmed().isEmpty()) return std::nullopt;
  StudentQuestion q{fields.at(0), {}, {}};
  for (const QString& group : fields.at(1).split(QLatin1Char('/'))) {
    const bool excluding = group.startsWith(QLatin1Char('!'));
    const QStringList spellings = (excluding ? group.mid(1) : group).split(QLatin1Char('|'));
    for (const QString& s : spellings)
      if (s.isEmpty() || s != s.trimmed() || s.startsWith(QLatin1Char('!'))) return std::nullopt;
    if (excluding) q.excluded << spellings;
    else q.groups << spellings;
  }
  if (q.groups.isEmpty()) return std::nullopt;
  return q;
}

// The fixture's questions; a line that does not follow the format is a
// failure of its own, so a mistyped line cannot pass unchecked.
std::vector<StudentQuestion> readQuestions(const char* name) {
  std::vector<StudentQuestion> questions;
  QFile fixture(QStringLiteral(MARLET_FIXTURES_DIR "/data/") + QString::fromLatin1(name));
  if (!fixture.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << name;
    return questions;
  }
  const QStringList lines = Globals::SplitDataLines(QString::fromUtf8(fixture.readAll()));
  for (const QString& line : lines) {
    std::optional<StudentQuestion> q = parseQuestion(line);
    if (!q) {
      ADD_FAILURE() << name << ": not a question, a TAB and groups of words: \"" << line.toStdString() << '"';
      continue;
    }
    questions.push_back(std::move(*q));
  }
  if (questions.empty()) ADD_FAILURE() << name << " holds no question";
  return questions;
}

// The first group of words the answer lacks, as the fixture writes it, or "".
QString missingWords(const QString& answer, const QList<QStringList>& groups) {
  for (const QStringList& spellings : groups) {
    const bool held = std::any_of(spellings.begin(), spellings.end(),
                                  [&](const QString& s) { return answer.contains(s, Qt::CaseInsensitive); });
    if (!held) return spellings.join(QLatin1Char('|'));
  }
  return {};
}

// The first text of excluded the answer holds, or "".
QString excludedWords(const QString& answer, const QStringList& excluded) {
  for (const QString& text : excluded)
    if (answer.contains(text, Qt::CaseInsensitive)) return text;
  return {};
}

// What an answer to q does against its fixture line, or "" when it holds
// every group of words and none of the excluded texts.
QString wordsFault(const QString& answer, const StudentQuestion& q) {
  if (const QString missing = missingWords(answer, q.groups); !missing.isEmpty())
    return QStringLiteral("without \"%1\"").arg(missing);
  if (const QString held = excludedWords(answer, q.excluded); !held.isEmpty())
    return QStringLiteral("holding \"%1\"").arg(held);
  return {};
}

TEST_F(StringResponderTest, FixtureLinesAreReadOnlyAsTheFormatWritesThem) {
  struct Case {
    const char* line;
    bool read;
    QList<QStringList> groups;
    QStringList excluded;
  };
  const std::vector<Case> cases = {
      {"what is a margin\tparts cost|price/2.7", true, {list({"parts cost", "price"}), list({"2.7"})}, {}},
      {"what is a margin\t!Page Setup|printing/parts cost/!Yes,", true, {list({"parts cost"})},
       list({"Page Setup", "printing", "Yes,"})},
      {"what is a margin", false, {}, {}},
      {"  \tparts cost", false, {}, {}},
      {"what is a margin\t", false, {}, {}},
      {"what is a margin\tparts cost\tprice", false, {}, {}},
      {"what is a margin\tparts cost//price", false, {}, {}},
      {"what is a margin\tparts cost|", false, {}, {}},
      {"what is a margin\tparts cost /price", false, {}, {}},
      {"what is a margin\t!Page Setup", false, {}, {}},
      {"what is a margin\tparts cost/!", false, {}, {}},
      {"what is a margin\tparts cost/! Page Setup", false, {}, {}},
      {"what is a margin\tparts cost/Page Setup|!printing", false, {}, {}},
      {"what is a margin\tparts cost/!!Page Setup", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<StudentQuestion> q = parseQuestion(QString::fromUtf8(c.line));
    ASSERT_EQ(q.has_value(), c.read);
    if (!q) continue;
    EXPECT_EQ(q->question, "what is a margin");
    EXPECT_EQ(q->groups, c.groups);
    EXPECT_EQ(q->excluded, c.excluded);
  }
}

TEST_F(StringResponderTest, AnAnswerHoldsEveryGroupOfWordsAndNoneOfTheExcludedTexts) {
  const std::optional<StudentQuestion> q =
      parseQuestion(QStringLiteral("is advertising a waste of money\tstock|sell/Advertising/!Yes,|Page Setup"));
  ASSERT_TRUE(q);
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"An order on the Advertising page helps in any week you have computers in stock.", ""},
      {"ADVERTISING SELLS MORE.", ""},
      {"Open the Advertising page.", "without \"stock|sell\""},
      {"Sell your stock at the sales meeting.", "without \"Advertising\""},
      {"Yes, an Advertising order sells more.", "holding \"Yes,\""},
      {"An Advertising order sells more, yes, in any week.", "holding \"Yes,\""},
      {"Advertising sells; Page Setup is in the File menu.", "holding \"Page Setup\""},
  };
  for (const auto& [answer, fault] : cases) EXPECT_EQ(wordsFault(QString::fromUtf8(answer), *q), fault) << answer;
}

// The keys of the answer file through which question reaches answer: the
// place for a writer to start mending.
QString keysReaching(const StringResponder& r, const QString& question, const QString& answer) {
  QStringList keys;
  for (qsizetype k = 0; k < r.SearchFor().size(); ++k)
    if (r.RespondWith().at(k) == answer && question.contains(r.SearchFor().at(k), Qt::CaseInsensitive))
      keys << QLatin1Char('"') + r.SearchFor().at(k) + QLatin1Char('"');
  keys.removeDuplicates();
  return keys.join(QStringLiteral(", "));
}

// Every answer a student's question can draw answers it: none is a
// fallback, and each holds the words the fixture asks for and none of the
// texts it excludes. A broad key (such as "loan") fires for every question
// that holds it, however narrow, and a short key also fires inside longer
// words ("vat" in "motivate"), so each of its answers must serve those
// questions too.
TEST_F(StringResponderTest, StudentQuestionsDrawOnlyAnswersThatHoldTheirWords) {
  const StringResponder r = shippedResponder();
  for (const char* name : kQuestionFixtures) {
    for (const StudentQuestion& q : readQuestions(name)) {
      const QStringList answers = everyAnswerTo(r, q.question);
      for (const QString& answer : std::set<QString>(answers.begin(), answers.end())) {
        if (r.RandomResponse().contains(answer)) {
          ADD_FAILURE() << name << ": \"" << q.question.toStdString() << "\" matches no key and gets a fallback: "
                        << answer.toStdString();
          break;
        }
        const QString fault = wordsFault(answer, q);
        EXPECT_TRUE(fault.isEmpty()) << name << ": \"" << q.question.toStdString() << "\" can draw an answer "
                                     << fault.toStdString() << " (through "
                                     << keysReaching(r, q.question, answer).toStdString()
                                     << "): " << answer.toStdString();
      }
    }
  }
}

// A student who asks whether to do something ("should I borrow?") gets
// keyed answers only, and at least one of those the question can draw
// weighs the choice: it holds the fixture's words, what the step costs and
// what it brings (for a loan, the interest and the sales it pays for). A
// question that reaches only the how-to answers learns where to borrow but
// not whether to. No answer it can draw holds a text the fixture excludes.
TEST_F(StringResponderTest, ShouldQuestionsCanDrawAnAnswerThatWeighsTheChoice) {
  const StringResponder r = shippedResponder();
  const char* const name = "secretary-decision-questions.txt";
  for (const StudentQuestion& q : readQuestions(name)) {
    const QStringList drawn = everyAnswerTo(r, q.question);
    const std::set<QString> answers(drawn.begin(), drawn.end());
    bool fallback = false, weighed = false;
    for (const QString& answer : answers) {
      fallback = fallback || r.RandomResponse().contains(answer);
      weighed = weighed || missingWords(answer, q.groups).isEmpty();
      const QString held = excludedWords(answer, q.excluded);
      EXPECT_TRUE(held.isEmpty()) << name << ": \"" << q.question.toStdString() << "\" can draw an answer holding \""
                                  << held.toStdString() << "\": " << answer.toStdString();
    }
    EXPECT_FALSE(fallback) << name << ": \"" << q.question.toStdString() << "\" can draw a fallback";
    QStringList groups;
    for (const QStringList& spellings : q.groups) groups << spellings.join(QLatin1Char('|'));
    EXPECT_TRUE(weighed) << name << ": \"" << q.question.toStdString() << "\" draws no answer holding \""
                         << groups.join(QStringLiteral("\", \"")).toStdString() << "\" among: "
                         << QStringList(answers.begin(), answers.end()).join(QStringLiteral(" | ")).toStdString();
  }
}

// Whether a key of the answers occurs in question: it gets a keyed answer,
// not a fallback.
bool reachesAKey(const StringResponder& r, const QString& question) {
  return std::any_of(r.SearchFor().begin(), r.SearchFor().end(), [&](const QString& key) {
    return !key.isEmpty() && question.contains(key, Qt::CaseInsensitive);
  });
}

// The texts an answer puts in double quotes, straight or curly; balanced is
// false when a quote is left open, which would hide what follows it.
QStringList quotedTexts(const QString& answer, bool& balanced) {
  static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\"|\u201C([^\u201D]*)\u201D"));
  QStringList texts;
  for (auto it = quoted.globalMatch(answer); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    texts << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
  }
  balanced = answer.count(u'"') % 2 == 0 && answer.count(QChar(0x201C)) == answer.count(QChar(0x201D));
  return texts;
}

// A text in double quotes in an answer is a question the secretary suggests
// asking, and every fallback answer suggests at least one. Each suggestion,
// typed as it stands, must reach a keyed answer: one that only brings
// another fallback sends the student round in a circle.
TEST_F(StringResponderTest, EveryQuestionSheSuggestsReachesAKeyedAnswer) {
  const StringResponder r = shippedResponder();
  const QStringList all = r.RespondWith() + r.RandomResponse();
  for (const QString& answer : std::set<QString>(all.begin(), all.end())) {
    bool balanced = true;
    const QStringList suggested = quotedTexts(answer, balanced);
    EXPECT_TRUE(balanced) << "a quote left open: " << answer.toStdString();
    if (r.RandomResponse().contains(answer)) {
      EXPECT_FALSE(suggested.isEmpty()) << "a fallback that suggests no question in quotes: " << answer.toStdString();
    }
    for (const QString& question : suggested) {
      EXPECT_FALSE(question.trimmed().isEmpty()) << "empty quotes in: " << answer.toStdString();
      EXPECT_TRUE(reachesAKey(r, question)) << "\"" << question.toStdString()
                                            << "\" gets only a fallback, suggested in: " << answer.toStdString();
    }
  }
}

// A question about paying a loan back draws only answers that lead with
// paying back: each names Loan Repayments, and before Loan Applications where
// it names both pages. A broad key such as "loan" fires for these questions
// too, and an answer that starts with borrowing sends the student to the page
// that lends more.
TEST_F(StringResponderTest, QuestionsAboutRepayingLeadWithRepaying) {
  const StringResponder r = shippedResponder();
  const char* const questions[] = {
      "How do I repay my loan?",        "how do i pay back the loan",   "How can I pay off my debt?",
      "how do i pay the bank back",     "can I pay back part of my loan", "how do I pay back what I borrowed",
      "how do i clear the loan",        "how much do i owe the bank",     "I want to repay a bank loan",
      "should i pay off my loan early", "Repaying loans?",
  };
  for (const char* q : questions) {
    const QString question = QString::fromUtf8(q);
    ASSERT_TRUE(reachesAKey(r, question)) << q;
    for (const QString& answer : r.AnswersTo(question)) {
      const qsizetype repaying = answer.indexOf(QStringLiteral("Loan Repayments"));
      const qsizetype borrowing = answer.indexOf(QStringLiteral("Loan Applications"));
      EXPECT_GE(repaying, 0) << q << ": " << answer.toStdString();
      if (borrowing >= 0) {
        EXPECT_LT(repaying, borrowing) << q << " leads with borrowing: " << answer.toStdString();
      }
    }
  }
}

}  // namespace
