/*
 * Checks the saved-game member. CaptureGame copies GameState into GameData, and WriteMember turns
 * that into fixed text lines: the company name as plain text, the loan flag as T or F, and each
 * other value as hexadecimal digit pairs of its decimal text, followed by the event log.
 * ReadMember reads bytes back into an optional GameData that is empty when the member is refused.
 * ApplyGame or LoadGameCore then puts the read game into GameState, and LoadGameCore also rebuilds
 * values that are not stored and resets per-session state. The helpers linesOf, line and withLine
 * let a test read or damage one line. The fixture starts each test from fixture data and clears
 * the resource folder afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/SavedGame.h"
#include "model/rules/Sales.h"
#include "platform/Numbers.h"
#include "support/FakeWeeklyServices.h"
#include "support/StartCompany.h"
#include "support/Fakes.h"

namespace {

using SavedGame::HexEncode;

// Splits a member on line feeds. Every written member ends with a line end, so the piece after it
// is expected to be empty, and the last piece is removed either way.
QList<QByteArray> linesOf(const QByteArray& member) {
  QList<QByteArray> lines = member.split('\n');
  EXPECT_TRUE(lines.last().isEmpty()) << "the last line has its line end";
  lines.removeLast();
  return lines;
}

// Line n (counted from 1) of a member.
QByteArray line(const QByteArray& member, int n) { return linesOf(member).value(n - 1); }

// Replaces line n, counted from 1, and rejoins the lines with a final line end, so the damaged
// member keeps its line count.
QByteArray withLine(const QByteArray& member, int n, const QByteArray& text) {
  QList<QByteArray> lines = linesOf(member);
  lines[n - 1] = text;
  return lines.join('\n') + '\n';
}

class SavedGames : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartGameFromFixtures();
  }
  // Resets the resource folder to an empty path after each test.
  void TearDown() override { Resources::SetFolder(QString()); }

  // Twenty weeks of a year with sales, a loan, hiring, a wage change, an
  // event and an order placed in the current week.
  void playToMidYear() {
    using namespace GameState;
    // Every random event is marked -1 (does not happen) except event 3, so the saved event lines
    // hold -1 apart from one value.
    RandomEvents.fill(-1);
    RandomEvents[3] = 6;
    for (int week = 0; week < 20; ++week) {
      CurrentSales = 1100 * (week % 4);
      CurrentUnitSales = week % 4;
      ProductionPassed[CurrentWeek] = 5 + week % 3;
      ProductionFailed[CurrentWeek] = week % 2;
      if (week == 4) {
        LoanBalance = 8000;
        LoanMax = 12000;
        CurrentCapital += 8000;
        CurrentInterestCost = 15;
        UpdateLog(QStringLiteral("Bank loan of £8,000 granted.\nInterest this week: £15"));
      }
      if (week == 11) {
        ApprenticeStaffLevel += 2;
        CurrentManagerWage = 510;
        CalculateWageCost();
        CalculateStaffCapability();
        CalculateMorale();
        UpdateLog(QStringLiteral("Hired 2 Apprentices\r\nManager wage now £510"));
      }
      WeekUpdate();
    }
    CurrentAdvertisingCost = 900;
    CalculateMarketingFactor();
    CurrentUnitPrice = 1175;
    // The price factor is the parts cost over the unit price, a non-integer that must survive
    // being written as text.
    CurrentPriceFactor = CalculatePartsCost() / 1175.0;
    CurrentStock = 9;
    CurrentProductionPotential = 13;
    LoanTaken = true;
  }

  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
  testing_support::FakeRandomEventWindow events;
};

}  // namespace

// HexEncode writes the UTF-8 bytes of the text as upper-case digit pairs, so "£" takes two pairs.
// HexDecode accepts either case. An odd digit count, a character that is not a hex digit, a space
// or a "0x" prefix gives an empty text, never a partial decode.
TEST(SavedGameText, HexadecimalDigitPairs) {
  struct Case {
    const char* text;
    const char* hex;
  };
  const Case encoded[] = {{"20000", "3230303030"}, {"-150", "2D313530"}, {"1000", "31303030"},
                          {"0.5", "302E35"},        {"", ""},               {"£", "C2A3"}};
  for (const Case& c : encoded) {
    EXPECT_EQ(HexEncode(QString::fromUtf8(c.text)), QByteArray(c.hex)) << c.text;
    EXPECT_EQ(SavedGame::HexDecode(c.hex), QString::fromUtf8(c.text)) << c.hex;
  }
  const Case decoded[] = {{"-150", "2d313530"},  // either letter case
                          {"", "323"},           // odd number of digits
                          {"", "3G30"},          // not a digit
                          {"", "32 30"},
                          {"", "0x32"}};
  for (const Case& c : decoded) EXPECT_EQ(SavedGame::HexDecode(c.hex), QString::fromUtf8(c.text)) << c.hex;
}

// RealText writes the shortest decimal text that reads back to the same double, which for 0.1 +
// 0.2 takes seventeen digits. Small values get an exponent, infinities become ±1e+12 and NaN
// becomes 0. Only finite values are expected to read back exactly.
TEST(SavedGameText, RealNumbersReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.5, "0.5"},
                        {10.0, "10"},
                        {0.6517, "0.6517"},
                        {0.1 + 0.2, "0.30000000000000004"},
                        {1e-7, "1e-07"},
                        {-2.25, "-2.25"},
                        {std::numeric_limits<double>::infinity(), "1e+12"},
                        {-std::numeric_limits<double>::infinity(), "-1e+12"},
                        {std::numeric_limits<double>::quiet_NaN(), "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SavedGame::RealText(c.value), c.text);
    if (std::isfinite(c.value)) {
      EXPECT_EQ(platform::readNumber(SavedGame::RealText(c.value)), c.value);
    }
  }
}

TEST(SavedGameText, RealNumbersReadBackOnADesktopThatWritesDecimalCommas) {
  // Restores the numeric locale when the test ends, including when the ASSERT below stops it
  // early.
  struct RestoreLocale {
    std::string name = std::setlocale(LC_NUMERIC, nullptr);
    ~RestoreLocale() { std::setlocale(LC_NUMERIC, name.c_str()); }
  } restore;
  bool commas = false;
  // Tries locales whose decimal separator is a comma. The test fails rather than passes when none
  // is installed.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "nl_NL.utf8"})
    if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
      commas = true;
      break;
    }
  ASSERT_TRUE(commas) << "no locale with a decimal comma is installed here; scripts/install-deps makes de_DE.UTF-8";
  // Under that locale, RealText must still write text that readNumber reads back to the same
  // double.
  for (const double value : {0.6517, 20.5, -2.25, 1e-7})
    EXPECT_EQ(platform::readNumber(SavedGame::RealText(value)), value);
}

// Each Field places count values from its first line, stride lines apart. The uses vector is
// indexed by line number directly, so index 0 stays unused and the last index is the log's line.
TEST(SavedGameFields, EveryFixedLineHoldsOneValue) {
  std::vector<int> uses(SavedGame::kFixedLines + 2, 0);
  for (const SavedGame::Field& f : SavedGame::Fields()) {
    for (int k = 0; k < f.count; ++k) {
      const int line = f.line + f.stride * k;
      ASSERT_GE(line, 1) << f.name;
      ASSERT_LE(line, SavedGame::kFixedLines + 1) << f.name;
      ++uses[line];
    }
    // The log, and only the log, comes after the fixed lines.
    EXPECT_EQ(f.form == SavedGame::Form::Log, f.line == SavedGame::kFixedLines + 1) << f.name;
  }
  // Each line from 1 to kFixedLines + 1 holds exactly one value: no line is skipped and none is
  // shared.
  for (int line = 1; line <= SavedGame::kFixedLines + 1; ++line) EXPECT_EQ(uses[line], 1) << "line " << line;
}

TEST_F(SavedGames, ANewGameHasItsFixedLinesAndAnEmptyLog) {
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  const QList<QByteArray> lines = linesOf(member);
  ASSERT_EQ(lines.size(), 501);
  EXPECT_EQ(lines[0], "Bright Byte Computers");
  EXPECT_EQ(lines[1], "30");
  EXPECT_EQ(lines[2], "3230303030");  // 20000
  EXPECT_EQ(lines[13], "F");
  EXPECT_NEAR(platform::readNumber(SavedGame::HexDecode(lines[380])), 0.6517, 1e-12);
  EXPECT_EQ(lines[381], "31303030");  // the price, 1000
  EXPECT_EQ(lines[382], "31");        // price factor 1
  EXPECT_EQ(lines[500], "");

  const auto read = SavedGame::ReadMember(member);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->EventLog, "");
  // The game read back equals a fresh capture, so writing and reading lose nothing.
  EXPECT_EQ(*read, SavedGame::CaptureGame());
}

TEST_F(SavedGames, EveryValueHasItsLine) {
  SavedGame::GameData g;
  qint64 next = 100;
  auto v = [&] { return next++; };  // a different number for every value
  g.CompanyName = QStringLiteral("Ada's Assemblies");
  for (qint64* p : {&g.CurrentWeek, &g.CurrentCapital, &g.CurrentSales, &g.CurrentUnitSales, &g.CurrentProductionCost,
                    &g.CurrentInterestCost, &g.CurrentRentCost, &g.CurrentMiscCosts, &g.LoanBalance, &g.LoanMax,
                    &g.LoanWeek, &g.CurrentCompanyPosition, &g.ApprenticeStaffLevel, &g.ProductionLineStaffLevel,
                    &g.ManagerStaffLevel, &g.CurrentApprenticeWage, &g.CurrentProductionLineWage,
                    &g.CurrentManagerWage, &g.CurrentWageCost, &g.CurrentStaffCapability, &g.CurrentUnitPrice,
                    &g.CurrentAdvertisingCost, &g.CurrentNewsStory, &g.CurrentProductionPotential, &g.CurrentStock})
    *p = v();
  // The week is set back to 31 because the counter has passed 100, and a week outside 0..52 makes
  // ReadMember refuse the member.
  g.CurrentWeek = 31;
  g.LoanTaken = true;
  g.LoanInterestRate = 20.5;
  g.CurrentMorale = 0.25;
  g.CurrentPriceFactor = 0.75;
  g.CurrentMarketingFactor = 1.125;
  // Each week record has 51 entries, for weeks 0 to 50.
  for (qint64 w = 0; w < 51; ++w)
    for (auto* a : {&g.WeeklyInterestCost, &g.WeeklyProductionCost, &g.WeeklyRentCost, &g.WeeklyWageCost,
                    &g.WeeklyAdvertisingCost, &g.WeeklyMiscCosts, &g.WeeklySales, &g.ProductionFailed,
                    &g.ProductionPassed})
      (*a)[w] = v();
  for (qint64& e : g.RandomEvents) e = v();
  // -1 marks an event that does not happen. It is written as the hex of "-1".
  g.RandomEvents[9] = -1;
  g.EventLog = QStringLiteral("Week 3\nHired 1 Manager\n\n");

  const QByteArray member = SavedGame::WriteMember(g);
  auto hex = [](qint64 n) { return HexEncode(QString::number(n)); };
  struct Place {
    int line;
    QByteArray text;
  };
  const Place places[] = {
      {1, "Ada's Assemblies"},
      {2, hex(31)},
      {3, hex(g.CurrentCapital)},
      {11, hex(g.LoanMax)},
      {12, HexEncode("20.5")},
      {13, hex(g.LoanWeek)},
      {14, "T"},
      {15, hex(g.WeeklyInterestCost[0])},
      {16, hex(g.WeeklyProductionCost[0])},
      {17, hex(g.WeeklyRentCost[0])},
      {18, hex(g.WeeklyWageCost[0])},
      {19, hex(g.WeeklyAdvertisingCost[0])},
      {20, hex(g.WeeklyMiscCosts[0])},
      {21, hex(g.WeeklySales[0])},
      {22, hex(g.WeeklyInterestCost[1])},
      {371, hex(g.WeeklySales[50])},
      {372, hex(g.CurrentCompanyPosition)},
      {380, hex(g.CurrentStaffCapability)},
      {381, HexEncode("0.25")},
      {382, hex(g.CurrentUnitPrice)},
      {383, HexEncode("0.75")},
      {384, hex(g.RandomEvents[0])},
      {393, "2D31"},  // event 9 does not happen: -1
      {394, HexEncode("1.125")},
      {395, hex(g.CurrentAdvertisingCost)},
      {398, hex(g.CurrentStock)},
      {399, hex(g.ProductionFailed[0])},
      {400, hex(g.ProductionPassed[0])},
      {499, hex(g.ProductionFailed[50])},
      {500, hex(g.ProductionPassed[50])},
      {501, "Week 3"},
      {502, "Hired 1 Manager"},
      {503, ""},
      {504, ""},
  };
  for (const Place& p : places) EXPECT_EQ(line(member, p.line), p.text) << "line " << p.line;
  EXPECT_EQ(linesOf(member).size(), 504);

  const auto read = SavedGame::ReadMember(member);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, g);
}

// Only week indexes 0 to 50 are stored. Even at week 52, ApplyGame leaves index 50 at 50 and sets
// index 51 to 0 rather than keeping the 51 it held.
TEST_F(SavedGames, TheLastWeekRecordsAreNotKept) {
  using namespace GameState;
  for (WeekArray* a : {&WeeklySales, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyInterestCost, &WeeklyWageCost,
                       &WeeklyAdvertisingCost, &WeeklyMiscCosts, &ProductionPassed, &ProductionFailed}) {
    (*a)[50] = 50;
    (*a)[51] = 51;
  }
  CurrentWeek = 52;
  const auto read = SavedGame::ReadMember(SavedGame::WriteMember(SavedGame::CaptureGame()));
  ASSERT_TRUE(read);
  SavedGame::ApplyGame(*read);
  for (const WeekArray* a : {&WeeklySales, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyInterestCost,
                             &WeeklyWageCost, &WeeklyAdvertisingCost, &WeeklyMiscCosts, &ProductionPassed,
                             &ProductionFailed}) {
    EXPECT_EQ((*a)[50], 50);
    EXPECT_EQ((*a)[51], 0);
  }
}

// Two rounds of reading the same bytes, with defaults in between, must each write those bytes
// again. This shows that ApplyGame leaves nothing of the previous game in what CaptureGame
// captures.
TEST_F(SavedGames, AMidYearGameComesBackByteForByte) {
  playToMidYear();
  const QByteArray first = SavedGame::WriteMember(SavedGame::CaptureGame());
  ASSERT_EQ(line(first, 2), HexEncode("20"));
  ASSERT_NE(GameState::EventLog.indexOf("\r\n"), -1);

  for (int round = 0; round < 2; ++round) {
    const auto read = SavedGame::ReadMember(first);
    ASSERT_TRUE(read);
    GameState::GameStateDefaults();  // a different game in between
    SavedGame::ApplyGame(*read);
    EXPECT_EQ(SavedGame::WriteMember(SavedGame::CaptureGame()), first) << "round " << round;
  }
}

TEST_F(SavedGames, LoadingRebuildsWhatIsNotStored) {
  using namespace GameState;
  playToMidYear();
  // These values are set before the save so the test can see which ones LoadGameCore rebuilds or
  // resets rather than keeps.
  CurrentProductionPotential = 7;
  PartsInventory.fill(500);
  CurrentMorale = 0.95;
  CurrentStaffDialog = 2;
  ResultText = QStringLiteral("With Capital of £1");
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());

  struct Case {
    qint64 week;
    bool done;
  };
  const int refreshesBefore = office.refreshes;
  // Week 52 makes GameDone true, and weeks 51 and 0 make it false. GameDone is preset to the
  // opposite each time, so an assignment is needed to pass.
  for (const Case c : {Case{51, false}, Case{52, true}, Case{0, false}}) {
    SCOPED_TRACE(c.week);
    // Each case resets these per-session values, which LoadGameCore must either keep (efficiency)
    // or reset (weekly total, save flag, settings' company name).
    CurrentEfficiency = 0.4;
    Globals::gsavegame = true;
    Preferences::CompanyName = QStringLiteral("Another Company");
    Globals::ppcumulativeweeklytotal = 30;
    const auto read = SavedGame::ReadMember(withLine(member, 2, HexEncode(QString::number(c.week))));
    ASSERT_TRUE(read);
    GameDone = !c.done;
    GameState::LoadGameCore(*read);
    EXPECT_EQ(CurrentWeek, c.week);
    EXPECT_EQ(GameDone, c.done);
    // PartsInventory is rebuilt on loading instead of keeping the 500 in each slot set above.
    const qint64 parts[] = {7, 7, 28, 21, 7, 7, 7, 21};
    EXPECT_TRUE(std::equal(PartsInventory.begin(), PartsInventory.end(), std::begin(parts)));
    EXPECT_EQ(CurrentMoraleDescription, "Very High");
    EXPECT_EQ(CurrentStaffDialog, 0);
    EXPECT_EQ(ResultText, "");
    EXPECT_EQ(CurrentEfficiency, 0.4);
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
    EXPECT_FALSE(Globals::gsavegame);
    EXPECT_EQ(Preferences::CompanyName, "Bright Byte Computers");
  }
  // Each of the three loads refreshes the office once.
  EXPECT_EQ(office.refreshes, refreshesBefore + 3);

  // An empty company name replaces the one in the settings all the same.
  auto nameless = SavedGame::ReadMember(withLine(member, 1, ""));
  ASSERT_TRUE(nameless);
  GameState::LoadGameCore(*nameless);
  EXPECT_EQ(Preferences::CompanyName, "");
}

TEST_F(SavedGames, DamagedValuesAreReadLeniently) {
  // Three headlines make story 2 a valid index, so 10000 and -1 can be shown to fall back to 0.
  Globals::NewsHeadlines.assign(3, QStringLiteral("Chip prices fall"));
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  struct Case {
    const char* name;
    int line;
    QByteArray text;
    std::function<bool()> holds;
  };
  using namespace GameState;
  // A value that cannot be read becomes 0, and one beyond 1e12 stops there. A fraction is dropped
  // toward zero. A NaN morale becomes 0 and its description is recomputed. The loan flag is true
  // only for a single T in either case. CR LF line ends read like LF.
  const Case cases[] = {
      {"lower-case hex", 3, "2d313530", [] { return CurrentCapital == -150; }},
      {"odd number of digits", 3, "32303", [] { return CurrentCapital == 0; }},
      {"not hex", 3, "ZZ", [] { return CurrentCapital == 0; }},
      {"not a number", 3, HexEncode("lots"), [] { return CurrentCapital == 0; }},
      {"beyond any game", 3, HexEncode("1e400"), [] { return CurrentCapital == 1000000000000; }},
      {"a fraction", 4, HexEncode("-12.9"), [] { return CurrentSales == -12; }},
      {"NaN", 381, HexEncode("nan"), [] { return CurrentMorale == 0.0 && CurrentMoraleDescription == "Very Low"; }},
      {"loan flag t", 14, "t", [] { return LoanTaken; }},
      {"loan flag True", 14, "True", [] { return !LoanTaken; }},
      {"loan flag empty", 14, "", [] { return !LoanTaken; }},
      {"story within the stories", 396, HexEncode("2"), [] { return CurrentNewsStory == 2; }},
      {"story 10000", 396, HexEncode("10000"), [] { return CurrentNewsStory == 0; }},
      {"story -1", 396, HexEncode("-1"), [] { return CurrentNewsStory == 0; }},
      {"lines ended by CR LF", 0, {}, [] { return CurrentCapital == 20000 && CurrentUnitPrice == 1000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A line of 0 marks the case that rewrites every line end as CR LF instead of damaging one
    // line.
    QByteArray damaged = c.line ? withLine(member, c.line, c.text) : QByteArray(member).replace("\n", "\r\n");
    const auto read = SavedGame::ReadMember(damaged);
    ASSERT_TRUE(read);
    SavedGame::ApplyGame(*read);
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(SavedGames, MembersThatAreNotAGameAreRefused) {
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  const QList<QByteArray> lines = linesOf(member);
  struct Case {
    const char* name;
    QByteArray member;
  };
  // Refused: too few lines; a week that is not hex of a whole number from 0 to 52; a member grown
  // past kMemberLimit; a name or log over its bound.
  const Case cases[] = {
      {"empty", ""},
      {"three lines", lines.mid(0, 3).join('\n') + '\n'},
      {"one fixed line short", lines.mid(0, 499).join('\n') + '\n'},
      {"week ff", withLine(member, 2, "ff")},
      {"week 99", withLine(member, 2, HexEncode("99"))},
      {"week 53", withLine(member, 2, HexEncode("53"))},
      {"week -1", withLine(member, 2, HexEncode("-1"))},
      {"week not a number", withLine(member, 2, HexEncode("next"))},
      {"week not hex", withLine(member, 2, "3")},
      {"larger than any game", member + QByteArray(SavedGame::kMemberLimit, 'x')},
      {"a company name longer than a game holds", withLine(member, 1, QByteArray(SavedGame::kNameLimit + 1, 'n'))},
      {"a log larger than a game holds",
       lines.mid(0, 500).join('\n') + '\n' + QByteArray(SavedGame::kLogLimit + 1, 'x') + '\n'},
  };
  for (const Case& c : cases) EXPECT_FALSE(SavedGame::ReadMember(c.member)) << c.name;

  // Accepted: week 52, a member that ends without the log's line, and a name and log exactly at
  // their bounds.
  const Case accepted[] = {
      {"week 52", withLine(member, 2, HexEncode("52"))},
      {"the fixed lines without the log's line", lines.mid(0, 500).join('\n')},
      {"a company name as long as a game holds", withLine(member, 1, QByteArray(SavedGame::kNameLimit, 'n'))},
      {"a log as large as a game holds",
       lines.mid(0, 500).join('\n') + '\n' + QByteArray(SavedGame::kLogLimit, 'x') + '\n'},
  };
  for (const Case& c : accepted) EXPECT_TRUE(SavedGame::ReadMember(c.member)) << c.name;
}

TEST_F(SavedGames, ACompanyNameKeepsToItsLine) {
  Preferences::CompanyName = QStringLiteral("Bright\nByte\r\nComputers");
  GameState::CurrentCapital = 4321;
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  EXPECT_EQ(linesOf(member).size(), 501);
  EXPECT_EQ(line(member, 1), "Bright Byte  Computers");
  const auto read = SavedGame::ReadMember(member);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->CurrentCapital, 4321);
}

// A name from a damaged or hand-made file keeps to one line of plain text as
// it is read, and a save writes no other: whatever could break it (a line or
// paragraph separator, a tab) becomes a blank, as a line end does; other
// control characters and the controls that turn text backwards are dropped.
// The log's heading, the Home page, the window titles and the suggested file
// names show and take only what can be typed.
TEST_F(SavedGames, ACompanyNameIsOneLineOfPlainText) {
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  struct Case { const char* line; const char* read; };
  // Dropped controls leave no blank, so the printable remainder of an escape sequence stays and
  // the words around a bell join as they stand. Accented letters, dashes and right-to-left letters
  // are kept, and a name of controls only becomes empty.
  const Case cases[] = {
      {"\x01\x1b[31mEvil\x07 Co", "[31mEvil Co"},
      {"Tab\tCo", "Tab Co"},
      {"Del\x7f Co", "Del Co"},
      {"Next\xc2\x85Line Co", "Next Line Co"},           // NEL, a control of Latin-1's upper half
      {"Two\xe2\x80\xa8Lines Co", "Two Lines Co"},        // line separator
      {"Two\xe2\x80\xa9Paragraphs", "Two Paragraphs"},    // paragraph separator
      {"Form\x0b" "feed\x0c" "Co", "Form feed Co"},
      {"\xe2\x80\xaeRTL Co", "RTL Co"},                    // right-to-left override
      {"\xe2\x80\x8fMark\xe2\x80\x8e Co\xd8\x9c", "Mark Co"},  // the marks
      {"\xe2\x80\xaa" "Embed\xe2\x80\xac \xe2\x81\xa6" "Isolate\xe2\x81\xa9\xe2\x81\xa7\xe2\x81\xa8",
       "Embed Isolate"},
      {"Caf\xc3\xa9 \xe2\x80\x94 Co \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "Caf\u00e9 \u2014 Co \u05e9\u05dc\u05d5\u05dd"},
      {"\x01\x02", ""},
      {"Plain Co", "Plain Co"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto read = SavedGame::ReadMember(withLine(member, 1, c.line));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CompanyName, QString::fromUtf8(c.read));
    // What was read is written as it was read.
    EXPECT_EQ(line(SavedGame::WriteMember(*read), 1), QByteArray(c.read));
  }
  // A name given in the running game, as a paste may bring it.
  Preferences::CompanyName = QString::fromUtf8("\x01" "Bright\tByte\nComputers\x1b\u2028Ltd\u202e");
  // A name from the running game is cleaned as it is written, not only when it is read.
  EXPECT_EQ(line(SavedGame::WriteMember(SavedGame::CaptureGame()), 1), "Bright Byte Computers Ltd");
}

// The bound of a name is on what the game keeps of it.
TEST_F(SavedGames, ANameIsMeasuredOnceCleaned) {
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  // letters is kNameLimit - 5 long, 250 as the case names count. Bells and overrides are dropped
  // before measuring, so ten of either still leave 250. Tabs become blanks and count, so a sixth
  // tab makes 256 and is refused.
  const QByteArray letters(SavedGame::kNameLimit - 5, 'n');
  struct Case {
    const char* name;
    QByteArray line;
    qsizetype kept;  // -1: refused
  };
  const Case cases[] = {
      {"250 letters and 10 bells", letters + QByteArray(10, '\a'), 250},
      {"250 letters and 10 right-to-left overrides", letters + QByteArray("\xe2\x80\xae").repeated(10), 250},
      {"a full name and a control at either end", "\x1b" + letters + "nnnnn\x07", 255},
      {"250 letters and 5 tabs, each a blank", letters + QByteArray(5, '\t'), 255},
      {"250 letters and 6 tabs, each a blank", letters + QByteArray(6, '\t'), -1},
      {"256 letters", letters + "nnnnnn", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = SavedGame::ReadMember(withLine(member, 1, c.line));
    if (c.kept < 0) {
      EXPECT_FALSE(read);
      continue;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CompanyName.size(), c.kept);
  }
  // A game whose name is within the bound once cleaned is saved.
  Preferences::CompanyName = QString::fromLatin1(letters) + QString(10, QChar(0x202E));
  // MemberToSave gives an empty optional when the game cannot be saved. Here the cleaned name is
  // within the bound, so it is saved without the overrides.
  const auto saved = SavedGame::MemberToSave(SavedGame::CaptureGame());
  ASSERT_TRUE(saved);
  EXPECT_EQ(line(*saved, 1), letters);
}

// A name is counted in whole characters: an emoji is one character though it
// takes two UTF-16 units (and four bytes). A name that the settings let
// through is saved and opened whole; half a character, left where a text was
// cut in UTF-16 units, is never written as a "?".
TEST_F(SavedGames, ANameIsKeptInWholeCharacters) {
  // This character takes two UTF-16 units but counts as one. 255 of them fit the bound and 256 do
  // not.
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    const char* name;
    QString company;
    std::optional<QString> opened;  // nullopt: the game cannot be saved
  } cases[] = {
      {"255 emoji", smile.repeated(255), smile.repeated(255)},
      {"254 emoji and a letter", smile.repeated(254) + "x", smile.repeated(254) + "x"},
      {"a letter and 254 emoji", "x" + smile.repeated(254), "x" + smile.repeated(254)},
      {"254 emoji and the first half of one", smile.repeated(254) + smile.at(0), smile.repeated(254)},
      {"half of one in the middle", "Co" + QString(smile.at(1)) + "Ltd", "CoLtd"},
      {"256 emoji", smile.repeated(256), std::nullopt},
      {"255 emoji and a letter", smile.repeated(255) + "x", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::CompanyName = c.company;
    const auto saved = SavedGame::MemberToSave(SavedGame::CaptureGame());
    // The member can be saved exactly when the case expects a name back.
    ASSERT_EQ(saved.has_value(), c.opened.has_value());
    if (!saved) continue;
    EXPECT_EQ(line(*saved, 1), c.opened->toUtf8());
    const auto read = SavedGame::ReadMember(*saved);
    ASSERT_TRUE(read);
    Preferences::CompanyName = QStringLiteral("Another Co");
    SavedGame::ApplyGame(*read);
    EXPECT_EQ(Preferences::CompanyName, *c.opened);
  }
  // A file made elsewhere is measured the same way.
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  const QByteArray smileBytes = smile.toUtf8();
  // ReadMember counts the same way, so 255 of these characters as UTF-8 bytes are accepted and 256
  // are refused.
  const auto full = SavedGame::ReadMember(withLine(member, 1, smileBytes.repeated(255)));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->CompanyName, smile.repeated(255));
  EXPECT_FALSE(SavedGame::ReadMember(withLine(member, 1, smileBytes.repeated(256))));
}

// An empty company name is one a saved game may hold; a name that shows
// nothing but blanks is kept as that empty name, on reading and on writing.
TEST_F(SavedGames, ANameOfBlanksOnlyIsAnEmptyName) {
  // No-break and ideographic spaces count as blanks. A name left with only blanks after controls
  // are dropped becomes empty, both when read and when written, while blanks around a real name
  // stay.
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  const struct {
    const char* line;
    const char* kept;
  } cases[] = {
      {"   ", ""},
      {"\t \t", ""},
      {"\xC2\xA0\xE3\x80\x80", ""},  // a no-break space and an ideographic space
      {"\x07 \xE2\x80\xAE ", ""},     // a bell and an override, dropped, leave blanks
      {"", ""},
      {"  Acme  ", "  Acme  "},         // a name keeps the blanks around it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto read = SavedGame::ReadMember(withLine(member, 1, c.line));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CompanyName, QString::fromUtf8(c.kept));
    Preferences::CompanyName = QString::fromUtf8(c.line);
    EXPECT_EQ(line(SavedGame::WriteMember(SavedGame::CaptureGame()), 1), QByteArray(c.kept));
  }
}

// The log's lines are cleaned as a name is, and keep their line ends: a log
// written elsewhere shows no boxes, and no later save writes its controls.
TEST_F(SavedGames, TheLogsLinesAreCleanedAndKeepTheirLineEnds) {
  // These are the first 500 lines, the fixed lines, of a fresh game, and a hand-made log is
  // appended after them.
  const QList<QByteArray> fixed = linesOf(SavedGame::WriteMember(SavedGame::CaptureGame())).mid(0, 500);
  const QByteArray log =
      "Week 1\n\x1b[1mBold\x1b[0m entry\x07\r\n"
      "Hired\t2 Apprentices\xe2\x80\xa8" "and a manager\n"
      "\xe2\x80\xae" "Advertising\xc2\x85spots\x7f\n\n"
      "Week 2\rLoan\x0c" "granted\n\n";
  // In the log, LF, a lone CR and CR LF all stay as line ends. Tabs and line or paragraph
  // separators become blanks, and other controls are dropped.
  const QString cleaned = QString::fromUtf8(
      "Week 1\n[1mBold[0m entry\r\n"
      "Hired 2 Apprentices and a manager\n"
      "Advertising spots\n\n"
      "Week 2\rLoan granted\n\n");
  const auto read = SavedGame::ReadMember(fixed.join('\n') + '\n' + log + '\n');
  ASSERT_TRUE(read);
  EXPECT_EQ(read->EventLog, cleaned);
  // A log with controls in the running game is saved cleaned.
  GameState::EventLog = QString::fromUtf8(log);
  const QByteArray written = SavedGame::WriteMember(SavedGame::CaptureGame());
  // The running log is also cleaned when written, and the member ends with the cleaned log plus
  // one line end.
  EXPECT_TRUE(written.endsWith(cleaned.toUtf8() + '\n'));
  const auto again = SavedGame::ReadMember(written);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->EventLog, cleaned);
}

// The writer adds one line end after the log and the reader removes just that one. So an empty
// log, a log ending in blank lines, and a log with no final line end all come back unchanged.
TEST_F(SavedGames, TheLogComesBackAsItWasWritten) {
  const QString logs[] = {
      QString(),
      QStringLiteral("Week 1\nAdvertising: 2 radio spots\n\n"),
      QStringLiteral("Week 1\nA\n\nWeek 2\nB\r\nC\n\n"),
      QStringLiteral("no line end at the end"),
      QStringLiteral("\n\n\n"),
  };
  for (const QString& log : logs) {
    GameState::EventLog = log;
    const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
    EXPECT_TRUE(member.endsWith(log.toUtf8() + '\n'));
    const auto read = SavedGame::ReadMember(member);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->EventLog, log);
  }
}

// A unit price of 0 makes the price factor infinite. It is saved as 1e+12 and reads back finite,
// and RateOfSale still gives the same 0.8.
TEST_F(SavedGames, AnInfinitePriceFactorSellsAsBefore) {
  using namespace GameState;
  CurrentUnitPrice = 0;
  CurrentPriceFactor = CalculatePartsCost() / double(CurrentUnitPrice);
  ASSERT_TRUE(std::isinf(CurrentPriceFactor));
  const double before = Rules::RateOfSale(CurrentPriceFactor, 0.3, MarketTrends[0]);

  const auto read = SavedGame::ReadMember(SavedGame::WriteMember(SavedGame::CaptureGame()));
  ASSERT_TRUE(read);
  SavedGame::ApplyGame(*read);
  EXPECT_EQ(CurrentUnitPrice, 0);
  EXPECT_TRUE(std::isfinite(CurrentPriceFactor));
  EXPECT_EQ(Rules::RateOfSale(CurrentPriceFactor, 0.3, MarketTrends[0]), before);
  EXPECT_EQ(before, 0.8);
}

TEST_F(SavedGames, ReadingAWrittenMemberIsStable) {
  // Whatever a member held, what it reads as is written and read back alike.
  const QByteArray member = SavedGame::WriteMember(SavedGame::CaptureGame());
  // Each odd member is read once into values that then write and read back to identical bytes.
  // Out-of-range numbers, an infinite rate, a CR in the name and bytes that read as no value are
  // all settled on the first read.
  const QByteArray odd[] = {
      withLine(member, 3, HexEncode("1e400")),
      withLine(member, 12, HexEncode("inf")),
      withLine(member, 1, "name\rwith a carriage return"),
      withLine(member, 5, QByteArray("\xff\xfe", 2)),
      withLine(member, 6, HexEncode("\xc3\x28")),
  };
  for (const QByteArray& m : odd) {
    const auto first = SavedGame::ReadMember(m);
    ASSERT_TRUE(first);
    const QByteArray written = SavedGame::WriteMember(*first);
    const auto second = SavedGame::ReadMember(written);
    ASSERT_TRUE(second);
    EXPECT_EQ(SavedGame::WriteMember(*second), written);
  }
}
