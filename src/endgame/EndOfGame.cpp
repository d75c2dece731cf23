#include "endgame/EndOfGame.h"

#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

void EndOfGame::MessagePrintCancel(const QString& message, const QString& explanation, const QString&) {
  platform::Message box;
  box.message = message;
  box.explanation = explanation;
  box.icon = platform::MessageIcon::Note;
  box.actionCaption = QStringLiteral("Print Report");
  box.cancelCaption = QStringLiteral("Cancel");
  if (platform::prompts().show(box) == platform::Choice::Action) Globals::PrintReport();
}

void EndOfGame::PrintReport() {
  // The auditor's report is not printed yet: there is nothing to print.
}

void EndOfGame::RateCompany(const QString& companyName, qint64 capital) {
  GameState::ResultText = QStringLiteral("With Capital of ") + Globals::CurrencySymbol() +
                          platform::integerText(capital) + QStringLiteral(", ") + companyName + QStringLiteral(".");
}

EndOfGame& EndOfGame::instance() {
  static EndOfGame services;
  return services;
}
