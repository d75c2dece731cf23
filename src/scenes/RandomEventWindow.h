#pragma once
// The small untitled window in which the weekly close announces the week's
// random business event: a levy, a bill, a strike, a bonus contract, a change
// of the bank's interest rate. Update() has the model apply the event to the
// company, then writes its description and logs it. A speaker icon (shown
// when speech is on) reads the description aloud.

#include <QDialog>

#include "model/Services.h"
#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QLabel;
class QPushButton;

class RandomEventWindow : public platform::OneWindow<RandomEventWindow>, public RandomEventServices {
  Q_OBJECT

 public:
  // RandomEventWindow::instance() is the open window, created hidden when
  // none is; made again after it closed.
  explicit RandomEventWindow(QWidget* parent = nullptr);

  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  QLabel* EventDescriptionStaticText() const { return m_EventDescriptionStaticText; }
  QWidget* Canvas1() const { return m_Canvas1; }

  // Describes event 0 to 9, applies it and logs it. False when the event
  // does not take place this week (5 and 7 depend on the staff) or the number
  // is not an event; then nothing changes.
  bool Update(qint64 event) override;
  // Shows the window modally; returns when the player has closed it.
  void ShowModal() override;

  void ContinuePushButton_Action();
  // Reads the description aloud when speech is on. Always false.
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_Open();
  void Event_Open();
  void Event_Close();

  // The description of event n in the currency in force ("" for no event).
  static QString Description(qint64 event);

 protected:
  // Every way of closing passes here: Continue, the close box, Escape.
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();

  QPushButton* m_ContinuePushButton = nullptr;
  QLabel* m_EventDescriptionStaticText = nullptr;
  QWidget* m_Canvas1 = nullptr;
  platform::HeldSpeech m_Speech;  // the reading's channel, cut off when the window goes

};
