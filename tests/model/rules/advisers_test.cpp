// What the advisers say, from the game state: greetings, the senior staff's
// remarks, the outside advisers' answers (the market analyst's at a charge)
// and the market trend page.

#include <gtest/gtest.h>

#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "model/rules/Advisers.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/StringResponder.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"

namespace {

// The fixture works out the company position after starting the company, so the remarks below read
// position 6; currency code 1 gives amounts in pounds.
class AdvisersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    GameState::CalculateCompanyPosition();
    Globals::ccurrency = 1;
  }
  // Restoring the clock and the random source keeps a fake installed by one test from reaching the
  // next.
  void TearDown() override {
    platform::setClock({});
    platform::setRandom(nullptr);
  }
};

// A random source that answers a fixed number.
class FixedRandom final : public platform::RandomSource {
 public:
  // The source installs itself for its lifetime, so a local object scopes the fake to one case;
  // lessThan always answers 0 and number the value given.
  explicit FixedRandom(double u) : m_U(u) { platform::setRandom(this); }
  ~FixedRandom() override { platform::setRandom(nullptr); }
  qint64 lessThan(qint64) override { return 0; }
  double number() override { return m_U; }

 private:
  double m_U;
};

// The analyst's answer once his advice runs out, and when he has none at all.
const QString kAllDone = QStringLiteral("I believe that's all the advice I can give you for now.");
const QString kStable = QStringLiteral("The current interest rate will remain stable for the rest of the year.");
// The agency's morale texts end in a blank line, so the personnel warning can follow them
// directly, as in kOkay + kPersonnel.
const QString kOkay = QStringLiteral(
    "The current morale situation is Okay and production quality may be in jeopardy if production is increased. "
    "The company is doing well and the employees are not happy with their wages. We would suggest a 5% raise "
    "across the board.\n\n");
const QString kVeryBad = QStringLiteral(
    "The current morale situation is very bad and will effect production output and quality. The company is doing "
    "well and the employees are not happy with their wages. We would suggest a 5-8% raise across the board.\n\n");
const QString kGood = QStringLiteral(
    "The current morale situation is good and will allow output to increase . The company is doing well. We would "
    "suggest a 5-10% production increase.\n\n");
const QString kPersonnel = QStringLiteral(
    "You do not have enough production personnel to efficiently produce the amount of product being requested. "
    "You need to hire more employees or lower production requests.");
const QString kFine = QStringLiteral("Your current staff situation looks fine.");

TEST_F(AdvisersTest, TheGreetingFollowsTheHour) {
  const std::pair<int, const char*> cases[] = {{0, "Good Morning"},    {11, "Good Morning"},
                                               {12, "Good Afternoon"}, {17, "Good Afternoon"},
                                               {18, "Good Evening"},   {23, "Good Evening"}};
  // Each band is checked at both ends: up to 11 is morning, 12 to 17 afternoon, 18 to 23 evening.
  for (const auto& [hour, greeting] : cases) EXPECT_EQ(Rules::Greeting(hour), greeting) << hour;
}

