#pragma once
// Rules of the random business events the weekly close may bring: a levy, a
// bill, a strike, a bonus contract, a change of the bank's interest rate. The
// ten events, their texts, amounts and conditions are defined here once.

#include <QString>
#include <QtGlobal>

namespace Rules {

// Event 0 to 9 takes place this week; 5 (temporary staff) only while the
// staff's efficiency is below 0.5, 7 (a strike) only while morale is 0.5 or
// less. Any other number is no event.
bool RandomEventTakesPlace(qint64 event);

// The description of event 0 to 9 in the currency in force ("" for no event).
QString RandomEventText(qint64 event);

// Applies an event that takes place: its extra income goes to this week's
// sales, its extra cost to this week's other costs, or the loan's interest
// rate doubles. False, with nothing changed, when it does not take place.
bool ApplyRandomEvent(qint64 event);

}  // namespace Rules
