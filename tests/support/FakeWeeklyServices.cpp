#include "support/FakeWeeklyServices.h"

#include "model/GameState.h"

namespace testing_support {

namespace {

// What each event does: where its amount goes, and its condition.
struct EventEffect {
  enum Target { Interest, Costs, Income } target;
  qint64 amount;
};
constexpr EventEffect kEffects[10] = {
    {EventEffect::Interest, 0}, {EventEffect::Costs, 1000}, {EventEffect::Costs, 750},  {EventEffect::Income, 3000},
    {EventEffect::Costs, 1500}, {EventEffect::Costs, 750},  {EventEffect::Income, 500}, {EventEffect::Costs, 3000},
    {EventEffect::Costs, 1200}, {EventEffect::Income, 7000}};

}  // namespace

FakeRandomEventWindow::FakeRandomEventWindow() {
  Globals::InstallRandomEventWindow([this]() -> RandomEventServices* { return this; });
}

FakeRandomEventWindow::~FakeRandomEventWindow() { Globals::InstallRandomEventWindow(nullptr); }

bool FakeRandomEventWindow::Update(qint64 event) {
  using namespace GameState;
  updates.push_back(event);
  if (event < 0 || event > 9) return false;
  if (event == 5 && !(CurrentEfficiency < 0.5)) return false;
  if (event == 7 && !(CurrentMorale <= 0.5)) return false;
  const EventEffect& e = kEffects[event];
  switch (e.target) {
    case EventEffect::Interest: LoanInterestRate *= 2; break;
    case EventEffect::Costs: CurrentMiscCosts += e.amount; break;
    case EventEffect::Income: CurrentSales += e.amount; break;
  }
  UpdateLog(QStringLiteral("Random event ") + QString::number(event));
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
