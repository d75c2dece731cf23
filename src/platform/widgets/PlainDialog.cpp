/*
 * Builds the plain information dialog. BuildPlainPage lays out a heading band, the text with an
 * optional picture frame beside it, and a Continue button that accepts the dialog. It returns the
 * labels so the caller can fill them, and ShowPlainPicture then puts an image into the picture
 * label.
 */
#include "platform/widgets/PlainDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/widgets/WindowKit.h"

namespace platform {

PlainPage BuildPlainPage(QDialog* dialog, const QString& title, int width, int height, const QString& heading,
                         const QString& text, bool withPicture) {
  PlainPage page;
  dialog->setWindowTitle(title);
  dialog->setFixedSize(width, height);
  CentreOnScreen(dialog);

  auto* outer = new QVBoxLayout(dialog);
  // No top or side margins, so the heading band runs to the dialog's edges; the 12 at the bottom
  // keeps the button off the lower edge.
  outer->setContentsMargins(0, 0, 0, 12);
  outer->setSpacing(10);

  page.heading = new QLabel(heading, dialog);
  page.heading->setObjectName(QStringLiteral("HeadingStaticText"));
  page.heading->setStyleSheet(QStringLiteral(
      "background:#03A2DA; color:white; font-weight:bold; padding:8px 14px; border-bottom:2px solid #05659E;"));
  outer->addWidget(page.heading);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(14, 0, 14, 0);
  row->setSpacing(14);
  // page.picture is set only here; ShowPlainPicture returns at once when given a null label.
  if (withPicture) {
    page.picture = new QLabel(dialog);
    page.picture->setObjectName(QStringLiteral("StaffPicture"));
    page.picture->setFixedSize(120, 144);
    page.picture->setStyleSheet(QStringLiteral("border:1px solid #9BB7C9; background:#F3F7FA;"));
    row->addWidget(page.picture, 0, Qt::AlignTop);
  }
  page.text = new QLabel(text, dialog);
  page.text->setObjectName(QStringLiteral("DescriptionStaticText"));
  page.text->setWordWrap(true);
  page.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  page.text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(page.text, 1);
  // Stretch factor 1 gives this row all the spare height, which keeps the button row at the
  // bottom.
  outer->addLayout(row, 1);

  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(14, 0, 14, 0);
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("Continue"), dialog);
  ok->setObjectName(QStringLiteral("ContinueBtn"));
  ok->setDefault(true);
  // accept runs inside guard, so a failure in what it triggers does not escape the click handler.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { guard([&] { dialog->accept(); }); });
  buttons->addWidget(ok);
  outer->addLayout(buttons);
  return page;
}

void ShowPlainPicture(QLabel* label, const QImage& picture) {
  if (!label) return;
  if (picture.isNull()) {
    label->clear();
    return;
  }
  // Scaled to the label's exact size with the aspect ratio ignored, so a picture of other
  // proportions is stretched.
  label->setPixmap(QPixmap::fromImage(
      picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace platform
