#pragma once
// The desktop's page-setup dialog behind a small layer, so tests can answer it.

#include <QPageLayout>

class QWidget;

namespace platform {

class PageSetupDialog {
 public:
  virtual ~PageSetupDialog() = default;
  // Shows the dialog starting from layout. True when the player confirmed;
  // layout then holds the choice. A cancelled dialog leaves layout as it was.
  virtual bool run(QPageLayout& layout, QWidget* parent) = 0;
  // The desktop's default page layout for the default printer.
  virtual QPageLayout defaultLayout() = 0;
};

// The dialog in force: the desktop's unless a test installed another.
PageSetupDialog& pageSetupDialog();
// Installs a dialog (not owned); nullptr goes back to the desktop's.
void setPageSetupDialog(PageSetupDialog* dialog);

}  // namespace platform
