/*
 * Gives the desktop page-setup dialog behind a layer that can be replaced. run shows Qt's dialog
 * through runModal on a high-resolution printer seeded with the caller's layout, and copies the
 * choice back only when it is accepted. pageSetupDialog returns an installed replacement if there
 * is one, else the desktop one.
 */
#include "platform/widgets/PageSetupDialog.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/widgets/ModalRunner.h"

namespace platform {

namespace {

class DesktopPageSetup final : public PageSetupDialog {
 public:
  bool run(QPageLayout& layout, QWidget* parent) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    if (runModal(&dialog) != QDialog::Accepted) return false;
    layout = printer.pageLayout();
    return true;
  }
  QPageLayout defaultLayout() override {
    QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout();
  }
};

DesktopPageSetup desktop;
PageSetupDialog* installed = nullptr;

}  // namespace

PageSetupDialog& pageSetupDialog() { return installed ? *installed : desktop; }
void setPageSetupDialog(PageSetupDialog* dialog) { installed = dialog; }

}  // namespace platform
