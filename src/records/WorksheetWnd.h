#pragma once
// The worksheet window: one of the 21 student worksheets, chosen from the
// Worksheets menu. It reads the worksheet number from Globals::worksheet when
// it opens.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class WorksheetWnd : public QWidget {
  Q_OBJECT
 public:
  // The one worksheet window, created on first use and again after it closed.
  static WorksheetWnd* instance();

  // The worksheet shown (1 to 21), 0 before the window first opened.
  qint64 ShownWorksheet() const { return shown_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  explicit WorksheetWnd(QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  void showWorksheet();

  QLabel* TitleLabel_ = nullptr;
  QPlainTextEdit* WorksheetField_ = nullptr;
  QPushButton* CloseBtn_ = nullptr;
  qint64 shown_ = 0;
  static QPointer<WorksheetWnd> instance_;
};
