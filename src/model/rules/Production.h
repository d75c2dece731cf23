#pragma once
// Rules of production: how an order is weighed against the staff and the
// parts in store, and what a production run makes of it.

#include <QtGlobal>

namespace Rules {

// ---- the order ---------------------------------------------------------------

// An order that gets past the first checks counts towards the week's running
// total of computers ordered, and the game has unsaved changes.
void TakeOrderIntoWeek(qint64 units);
// An order abandoned after that leaves the running total again.
void WithdrawOrder(qint64 units);

// The week's orders are over what the staff can manage: the running total
// (this order included) is strictly more than capability x 1.1.
bool ExceedsCapability(qint64 runningTotal, qint64 capability);

// The cut in morale an over-capacity order costs, by the ratio of capability
// to this order alone: 0.8 from a ratio of 0.8 up, 0.6 above 0.6, 0.4 from 0
// to 0.6; a negative ratio is its own factor. No cut (1) for no units.
double MoralePenaltyFactor(qint64 capability, qint64 units);
// Morale after a cut: at most 1; still below 0, it becomes 0.2.
double MoraleAfterPenalty(double morale, double factor);
// Cuts the staff's morale for an over-capacity order of units and renames it.
void ApplyMoralePenalty(qint64 units);

// The parts in store allow the order: it is at most the production potential.
// A larger order is refused whole, never cut down.
bool PartsAllow(qint64 units, qint64 potential);

// The hot spot takes orders only while a week of the contract is left to
// build in (the 52nd not yet closed).
bool WeekLeftToBuildIn(qint64 week);

// ---- the run -----------------------------------------------------------------

// The staff's efficiency on a run: capability over units, at most 1 (and 1
// for no units).
double StaffEfficiency(qint64 capability, qint64 units);

// What a run of units makes: the share that passes (the average of
// efficiency and morale, each taken from 0 to 1, no number counting as 0),
// the computers that pass (units x share, truncated) and those that fail.
struct ProductionRun {
  double percentage = 0.0;
  qint64 passed = 0;
  qint64 failed = 0;
};
ProductionRun RunOutcome(qint64 units, double efficiency, double morale);

// The week's records keep every run of the week: a run adds its passed and
// failed computers to those of the current week.
void RecordRun(const ProductionRun& run);
// Passed computers go into stock.
void AddToStock(qint64 computers);
// Every computer built, passed or failed, uses up its parts.
void UseParts(qint64 computers);

}  // namespace Rules
