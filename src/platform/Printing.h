#pragma once
// Printing behind one seam. Every print-out opens the same way:
//
//   std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
//   if (!page) return;  // the print dialog was cancelled: nothing is printed
//   ... draw on *page; the job is complete when page is destroyed.
//
// The remembered page set-up is a text (platform/PageSetup.h) kept by the
// caller. While it is "" the page set-up dialog comes first, and a confirmed
// set-up is remembered; a cancelled one is not, so the dialog comes again at
// the next print-out. The print dialog comes every time.
//
// The program installs the desktop's dialogs and printers
// (platform/widgets/DesktopPrinting.h); tests install a fake that answers as
// scripted and records the pages (tests/support/FakePrinting.h).

#include <memory>

#include <QPageLayout>
#include <QString>

#include "platform/PageSurface.h"

namespace platform {

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The layout a page set-up starts from while none is remembered: the
  // default printer's paper and orientation with the starting margins
  // (platform::StartingLayout).
  virtual QPageLayout defaultLayout() = 0;
  // The page set-up dialog, starting from layout. True when the player
  // confirmed it; layout then holds the choice.
  virtual bool pageSetupDialog(QPageLayout& layout) = 0;
  // The print dialog for layout: a new print job on its first page, or
  // nullptr when the player cancelled.
  virtual std::unique_ptr<PageSurface> printDialog(const QPageLayout& layout) = 0;
};

// The service in force. Until one is installed nothing is printed: the
// dialogs answer as if cancelled.
PrintService& printService();
// Installs a service (not owned); nullptr goes back to printing nothing.
void setPrintService(PrintService* service);

// The opening of every print-out (above): the page to draw on, or nullptr
// when the print dialog was cancelled.
std::unique_ptr<PageSurface> beginPrintOut(QString& rememberedSetup);

// The page set-up command: the dialog starts from the remembered set-up (or
// the service's starting layout), and a confirmed set-up replaces it.
void runPageSetup(QString& rememberedSetup);

}  // namespace platform
