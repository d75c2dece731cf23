#pragma once
// "Marketing Department": the marketing analyst's room, where the predicted
// consumer demand for computers stands as a line graph on the flip chart for
// a page of 21 weeks, with the current week marked. The speaker icon reads
// the analyst's advice aloud in the accountant's voice; OK, Return, Escape
// and the close box close the room and cut the speech off. A visit costs
// nothing and changes nothing.

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class GraphClass;
class QFrame;
class QPushButton;

namespace platform {
class SpeakerIcon;
}

class MarketingWindow : public platform::OneWindow<MarketingWindow> {
  Q_OBJECT
 public:
  explicit MarketingWindow(QWidget* parent = nullptr);

  // What the speaker icon reads.
  static QString SpokenAdvice();

  GraphClass* MarketTrendGraph() const { return m_MarketTrendGraph; }
  QFrame* Rectangle1() const { return m_Rectangle1; }
  QPushButton* OkBtn() const { return m_OkBtn; }
  platform::SpeakerIcon* Canvas1() const { return m_Canvas1; }
  const platform::HeldSpeech& Speech() const { return m_Speech; }

  // Leaving the room, however it is left, cuts off what is being read.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void OkBtn_Action();
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_Open();
  void Event_Open();

  GraphClass* m_MarketTrendGraph = nullptr;
  QFrame* m_Rectangle1 = nullptr;
  QPushButton* m_OkBtn = nullptr;
  platform::SpeakerIcon* m_Canvas1 = nullptr;
  platform::HeldSpeech m_Speech;
};
