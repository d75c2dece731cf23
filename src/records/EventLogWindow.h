#pragma once
// The business log window: the company's log of the year, shown modally from
// Game > Business Log and the office's log button.

#include "shell/SingleWindow.h"

class QPlainTextEdit;
class QPushButton;

class EventLogWindow : public SingleWindow<EventLogWindow> {
  Q_OBJECT
 public:
  // Title "Business Log for " and the company name; the text that heading,
  // two line ends and the business log as it stands now.
  void Update();

  QPlainTextEdit* LogField() const { return LogField_; }
  QPushButton* ContinueBtn() const { return ContinueBtn_; }

 protected:
  explicit EventLogWindow(QWidget* parent);
  // Continue, Return and Escape.
  void Dismiss() override { ContinueBtn_Action(); }
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class SingleWindow<EventLogWindow>;

  void ContinueBtn_Action();

  QPlainTextEdit* LogField_ = nullptr;
  QPushButton* ContinueBtn_ = nullptr;
};
