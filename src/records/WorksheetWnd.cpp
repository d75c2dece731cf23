#include "records/WorksheetWnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/CheckedArray.h"
#include "model/Globals.h"
#include "platform/Guard.h"
#include "shell/WindowPlacement.h"

QPointer<WorksheetWnd> WorksheetWnd::instance_;

WorksheetWnd* WorksheetWnd::instance() {
  if (instance_.isNull()) instance_ = new WorksheetWnd(OfficeWidgetIfAny());
  return instance_.data();
}

WorksheetWnd::WorksheetWnd(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Worksheet Assignment"));
  resize(600, 480);
  TitleLabel_ = new QLabel(this);
  TitleLabel_->setObjectName(QStringLiteral("TitleLabel"));
  QFont big = TitleLabel_->font();
  big.setPixelSize(18);
  big.setBold(true);
  TitleLabel_->setFont(big);
  TitleLabel_->setGeometry(16, 12, 568, 28);
  WorksheetField_ = new QPlainTextEdit(this);
  WorksheetField_->setObjectName(QStringLiteral("WorksheetField"));
  WorksheetField_->setReadOnly(true);
  WorksheetField_->setGeometry(16, 48, 568, 380);
  CloseBtn_ = new QPushButton(QStringLiteral("Close"), this);
  CloseBtn_->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn_->setGeometry(496, 440, 88, 26);
  connect(CloseBtn_, &QPushButton::clicked, this, [this] { platform::guard([this] { close(); }); });
}

void WorksheetWnd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::guard([this] {
    if (!testAttribute(Qt::WA_Moved)) CentreOverOffice(this);
    showWorksheet();
  });
}

void WorksheetWnd::showWorksheet() {
  shown_ = Globals::worksheet;
  const qint64 index = shown_ - 1;
  if (index >= 0 && static_cast<std::size_t>(index) < Globals::WorksheetTitle.size() &&
      static_cast<std::size_t>(index) < Globals::WorksheetText.size()) {
    TitleLabel_->setText(checkedAt(Globals::WorksheetTitle, index));
    WorksheetField_->setPlainText(checkedAt(Globals::WorksheetText, index));
  } else {
    TitleLabel_->setText(QStringLiteral("Worksheet %1").arg(shown_));
    WorksheetField_->setPlainText(QStringLiteral("The worksheets could not be loaded."));
  }
}

void WorksheetWnd::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}
