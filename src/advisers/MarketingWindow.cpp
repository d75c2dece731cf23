#include "advisers/MarketingWindow.h"

#include "office/StandIn.h"

QPointer<MarketingWindow> MarketingWindow::instance_;

MarketingWindow* MarketingWindow::instance() {
  if (instance_.isNull()) instance_ = new MarketingWindow();
  return instance_.data();
}

MarketingWindow::MarketingWindow(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  standin::Build(this, QStringLiteral("Marketing Department"), 640, 480, QStringLiteral("Marketing Department"),
                 QStringLiteral("The demand for computers rises and falls during the year. When the market is "
                                "strong, customers buy more at the same price; when it is weak, advertising and "
                                "a sharper price matter more.\n\nPlan your production runs for the weeks when "
                                "demand is high, and keep your stock small before a slow spell: unsold "
                                "computers tie up money that could pay wages or buy parts."),
                 false);
}
