// The pen size, rounded rectangles, pictures scaled into a rectangle and
// underlined type, on the recording page and on a PDF page.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/FakePrinting.h"
#include "support/PdfText.h"

namespace {

using testing_support::Drawn;
using testing_support::FixedMetrics;
using testing_support::RecordedJob;
using testing_support::RecordingSurface;

// In 10-point type on the recording page every character is 6 points wide.
struct TenPoint {
  RecordedJob job;
  RecordingSurface page{job, 500, 700, FixedMetrics{}};
  TenPoint() { page.setFont(platform::PageFont{QStringLiteral("Times"), 10}); }
};

TEST(PageSurfaceLines, ThePenSizeHoldsUntilChanged) {
  TenPoint t;
  t.page.drawLine(0, 0, 10, 0);
  t.page.setPenSize(2);
  t.page.drawRoundRect(5, 10, 490, 682, 20, 20);
  t.page.drawRect(1, 2, 3, 4);
  t.page.setPenSize(0);  // no pen of no width: back to 1
  t.page.drawLine(0, 5, 10, 5);
  const auto& d = t.job.at(0);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].pen, 1);
  EXPECT_EQ(d[1].kind, Drawn::RoundRect);
  EXPECT_EQ(d[1].pen, 2);
  EXPECT_EQ(d[1].arcWidth, 20);
  EXPECT_EQ(d[1].arcHeight, 20);
  EXPECT_EQ(d[2].pen, 2);
  EXPECT_EQ(d[3].pen, 1);
}

// The PDF page rendered at 72 dots per inch: one pixel a point.
QImage render(const QString& pdf, const QString& stem) {
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, stem});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png"));
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PdfSurface, RoundedCornersScaledPicturesAndUnderlines) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty()) << "poppler-utils is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("page.pdf");
  // 36-point margins all round: the page's (0, 0) is the sheet's (36, 36).
  {
    auto page = platform::makePdfSurface(path, testing_support::FakePrintService::printableArea(500, 700));
    ASSERT_NE(page, nullptr);
    page->setPenSize(4);
    page->drawRoundRect(100, 300, 200, 100, 80, 80);
    page->setPenSize(1);
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    page->drawScaledPicture(black, 100, 100, 200, 50);
    page->drawScaledPicture(QImage(), 0, 0, 500, 700);  // draws nothing
    platform::PageFont plain{QStringLiteral("Times"), 24};
    page->setFont(plain);
    page->drawString(QStringLiteral("mmmm"), 100, 500);
    platform::PageFont underlined = plain;
    underlined.underline = true;
    underlined.italic = true;
    page->setFont(underlined);
    page->drawString(QStringLiteral("mmmm"), 300, 500);
  }
  const QImage sheet = render(path, dir.filePath("page"));
  ASSERT_FALSE(sheet.isNull());
  const int o = 36;
  // The picture fills its rectangle and no more.
  EXPECT_TRUE(dark(sheet, o + 105, o + 105));
  EXPECT_TRUE(dark(sheet, o + 295, o + 145));
  EXPECT_FALSE(dark(sheet, o + 305, o + 125));
  EXPECT_FALSE(dark(sheet, o + 200, o + 155));
  // The rectangle's sides are drawn, its corners are arcs of radius 40.
  EXPECT_TRUE(dark(sheet, o + 100, o + 350));
  EXPECT_TRUE(dark(sheet, o + 200, o + 300));
  EXPECT_FALSE(dark(sheet, o + 101, o + 301));
  // Under the underlined letters, a line; under the plain ones, paper.
  auto inkBelow = [&](int left) {
    for (int y = o + 501; y <= o + 506; ++y)
      if (dark(sheet, left + 20, y)) return true;
    return false;
  };
  EXPECT_FALSE(inkBelow(o + 100));
  EXPECT_TRUE(inkBelow(o + 300));
}

// Text in blocks: each block goes on where the one before stopped, holds
// the whole lines that fit, and at least one; a final line end adds none.
TEST(PageSurfaceBlocks, BlocksContinueAndEachTakesALineAtLeast) {
  TenPoint t;  // lines 35/3 points high
  const double line = 35.0 / 3.0;
  const auto blocks = t.page.textBlocks(QStringLiteral("one two three\n\nfour\nfive\n"), 60);
  blocks->drawBlock(40, 100, 2 * line);
  blocks->drawBlock(40, 10, 1);  // too low for any line: one all the same
  EXPECT_FALSE(blocks->atEnd());
  blocks->drawBlock(40, 10, 1000);
  EXPECT_TRUE(blocks->atEnd());
  blocks->drawBlock(40, 10, 1000);  // nothing left
  ASSERT_EQ(t.job.size(), 1u);
  const auto& d = t.job.front();
  ASSERT_EQ(d.size(), 4u);  // the empty line draws nothing
  EXPECT_EQ(testing_support::textsOf(d), (QStringList{"one two", "three", "four", "five"}));
  EXPECT_DOUBLE_EQ(d[0].y, 100 + line);
  EXPECT_DOUBLE_EQ(d[1].y, 100 + 2 * line);
  EXPECT_DOUBLE_EQ(d[2].y, 10 + line) << "the empty line took the second block";
  EXPECT_DOUBLE_EQ(d[3].y, 10 + 2 * line);
  EXPECT_TRUE(t.page.textBlocks(QString(), 60)->atEnd());
}

TEST(PdfSurface, BlocksLaidOutByTheDesktopFillEachBlockAndGoOn) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("blocks.pdf");
  QStringList lines;
  for (int n = 1; n <= 40; ++n) lines << QStringLiteral("Line %1 of the text").arg(n);
  {
    auto page = platform::makePdfSurface(path, testing_support::FakePrintService::printableArea(500, 700));
    ASSERT_NE(page, nullptr);
    page->setFont(platform::PageFont{QStringLiteral("arial"), 12});
    const auto blocks = page->textBlocks(lines.join(u'\n'), 450);
    const int perBlock = static_cast<int>(200 / page->lineHeight());
    int pages = 0;
    while (!blocks->atEnd()) {
      blocks->drawBlock(40, 10, 200);
      if (++pages > 40) break;
      if (!blocks->atEnd()) page->nextPage();
    }
    EXPECT_EQ(pages, (40 + perBlock - 1) / perBlock) << "as many lines to a block as its height holds";
  }
  QStringList read;
  for (const QString& p : testing_support::pdfPages(path)) read << p.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(read, lines);
}

}  // namespace
