/*
 * Order and production-run rules acting on the week's running order total in Globals and on the
 * staff, stock, parts and weekly records in GameState. An order is counted into the running total
 * and weighed against capability, costing morale when it is over, and against the parts in store;
 * it is withdrawn if abandoned. RunOutcome works out a run. The run is then recorded, its passed
 * computers go into stock, and parts are used for every unit.
 */
#include "model/rules/Production.h"

#include <cmath>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

using platform::addClamped;
using platform::subClamped;

void TakeOrderIntoWeek(qint64 units) {
  Globals::ppcumulativeweeklytotal = addClamped(Globals::ppcumulativeweeklytotal, units);
  Globals::gsavegame = true;
}

void WithdrawOrder(qint64 units) {
  Globals::ppcumulativeweeklytotal = subClamped(Globals::ppcumulativeweeklytotal, units);
}

bool ExceedsCapability(qint64 runningTotal, qint64 capability) {
  // A capability of 100 allows a running total of up to 110; 111 exceeds it.
  return double(runningTotal) > double(capability) * 1.1;
}

double MoralePenaltyFactor(qint64 capability, qint64 units) {
  if (units <= 0) return 1.0;
  // For example, a capability of 70 for 100 units is a ratio of 0.7, which gives a factor of 0.6.
  const double ratio = double(capability) / double(units);
  if (ratio >= 0.8) return 0.8;
  if (ratio > 0.6) return 0.6;
  if (ratio >= 0.0) return 0.4;
  return ratio;
}

double MoraleAfterPenalty(double morale, double factor) {
  double m = morale * factor;
  if (m > 1.0) m = 1.0;
  // A negative result becomes 0.2, not 0.
  if (m < 0.0) m = 0.2;
  return m;
}

void ApplyMoralePenalty(qint64 units) {
  using namespace GameState;
  CurrentMorale = MoraleAfterPenalty(CurrentMorale, MoralePenaltyFactor(CurrentStaffCapability, units));
  CreateMoraleDescription();
}

bool PartsAllow(qint64 units, qint64 potential) { return units <= potential; }

bool WeekLeftToBuildIn(qint64 week) { return week <= GameState::kWeeks - 1; }

double StaffEfficiency(qint64 capability, qint64 units) {
  double efficiency = 1.0;
  if (units > 0) efficiency = double(capability) / double(units);
  if (efficiency > 1.0) efficiency = 1.0;
  return efficiency;
}

ProductionRun RunOutcome(qint64 units, double efficiency, double morale) {
  // The run takes staff morale as it is meant to be, from 0 to 1, even when a
  // negative capital has driven the figure below zero.
  if (std::isnan(morale) || morale < 0.0) morale = 0.0;
  if (morale > 1.0) morale = 1.0;
  if (std::isnan(efficiency)) efficiency = 0.0;
  ProductionRun run;
  // For example, an efficiency of 0.5 and a morale of 0.8 give 0.65, so of 100 units 65 pass and
  // 35 fail.
  run.percentage = (efficiency + morale) / 2.0;
  qint64 passed = platform::truncToInteger(double(units) * run.percentage);
  // The clamp keeps failed from going negative or above units.
  if (passed < 0) passed = 0;
  if (passed > units) passed = units;
  run.passed = passed;
  run.failed = units - passed;
  return run;
}

void RecordRun(const ProductionRun& run) {
  using namespace GameState;
  qint64& weekPassed = ProductionPassed[CurrentWeek];
  qint64& weekFailed = ProductionFailed[CurrentWeek];
  weekPassed = Figures::Add(weekPassed, run.passed);
  weekFailed = Figures::Add(weekFailed, run.failed);
}

void AddToStock(qint64 computers) { GameState::CurrentStock = Figures::Add(GameState::CurrentStock, computers); }

void UseParts(qint64 computers) {
  using namespace GameState;
  // Each part type loses computers times the count each computer requires; the loop includes
  // lastIndex.
  for (qint64 i = 0; i <= PartsInventory.lastIndex(); ++i)
    PartsInventory[i] = Figures::Sub(PartsInventory[i], Figures::Mul(computers, RequiredParts[i]));
}

}  // namespace Rules
