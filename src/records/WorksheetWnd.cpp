#include "records/WorksheetWnd.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/CheckedArray.h"
#include "model/Globals.h"
#include "platform/widgets/FormKit.h"

using platform::place;

WorksheetWnd::WorksheetWnd(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Worksheet Assignment"), 600, 480, WindowShape::Window,
                   WindowPlacing::FirstShow) {
  TitleLabel_ = place(new QLabel(this), "TitleLabel", {16, 12, 568, 28});
  QFont big = TitleLabel_->font();
  big.setPixelSize(18);
  big.setBold(true);
  TitleLabel_->setFont(big);
  WorksheetField_ = place(new QPlainTextEdit(this), "WorksheetField", {16, 48, 568, 380});
  WorksheetField_->setReadOnly(true);
  CloseBtn_ = place(new QPushButton(QStringLiteral("Close"), this), "CloseBtn", {496, 440, 88, 26});
  DismissWith(CloseBtn_);
}

void WorksheetWnd::Opening() {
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
