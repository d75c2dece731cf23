#pragma once
// The desktop's page set-up and print dialogs and its printers, behind the
// print service (platform/Printing.h). The program installs it at start-up.
// A player who picks "Print to File" in the print dialog gets a PDF file.

#include "platform/Printing.h"

namespace platform {

class DesktopPrinting final : public PrintService {
 public:
  QPageLayout defaultLayout() override;
  bool pageSetupDialog(QPageLayout& layout) override;
  std::unique_ptr<PageSurface> printDialog(const QPageLayout& layout) override;
};

}  // namespace platform
