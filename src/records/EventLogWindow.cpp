#include "records/EventLogWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/GameState.h"
#include "model/Preferences.h"
#include "platform/Guard.h"
#include "shell/MenuBar1.h"
#include "shell/WindowPlacement.h"

namespace {
void clearLogMark() {
  if (QAction* mark = MenuBar1::instance()->item(QStringLiteral("GameBusinessLog"))) mark->setChecked(false);
}
}  // namespace

QPointer<EventLogWindow> EventLogWindow::instance_;

EventLogWindow* EventLogWindow::instance() {
  if (instance_.isNull()) instance_ = new EventLogWindow(OfficeWidgetIfAny());
  return instance_.data();
}

EventLogWindow::EventLogWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Business Log"));
  setFixedSize(441, 367);
  LogField_ = new QPlainTextEdit(this);
  LogField_->setObjectName(QStringLiteral("LogField"));
  LogField_->setReadOnly(true);
  LogField_->setGeometry(12, 12, 417, 307);
  ContinueBtn_ = new QPushButton(QStringLiteral("Continue"), this);
  ContinueBtn_->setObjectName(QStringLiteral("ContinueBtn"));
  ContinueBtn_->setGeometry(341, 331, 88, 24);
  ContinueBtn_->setDefault(true);
  connect(ContinueBtn_, &QPushButton::clicked, this, [this] { platform::guard([this] { ContinueBtn_Action(); }); });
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

void EventLogWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::guard([this] { CentreOverOffice(this); });
}

void EventLogWindow::closeEvent(QCloseEvent* event) {
  platform::guard([] { clearLogMark(); });
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}

void EventLogWindow::keyPressEvent(QKeyEvent* event) {
  // Return and Escape act as Continue.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      platform::guard([this] { ContinueBtn_Action(); });
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