TEST_F(AdvisersTest, TheSecretaryAnswersEveryQuestionWhateverHerAnswersHold) {
  // Answers as a damaged file leaves them: none at all, keys without a
  // fallback, or a fallback only.
  StringResponder none;
  // Keys match whatever the letter case, as "LOAN" shows; a question matching no key goes to the
  // fallbacks, of which keysOnly has none.
  StringResponder keysOnly;
  keysOnly.AddResponse(QStringLiteral("loan"), QStringLiteral("See the bank."));
  StringResponder fallbackOnly;
  // AddRandom stores a fallback, the answer used when no key matches.
  fallbackOnly.AddRandom(QStringLiteral("Pardon?"));
  const QString cannotHelp = QString::fromUtf8(Rules::kSecretaryCannotHelp);
  struct Case {
    const StringResponder* answers;
    const char* question;
    QString expected;
  };
  const Case cases[] = {
      {&none, "How do I get a loan?", cannotHelp},
      {&none, "", cannotHelp},
      {&keysOnly, "How do I get a LOAN?", QStringLiteral("See the bank.")},
      {&keysOnly, "what is the weather", cannotHelp},
      {&keysOnly, "", cannotHelp},
      {&fallbackOnly, "How do I get a loan?", QStringLiteral("Pardon?")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    QString answer;
    // Each case must return without throwing, even with no answers at all.
    EXPECT_NO_THROW(answer = Rules::SecretaryAnswer(*c.answers, QString::fromUtf8(c.question)));
    EXPECT_EQ(answer, c.expected);
  }
}

// A random source that answers its draws from a script (0 once it runs
// out) and records the range of each.
class ScriptedDraws final : public platform::RandomSource {
 public:
  // Draws come from the script in order and then 0; each range asked for is kept, so a test can
  // check how many candidates each draw chose among.
  explicit ScriptedDraws(std::vector<qint64> script) : m_Script(std::move(script)) { platform::setRandom(this); }
  ~ScriptedDraws() override { platform::setRandom(nullptr); }
  qint64 lessThan(qint64 n) override {
    ranges.push_back(n);
    return m_Next < m_Script.size() ? m_Script[m_Next++] : 0;
  }
  double number() override { return 0.0; }
  std::vector<qint64> ranges;

 private:
  std::vector<qint64> m_Script;
  std::size_t m_Next = 0;
};

// Answers read from a file as a teacher wrote it.
StringResponder answersOf(const QByteArray& file) {
  // The temporary directory is removed when the function returns, after the answers have been
  // loaded from it.
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("Responses.txt")));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(file);
  f.close();
  StringResponder answers;
  // "/" parts the answers to a key and a tab parts the key from its answers; a line that begins
  // with a tab holds fallbacks.
  EXPECT_TRUE(answers.LoadFromFile(f.fileName(), QStringLiteral("/"), QStringLiteral("\t")));
  return answers;
}

