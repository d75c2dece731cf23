#pragma once
// The saved game. A ".marlet" file is a zip archive that holds one text member,
// "game data.txt": 500 fixed lines, one value each, then the business log.
// Whole numbers and real numbers are written as their decimal text spelt out
// in hexadecimal digit pairs; the company name, the loan flag and the log are
// written plain. Every line ends with "\n".
//
// One table (MARLET_SAVED_GAME_FIELDS below) says where each value of the
// game stands and how it is written and read. Reading is staged: the member
// is parsed in full into a GameData first, and only a member that passes
// every check is applied to the running game.

#include <optional>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model/FileLimits.h"
#include "model/GameState.h"
#include "model/Preferences.h"

namespace SavedGame {

inline constexpr qint64 kFixedLines = 500;
// The largest member the program writes or reads; a larger one is refused
// before it is read in full, and a game that would need one is not saved.
inline constexpr qint64 kMemberLimit = FileLimits::kSavedGameBytes;
// The longest company name a saved game holds, in whole characters.
inline constexpr qint64 kNameLimit = FileLimits::kNameLength;
// The largest business log a saved game holds, in bytes: the member's limit
// less room for the fixed lines at their longest (a name of four-byte
// characters, and every number spelt out as its longest text), so that any
// game that is read can be written again within the limit.
inline constexpr qint64 kLogLimit = kMemberLimit - 32 * 1024;
inline constexpr char kMemberName[] = "game data.txt";

// How a line is written and read.
enum class Form {
  Plain,       // one line of plain text (platform::plainNameOrEmpty): breaks and tabs as blanks, no
               // controls, and a text that shows nothing as an empty one
  HexInteger,  // the decimal text of a whole number, spelt in hexadecimal digit pairs
  HexReal,     // the shortest decimal text of a real number, spelt the same way
  HexMask0,    // a whole number in the picture "##0", spelt the same way
  Flag,        // "T" or "F", plain; "T" in either case reads true
  Log,         // the rest of the member after the fixed lines, and one line end; its lines
               // cleaned as a plain text is, their line ends kept (platform::plainLines)
};

// What a value read may be. A number outside its range is brought to its
// nearer end, unless the row refuses it: then the whole member is refused,
// as it is for a text longer than its range's end (whole characters for a
// plain text, an emoji counting once; bytes for the log), measured once it
// is cleaned: what the game keeps.
struct Bounds {
  double low, high;
  bool refuse;
};
// Every figure of the game: the bounds its rules keep to.
inline constexpr Bounds kAmount{-double(FileLimits::kFigureLimit), double(FileLimits::kFigureLimit), false};
inline constexpr Bounds kWeek{0, 52, true};            // says what every other line means
inline constexpr Bounds kName{0, double(FileLimits::kNameLength), true};
inline constexpr Bounds kLog{0, double(kLogLimit), true};

// The table of the saved game: one row a value of the game, in the order of
// the lines. Each row: the value's type, its name in GameData, the game's
// variable, its first line, the lines from one entry to the next and the
// number of entries (1 for a single value), its form and its bounds. The
// table drives capturing the running game, writing, reading and applying a
// saved one; adding a value to the saved game is one row.
//
// The week and production records hold the weeks 0 to 50 only: the entry of
// the 52nd week (index 51) is neither written nor read.
#define MARLET_SAVED_GAME_FIELDS(X)                                                                        \
  X(QString, CompanyName, Preferences::CompanyName, 1, 0, 1, Form::Plain, kName)                          \
  X(qint64, CurrentWeek, GameState::CurrentWeek, 2, 0, 1, Form::HexInteger, kWeek)                        \
  X(qint64, CurrentCapital, GameState::CurrentCapital, 3, 0, 1, Form::HexInteger, kAmount)                \
  X(qint64, CurrentSales, GameState::CurrentSales, 4, 0, 1, Form::HexInteger, kAmount)                    \
  X(qint64, CurrentUnitSales, GameState::CurrentUnitSales, 5, 0, 1, Form::HexInteger, kAmount)            \
  X(qint64, CurrentProductionCost, GameState::CurrentProductionCost, 6, 0, 1, Form::HexInteger, kAmount)  \
  X(qint64, CurrentInterestCost, GameState::CurrentInterestCost, 7, 0, 1, Form::HexInteger, kAmount)      \
  X(qint64, CurrentRentCost, GameState::CurrentRentCost, 8, 0, 1, Form::HexInteger, kAmount)              \
  X(qint64, CurrentMiscCosts, GameState::CurrentMiscCosts, 9, 0, 1, Form::HexInteger, kAmount)            \
  X(qint64, LoanBalance, GameState::LoanBalance, 10, 0, 1, Form::HexInteger, kAmount)                     \
  X(qint64, LoanMax, GameState::LoanMax, 11, 0, 1, Form::HexInteger, kAmount)                             \
  X(double, LoanInterestRate, GameState::LoanInterestRate, 12, 0, 1, Form::HexReal, kAmount)              \
  X(qint64, LoanWeek, GameState::LoanWeek, 13, 0, 1, Form::HexInteger, kAmount)                           \
  X(bool, LoanTaken, GameState::LoanTaken, 14, 0, 1, Form::Flag, kAmount)                                 \
  X(WeekArray, WeeklyInterestCost, GameState::WeeklyInterestCost, 15, 7, 51, Form::HexInteger, kAmount)   \
  X(WeekArray, WeeklyProductionCost, GameState::WeeklyProductionCost, 16, 7, 51, Form::HexInteger, kAmount) \
  X(WeekArray, WeeklyRentCost, GameState::WeeklyRentCost, 17, 7, 51, Form::HexInteger, kAmount)           \
  X(WeekArray, WeeklyWageCost, GameState::WeeklyWageCost, 18, 7, 51, Form::HexInteger, kAmount)           \
  X(WeekArray, WeeklyAdvertisingCost, GameState::WeeklyAdvertisingCost, 19, 7, 51, Form::HexInteger, kAmount) \
  X(WeekArray, WeeklyMiscCosts, GameState::WeeklyMiscCosts, 20, 7, 51, Form::HexInteger, kAmount)         \
  X(WeekArray, WeeklySales, GameState::WeeklySales, 21, 7, 51, Form::HexInteger, kAmount)                 \
  X(qint64, CurrentCompanyPosition, GameState::CurrentCompanyPosition, 372, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, ApprenticeStaffLevel, GameState::ApprenticeStaffLevel, 373, 0, 1, Form::HexInteger, kAmount)  \
  X(qint64, ProductionLineStaffLevel, GameState::ProductionLineStaffLevel, 374, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, ManagerStaffLevel, GameState::ManagerStaffLevel, 375, 0, 1, Form::HexInteger, kAmount)        \
  X(qint64, CurrentApprenticeWage, GameState::CurrentApprenticeWage, 376, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, CurrentProductionLineWage, GameState::CurrentProductionLineWage, 377, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, CurrentManagerWage, GameState::CurrentManagerWage, 378, 0, 1, Form::HexInteger, kAmount)      \
  X(qint64, CurrentWageCost, GameState::CurrentWageCost, 379, 0, 1, Form::HexInteger, kAmount)            \
  X(qint64, CurrentStaffCapability, GameState::CurrentStaffCapability, 380, 0, 1, Form::HexInteger, kAmount) \
  X(double, CurrentMorale, GameState::CurrentMorale, 381, 0, 1, Form::HexReal, kAmount)                   \
  X(qint64, CurrentUnitPrice, GameState::CurrentUnitPrice, 382, 0, 1, Form::HexMask0, kAmount)            \
  X(double, CurrentPriceFactor, GameState::CurrentPriceFactor, 383, 0, 1, Form::HexReal, kAmount)         \
  X(EventArray, RandomEvents, GameState::RandomEvents, 384, 1, 10, Form::HexInteger, kAmount)             \
  X(double, CurrentMarketingFactor, GameState::CurrentMarketingFactor, 394, 0, 1, Form::HexReal, kAmount) \
  X(qint64, CurrentAdvertisingCost, GameState::CurrentAdvertisingCost, 395, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, CurrentNewsStory, GameState::CurrentNewsStory, 396, 0, 1, Form::HexInteger, kAmount)          \
  X(qint64, CurrentProductionPotential, GameState::CurrentProductionPotential, 397, 0, 1, Form::HexInteger, kAmount) \
  X(qint64, CurrentStock, GameState::CurrentStock, 398, 0, 1, Form::HexInteger, kAmount)                  \
  X(WeekArray, ProductionFailed, GameState::ProductionFailed, 399, 2, 51, Form::HexInteger, kAmount)      \
  X(WeekArray, ProductionPassed, GameState::ProductionPassed, 400, 2, 51, Form::HexInteger, kAmount)      \
  X(QString, EventLog, GameState::EventLog, 501, 0, 1, Form::Log, kLog)

using WeekArray = GameState::WeekArray;
using EventArray = CheckedArray<qint64, GameState::kEvents>;

// Everything a saved game holds, one member a row of the table.
struct GameData {
#define MARLET_SAVED_GAME_MEMBER(type, name, ...) type name{};
  MARLET_SAVED_GAME_FIELDS(MARLET_SAVED_GAME_MEMBER)
#undef MARLET_SAVED_GAME_MEMBER

