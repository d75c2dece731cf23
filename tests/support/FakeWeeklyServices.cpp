#include "support/FakeWeeklyServices.h"

#include "model/GameState.h"
#include "model/rules/RandomEvents.h"

namespace testing_support {

FakeRandomEventWindow::FakeRandomEventWindow() {
  Globals::InstallRandomEventWindow([this]() -> RandomEventServices* { return this; });
}

FakeRandomEventWindow::~FakeRandomEventWindow() { Globals::InstallRandomEventWindow(nullptr); }

bool FakeRandomEventWindow::Update(qint64 event) {
  updates.push_back(event);
  if (!Rules::ApplyRandomEvent(event)) return false;
  GameState::UpdateLog(QStringLiteral("Random event ") + QString::number(event));
  return true;
}

FakeEndOfGame::FakeEndOfGame() { Globals::InstallEndOfGame(this); }

FakeEndOfGame::~FakeEndOfGame() { Globals::InstallEndOfGame(nullptr); }

void FakeEndOfGame::MessagePrintCancel(const QString& message, const QString& explanation, const QString& third) {
  boxes.push_back({message, explanation, third, GameState::CurrentWeek, GameState::GameDone});
  if (pressPrint) PrintReport();
}

void FakeEndOfGame::RateCompany(const QString& companyName, qint64 capital) {
  ratings.push_back({companyName, capital, GameState::GameDone});
}

}  // namespace testing_support
