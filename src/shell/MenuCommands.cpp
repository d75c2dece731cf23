/*
 * Implements the business-log toggle through the GameBusinessLog item of the shared menu bar,
 * whose check mark records whether the log window is open.
 */
#include "shell/MenuCommands.h"

#include <QAction>

#include "platform/Guard.h"
#include "platform/widgets/ModalRunner.h"
#include "records/EventLogWindow.h"
#include "shell/MenuBar1.h"

namespace {

QAction& GameBusinessLog() {
  QAction* item = MenuBar1::instance()->item(QStringLiteral("GameBusinessLog"));
  // A missing item throws rather than yielding a null reference.
  if (!item) throw platform::NilObject("menu item GameBusinessLog");
  return *item;
}

}  // namespace

void ToggleBusinessLog() {
  if (GameBusinessLog().isChecked()) {
    EventLogWindow::instance()->close();
    GameBusinessLog().setChecked(false);
    return;
  }
  EventLogWindow::instance()->Update();
  GameBusinessLog().setChecked(true);
  platform::runModal(EventLogWindow::instance());
}
