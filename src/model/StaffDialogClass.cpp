/*
 * Hands out a character's texts, either by index or in turn as paid advice.
 */
#include "model/StaffDialogClass.h"

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

QString StaffDialogClass::TextAt(qint64 index) const {
  if (index < 0 || index >= static_cast<qint64>(Dialogs.size())) return QString();
  return checkedAt(Dialogs, index);
}

QString StaffDialogClass::GetAdviceDialog() {
  const QString symbol = Globals::CurrencySymbol();
  // Any index outside Dialogs, a negative one included, gives the closing sentence and charges
  // nothing.
  if (CurrentDialog < 0 || CurrentDialog >= static_cast<qint64>(Dialogs.size()))
    return QStringLiteral("I believe that's all the advice I can give you for now.");
  const QString text = checkedAt(Dialogs, CurrentDialog);
  // Only a text actually handed out advances the index, adds 50 to other costs and marks unsaved
  // changes.
  ++CurrentDialog;
  GameState::CurrentMiscCosts = Figures::Add(GameState::CurrentMiscCosts, 50);
  Globals::gsavegame = true;
  GameState::UpdateLog(QStringLiteral("Solicited independent marketing advice for a cost of ") + symbol +
                       QStringLiteral("50"));
  return text;
}
