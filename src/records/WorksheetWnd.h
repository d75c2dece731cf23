#pragma once
// The worksheet window: one of the 21 student worksheets, chosen from the
// Worksheets menu. It reads the worksheet number from Globals::worksheet when
// it opens.

#include "platform/widgets/SingleWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class WorksheetWnd : public platform::SingleWindow<WorksheetWnd> {
  Q_OBJECT
 public:
  // The worksheet shown (1 to 21), 0 before the window first opened.
  qint64 ShownWorksheet() const { return shown_; }

 protected:
  explicit WorksheetWnd(QWidget* parent);
  // Shows the worksheet chosen last.
  void Opening() override;

 private:
  friend class SingleWindow<WorksheetWnd>;

  QLabel* TitleLabel_ = nullptr;
  QPlainTextEdit* WorksheetField_ = nullptr;
  QPushButton* CloseBtn_ = nullptr;
  qint64 shown_ = 0;
};
