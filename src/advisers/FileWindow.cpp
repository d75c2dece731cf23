#include "advisers/FileWindow.h"

#include <QLabel>

#include "model/GameState.h"
#include "platform/widgets/PlainDialog.h"

FileWindow::FileWindow(QWidget* parent) : PlainDialog(parent) {
  QStringList parts;
  for (qint64 i = 0; i < GameState::kParts; ++i) parts << GameState::PartTitle(i);
  platform::BuildPlainPage(this, QStringLiteral("Parts Database"), 700, 326, QStringLiteral("Parts Database"),
                 QStringLiteral("Every computer we assemble is built from eight kinds of part:\n\n%1\n\n"
                                "Each part has its own price and its own number per computer. Check the "
                                "catalogue before you order, so that no single part holds up a production run.")
                     .arg(parts.join(QStringLiteral(", "))),
                 false);
}
