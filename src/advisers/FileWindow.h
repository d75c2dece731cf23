#pragma once
// "Parts Database": the catalogue of computer parts, one part at a time: its
// picture, name, price range, quantity per computer and description. Prev
// and Next page through it, wrapping at both ends; every visit starts at the
// first part. The speaker icon reads an introduction aloud in the default
// voice; Continue, Return, Escape and the close box close the window and cut
// the speech off. The catalogue is loaded at start-up; the window only reads
// it (and stores a description's line ends in the program's form).

#include <QImage>
#include <QPointF>
#include <QSize>

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class SpeakerIcon;
}

class FileWindow : public platform::OneWindow<FileWindow> {
  Q_OBJECT
 public:
  explicit FileWindow(QWidget* parent = nullptr);

  // Shows part n in every field. An index that is no part's throws
  // std::out_of_range before anything changes.
  void ShowPart(qint64 n);

  // pic scaled so that neither side exceeds size, its proportions kept (the
  // ratio is worked out first, and each side truncated): pic itself when it
  // fits already; none for none, or when a side would shrink to 0 pixels.
  static QImage ConstrainPicture(const QImage& pic, qint64 size);

  // Where a picture of that size stands centred in the canvas: half the
  // canvas less half the picture, in floating point (250 x 187 in 289 x 250
  // stands at 19.5, 31.5).
  static QPointF PictureCorner(const QSize& picture, const QSize& canvas);

  // What the speaker icon reads.
  static QString SpokenIntroduction();

  // The number of the part shown, from 0.
  qint64 CurrentPart = 0;

  QPushButton* PrevPushButton() const { return m_PrevPushButton; }
  QPushButton* NextPushButton() const { return m_NextPushButton; }
  QLabel* PartNameStaticText() const { return m_PartNameStaticText; }
  QLabel* PartPictureCanvas() const { return m_PartPictureCanvas; }
  QPlainTextEdit* PartDescEditField() const { return m_PartDescEditField; }
  QLineEdit* PartNameEditField() const { return m_PartNameEditField; }
  QLineEdit* PartPriceEditField() const { return m_PartPriceEditField; }
  QLineEdit* PartQuanEditField() const { return m_PartQuanEditField; }
  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  platform::SpeakerIcon* Canvas1() const { return m_Canvas1; }
  const platform::HeldSpeech& Speech() const { return m_Speech; }

  // Leaving the window, however it is left, cuts off what is being read.
  void done(int result) override;

 private:
  void Layout();
  void CreateControls();
  void PrevPushButton_Action();
  void NextPushButton_Action();
  void ContinuePushButton_Action();
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_Open();
  void Event_Open();
  // A blank picture of the canvas's size.
  QImage BlankCanvas() const;

  QPushButton* m_PrevPushButton = nullptr;
  QPushButton* m_NextPushButton = nullptr;
  QFrame* m_Rectangle1 = nullptr;
  QLabel* m_PartNameStaticText = nullptr;
  QFrame* m_Rectangle2 = nullptr;
  QLabel* m_PartPictureCanvas = nullptr;
  QFrame* m_Rectangle3 = nullptr;
  QPlainTextEdit* m_PartDescEditField = nullptr;
  QFrame* m_Separator1 = nullptr;
  QLineEdit* m_PartNameEditField = nullptr;
  QLineEdit* m_PartPriceEditField = nullptr;
  QLineEdit* m_PartQuanEditField = nullptr;
  QPushButton* m_ContinuePushButton = nullptr;
  platform::SpeakerIcon* m_Canvas1 = nullptr;
  platform::HeldSpeech m_Speech;
};
