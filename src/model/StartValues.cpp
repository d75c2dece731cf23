// A new company: start values of every figure, the fixed tables of the game
// and the random part prices and event schedule of this game.

#include <memory>

#include "model/DataFiles.h"
#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Random.h"

namespace GameState {

namespace {

// Demand of the market in each of the 52 weeks.
constexpr double kMarketTrends[52] = {
    0.6, 0.8, 0.8, 0.6, 0.2, 0.4, 0.4, 0.4, 0.8, 0.8, 0.8, 0.8, 0.4,  // weeks 1 to 13
    0.6, 0.4, 0.4, 0.6, 0.2, 0.4, 0.8, 0.4, 0.6, 0.8, 0.6, 0.8, 0.8,  // weeks 14 to 26
    0.8, 0.8, 0.6, 0.4, 0.2, 0.4, 0.4, 0.4, 0.8, 0.4, 0.8, 0.4, 0.6,  // weeks 27 to 39
    0.4, 0.6, 0.4, 0.4, 0.2, 0.6, 0.4, 0.8, 0.2, 0.6, 0.8, 0.6, 0.8,  // weeks 40 to 52
};

// Unit price of each part: lowest price and the number of possible prices.
struct PriceRange {
  qint64 base;
  qint64 span;
};
constexpr PriceRange kPartPrices[8] = {{100, 40}, {21, 20}, {21, 20}, {81, 30},
                                       {121, 40}, {21, 10}, {100, 40}, {6, 5}};

}  // namespace

void GameStateDefaults() {
  CurrentWeek = 0;
  ResultText.clear();
  GameDone = false;

  CurrentCapital = 20000;
  CurrentSales = 0;
  CurrentUnitSales = 0;
  CurrentProductionCost = 15000;
  CurrentInterestCost = 0;
  CurrentRentCost = 100;
  CurrentMiscCosts = 0;

  LoanBalance = 0;
  LoanMax = 20000;
  LoanInterestRate = 10.0;
  LoanWeek = 0;
  LoanTaken = false;

  for (WeekArray* a : {&WeeklyInterestCost, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyWageCost,
                       &WeeklyAdvertisingCost, &WeeklyMiscCosts, &WeeklySales})
    a->fill(0);

  CalculateCompanyPosition();

  // The staff remarks and the paid advice start again from their first texts.
  CurrentStaffDialog = 0;
  Globals::StaffDialogs.clear();
  for (int i = 0; i < 3; ++i) Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
  for (qint64 n = 0; n < 3; ++n) Globals::LoadStaffDialog(n);
  Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  Globals::LoadMarketingAdvice();

  ApprenticeStaffLevel = 3;
  ProductionLineStaffLevel = 2;
  ManagerStaffLevel = 1;
  CurrentApprenticeWage = 230;
  CurrentProductionLineWage = 346;
  CurrentManagerWage = 480;
  CalculateWageCost();
  CalculateStaffCapability();
  CalculateMorale();

  CurrentUnitPrice = Globals::kPricePoint;
  CurrentPriceFactor = 1.0;  // the price point over itself, also when it is 0

  InitMarketTrends();
  CurrentMarketingFactor = 0.0;
  CurrentAdvertisingCost = 0;

  InitRandomEvents();
  CurrentNewsStory = 0;
  EventLog.clear();

  InitRequiredParts();
  InitPartCosts();

  CurrentProductionPotential = 20;
  Globals::ppcumulativeweeklytotal = 0;
  InitPartsInventory(20);

  CurrentStock = 0;
  ProductionFailed.fill(0);
  ProductionPassed.fill(0);

  Globals::gsavegame = false;
}

void InitMarketTrends() {
  for (qint64 i = 0; i < MarketTrends.size(); ++i) MarketTrends[i] = kMarketTrends[i];
}

void InitRequiredParts() {
  for (qint64 i = 0; i <= RequiredParts.lastIndex(); ++i) {
    if (i == 2) RequiredParts[i] = 4;
    else if (i == 3 || i == 7) RequiredParts[i] = 3;
    else RequiredParts[i] = 1;
  }
}

void InitPartCosts() {
  auto& chance = platform::random();
  for (qint64 i = 0; i < PartCost.size(); ++i) {
    const PriceRange& p = kPartPrices[i];
    PartCost[i] = p.base + chance.lessThan(p.span);
  }
}

void InitPartsInventory(qint64 computers) {
  for (qint64 i = 0; i <= RequiredParts.lastIndex(); ++i) {
    // A count from a damaged saved game must not overflow: the store is then as full as it can be.
    PartsInventory[i] = Figures::Mul(computers, RequiredParts[i]);
  }
}

void InitRandomEvents() {
  // Ten windows of four weeks each cover the week indices 1 to 40; the events
  // take them in number order, upward or downward. One time in five an event
  // does not happen, and its window stays empty.
  auto& chance = platform::random();
  const bool forward = chance.number() > 0.5;
  for (qint64 k = 0; k <= RandomEvents.lastIndex(); ++k) {
    const qint64 event = forward ? k : RandomEvents.lastIndex() - k;
    const qint64 r = chance.lessThan(5);
    RandomEvents[event] = r > 0 ? 4 * k + r : -1;
  }
}

qint64 FindRandomEvent(qint64 week) {
  if (week < 0) return -1;  // -1 marks an event that does not happen
  for (qint64 i = 0; i <= RandomEvents.lastIndex(); ++i)
    if (RandomEvents[i] == week) return i;
  return -1;
}

}  // namespace GameState
