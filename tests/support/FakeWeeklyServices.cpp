/*
 * Implements the weekly-close doubles. Each constructor installs the object in Globals and each
 * destructor clears it, so a test keeps one alive across the call it covers.
 */
#include "support/FakeWeeklyServices.h"

#include "model/rules/EndOfYearRating.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/rules/RandomEvents.h"

namespace testing_support {

FakeRandomEventWindow::FakeRandomEventWindow() {
  Globals::InstallRandomEventWindow([this]() -> RandomEventServices* { return this; });
}

FakeRandomEventWindow::~FakeRandomEventWindow() { Globals::InstallRandomEventWindow(nullptr); }

bool FakeRandomEventWindow::Update(qint64 event) {
  // The event is recorded before it is applied, so rejected events still appear in updates.
  updates.push_back(event);
  if (!Rules::ApplyRandomEvent(event)) return false;
  GameState::UpdateLog(QStringLiteral("Random event ") + QString::number(event));
  return true;
}

FakeEndOfGame::FakeEndOfGame() { Globals::InstallEndOfGame(this); }

FakeEndOfGame::~FakeEndOfGame() { Globals::InstallEndOfGame(nullptr); }

void FakeEndOfGame::AskTopTenName() {
  ++nameAsks;
  QString name;
  if (!typed.empty()) {
    name = typed.front();
    typed.pop_front();
  }
  // Even an unscripted, empty name goes through TopTenNameFor with the company name.
  Globals::TopTenName = Rules::TopTenNameFor(name, Preferences::CompanyName);
}

}  // namespace testing_support
