#pragma once
// Buying and returning parts: what an order on the purchase request form
// costs, whether the company can take it, and what it does to the company.
// The form reads the player's texts into quantities (one checked reader) and
// calls these; every rule of the order lives here.

#include <QString>

#include "model/CheckedArray.h"

namespace Rules {

// The quantities of one order, one a part in the order of the part arrays,
// as read from the form. A negative quantity returns parts.
using PartQuantities = CheckedArray<double, 8>;

// The whole parts a quantity stands for: truncated toward zero, so 2.9 is 2
// and -2.9 is -2. The cost, the return test and the stock all use it.
qint64 WholeParts(double quantity);

// The cost of an order: the sum over the parts of whole parts x unit price.
// Returns count at the full unit price, so they offset purchases; the total
// is negative when they outweigh them. The sum stops at the ends of the
// 64-bit range instead of overflowing.
qint64 PartsOrderCost(const PartQuantities& order);

// The capital test: the total is strictly below the capital (an order that
// costs exactly the capital is refused).
bool OrderWithinCapital(qint64 total);

// The return test: no part returns more whole parts than are in store.
bool ReturnsCovered(const PartQuantities& order);

// Settles an accepted order of the given total: the capital pays the total
// (a negative one is credited), every part's stock moves by its whole parts,
// the production potential is worked out again, the week's spending on parts
// takes the total, and the game has unsaved changes.
void ApplyPartsOrder(const PartQuantities& order, qint64 total);

// Characters the easy-order field takes.
inline constexpr int kEasyOrderLength = 3;

// The computers of an easy order as typed: the typed amount, truncated toward
// zero, never more than three characters hold as digits (999, "1e9"
// included; -99 the least).
qint64 EasyOrderComputers(const QString& text);

// The parts of one kind that a number of computers needs: computers x the
// parts per computer, whatever is in store.
qint64 EasyOrderQuantity(qint64 computers, qint64 part);

}  // namespace Rules
