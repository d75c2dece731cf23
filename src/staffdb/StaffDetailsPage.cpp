#include "staffdb/StaffDetailsPage.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/PageSurface.h"

namespace {

using platform::truncToInteger;

// The labels on the page, which say some things otherwise than the form.
const char* const kPageLabels[10] = {"Name:",       "Address:", "D.O.B.",       "Position:",      "Medicare#:",
                                     "Next of Kin:", "Phone:",   "Days Absent:", "Holiday Leave:", "Medical Conditions:"};

double whole(double value) { return static_cast<double>(truncToInteger(value)); }

}  // namespace

void DrawStaffDetailsPage(platform::PageSurface& page, const StaffRecordTexts& texts) {
  const double pageWidth = page.width();

  // The title, centred, its baseline 43 from the top.
  platform::PageFont font{QStringLiteral("Times"), 18};
  font.bold = true;
  font.underline = true;
  page.setFont(font);
  const QString title = QStringLiteral("My Database Details");
  page.drawString(title, whole((pageWidth - page.stringWidth(title)) / 2), 43);
  const double titleBottom = whole(43 + page.lineHeight());

  // The introduction, centred, or wrapped from the left margin when it is
  // wider than the page less two margins of 30.
  font = platform::PageFont{QStringLiteral("Times"), 14};
  font.italic = true;
  page.setFont(font);
  const QString intro = QStringLiteral("Following is a copy of your database details.");
  double introWidth = whole(page.stringWidth(intro));
  const double introBaseline = 60 + page.lineHeight() / 2;
  if (introWidth > pageWidth - 60) {
    introWidth = whole(pageWidth - 60);
    page.drawWrapped(intro, 30, introBaseline, introWidth);
  } else {
    page.drawString(intro, whole((pageWidth - page.stringWidth(intro)) / 2), introBaseline);
  }
  font.italic = false;
  page.setFont(font);
  const double introHeight = page.wrappedHeight(intro, introWidth);

  // The rows: the labels in a column at the left of a block 500 wide, centred
  // between margins of 10; the texts in one column after the widest label.
  page.setFont(platform::PageFont{QStringLiteral("Times"), 12});
  const double left = whole(10 + (pageWidth - 20 - 500) / 2);
  double widest = 0;
  for (const char* label : kPageLabels) widest = std::max(widest, page.stringWidth(QString::fromLatin1(label)));
  const double textLeft = whole(left + widest + 8);
  const double textWidth = left + 500 - textLeft;
  const double lineHeight = page.lineHeight();
  const double bottom = page.height();

  double y = whole(introHeight + titleBottom + 30);
  for (std::size_t row = 0; row < texts.size(); ++row) {
    if (y > bottom) break;
    page.drawString(QString::fromLatin1(kPageLabels[row]), left, y);
    page.drawWrapped(texts.at(row), textLeft, y, textWidth);
    // Only the lines that can still be on the page need counting.
    const qsizetype room = lineHeight > 0 ? static_cast<qsizetype>(std::min(1e6, (bottom - y) / lineHeight)) + 2 : 2;
    const qsizetype lines = std::max<qsizetype>(1, page.wrappedLines(texts.at(row), textWidth, room).size());
    y = whole(y + static_cast<double>(lines) * lineHeight + 5);
  }
}
