#pragma once
// The newspaper's question sheet for the class: one page with a rounded
// border, the instruction, the newspaper's name, the date, the masthead,
// this week's headline and story, and ruled lines for the student's answer.

#include <QImage>
#include <QString>

namespace platform {
class PageSurface;
}

// The instruction at the top of every sheet.
extern const QString kNewsPrintInstruction;

struct NewsSheet {
  QString name;      // the newspaper's name
  QString date;      // today, in the long form the newspaper shows
  QImage masthead;   // drawn at its size in points; none draws nothing
  QString headline;
  QString story;
};

// Prints the sheet on page's current page. Text that reaches past the foot
// of the page is not continued; at least one answer line is drawn.
void PrintNewsSheet(platform::PageSurface& page, const NewsSheet& sheet);
