#include "records/WorksheetPrint.h"

#include <memory>

#include "platform/Numbers.h"
#include "platform/PageSurface.h"

using platform::truncToInteger;

const QString kWorksheetPrintInstruction = QStringLiteral(
    "The supplimentary work below is designed to involve you in other aspects of computer and business systems "
    "while having fun playing the game.");

namespace {

void drawBorder(platform::PageSurface& page) {
  page.setPenSize(2);
  page.drawRoundRect(1, 1, page.width() - 1, page.height() - 1, 20, 20);
}

double truncated(double value) { return static_cast<double>(truncToInteger(value)); }

}  // namespace

void PrintWorksheet(platform::PageSurface& page, const QString& title, const QString& text, bool border) {
  const double w = page.width();
  const double h = page.height();
  if (border) drawBorder(page);

  // The title, centred on one line.
  platform::PageFont font{QStringLiteral("Times"), 18};
  font.bold = true;
  font.underline = true;
  page.setFont(font);
  page.drawString(title, truncated((w - page.stringWidth(title)) / 2), 43);
  const double titleBottom = truncated(43 + page.lineHeight());

  // The instruction: one centred line where the page is wide enough, else
  // wrapped 30 points in from either side.
  font.bold = false;
  font.underline = false;
  font.italic = true;
  font.size = 14;
  page.setFont(font);
  const double baseline = 60 + page.lineHeight() / 2;
  double iw = truncated(page.stringWidth(kWorksheetPrintInstruction));
  if (iw > w - 60) {
    iw = truncated(w - 60);
    page.drawWrapped(kWorksheetPrintInstruction, 30, baseline, iw);
  } else {
    page.drawString(kWorksheetPrintInstruction, truncated((w - page.stringWidth(kWorksheetPrintInstruction)) / 2),
                    baseline);
  }
  font.italic = false;
  page.setFont(font);
  const double bodyTop = truncated(page.wrappedHeight(kWorksheetPrintInstruction, iw) + titleBottom + 30) - 20;

  // The text, a block a page.
  page.setFont(platform::PageFont{QStringLiteral("arial"), 12});
  const std::unique_ptr<platform::TextBlocks> blocks = page.textBlocks(text, truncated(w - 50));
  for (bool first = true; !blocks->atEnd(); first = false) {
    if (first)
      blocks->drawBlock(40, bodyTop, truncated(h - bodyTop));
    else
      blocks->drawBlock(40, 10, truncated(h - 20));
    if (!blocks->atEnd()) {
      page.nextPage();
      if (border) drawBorder(page);
    }
  }
}
