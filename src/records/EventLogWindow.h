#pragma once
// The business log window: the company's log of the year under a heading
// that names the company, shown modally from Game > Business Log and the
// office's log button. The player may type into it; what is typed reaches
// the print-out and the saved file, never the game's log, and is gone at the
// next opening.

#include "platform/widgets/SingleWindow.h"

class QPlainTextEdit;
class QPushButton;

class EventLogWindow : public platform::SingleWindow<EventLogWindow> {
  Q_OBJECT
 public:
  // Title "Business Log for " and the company name; the text that heading,
  // two line ends and the business log as it stands now.
  void Update();

  QPlainTextEdit* LogEditField() const { return m_LogEditField; }
  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  QPushButton* PrintPushButton() const { return m_PrintPushButton; }
  QPushButton* SavePushButton() const { return m_SavePushButton; }

  // The text area's text as the player sees it, with "\n" line ends.
  QString LogText() const;

 protected:
  explicit EventLogWindow(QWidget* parent);
  // Escape, and Return outside the text area, press Continue.
  void Dismiss() override { ContinuePushButton_Action(); }
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class SingleWindow<EventLogWindow>;

  void ContinuePushButton_Action();
  void PrintPushButton_Action();
  void SavePushButton_Action();
  void Event_Close();

  QPlainTextEdit* m_LogEditField = nullptr;
  QPushButton* m_ContinuePushButton = nullptr;
  QPushButton* m_PrintPushButton = nullptr;
  QPushButton* m_SavePushButton = nullptr;
};
