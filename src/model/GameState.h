#pragma once
// The state of the running company: one company at a time, read and written
// directly by every part of the program. Integers are signed 64-bit; money is
// held in whole currency units.

#include <QString>
#include <QtGlobal>

#include "model/CheckedArray.h"

namespace GameState {

inline constexpr qint64 kWeeks = 52;
inline constexpr qint64 kParts = 8;
inline constexpr qint64 kEvents = 10;

using WeekArray = CheckedArray<qint64, 52>;
using PartArray = CheckedArray<qint64, 8>;

// Week, end of game and texts.
inline qint64 CurrentWeek = 0;          // weeks completed, 0 to 52
inline bool GameDone = false;           // bankrupt, or the 52nd week closed
inline QString ResultText;              // end-of-year result sentence
inline QString EventLog;                // the business log
inline qint64 CurrentNewsStory = 0;     // this week's newspaper story
inline qint64 CurrentStaffDialog = 0;   // this week's staff remark, 0 to 2

// Money.
inline qint64 CurrentCapital = 0;
inline qint64 CurrentSales = 0;
inline qint64 CurrentUnitSales = 0;
inline qint64 CurrentProductionCost = 0;
inline qint64 CurrentAdvertisingCost = 0;
inline qint64 CurrentMiscCosts = 0;
inline qint64 CurrentRentCost = 0;
inline qint64 CurrentInterestCost = 0;
inline qint64 CurrentWageCost = 0;

// Bank loan.
inline qint64 LoanBalance = 0;
inline qint64 LoanMax = 0;
inline double LoanInterestRate = 0.0;
inline bool LoanTaken = false;
inline qint64 LoanWeek = 0;

// Staff.
inline qint64 ApprenticeStaffLevel = 0;
inline qint64 ProductionLineStaffLevel = 0;
inline qint64 ManagerStaffLevel = 0;
inline qint64 CurrentApprenticeWage = 0;
inline qint64 CurrentProductionLineWage = 0;
inline qint64 CurrentManagerWage = 0;
inline qint64 CurrentStaffCapability = 0;
inline double CurrentMorale = 0.0;
inline QString CurrentMoraleDescription;
inline double CurrentEfficiency = 0.0;

// Production, sales and position.
inline qint64 CurrentStock = 0;
inline qint64 CurrentProductionPotential = 0;
inline qint64 CurrentUnitPrice = 0;
inline double CurrentPriceFactor = 0.0;
inline double CurrentMarketingFactor = 0.0;
inline qint64 CurrentCompanyPosition = 0;

// Records of 52 weeks (index = CurrentWeek), 8 parts and 10 events.
inline CheckedArray<double, 52> MarketTrends;
inline WeekArray WeeklySales;
inline WeekArray WeeklyProductionCost;
inline WeekArray WeeklyRentCost;
inline WeekArray WeeklyInterestCost;
inline WeekArray WeeklyWageCost;
inline WeekArray WeeklyAdvertisingCost;
inline WeekArray WeeklyMiscCosts;
inline WeekArray ProductionPassed;
inline WeekArray ProductionFailed;
inline PartArray PartsInventory;
inline PartArray RequiredParts;
inline PartArray PartCost;
inline CheckedArray<qint64, 10> RandomEvents;  // week index of each event, or -1

// Names of the eight parts, in index order.
QString PartTitle(qint64 part);

// Company figures (derived from the state above).
void CalculateWageCost();
void CalculateStaffCapability();
void CalculateMorale();
void CreateMoraleDescription();
void CalculateCompanyPosition();
void CalculateMarketingFactor();
void CalculateProductionPotential();
double CalculatePartsCost();

// Business log: appends an entry headed "Week " and the week number.
void UpdateLog(const QString& text);

// Start values of a game.
void GameStateDefaults();
void InitMarketTrends();
void InitRequiredParts();
void InitPartCosts();
void InitPartsInventory(qint64 computers);
void InitRandomEvents();
qint64 FindRandomEvent(qint64 week);

// Weekly close. True when this close ended the game (bankruptcy or week 52).
bool WeekUpdate();

// Puts every property back to its launch value (for tests).
void ResetToLaunchValues();

}  // namespace GameState
