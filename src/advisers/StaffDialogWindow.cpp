#include "advisers/StaffDialogWindow.h"

#include <QLabel>

#include "platform/widgets/PlainDialog.h"

StaffDialogWindow::StaffDialogWindow(QWidget* parent) : PlainDialog(parent) {
  const platform::PlainPage page = platform::BuildPlainPage(this, QStringLiteral("Meeting"), 442, 300, QString(), QString(), true);
  heading_ = page.heading;
  picture_ = page.picture;
  text_ = page.text;
}

void StaffDialogWindow::LoadParameters(const QString& text, const QImage& picture, qint64 kind) {
  static const char* const kTitles[] = {"Dirura, the Personnel Manager", "Vazid, the Production Manager",
                                        "Rizad, the Accountant",        "The Employment Agency",
                                        "Your Bank Manager",            "Your Market Analyst"};
  StaffID = kind;
  heading_->setText(kind >= 0 && kind < 6 ? QString::fromUtf8(kTitles[kind]) : QStringLiteral("Meeting"));
  text_->setText(text);
  platform::ShowPlainPicture(picture_, picture);
}
