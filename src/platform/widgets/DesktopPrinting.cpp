/*
 * Serves the print service with Qt's page set-up and print dialogs. Each is shown through runModal
 * on a high-resolution printer built from the caller's layout. Page set-up writes the chosen
 * layout back, and the print dialog hands its printer to a PainterSurface that the caller draws
 * pages on.
 */
#include "platform/widgets/DesktopPrinting.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/PageSetup.h"
#include "platform/widgets/ModalRunner.h"

namespace platform {

QPageLayout DesktopPrinting::defaultLayout() {
  QPrinter printer(QPrinter::HighResolution);
  return StartingLayout(printer.pageLayout());
}

bool DesktopPrinting::pageSetupDialog(QPageLayout& layout) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(layout);
  QPageSetupDialog dialog(&printer, nullptr);
  dialog.setWindowTitle(QStringLiteral("Page Setup"));
  if (runModal(&dialog) != QDialog::Accepted) return false;
  // Written back only when the dialog is accepted, so a cancel leaves the caller's layout
  // untouched.
  layout = printer.pageLayout();
  return true;
}

std::unique_ptr<PageSurface> DesktopPrinting::printDialog(const QPageLayout& layout) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(layout);
  printer->setCreator(QStringLiteral("Marlet"));
  QPrintDialog dialog(printer.get(), nullptr);
  dialog.setWindowTitle(QStringLiteral("Print"));
  // The print-outs print every page they lay out.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (runModal(&dialog) != QDialog::Accepted) return nullptr;
  auto surface = std::make_unique<PainterSurface>(std::move(printer));
  // A surface that is not active gives the same null answer as a cancelled dialog.
  if (!surface->isActive()) return nullptr;
  return surface;
}

}  // namespace platform
