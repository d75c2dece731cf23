#pragma once
// The business log window: the company's log of the year, shown modally from
// Game > Business Log and the office's log button.

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class EventLogWindow : public QWidget {
  Q_OBJECT
 public:
  // The one log window, created on first use and again after it closed.
  static EventLogWindow* instance();

  // Title "Business Log for " and the company name; the text that heading,
  // two line ends and the business log as it stands now.
  void Update();

  QPlainTextEdit* LogField() const { return LogField_; }
  QPushButton* ContinueBtn() const { return ContinueBtn_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  explicit EventLogWindow(QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ContinueBtn_Action();

  QPlainTextEdit* LogField_ = nullptr;
  QPushButton* ContinueBtn_ = nullptr;
  static QPointer<EventLogWindow> instance_;
};