// A "/" too many in the answers file stores an empty answer; she never shows
// one: she draws again among the answers of that question that show
// something, or, when there are none, says she cannot help.
TEST_F(AdvisersTest, TheSecretaryNeverGivesAnEmptyAnswer) {
  const QString cannotHelp = QString::fromUtf8(Rules::kSecretaryCannotHelp);
  struct Case {
    const char* name;
    QByteArray file;
    const char* question;
    std::vector<qint64> draws;
    std::vector<qint64> ranges;  // of the draws made
    QString expected;
    qint64 currency = 1;
  };
  // "See the bank./" holds two answers, the second empty, so the first draw is among 2; drawing 1
  // hits the empty one and the second draw is among the 1 that shows. "A.//B." holds A., an empty
  // answer and B.: ranges 3, then 2.
  const Case cases[] = {
      {"a slash at the end, the answer drawn", "loan\tSee the bank./\n\tPardon?\n", "A LOAN?", {0}, {2},
       "See the bank."},
      {"a slash at the end, the empty answer drawn", "loan\tSee the bank./\n\tPardon?\n", "A LOAN?", {1, 0}, {2, 1},
       "See the bank."},
      {"two slashes side by side", "loan\tA.//B.\n", "loan", {1, 1}, {3, 2}, "B."},
      {"empty answers of two lines", "loan\t/A.\nbank\tB./\n", "bank loan", {3, 1}, {4, 2}, "B."},
      {"a slash first among the fallbacks", "loan\tA.\n\t/Pardon?\n", "the weather", {0, 0}, {2, 1}, "Pardon?"},
      {"blanks only", "loan\tA./  /B.\n", "loan", {1, 1}, {3, 2}, "B."},
      {"nothing but a slash for a key", "price\t/\n\tPardon?\n", "the price", {0}, {2}, cannotHelp},
      {"nothing but a slash for the fallbacks", "loan\tA.\n\t/\n", "the weather", {1}, {2}, cannotHelp},
      // A lone "$" shows nothing where the player's own symbol is empty.
      {"a lone dollar, no symbol", "loan\t$/Ten $ a week.\n", "loan", {0, 0}, {2, 1}, "Ten $ a week.", 3},
      {"a lone dollar, a symbol", "loan\t$/Ten $ a week.\n", "loan", {0}, {2}, "$", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Code 3 with no symbol of the player's own makes a lone "$" count as nothing; with code 1 it
    // is shown as written.
    Globals::ccurrency = c.currency;
    Globals::currencysymbol.clear();
    const StringResponder answers = answersOf(c.file);
    ScriptedDraws draws(c.draws);
    // Answers of two matching keys pool in file order: for "bank loan" they are "", A., B., "", so
    // draw 3 is empty and the redraw among A. and B. takes B. A key whose answers all show nothing
    // gives the cannot-help text, not the fallbacks.
    EXPECT_EQ(Rules::SecretaryAnswer(answers, QString::fromUtf8(c.question)), c.expected);
    // Matching ranges show she draws a second time only when the first answer showed nothing.
    EXPECT_EQ(draws.ranges, c.ranges);
  }
  Globals::ccurrency = 1;
}

// An answer that shows nothing to see counts as empty: blanks of every
// kind, and the format characters that only join, part or mark the text
// around them (zero-width spaces and joiners, the word joiner, the
// byte-order mark, a soft hyphen, the direction marks, a variation
// selector, a tag). Anything that draws a mark, even beside them, is an
// answer.
TEST_F(AdvisersTest, AnAnswerThatShowsNothingToSeeCountsAsEmpty) {
  struct Case {
    const char* name;
    QString answer;
    bool shows;
  };
  const Case cases[] = {
      {"a zero-width space", QStringLiteral("\u200B"), false},
      {"a byte-order mark", QStringLiteral("\uFEFF"), false},
      {"joiners and a word joiner", QStringLiteral("\u200C\u200D\u2060"), false},
      {"a soft hyphen and direction marks", QStringLiteral("\u00AD\u200E\u200F\u202A\u2066"), false},
      {"a variation selector", QStringLiteral("\uFE0F"), false},
      {"a tag character, beyond the basic plane", QString::fromUcs4(U"\U000E0041\U000E007F"), false},
      {"no-break, ideographic and thin spaces", QStringLiteral("\u00A0\u3000\u2009\u202F"), false},
      {"line and paragraph separators", QStringLiteral("\u2028\u2029 \u2005"), false},
      {"a Hangul filler and a blank Braille cell", QStringLiteral("\u3164\u2800"), false},
      {"a dollar with no symbol beside a zero-width space", QStringLiteral("\u200B$\u200B"), false},
      {"a dot between zero-width spaces", QStringLiteral("\u200B.\u200B"), true},
      {"an emoji", QString::fromUcs4(U"\U0001F600"), true},
      {"a word after a byte-order mark", QStringLiteral("\uFEFFYes."), true},
      {"an Arabic number sign, a format character that draws", QStringLiteral("\u0600"), true},
  };
  // Code 3 with an empty symbol makes the "$" between zero-width spaces show nothing too.
  Globals::ccurrency = 3;
  Globals::currencysymbol.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringResponder answers;
    // The case's answer comes first and "See the bank." second; with draws {0, 0} the first draw
    // takes the case's answer, and only if it shows nothing does the redraw fall on "See the
    // bank.".
    answers.AddResponse(QStringLiteral("loan"), c.answer);
    answers.AddResponse(QStringLiteral("loan"), QStringLiteral("See the bank."));
    ScriptedDraws draws({0, 0});
    EXPECT_EQ(Rules::SecretaryAnswer(answers, QStringLiteral("a loan")),
              c.shows ? c.answer : QStringLiteral("See the bank."));
    // With nothing else to say she cannot help.
    StringResponder alone;
    // A lone fallback that shows nothing leaves no answer, so "the weather", matching no key, gets
    // the cannot-help text.
    alone.AddRandom(c.answer);
    EXPECT_EQ(Rules::SecretaryAnswer(alone, QStringLiteral("the weather")),
              c.shows ? c.answer : QString::fromUtf8(Rules::kSecretaryCannotHelp));
  }
  Globals::ccurrency = 1;
}

