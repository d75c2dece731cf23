#include "records/NewsPrint.h"

#include "platform/Numbers.h"
#include "platform/PageSurface.h"

using platform::truncToInteger;

const QString kNewsPrintInstruction = QStringLiteral(
    "Use your experience from the game and any other reseach into small business operations to answer the "
    "question below the following News headline.");

namespace {

double truncated(double value) { return static_cast<double>(truncToInteger(value)); }

// Its width across the page, on one line and centred.
double centred(const platform::PageSurface& page, const QString& text) {
  return truncated((page.width() - page.stringWidth(text)) / 2);
}

}  // namespace

void PrintNewsSheet(platform::PageSurface& page, const NewsSheet& sheet) {
  const double w = page.width();
  const double h = page.height();
  page.setPenSize(2);
  page.drawRoundRect(5, 10, w - 10, h - 18, 20, 20);
  page.setPenSize(1);

  platform::PageFont font{QStringLiteral("Times"), 14};
  font.italic = true;
  page.setFont(font);
  if (truncated(page.stringWidth(kNewsPrintInstruction)) > w - 60)
    page.drawWrapped(kNewsPrintInstruction, 30, 30, truncated(w - 60));
  else
    page.drawString(kNewsPrintInstruction, centred(page, kNewsPrintInstruction), 30);

  font = platform::PageFont{QStringLiteral("Times"), 24};
  font.bold = true;
  font.underline = true;
  page.setFont(font);
  page.drawString(sheet.name, centred(page, sheet.name), 80);
  double y = truncated(80 + page.lineHeight());

  page.setFont(platform::PageFont{QStringLiteral("times"), 10});
  const double dx = centred(page, sheet.date);
  page.drawString(sheet.date, dx, y - 10);
  y = truncated(page.wrappedHeight(sheet.date, 450) + y);

  page.drawPicture(sheet.masthead, dx - 15, y - 15);
  y += 40;

  font = platform::PageFont{QStringLiteral("times"), 18};
  font.italic = true;
  font.bold = true;
  page.setFont(font);
  page.drawWrapped(sheet.headline, 40, y, 450);
  y = truncated(page.wrappedHeight(sheet.headline, 450) + y + 10);

  page.setFont(platform::PageFont{QStringLiteral("times"), 14});
  page.drawWrapped(sheet.story, 60, y, 450);
  y = truncated(page.wrappedHeight(sheet.story, 450) + y + 10);

  // Answer lines, 30 points apart down to 30 above the foot; the first one
  // in any case.
  do {
    page.drawLine(60, y, w - 60, y);
    y += 30;
  } while (y <= h - 30);
}
