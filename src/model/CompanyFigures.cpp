// The company's derived figures: wage bill, staff capability, morale, position,
// marketing factor, production potential and the parts cost of one computer.

#include <cmath>

#include "model/Figures.h"
#include "model/GameState.h"
#include "platform/Numbers.h"

namespace GameState {

QString PartTitle(qint64 part) {
  static const CheckedArray<const char*, 8> names = [] {
    CheckedArray<const char*, 8> n;
    const char* list[] = {"Monitor",   "Power Supply", "SIMMS",       "Printed Circuit Boards",
                          "Hard Disk", "Floppy Disk",  "CDROM Drive", "I/O Components"};
    for (qint64 i = 0; i < 8; ++i) n[i] = list[i];
    return n;
  }();
  return QString::fromUtf8(names[part]);
}

void CalculateWageCost() {
  using Figures::Add;
  using Figures::Mul;
  CurrentWageCost = Add(Add(Mul(ApprenticeStaffLevel, CurrentApprenticeWage),
                            Mul(ProductionLineStaffLevel, CurrentProductionLineWage)),
                        Mul(ManagerStaffLevel, CurrentManagerWage));
}

void CalculateStaffCapability() {
  using Figures::Add;
  using Figures::Mul;
  CurrentStaffCapability =
      Add(Add(Mul(2, ApprenticeStaffLevel), Mul(5, ProductionLineStaffLevel)), Mul(8, ManagerStaffLevel));
}

void CalculateMorale() {
  double m = double(CurrentWageCost) / double(CurrentCapital) * 7.0;
  // No wages on no capital has no quotient: the staff are as unhappy as can be.
  if (std::isnan(m)) m = 0.0;
  if (m > 1.0) m = 1.0;
  // A large bill on a small debt drives it far below 0: it stops at the bound.
  CurrentMorale = Figures::Real(m);
  CreateMoraleDescription();
}

void CreateMoraleDescription() {
  const double m = CurrentMorale;
  if (m > 0.9) CurrentMoraleDescription = QStringLiteral("Very High");
  else if (m > 0.7) CurrentMoraleDescription = QStringLiteral("High");
  else if (m > 0.5) CurrentMoraleDescription = QStringLiteral("Okay");
  else if (m > 0.3) CurrentMoraleDescription = QStringLiteral("Low");
  else CurrentMoraleDescription = QStringLiteral("Very Low");
}

void CalculateCompanyPosition() {
  const qint64 a = platform::subClamped(CurrentCapital, LoanBalance);
  if (a > 100000) CurrentCompanyPosition = 1;
  else if (a > 80000) CurrentCompanyPosition = 2;
  else if (a > 60000) CurrentCompanyPosition = 3;
  else if (a > 40000) CurrentCompanyPosition = 4;
  else if (a > 20000) CurrentCompanyPosition = 5;
  else if (a > 10000) CurrentCompanyPosition = 6;
  else CurrentCompanyPosition = 7;
}

void CalculateMarketingFactor() {
  // After the last close there is no week to advertise in: keep the factor.
  if (!MarketTrends.contains(CurrentWeek)) return;
  CurrentMarketingFactor =
      Figures::Real((double(CurrentAdvertisingCost) / 2000.0 + 1.0) * (1.2 - MarketTrends[CurrentWeek]));
}

void CalculateProductionPotential() {
  auto computers = [](qint64 i) {
    const qint64 need = RequiredParts[i];
    // A part no computer needs never limits production.
    if (need == 0) return platform::truncToInteger(HUGE_VAL);
    return platform::truncToInteger(double(PartsInventory[i]) / double(need));
  };
  qint64 p = computers(0);
  for (qint64 i = 0; i <= PartsInventory.lastIndex(); ++i) {
    const qint64 q = computers(i);
    if (q < p) p = q;
  }
  CurrentProductionPotential = Figures::Bounded(p);
}

double CalculatePartsCost() {
  double sum = 0.0;
  for (qint64 i = 0; i <= 7; ++i) sum += double(PartCost[i] * RequiredParts[i]);
  return sum;
}

}  // namespace GameState