// Whatever she draws first, the answer is one that shows something, and
// every such answer can come.
TEST_F(AdvisersTest, EveryAnswerThatShowsSomethingCanComeAndNoOther) {
  // The pool for "bank loan" is "", A., "", B., " " from loan and C., "" from bank: 7 answers, 3
  // that show.
  const StringResponder answers = answersOf("loan\t/A.//B./ \nbank\tC./\n");
  const QStringList shows = {QStringLiteral("A."), QStringLiteral("B."), QStringLiteral("C.")};
  QStringList seen;
  const qint64 pairs = answers.AnswersTo(QStringLiteral("bank loan")).size();
  ASSERT_EQ(pairs, 7);
  // Every first draw is tried with every second draw among the three that show; the second draw
  // only matters when the first lands on an empty or blank answer.
  for (qint64 first = 0; first < pairs; ++first) {
    for (qint64 second = 0; second < qint64(shows.size()); ++second) {
      ScriptedDraws draws({first, second});
      const QString answer = Rules::SecretaryAnswer(answers, QStringLiteral("bank loan"));
      EXPECT_TRUE(shows.contains(answer)) << first << " " << second << ": \"" << answer.toStdString() << '"';
      if (!seen.contains(answer)) seen << answer;
    }
  }
  // Sorted, the answers seen must be all three, so no answer that shows is out of reach.
  seen.sort();
  EXPECT_EQ(seen, shows);
}

