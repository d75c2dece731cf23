// The text form of the remembered page set-up.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include "platform/PageSetup.h"

namespace {

// The starting layout handed to each read: Letter, portrait, 18 pt margins.
QPageLayout base() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                     QPageLayout::Point);
}

}  // namespace

// Writing a layout as text and reading it back must give an equivalent layout with the same mode
// and units, and writing that again must give the very same text; the cases cover millimetres,
// inches, a custom point size and full-page mode.
TEST(PageSetupText, EveryLayoutComesBackAsItWasWritten) {
  QPageLayout fullPage(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
  fullPage.setMode(QPageLayout::FullPageMode);
  const QPageLayout layouts[] = {
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter),
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.75, 0.5, 1),
                  QPageLayout::Inch),
      QPageLayout(QPageSize(QSizeF(400, 600), QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Point),
      fullPage,
  };
  for (const QPageLayout& layout : layouts) {
    const QString text = platform::PageSetupText(layout);
    const QPageLayout back = platform::PageLayoutFromText(text, base());
    EXPECT_TRUE(back.isEquivalentTo(layout)) << text.toStdString();
    EXPECT_EQ(back.mode(), layout.mode()) << text.toStdString();
    EXPECT_EQ(back.units(), layout.units()) << text.toStdString();
    EXPECT_EQ(platform::PageSetupText(back), text);
  }
}

// Each row says whether the read keeps the starting size and margins; a field that is absent,
// unknown, negative, NaN, overflowing, short of values or wider than the paper falls back to the
// start, while a valid field still applies on its own.
TEST(PageSetupText, ANonsensicalFieldKeepsTheStartingValue) {
  const QPageLayout start = base();
  const struct {
    const char* text;
    bool sizeKept, marginsKept;
  } rows[] = {
      {"", true, true},
      {"complete nonsense", true, true},
      {"page setup;size=Tabloidish;margins=1,2,3", true, true},
      {"page setup;size=Custom;width=-5;height=100;margins=-1,0,0,0", true, true},
      {"page setup;size=Custom;width=nan;height=1e400;margins=nan,0,0,0", true, true},
      {"page setup;units=Point;margins=5000,5000,5000,5000", true, true},  // wider than the paper
      {"page setup;size=A4", false, true},
      {"page setup;units=Point;margins=36,36,36,36", true, false},
  };
  for (const auto& r : rows) {
    const QPageLayout read = platform::PageLayoutFromText(QString::fromLatin1(r.text), start);
    EXPECT_EQ(read.pageSize().isEquivalentTo(start.pageSize()), r.sizeKept) << r.text;
    // Margins are compared in points, the starting layout's unit.
    EXPECT_EQ(read.margins(QPageLayout::Point) == start.margins(QPageLayout::Point), r.marginsKept) << r.text;
    // No row sets the orientation, so it always stays portrait.
    EXPECT_EQ(read.orientation(), start.orientation()) << r.text;
  }
}

// While no set-up has been confirmed, the dialog starts from the printer's
// paper with 15 mm margins, or the printer's least margins where wider.
TEST(PageSetupText, TheStartingLayoutHasMarginsASchoolPrinterCanPrintAndPunch) {
  // Builds a printer layout in millimetres, with the printer's least margins given as the last
  // argument.
  auto layout = [](QPageSize::PageSizeId paper, QPageLayout::Orientation turn, QMarginsF margins,
                   QMarginsF least = QMarginsF()) {
    QPageLayout l(QPageSize(paper), turn, margins, QPageLayout::Millimeter, least);
    return l;
  };
  const struct {
    const char* printer;
    QPageLayout given;
    QMarginsF expected;  // millimetres
  } rows[] = {
      {"A4 with the desktop's thin margins", layout(QPageSize::A4, QPageLayout::Portrait, {3.53, 3.53, 3.53, 3.53}),
       {15, 15, 15, 15}},
      {"Letter, landscape, no margins", layout(QPageSize::Letter, QPageLayout::Landscape, {}), {15, 15, 15, 15}},
      {"A4 with wide margins already", layout(QPageSize::A4, QPageLayout::Portrait, {25, 25, 25, 25}),
       {15, 15, 15, 15}},
      {"a printer that needs 20 mm at the sides",
       layout(QPageSize::A4, QPageLayout::Portrait, {20, 5, 20, 5}, {20, 5, 20, 5}), {20, 15, 20, 15}},
  };
  // Each expected margin is the larger of 15 mm and the printer's least margin; the given margins
  // count for nothing, so 25 mm still yields 15 mm, and least margins of 20, 5, 20, 5 yield 20,
  // 15, 20, 15.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.printer);
    const QPageLayout start = platform::StartingLayout(r.given);
    EXPECT_TRUE(start.pageSize().isEquivalentTo(r.given.pageSize()));
    EXPECT_EQ(start.orientation(), r.given.orientation());
    const QMarginsF m = start.margins(QPageLayout::Millimeter);
    EXPECT_NEAR(m.left(), r.expected.left(), 0.01);
    EXPECT_NEAR(m.top(), r.expected.top(), 0.01);
    EXPECT_NEAR(m.right(), r.expected.right(), 0.01);
    EXPECT_NEAR(m.bottom(), r.expected.bottom(), 0.01);
  }
  // Paper too small for such margins keeps the printer's layout.
  const QPageLayout label(QPageSize(QSizeF(25, 25), QPageSize::Millimeter), QPageLayout::Portrait,
                          QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
  // On 25 mm paper, two 15 mm margins would need 30 mm, so the label layout comes back unchanged.
  EXPECT_TRUE(platform::StartingLayout(label).isEquivalentTo(label));
}