  bool operator==(const GameData&) const = default;
};

// A row of the table as the program uses it.
template <class T>
struct Slot {
  T GameData::*saved;  // the value in a saved game
  T* live;             // the value in the running game
};
struct Field {
  const char* name;
  int line, stride, count;
  Form form;
  Bounds bounds;
  std::variant<Slot<QString>, Slot<qint64>, Slot<double>, Slot<bool>, Slot<WeekArray>, Slot<EventArray>> slot;
};
// Every row, in the order of the lines.
const std::vector<Field>& Fields();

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

// The running game as a saved game would hold it (the whole record arrays).
GameData CaptureGame();

// The member's text. The company name keeps to its line and the log to its
// lines: both are written cleaned, as the reader cleans them.
QByteArray WriteMember(const GameData& game);

// The member to save for a game, or nullopt when the game cannot be saved
// whole: its company name is longer than kNameLimit or its log larger than
// kLogLimit, once cleaned. What it gives, ReadMember reads back.
std::optional<QByteArray> MemberToSave(const GameData& game);

// Parses a member in full. Refused (nullopt): a member larger than
// kMemberLimit, one with fewer than the 500 fixed lines, and one with a value
// that its row refuses (a company name longer than kNameLimit, a log larger
// than kLogLimit, each measured once cleaned; a week that is not a number
// from 0 to 52). The company name and the log's lines are cleaned as they are
// read (see Form::Plain and Form::Log). Anything else is read leniently:
// malformed hexadecimal reads as "", text that is not a number as 0, and
// numbers go through the checked reader and their row's bounds; line 14 is
// true for "T" in either case.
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
