/*
 * Keeps the services the model reaches through Globals: an accessor for the random-event window
 * and a pointer to the end-of-game services, each set by its install call. The getters throw
 * platform::NilObject when nothing is installed, so the install must come before
 * GetRandomEventWindow, PrintReport or AskTopTenName. MessagePrintCancel reaches PrintReport only
 * when the player picks the action button.
 */
#include "model/Services.h"

#include "platform/Guard.h"
#include "platform/Prompts.h"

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
  // An empty accessor and one that returns null are refused alike.
  RandomEventServices* w = randomEventAccessor ? randomEventAccessor() : nullptr;
  if (!w) throw platform::NilObject("random-event window");
  return *w;
}

void InstallRandomEventWindow(std::function<RandomEventServices*()> accessor) {
  randomEventAccessor = std::move(accessor);
}

void InstallEndOfGame(EndOfGameServices* services) { endOfGame = services; }

void MessagePrintCancel(const QString& message, const QString& explanation, const QString&) {
  platform::Message box;
  box.message = message;
  box.explanation = explanation;
  box.icon = platform::MessageIcon::Note;
  box.actionCaption = QStringLiteral("Print Report");
  box.cancelCaption = QStringLiteral("Cancel");
  if (platform::prompts().show(box) == platform::Choice::Action) PrintReport();
}

void PrintReport() { endOfGameServices().PrintReport(); }

void AskTopTenName() { endOfGameServices().AskTopTenName(); }

}  // namespace Globals
