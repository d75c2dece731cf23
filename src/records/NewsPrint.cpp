/*
 * Lays out the one-page news question sheet from top to bottom: border, instruction, centred name,
 * date, masthead, headline, story, then answer lines. After each block the running y moves down by
 * that block's wrapped height at width 450, rounded by wholePoints, so each block starts below the
 * last one.
 */
#include "records/NewsPrint.h"

#include "platform/PageSurface.h"

using platform::centredX;
using platform::wholePoints;

const QString kNewsPrintInstruction = QStringLiteral(
    "Use your experience from the game and any other reseach into small business operations to answer the "
    "question below the following News headline.");

void PrintNewsSheet(platform::PageSurface& page, const NewsSheet& sheet) {
  platform::drawSheetBorder(page);
  platform::drawIntroduction(page, kNewsPrintInstruction, 30);

  platform::PageFont font{QStringLiteral("Times"), 24};
  font.bold = true;
  font.underline = true;
  page.setFont(font);
  page.drawString(sheet.name, centredX(page, sheet.name), 80);
  // The date is drawn 10 above this y.
  double y = wholePoints(80 + page.lineHeight());

  page.setFont(platform::PageFont{QStringLiteral("times"), 10});
  // The date's centred x is kept so the masthead can be placed relative to it.
  const double dx = centredX(page, sheet.date);
  page.drawString(sheet.date, dx, y - 10);
  y = wholePoints(page.wrappedHeight(sheet.date, 450) + y);

  // The masthead goes 15 left of and 15 above the date's x and y. The next 40 points are reserved
  // for it before the headline.
  page.drawPicture(sheet.masthead, dx - 15, y - 15);
  y += 40;

  font = platform::PageFont{QStringLiteral("times"), 18};
  font.italic = true;
  font.bold = true;
  page.setFont(font);
  page.drawWrapped(sheet.headline, 40, y, 450);
  y = wholePoints(page.wrappedHeight(sheet.headline, 450) + y + 10);

  page.setFont(platform::PageFont{QStringLiteral("times"), 14});
  page.drawWrapped(sheet.story, 60, y, 450);
  y = wholePoints(page.wrappedHeight(sheet.story, 450) + y + 10);

  // Answer lines down to the foot; the first one in any case.
  platform::drawAnswerLines(page, y);
}
