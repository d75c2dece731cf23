#include "advisers/MarketingWindow.h"

#include "platform/widgets/PlainDialog.h"

MarketingWindow::MarketingWindow(QWidget* parent) : PlainDialog(parent) {
  platform::BuildPlainPage(this, QStringLiteral("Marketing Department"), 640, 480, QStringLiteral("Marketing Department"),
                 QStringLiteral("The demand for computers rises and falls during the year. When the market is "
                                "strong, customers buy more at the same price; when it is weak, advertising and "
                                "a sharper price matter more.\n\nPlan your production runs for the weeks when "
                                "demand is high, and keep your stock small before a slow spell: unsold "
                                "computers tie up money that could pay wages or buy parts."),
                 false);
}
