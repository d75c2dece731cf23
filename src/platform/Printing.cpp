/*
 * Keeps the installed print service, falling back to one that prints nothing. A print-out and the
 * page set-up command both start from the remembered set-up text laid over the service's default
 * layout, and a confirmed dialog writes the layout back as text.
 */
#include "platform/Printing.h"

#include <QMarginsF>
#include <QPageSize>

#include "platform/PageSetup.h"

namespace platform {

namespace {

class NoPrinting final : public PrintService {
 public:
  QPageLayout defaultLayout() override {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
  }
  bool pageSetupDialog(QPageLayout&) override { return false; }
  std::unique_ptr<PageSurface> printDialog(const QPageLayout&) override { return nullptr; }
};

NoPrinting none;
PrintService* installed = nullptr;

// The remembered set-up over the printer's defaults.
QPageLayout rememberedLayout(const QString& rememberedSetup) {
  return PageLayoutFromText(rememberedSetup, printService().defaultLayout());
}

}  // namespace

PrintService& printService() { return installed ? *installed : none; }
void setPrintService(PrintService* service) { installed = service; }

std::unique_ptr<PageSurface> beginPrintOut(QString& rememberedSetup) {
  QPageLayout layout = rememberedLayout(rememberedSetup);
  if (rememberedSetup.isEmpty()) {
    // The dialog edits a copy, so a cancelled dialog leaves the remembered layout in force for
    // printing.
    QPageLayout chosen = layout;
    if (printService().pageSetupDialog(chosen)) {
      layout = chosen;
      rememberedSetup = PageSetupText(layout);
    }
  }
  return printService().printDialog(layout);
}

void runPageSetup(QString& rememberedSetup) {
  QPageLayout layout = rememberedLayout(rememberedSetup);
  // A cancelled dialog may still have changed layout; it is discarded and the remembered text
  // stays.
  if (printService().pageSetupDialog(layout)) rememberedSetup = PageSetupText(layout);
}

}  // namespace platform
