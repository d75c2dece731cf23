// Launch values of the shared state: every number 0, every text "", every flag
// false, every array full of zeros and every list empty.

#include "model/GameState.h"
#include "model/Globals.h"

namespace GameState {

// Only stored values change: no derived figure is recalculated and no window is refreshed.
void ResetToLaunchValues() {
  CurrentWeek = 0;
  GameDone = false;
  ResultText.clear();
  EventLog.clear();
  CurrentNewsStory = 0;
  CurrentStaffDialog = 0;
  CurrentCapital = CurrentSales = CurrentUnitSales = CurrentProductionCost = 0;
  CurrentAdvertisingCost = CurrentMiscCosts = CurrentRentCost = CurrentInterestCost = CurrentWageCost = 0;
  LoanBalance = LoanMax = LoanWeek = 0;
  LoanInterestRate = 0.0;
  LoanTaken = false;
  ApprenticeStaffLevel = ProductionLineStaffLevel = ManagerStaffLevel = 0;
  CurrentApprenticeWage = CurrentProductionLineWage = CurrentManagerWage = 0;
  CurrentStaffCapability = 0;
  CurrentMorale = 0.0;
  CurrentMoraleDescription.clear();
  CurrentEfficiency = 0.0;
  CurrentStock = CurrentProductionPotential = CurrentUnitPrice = CurrentCompanyPosition = 0;
  CurrentPriceFactor = CurrentMarketingFactor = 0.0;
  MarketTrends.fill(0.0);
  // The nine week records share the WeekArray type, so one loop fills them; MarketTrends holds
  // doubles and is filled apart.
  for (WeekArray* a : {&WeeklySales, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyInterestCost, &WeeklyWageCost,
                       &WeeklyAdvertisingCost, &WeeklyMiscCosts, &ProductionPassed, &ProductionFailed})
    a->fill(0);
  PartsInventory.fill(0);
  RequiredParts.fill(0);
  PartCost.fill(0);
  // Zeros, not the -1 of an event without a week, so every event then reads as falling in week 0.
  RandomEvents.fill(0);
}

}  // namespace GameState

namespace Globals {

// With savefile empty and saveas false, the next ExecuteSaveGame goes through the dialog; with
// begincheck 0, the next SaveCheckNew without unsaved changes passes without the "cleared" note.
void ResetToLaunchValues() {
  ccurrency = 0;
  currencysymbol.clear();
  gstrate = 0.0f;
  kPricePoint = 0;
  PageSetup.clear();
  PartName.clear();
  PartDesc.clear();
  PartPict.clear();
  NewsHeadlines.clear();
  NewsStories.clear();
  WorksheetTitle.clear();
  WorksheetText.clear();
  // Clearing the shared pointers destroys the loaded dialogs only where no other owner still holds
  // them.
  StaffDialogs.clear();
  MarketingAdvice.reset();
  gsavegame = false;
  savefile.clear();
  savedir.clear();
  saveas = false;
  gamenum = 0;
  begincheck = 0;
  AlreadyDoneSaveCheck = false;
  ppcumulativeweeklytotal = 0;
  worksheet = 0;
  finalrating = 0;
  TopTenName.clear();
  intitialinstruction = 0;
  IntitialSecretaryInstruction = 0;
  AnswerFileDamageTold = false;
  AdviceDamageTold.clear();
  AdviceAbsenceToldAtStart.reset();
  mdown = false;
  BrowserLeft = BrowserTop = BrowserWidth = BrowserHeight = 0;
}

}  // namespace Globals
