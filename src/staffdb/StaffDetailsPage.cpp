#include "staffdb/StaffDetailsPage.h"

#include <algorithm>

#include "platform/PageSurface.h"

namespace {

using platform::wholePoints;

// The labels on the page, which say some things otherwise than the form.
const char* const kPageLabels[10] = {"Name:",       "Address:", "D.O.B.",       "Position:",      "Medicare#:",
                                     "Next of Kin:", "Phone:",   "Days Absent:", "Holiday Leave:", "Medical Conditions:"};

}  // namespace

void DrawStaffDetailsPage(platform::PageSurface& page, const StaffRecordTexts& texts) {
  const double pageWidth = page.width();

  // The title, and under it the introduction.
  double y = platform::drawTitleAndIntroduction(page, QStringLiteral("My Database Details"),
                                                QStringLiteral("Following is a copy of your database details."));

  // The rows: the labels in a column at the left of a block 500 wide, centred
  // between margins of 10; the texts in one column after the widest label.
  page.setFont(platform::PageFont{QStringLiteral("Times"), 12});
  const double left = wholePoints(10 + (pageWidth - 20 - 500) / 2);
  double widest = 0;
  for (const char* label : kPageLabels) widest = std::max(widest, page.stringWidth(QString::fromLatin1(label)));
  const double textLeft = wholePoints(left + widest + 8);
  const double textWidth = left + 500 - textLeft;
  const double lineHeight = page.lineHeight();
  const double bottom = page.height();

  for (std::size_t row = 0; row < texts.size(); ++row) {
    if (y > bottom) break;
    page.drawString(QString::fromLatin1(kPageLabels[row]), left, y);
    page.drawWrapped(texts.at(row), textLeft, y, textWidth);
    // Only the lines that can still be on the page need counting.
    const qsizetype room = lineHeight > 0 ? static_cast<qsizetype>(std::min(1e6, (bottom - y) / lineHeight)) + 2 : 2;
    const qsizetype lines = std::max<qsizetype>(1, page.wrappedLines(texts.at(row), textWidth, room).size());
    y = wholePoints(y + static_cast<double>(lines) * lineHeight + 5);
  }
}
