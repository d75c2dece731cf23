#pragma once
// "Secretary Meeting": Zovid Vivi, the secretary, who answers questions about
// running the company.

#include <QImage>

#include "platform/widgets/PlainDialog.h"

class SecretaryDialogWindow : public platform::PlainDialog<SecretaryDialogWindow> {
  Q_OBJECT
 public:
  explicit SecretaryDialogWindow(QWidget* parent = nullptr);

  // Takes the secretary's portrait; the window draws its own.
  void LoadParameters(const QImage& picture);
};
