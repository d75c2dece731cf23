#pragma once
// "Meeting": a talk with one of the senior staff or an outside adviser, with
// the adviser's portrait beside what they have to say.

#include <QImage>
#include <QString>

#include "platform/widgets/PlainDialog.h"

class QLabel;

class StaffDialogWindow : public platform::PlainDialog<StaffDialogWindow> {
  Q_OBJECT
 public:
  explicit StaffDialogWindow(QWidget* parent = nullptr);

  // Shows the text and the portrait (none when the picture is empty) of the
  // adviser of that kind: 0 personnel manager, 1 production manager,
  // 2 accountant, 3 employment agency, 4 bank, 5 market analyst.
  void LoadParameters(const QString& text, const QImage& picture, qint64 kind);

  QLabel* StaffPicture() const { return picture_; }
  QLabel* DescriptionStaticText() const { return text_; }
  qint64 StaffID = 0;

 private:
  QLabel* heading_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* text_ = nullptr;
};
