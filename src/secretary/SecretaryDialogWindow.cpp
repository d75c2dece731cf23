#include "secretary/SecretaryDialogWindow.h"

#include "model/Resources.h"
#include "platform/widgets/PlainDialog.h"

SecretaryDialogWindow::SecretaryDialogWindow(QWidget* parent) : PlainDialog(parent) {
  const platform::PlainPage page = platform::BuildPlainPage(
      this, QStringLiteral("Secretary Meeting"), 431, 321, QStringLiteral("Zovid Vivi, the Secretary"),
      QStringLiteral("Hello, I am Zovid Vivi. I keep the office running while you run the company.\n\n"
                     "Each week: buy parts, check your staff, order a production run, then set your "
                     "price at the sales meeting in the conference room."),
      true);
  platform::ShowPlainPicture(page.picture, Resources::Girl1Pict());
}

void SecretaryDialogWindow::LoadParameters(const QImage&) {}
