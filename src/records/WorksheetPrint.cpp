/*
 * Prints a worksheet: an optional border, then the title and the instruction, then the text in
 * Arial 12 broken into blocks, one block per page. Each new page gets the border again.
 */
#include "records/WorksheetPrint.h"

#include <memory>

#include "platform/PageSurface.h"

using platform::wholePoints;

const QString kWorksheetPrintInstruction = QStringLiteral(
    "The supplimentary work below is designed to involve you in other aspects of computer and business systems "
    "while having fun playing the game.");

namespace {

void drawBorder(platform::PageSurface& page) {
  page.setPenSize(2);
  // Pen 2, inset 1 point from the page edges, with corners of radius 20.
  page.drawRoundRect(1, 1, page.width() - 1, page.height() - 1, 20, 20);
}

}  // namespace

void PrintWorksheet(platform::PageSurface& page, const QString& title, const QString& text, bool border) {
  const double w = page.width();
  const double h = page.height();
  if (border) drawBorder(page);

  // The title, and under it the instruction.
  const double bodyTop = platform::drawTitleAndIntroduction(page, title, kWorksheetPrintInstruction) - 20;

  // The text, a block a page.
  page.setFont(platform::PageFont{QStringLiteral("arial"), 12});
  // Blocks are cut to a width 50 less than the page's.
  const std::unique_ptr<platform::TextBlocks> blocks = page.textBlocks(text, wholePoints(w - 50));
  for (bool first = true; !blocks->atEnd(); first = false) {
    if (first)
      blocks->drawBlock(40, bodyTop, wholePoints(h - bodyTop));
    else
      blocks->drawBlock(40, 10, wholePoints(h - 20));
    // A new page starts only while text remains, so no blank page follows the last block. Empty
    // text draws no block at all.
    if (!blocks->atEnd()) {
      page.nextPage();
      if (border) drawBorder(page);
    }
  }
}
