#pragma once
// The saved game. A ".marlet" file is a zip archive that holds one text member,
// "game data.txt": 500 fixed lines, one value each, then the business log.
// Whole numbers and real numbers are written as their decimal text spelt out
// in hexadecimal digit pairs; the company name, the loan flag and the log are
// written plain. Every line ends with "\n".
//
// Reading is staged: the member is parsed in full into a GameData first, and
// only a member that passes every check is applied to the running game.

#include <optional>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model/FileLimits.h"
#include "model/GameState.h"

namespace SavedGame {

inline constexpr qint64 kFixedLines = 500;
// Week and production records are stored for weeks 0 to 50 only; the entry of
// the 52nd week (index 51) is neither written nor read.
inline constexpr qint64 kStoredWeeks = 51;
// The largest member the program writes or reads; a larger one is refused
// before it is read in full, and a game that would need one is not saved.
inline constexpr qint64 kMemberLimit = FileLimits::kSavedGameBytes;
// The longest company name a saved game holds.
inline constexpr qint64 kNameLimit = FileLimits::kNameLength;
// The largest business log a saved game holds, in bytes: the member's limit
// less room for the fixed lines at their longest (a name of four-byte
// characters, and every number spelt out as its longest text), so that any
// game that is read can be written again within the limit.
inline constexpr qint64 kLogLimit = kMemberLimit - 32 * 1024;
inline constexpr char kMemberName[] = "game data.txt";

// Everything a saved game holds, in the order of its lines.
struct GameData {
  QString CompanyName;                    // line 1
  qint64 CurrentWeek = 0;                 // lines 2 to 13
  qint64 CurrentCapital = 0;
  qint64 CurrentSales = 0;
  qint64 CurrentUnitSales = 0;
  qint64 CurrentProductionCost = 0;
  qint64 CurrentInterestCost = 0;
  qint64 CurrentRentCost = 0;
  qint64 CurrentMiscCosts = 0;
  qint64 LoanBalance = 0;
  qint64 LoanMax = 0;
  double LoanInterestRate = 0.0;
  qint64 LoanWeek = 0;
  bool LoanTaken = false;                 // line 14
  GameState::WeekArray WeeklyInterestCost;  // lines 15 to 371
  GameState::WeekArray WeeklyProductionCost;
  GameState::WeekArray WeeklyRentCost;
  GameState::WeekArray WeeklyWageCost;
  GameState::WeekArray WeeklyAdvertisingCost;
  GameState::WeekArray WeeklyMiscCosts;
  GameState::WeekArray WeeklySales;
  qint64 CurrentCompanyPosition = 0;      // lines 372 to 383
  qint64 ApprenticeStaffLevel = 0;
  qint64 ProductionLineStaffLevel = 0;
  qint64 ManagerStaffLevel = 0;
  qint64 CurrentApprenticeWage = 0;
  qint64 CurrentProductionLineWage = 0;
  qint64 CurrentManagerWage = 0;
  qint64 CurrentWageCost = 0;
  qint64 CurrentStaffCapability = 0;
  double CurrentMorale = 0.0;
  qint64 CurrentUnitPrice = 0;
  double CurrentPriceFactor = 0.0;
  CheckedArray<qint64, 10> RandomEvents;  // lines 384 to 393
  double CurrentMarketingFactor = 0.0;    // lines 394 to 398
  qint64 CurrentAdvertisingCost = 0;
  qint64 CurrentNewsStory = 0;
  qint64 CurrentProductionPotential = 0;
  qint64 CurrentStock = 0;
  GameState::WeekArray ProductionFailed;  // lines 399 to 500
  GameState::WeekArray ProductionPassed;
  QString EventLog;                       // line 501 to the end

  bool operator==(const GameData&) const = default;
};

// Each byte of the text's UTF-8 form as two hexadecimal digits ("-1" gives "2D31").
QByteArray HexEncode(const QString& text);
// The text spelt by hexadecimal digit pairs, either letter case. An odd number
// of digits or a character that is not a hexadecimal digit gives "".
QString HexDecode(const QByteArray& hex);

// Text forms of the numbers in the member. Real numbers are written in the
// shortest form that reads back to the same value; an infinite value is
// written as the largest number a file may hold, and NaN as 0.
QString IntegerText(qint64 value);
QString RealText(double value);

// The running game as a saved game would hold it.
GameData CaptureGame();

// The member's text. The company name keeps to its line: line breaks in it
// are written as blanks.
QByteArray WriteMember(const GameData& game);

// The member to save for a game, or nullopt when the game cannot be saved
// whole: its company name is longer than kNameLimit or its log larger than
// kLogLimit. What it gives, ReadMember reads back.
std::optional<QByteArray> MemberToSave(const GameData& game);

// Parses a member in full. Refused (nullopt): a member larger than
// kMemberLimit, one with fewer than the 500 fixed lines, one whose company
// name is longer than kNameLimit or whose log is larger than kLogLimit, and
// one whose week is not a number from 0 to 52. Anything else is read leniently: malformed
// hexadecimal reads as "", text that is not a number as 0, and numbers go
// through the checked reader; line 14 is true for "T" in either case.
std::optional<GameData> ReadMember(const QByteArray& member);

}  // namespace SavedGame

namespace SavedGame {
// Replaces the running game by a saved one, as LoadGameCore does, without
// redrawing any window.
void ApplyGame(const GameData& game);
}  // namespace SavedGame

namespace GameState {

// Replaces the running game by a saved one: start values first (new part
// prices, a new event schedule, the advice lists from their beginning), then
// the saved values; the parts in store are rebuilt from the saved production
// potential, a news story outside the loaded stories becomes story 0, and the
// game is done when the saved week is 52. Sets Preferences::CompanyName,
// clears Globals::gsavegame and redraws the office window.
void LoadGameCore(const SavedGame::GameData& game);

}  // namespace GameState
