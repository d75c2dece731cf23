#include "model/Services.h"

#include "platform/Guard.h"

namespace {
std::function<RandomEventServices*()> randomEventAccessor;
EndOfGameServices* endOfGame = nullptr;

EndOfGameServices& endOfGameServices() {
  if (!endOfGame) throw platform::NilObject("end-of-game services");
  return *endOfGame;
}
}  // namespace

namespace Globals {

RandomEventServices& GetRandomEventWindow() {
  RandomEventServices* w = randomEventAccessor ? randomEventAccessor() : nullptr;
  if (!w) throw platform::NilObject("random-event window");
  return *w;
}

void InstallRandomEventWindow(std::function<RandomEventServices*()> accessor) {
  randomEventAccessor = std::move(accessor);
}

void InstallEndOfGame(EndOfGameServices* services) { endOfGame = services; }

void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third) {
  endOfGameServices().MessagePrintCancel(message, explanation, third);
}

void PrintReport() { endOfGameServices().PrintReport(); }

}  // namespace Globals

namespace GameState {
void RateCompany(const QString& companyName, qint64 capital) { endOfGameServices().RateCompany(companyName, capital); }
}  // namespace GameState
