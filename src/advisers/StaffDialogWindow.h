#pragma once
// "Meeting": one of six characters greets the player beside their portrait:
// the three senior staff bring their text of the week and a remark on the
// company's figures; the three outside advisers introduce themselves and
// answer "Ask Advice" (the market analyst for a fee). The speaker icon reads
// the text aloud in the character's voice; leaving the meeting, by Continue,
// Return, Escape or the close box, cuts the speech off.
//
// The one window comes from StaffDialogWindow::instance(); the opener centres
// it over the office, calls LoadParameters and shows it through the modal
// runner.

#include <QImage>
#include <QLabel>
#include <QString>

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QFrame;
class QPushButton;

namespace platform {
class SpeakerIcon;
}

// The meeting's text. It keeps the text as given, carriage returns included,
// and shows every line end (CR, LF or CR LF) as a line break.
class MeetingTextLabel final : public QLabel {
 public:
  explicit MeetingTextLabel(QWidget* parent);
  void SetText(const QString& text);
  const QString& Text() const { return m_Text; }

 private:
  QString m_Text;
};

class StaffDialogWindow : public platform::OneWindow<StaffDialogWindow> {
  Q_OBJECT
 public:
  explicit StaffDialogWindow(QWidget* parent = nullptr);

  // The portrait's box: a picture of this size is shown as it is.
  static QSize PortraitSize();

  // Fills the window for the character of that kind (0 personnel manager,
  // 1 production manager, 2 accountant, 3 employment agency, 4 bank, 5 market
  // analyst): the portrait stretched to its box (blank when there is none),
  // the greeting of the hour, the text and, for the senior staff, a remark.
  void LoadParameters(const QString& text, const QImage& picture, qint64 kind);

  QFrame* Rectangle1() const { return m_Rectangle1; }
  platform::SpeakerIcon* Canvas1() const { return m_Canvas1; }
  QLabel* StaffPictureCanvas() const { return m_StaffPictureCanvas; }
  MeetingTextLabel* DescriptionStaticText() const { return m_DescriptionStaticText; }
  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  QPushButton* AskPushButton() const { return m_AskPushButton; }

  // The character on show.
  qint64 StaffID = 0;
  // What the last reading aloud holds while the window lives.
  const platform::HeldSpeech& Speech() const { return m_Speech; }

  // Leaving the meeting, however it is left, cuts off what is being read.
  void done(int result) override;

 private:
  void Layout();
  void CreateControls();
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_Open();
  void ContinuePushButton_Action();
  void AskPushButton_Action();

  QFrame* m_Rectangle1 = nullptr;
  platform::SpeakerIcon* m_Canvas1 = nullptr;
  QLabel* m_StaffPictureCanvas = nullptr;
  MeetingTextLabel* m_DescriptionStaticText = nullptr;
  QPushButton* m_ContinuePushButton = nullptr;
  QPushButton* m_AskPushButton = nullptr;
  platform::HeldSpeech m_Speech;
};
