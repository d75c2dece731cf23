/*
 * Appends text to the event log under a heading with the week number counted from 1, followed by a
 * blank line.
 */
#include "model/GameState.h"

namespace GameState {

void UpdateLog(const QString& text) {
  EventLog += QStringLiteral("Week ") + QString::number(CurrentWeek + 1) + u'\n' + text + QStringLiteral("\n\n");
}

}  // namespace GameState
