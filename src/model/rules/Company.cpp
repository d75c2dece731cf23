/*
 * Company-wide figures read from GameState, worked with clamped sums that stay within the 64-bit
 * range, and a capital bonus.
 */
#include "model/rules/Company.h"

#include "model/Figures.h"
#include "model/GameState.h"
#include "platform/Numbers.h"

namespace Rules {

qint64 CompanyWorth() { return platform::subClamped(GameState::CurrentCapital, GameState::LoanBalance); }

qint64 StaffCount() {
  using namespace GameState;
  return platform::addClamped(platform::addClamped(ApprenticeStaffLevel, ProductionLineStaffLevel), ManagerStaffLevel);
}

void AddCapitalBonus() {
  GameState::CurrentCapital = Figures::Add(GameState::CurrentCapital, 50000);
  // Position and morale are worked out again after the capital changes, so they match the new
  // amount.
  GameState::CalculateCompanyPosition();
  GameState::CalculateMorale();
}

}  // namespace Rules
