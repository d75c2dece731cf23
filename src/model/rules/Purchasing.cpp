/*
 * Prices, checks and settles a parts order against the shared GameState. PartsOrderCost prices the
 * order, OrderWithinCapital and ReturnsCovered test it, and ApplyPartsOrder commits it. Every
 * quantity passes through WholeParts, so the cost, the return test and the stock change all count
 * the same whole parts. ApplyPartsOrder takes the total it is given and does not reprice the
 * order. Easy orders turn a typed count of computers into per-part quantities through
 * RequiredParts.
 */
#include "model/rules/Purchasing.h"

#include <cstdlib>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

qint64 WholeParts(double quantity) { return platform::truncToInteger(quantity); }

qint64 PartsOrderCost(const PartQuantities& order) {
  using namespace GameState;
  qint64 total = 0;
  for (qint64 i = 0; i < kParts; ++i)
    total = platform::addClamped(total, platform::mulClamped(WholeParts(order[i]), PartCost[i]));
  return total;
}

bool OrderWithinCapital(qint64 total) { return total < GameState::CurrentCapital; }

bool ReturnsCovered(const PartQuantities& order) {
  using namespace GameState;
  for (qint64 i = 0; i < kParts; ++i) {
    // Truncating before the test lets a return of 2.9 pass against a stock of 2, because it counts
    // as -2.
    const qint64 q = WholeParts(order[i]);
    // Returning more than the stock would leave less than none.
    if (q < 0 && platform::addClamped(PartsInventory[i], q) < 0) return false;
  }
  return true;
}

void ApplyPartsOrder(const PartQuantities& order, qint64 total) {
  using namespace GameState;
  // A negative total, where returns outweigh purchases, raises the capital here.
  CurrentCapital = Figures::Sub(CurrentCapital, total);
  for (qint64 i = 0; i < kParts; ++i) PartsInventory[i] = Figures::Add(PartsInventory[i], WholeParts(order[i]));
  // This runs after every stock has moved, so it works from the stock after the order.
  CalculateProductionPotential();
  CurrentProductionCost = Figures::Add(CurrentProductionCost, total);
  Globals::gsavegame = true;
}

qint64 EasyOrderComputers(const QString& text) {
  return platform::truncToInteger(platform::readAmountOfLength(text, kEasyOrderLength));
}

qint64 EasyOrderQuantity(qint64 computers, qint64 part) {
  // For example, 12 computers at 2 parts each give an order of 24 parts, with no look at the
  // stock.
  return platform::mulClamped(computers, GameState::RequiredParts[part]);
}

}  // namespace Rules
