// The desktop's printing as the program installs it: the page set-up starts
// from the real default printer's paper with margins a school can use.

#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/PageSetup.h"
#include "platform/widgets/DesktopPrinting.h"

TEST(DesktopPrinting, ThePageSetupStartsFromTheDefaultPaperWith15mmMargins) {
  const QPageLayout printer = QPrinter(QPrinter::HighResolution).pageLayout();
  // The desktop's own margins are far thinner than a punch needs.
  ASSERT_LT(printer.margins(QPageLayout::Millimeter).left(), platform::kStartingMarginMm);
  const QPageLayout start = platform::DesktopPrinting().defaultLayout();
  EXPECT_TRUE(start.pageSize().isEquivalentTo(printer.pageSize()));
  EXPECT_EQ(start.orientation(), printer.orientation());
  const QMarginsF m = start.margins(QPageLayout::Millimeter);
  for (const double side : {m.left(), m.top(), m.right(), m.bottom()}) EXPECT_NEAR(side, 15.0, 0.01);
}
