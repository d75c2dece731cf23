#pragma once
// Shared set-up of the sales tests: a company with computers in stock and a
// known parts cost, the scene services installed, and fakes for the office,
// the boxes, the modal windows, the speech and the sounds.

#include <memory>

#include <QCoreApplication>
#include <QEvent>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/Services.h"
#include "scenes/SceneServices.h"
#include "support/CountingSound.h"
#include "support/FakeSpeech.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"

namespace testing_support {

// The parts of one computer cost exactly cost (all of it in the monitor).
inline void SetPartsCost(qint64 cost) {
  GameState::InitRequiredParts();
  GameState::PartCost.fill(0);
  GameState::PartCost[0] = cost;
}

// Week index 0, stock 100, unit price 1000, parts cost 800, capital 20000,
// no costs, no advertising, a trend of 0.6 every week, no random events.
inline void StartSellingCompany() {
  using namespace GameState;
  ResetToLaunchValues();
  Globals::ResetToLaunchValues();
  CurrentCapital = 20000;
  CurrentStock = 100;
  CurrentUnitPrice = 1000;
  CurrentPriceFactor = 1.0;
  SetPartsCost(800);
  MarketTrends.fill(0.6);
  RandomEvents.fill(-1);
  CurrentEfficiency = 1.0;
  CurrentMorale = 1.0;
  Preferences::CompanyName = QStringLiteral("Bright Sparks");
  Preferences::ProductionSpeed = 60000;  // the tests tick the scenes themselves
  Preferences::SpeechOn = false;
}

// Lets windows closed during a test go away before the next one.
inline void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Everything a sales test needs in place for as long as it lives.
struct SalesWorld {
  SalesWorld() {
    StartSellingCompany();
    Resources::SetFolder(QStringLiteral(MARLET_BUILD_DIR "/resources"));
    Resources::ResetCaches();
    InstallSceneServices();
    Preferences::PackSound = pack;
    Preferences::GameOverSound = complete;
  }
  ~SalesWorld() {
    DeleteClosedWindows();
    Preferences::PackSound = nullptr;
    Preferences::GameOverSound = nullptr;
    Globals::InstallRandomEventWindow(nullptr);
    Globals::InstallEndOfGame(nullptr);
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }
  SalesWorld(const SalesWorld&) = delete;
  SalesWorld& operator=(const SalesWorld&) = delete;

  FakeOffice office;
  FakePrompts prompts;
  FakeModalRunner runner;
  FakeSpeech speech;
  std::shared_ptr<CountingSound> pack = countingSound();
  std::shared_ptr<CountingSound> complete = countingSound();
};

}  // namespace testing_support
