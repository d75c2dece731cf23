#pragma once
// "Secretary Meeting": Zovid Vivi, the secretary, greets the player by the
// time of day and answers typed questions from the answer file
// "Responses.txt". With speech on she speaks each answer in her voice while
// her talking head moves, until the speech ends.

#include <memory>

#include <QImage>

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QPushButton;
class QTextEdit;
class QTimer;
class StringResponder;
class TalkingHead;

class SecretaryDialogWindow : public platform::OneWindow<SecretaryDialogWindow> {
  Q_OBJECT
 public:
  explicit SecretaryDialogWindow(QWidget* parent = nullptr);
  ~SecretaryDialogWindow() override;

  // Controls, by the names tests find them by.
  QTextEdit* Discussion() const { return m_Discussion; }
  QTextEdit* Entry() const { return m_Entry; }
  QPushButton* AskPushButton() const { return m_AskPushButton; }
  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  QTimer* Timer1() const { return m_Timer1; }
  QTimer* Timer2() const { return m_Timer2; }
  TalkingHead* MoviePlayer1() const { return m_MoviePlayer1; }

  // Takes the secretary's portrait; the window shows her talking head instead.
  void LoadParameters(const QImage& picture);
  // Holds responder for the answers, letting go of the one held before.
  void SetResponder(std::unique_ptr<StringResponder> responder);
  // False when the window could not be opened (no answer file): the opener
  // does not show it.
  bool CanMeet() const { return m_CanMeet; }

  // The answer to what stands in Entry, shown and, with speech on, spoken.
  void HandleEntry();

  // Handlers.
  bool Discussion_MouseDown();
  bool Entry_KeyDown(int key);
  void AskPushButton_Action();
  void ContinuePushButton_Action();
  void Timer1_Action();
  void Timer2_Action();
  void MoviePlayer1_Open();
  bool Event_MouseDown();
  void Event_Open();

  // The speech the window holds: its voice list and its channel.
  const platform::HeldSpeech& Speech() const { return m_Speech; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  // Every way of leaving passes here once: Continue, the close box,
  // Escape. It cuts her speech off when speech is on.
  void Leave();

  QTextEdit* m_Discussion = nullptr;
  QTextEdit* m_Entry = nullptr;
  QPushButton* m_AskPushButton = nullptr;
  QPushButton* m_ContinuePushButton = nullptr;
  QTimer* m_Timer1 = nullptr;
  QTimer* m_Timer2 = nullptr;
  TalkingHead* m_MoviePlayer1 = nullptr;

  std::unique_ptr<StringResponder> m_Zovid;
  platform::HeldSpeech m_Speech;  // s and c of the last answer spoken
  bool m_CanMeet = true;
  bool m_Left = false;
};
