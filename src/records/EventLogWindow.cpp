#include "records/EventLogWindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/GameState.h"
#include "model/Preferences.h"
#include "platform/widgets/FormKit.h"
#include "shell/MenuBar1.h"

namespace {
void clearLogMark() {
  if (QAction* mark = MenuBar1::instance()->item(QStringLiteral("GameBusinessLog"))) mark->setChecked(false);
}
}  // namespace

using platform::place;

EventLogWindow::EventLogWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Business Log"), 441, 367, WindowShape::Dialog, WindowPlacing::EveryShow) {
  LogField_ = place(new QPlainTextEdit(this), "LogField", {12, 12, 417, 307});
  LogField_->setReadOnly(true);
  ContinueBtn_ = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", {341, 331, 88, 24});
  ContinueBtn_->setDefault(true);
  DismissWith(ContinueBtn_);
}

void EventLogWindow::Update() {
  const QString heading = QStringLiteral("Business Log for ") + Preferences::CompanyName;
  setWindowTitle(heading);
  LogField_->setPlainText(heading + QStringLiteral("\n\n") + GameState::EventLog);
}

void EventLogWindow::ContinueBtn_Action() {
  clearLogMark();
  close();
}

void EventLogWindow::closeEvent(QCloseEvent* event) {
  platform::guard([] { clearLogMark(); });
  SingleWindow::closeEvent(event);
}
