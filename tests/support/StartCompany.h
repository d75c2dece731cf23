#pragma once
// The company a new game starts with, set up for tests in the ways they need
// it: its bare figures, the figures worked out from them, or the whole new
// game as the program makes it from the fixtures' data files.

#include <QString>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"

namespace testing_support {

// Capital 20000, staff 3, 2 and 1 on the starting wages, the parts each
// computer needs and parts in store for 20 computers. Nothing is worked out
// from them and nothing else is touched.
inline void SetStartCompany() {
  using namespace GameState;
  CurrentCapital = 20000;
  ApprenticeStaffLevel = 3;
  ProductionLineStaffLevel = 2;
  ManagerStaffLevel = 1;
  CurrentApprenticeWage = 230;
  CurrentProductionLineWage = 346;
  CurrentManagerWage = 480;
  InitRequiredParts();
  InitPartsInventory(20);
}

// Launch values with the start company on them and its figures worked out
// (capability 24, morale 0.6517 "Okay", potential 20), week 0. No random
// choice is made and no file is read.
inline void StartNewCompany() {
  using namespace GameState;
  ResetToLaunchValues();
  Globals::ResetToLaunchValues();
  SetStartCompany();
  CalculateWageCost();
  CalculateStaffCapability();
  CalculateMorale();
  CalculateProductionPotential();
}

// Staff whose weighted strength is exactly capability (0, 2, 4, 5 or more).
inline void SetCapability(qint64 capability) {
  using namespace GameState;
  ManagerStaffLevel = 0;
  ProductionLineStaffLevel = capability % 2;
  ApprenticeStaffLevel = (capability - 5 * ProductionLineStaffLevel) / 2;
  CalculateStaffCapability();
}

// A new game as the program starts one, reading the data files of the test
// fixtures: a price point of 1000 and the company "Bright Byte Computers".
// The resources folder stays set until the test sets it back.
inline void StartGameFromFixtures() {
  GameState::ResetToLaunchValues();
  Globals::ResetToLaunchValues();
  Globals::kPricePoint = 1000;
  Resources::SetFolder(QStringLiteral(MARLET_FIXTURES_DIR "/data"));
  Preferences::CompanyName = QStringLiteral("Bright Byte Computers");
  GameState::GameStateDefaults();
}

}  // namespace testing_support
