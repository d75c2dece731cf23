// The weekly close: the week's random event, the next newspaper story and
// staff remarks, the week's records and money, and the end of the game.

#include <limits>
#include <stdexcept>
#include <string>

#include "model/rules/EndOfYearRating.h"
#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/Services.h"

namespace GameState {

namespace {

// The new capital, worked out in a wider type: a result beyond the 64-bit
// range (only a damaged game could get there) stops at its end instead of
// wrapping round.
qint64 capitalAfterTheWeek() {
  __int128 capital = CurrentCapital;
  capital += CurrentSales;
  capital -= CurrentRentCost;
  capital -= CurrentInterestCost;
  capital -= CurrentWageCost;
  capital -= CurrentMiscCosts;
  if (capital > std::numeric_limits<qint64>::max()) return std::numeric_limits<qint64>::max();
  if (capital < std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(capital);
}

// Steps an index through a list of the given size, back to 0 after its end.
qint64 nextIndex(qint64 index, std::size_t size) {
  const qint64 last = static_cast<qint64>(size) - 1;
  return index >= last ? 0 : index + 1;
}

}  // namespace

bool WeekUpdate() {
  // Only a week of the contract can be closed; refuse before anything changes.
  if (!WeeklySales.contains(CurrentWeek))
    throw std::out_of_range("weekly close of week index " + std::to_string(CurrentWeek));

  const qint64 event = FindRandomEvent(CurrentWeek);
  if (event >= 0) {
    RandomEventServices& window = Globals::GetRandomEventWindow();
    if (window.Update(event)) window.ShowModal();
  }

  CurrentNewsStory = nextIndex(CurrentNewsStory, Globals::NewsHeadlines.size());
  CurrentStaffDialog = nextIndex(CurrentStaffDialog, Globals::StaffDialogs.size());

  const qint64 w = CurrentWeek;
  WeeklyWageCost[w] = CurrentWageCost;
  WeeklyAdvertisingCost[w] = CurrentAdvertisingCost;
  WeeklySales[w] = CurrentSales;
  WeeklyRentCost[w] = CurrentRentCost;
  WeeklyInterestCost[w] = CurrentInterestCost;
  WeeklyProductionCost[w] = CurrentProductionCost;
  WeeklyMiscCosts[w] = CurrentMiscCosts;

  // Advertising and parts were paid when they were ordered.
  CurrentCapital = Figures::Bounded(capitalAfterTheWeek());
  CalculateCompanyPosition();

  CurrentMarketingFactor = 0.0;
  CurrentAdvertisingCost = 0;
  CurrentProductionCost = 0;
  CurrentMiscCosts = 0;
  LoanTaken = false;
  CurrentWeek += 1;

  Globals::GetOfficeWindow().Refresh();
  Resources::ReleaseUnheldPictures();

  if (CurrentCapital < 0) {
    Globals::MessagePrintCancel(QStringLiteral("You Are Now Bankrupt!!!"),
                                QStringLiteral("Unfortunately you have not managed the company very well and will "
                                               "have to go to Business School to learn how to be a better Manager."),
                                QString());
    GameDone = true;
    return true;
  }

  if (CurrentWeek > kWeeks - 1) {
    if (Preferences::GameOverSound) Preferences::GameOverSound->Play();
    Globals::MessageOK(QStringLiteral("Congratulations on finishing your 1 Year contract!!!"),
                       QStringLiteral("Your management performance is being Audited. Print the Auditor's Report "
                                      "to read your assessment."),
                       QString());
    RateCompany(Preferences::CompanyName, CurrentCapital);
    GameDone = true;
    return true;
  }

  return false;
}

}  // namespace GameState