TEST_F(AdvisersTest, TheMeetingTextTakesTheClockAndTheRandomSource) {
  struct Case {
    QTime time;
    double u;
    qint64 kind;
    const char* expected;
  };
  // The text is the greeting, two carriage returns, the text given, then the remark. The 6 staff
  // are the starting 3 + 2 + 1; draws up to 0.4999 give one remark of the adviser and 0.5 and
  // above the other.
  const Case cases[] = {
      {QTime(11, 59, 59), 0.0, 0, "Good Morning\r\rHello.\nDo you think a staff level of 6 is adequate?"},
      {QTime(12, 0), 0.4999, 0, "Good Afternoon\r\rHello.\nDo you think a staff level of 6 is adequate?"},
      {QTime(18, 0), 0.5, 0, "Good Evening\r\rHello.\nCurrently staff morale is Okay."},
      {QTime(0, 0), 0.99, 1, "Good Morning\r\rHello.\nCurrently our Production Potential is 20. This is too low."},
      {QTime(9, 30), 0.2, 2,
       "Good Morning\r\rHello.\nI can tell you that the company is currently worth £20,000. Will we meet our goals?"},
      {QTime(9, 30), 0.7, 2, "Good Morning\r\rHello.\nOur current company position is 6. How can we improve on this?"},
      // The outside advisers make no remark.
      {QTime(17, 59), 0.2, 3, "Good Afternoon\r\rHello.\n"},
      {QTime(17, 59), 0.7, 5, "Good Afternoon\r\rHello.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Only the time of day changes from case to case; the lambda reads the case by reference while
    // it is in scope.
    platform::setClock([&] { return QDateTime(QDate(2026, 3, 2), c.time); });
    FixedRandom random(c.u);
    EXPECT_EQ(Rules::MeetingText(QStringLiteral("Hello.\n"), c.kind), QString::fromUtf8(c.expected));
  }
}

TEST_F(AdvisersTest, RemarksTurnOnTheirThresholds) {
  using namespace GameState;
  struct Case {
    const char* name;
    std::function<void()> set;
    qint64 kind, r;
    const char* expected;
  };
  // The stock remark turns on total staff: 26 + 2 + 1 = 29 asks to boost production even with 500
  // in stock, 27 + 2 + 1 = 30 asks to sell even with none. Worth is capital less the loan: 1234567
  // − 1000 = 1233567, and −234 − 1000 = −1234.
  const Case cases[] = {
      {"stock remark turns on total staff 29", [] { ApprenticeStaffLevel = 26; CurrentStock = 500; }, 1, 1,
       "The current stock level is 500. We need to boost production."},
      {"and 30, whatever the stock", [] { ApprenticeStaffLevel = 27; CurrentStock = 0; }, 1, 1,
       "The current stock level is 0. We need to sell the excess when the market is high."},
      {"potential 21", [] { CurrentProductionPotential = 21; }, 1, 2,
       "Currently our Production Potential is 21. You have the factory moving along nicely."},
      {"worth less the loan", [] { CurrentCapital = 1234567; LoanBalance = 1000; }, 2, 1,
       "I can tell you that the company is currently worth £1,233,567. Will we meet our goals?"},
      {"a negative worth", [] { CurrentCapital = -234; LoanBalance = 1000; }, 2, 1,
       "I can tell you that the company is currently worth £-1,234. Will we meet our goals?"},
      {"dollars", [] { Globals::ccurrency = 0; }, 2, 1,
       "I can tell you that the company is currently worth $20,000. Will we meet our goals?"},
      {"euros", [] { Globals::ccurrency = 2; }, 2, 1,
       "I can tell you that the company is currently worth €20,000. Will we meet our goals?"},
      {"the player's own currency shows no symbol",
       [] { Globals::ccurrency = 3; Globals::currencysymbol = QStringLiteral("Kr"); }, 2, 1,
       "I can tell you that the company is currently worth 20,000. Will we meet our goals?"},
      {"morale", [] { CurrentMoraleDescription = QStringLiteral("Very High"); }, 0, 2,
       "Currently staff morale is Very High."},
      {"not a senior staff member", [] {}, 4, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for each case, since each setter changes globals the next case must not
    // see.
    SetUp();
    c.set();
    EXPECT_EQ(Rules::StaffRemark(c.kind, c.r), QString::fromUtf8(c.expected));
  }
}

TEST_F(AdvisersTest, OnlyTheOutsideAdvisersAnswer) {
  // From -1 to 6 so both sides of kinds 3 to 5 are tried; an empty optional is how AdviserAnswer
  // says a kind gives no advice.
  for (qint64 kind = -1; kind <= 6; ++kind) {
    EXPECT_EQ(Rules::GivesAdvice(kind), kind >= 3 && kind <= 5) << kind;
    EXPECT_EQ(Rules::AdviserAnswer(kind).has_value(), kind >= 3 && kind <= 5) << kind;
  }
}

TEST_F(AdvisersTest, TheBankForecastsTheRiseWeekByWeek) {
  struct Case {
    qint64 rise, week;
    double rate;
    const char* expected;
  };
  // RandomEvents[0] holds the week of the rise, and the text turns on how far off it is: 3 weeks
  // gives "about 3 weeks", 1 "one week" with the loan hint, 0 "very soon"; a rise in the past or
  // none (-1) gives the stable text, as does a rate already at 20.
  const Case cases[] = {
      {3, 0, 10.0, "We are forecasting an increase in interest rates for small business loans in about 3 weeks."},
      {3, 2, 10.0,
       "We are forecasting an increase in interest rates for small business loans in about one week. Now is a good "
       "time to get a loan if you need one."},
      {3, 3, 10.0,
       "We are forecasting an increase in interest rates for small business loans very soon. Now is a good time to "
       "get a loan if you need one."},
      {3, 4, 20.0, "The current interest rate will remain stable for the rest of the year."},
      // A rise already past while the rate is still 10 (an older game).
      {3, 4, 10.0, "The current interest rate will remain stable for the rest of the year."},
      {-1, 0, 10.0, "The current interest rate will remain stable for the rest of the year."},
      {40, 0, 10.0, "We are forecasting an increase in interest rates for small business loans in about 40 weeks."},
  };
  for (const Case& c : cases) {
    // Filling with -1 leaves entry 0 the only event set.
    GameState::RandomEvents.fill(-1);
    GameState::RandomEvents[0] = c.rise;
    GameState::CurrentWeek = c.week;
    GameState::LoanInterestRate = c.rate;
    EXPECT_EQ(Rules::AdviserAnswer(Rules::kBank), QString::fromUtf8(c.expected)) << c.rise << " " << c.week;
    // Asked again, the same answer, free.
    EXPECT_EQ(Rules::BankForecast(), QString::fromUtf8(c.expected));
  }
  // After every answer nothing was charged and the game was not marked for saving, so the forecast
  // is free.
  EXPECT_EQ(GameState::CurrentMiscCosts, 0);
  EXPECT_FALSE(Globals::gsavegame);
}

TEST_F(AdvisersTest, TheAgencyWeighsMoraleAndEfficiency) {
  struct Case {
    const char* morale;
    double efficiency;
    QString expected;
  };
  // By the cases, efficiency from 0.1 to 0.74 adds the personnel warning and 0 adds none; at 0.75
  // and above, Okay and High morale give only kFine, while low morale still gives kVeryBad. Low
  // and Very Low share one text, as do High and Very High.
  const Case cases[] = {
      {"Okay", 0.0, kOkay},          {"Okay", 0.74, kOkay + kPersonnel},     {"Okay", 0.75, kFine},
      {"Very Low", 0.0, kVeryBad},   {"Low", 0.5, kVeryBad + kPersonnel},    {"Very Low", 1.0, kVeryBad},
      {"High", 0.0, kGood},          {"Very High", 0.1, kGood + kPersonnel}, {"High", 1.0, kFine},
  };
  for (const Case& c : cases) {
    GameState::CurrentMoraleDescription = QString::fromUtf8(c.morale);
    GameState::CurrentEfficiency = c.efficiency;
    EXPECT_EQ(Rules::AdviserAnswer(Rules::kEmploymentAgency), c.expected) << c.morale << " " << c.efficiency;
    // The text does not grow from press to press.
    EXPECT_EQ(Rules::AgencyAdvice(), c.expected);
  }
}

// Three pieces at 50 each take misc costs from 10 to 160; the two asks after they run out cost
// nothing and log nothing.
TEST_F(AdvisersTest, TheAnalystChargesForEachPieceOfAdviceUntilItIsUsedUp) {
  Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  Globals::MarketingAdvice->Dialogs = {QStringLiteral("One."), QStringLiteral("Two."), QStringLiteral("Three.")};
  Globals::ccurrency = 3;
  // The log names the cost with the player's own symbol, "Kr50", and the week as CurrentWeek + 1.
  Globals::currencysymbol = QStringLiteral("Kr");
  GameState::CurrentMiscCosts = 10;
  GameState::CurrentWeek = 6;
  const QStringList expected = {"One.", "Two.", "Three.", kAllDone, kAllDone};
  for (const QString& text : expected) EXPECT_EQ(Rules::AdviserAnswer(Rules::kMarketAnalyst), text);
  EXPECT_EQ(GameState::CurrentMiscCosts, 160);
  EXPECT_EQ(GameState::EventLog,
            QStringLiteral("Week 7\nSolicited independent marketing advice for a cost of Kr50\n\n").repeated(3));
  EXPECT_TRUE(Globals::gsavegame);
}

TEST_F(AdvisersTest, FreeAdviceLeavesTheGameUnchanged) {
  // An empty list and a reset pointer both give kAllDone with no charge, no log entry and no save
  // mark.
  Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  EXPECT_EQ(Rules::AnalystAdvice(), kAllDone);
  Globals::MarketingAdvice.reset();
  EXPECT_EQ(Rules::AnalystAdvice(), kAllDone);
  EXPECT_FALSE(Globals::gsavegame);
  EXPECT_EQ(GameState::CurrentMiscCosts, 0);
  EXPECT_TRUE(GameState::EventLog.isEmpty());
}

TEST_F(AdvisersTest, TheMarketPageTurnsEveryTwentyWeeksAndEndsOnEntryFifty) {
  // Entry k holds k / 100, so each point tells which entry it shows.
  for (qint64 k = 0; k < GameState::kWeeks; ++k) GameState::MarketTrends[k] = double(k) / 100.0;
  struct Case {
    qint64 week, first, cursor;
  };
  // The page starts at the last multiple of 20 not past the week, at most 40, and the cursor is
  // the week less that start: week 51 gives 40 and 11.
  const Case cases[] = {{0, 0, 0},   {19, 0, 19},  {20, 20, 0}, {39, 20, 19},
                        {40, 40, 0}, {51, 40, 11}, {52, 40, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(c.week);
    EXPECT_EQ(page.first, c.first);
    EXPECT_EQ(page.cursor, c.cursor);
    // A page holds 21 points, and those past entry 50 repeat it; each value is the trend times
    // 100000, so entry k shows k × 1000.
    for (qint64 i = 0; i <= 20; ++i) {
      const qint64 entry = std::min<qint64>(c.first + i, 50);
      EXPECT_DOUBLE_EQ(page.values.at(std::size_t(i)), double(entry) * 1000.0) << i;
    }
  }
  // Weeks outside the game read inside the table.
  EXPECT_EQ(Rules::MarketTrendPageAt(-1).cursor, -1);
  // Week -45 reads entry 0, week 1000 reads entry 50 at its last point, and week -1 keeps a cursor
  // of -1.
  EXPECT_DOUBLE_EQ(Rules::MarketTrendPageAt(-45).values[0], 0.0);
  EXPECT_DOUBLE_EQ(Rules::MarketTrendPageAt(1000).values[20], 50000.0);
}

}  // namespace
