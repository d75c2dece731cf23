#include "records/EventLogPrint.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/PageSurface.h"

QStringList CutBusinessLogLines(const QString& text, double width, const platform::PageSurface& page) {
  QStringList lines;
  const qsizetype end = text.size();
  qsizetype start = 0;
  while (start < end) {
    // The stop: the next line end, or the first space before which the line
    // already measures the whole width; else the end of the text.
    qsizetype stop = start;
    while (stop < end) {
      const QChar c = text.at(stop);
      if (c == u'\n') break;
      if (c == u' ' && page.stringWidth(text.mid(start, stop - start)) >= width) break;
      ++stop;
    }
    const QString candidate = text.mid(start, stop - start);
    const qsizetype lastSpace = candidate.lastIndexOf(u' ');
    if (lastSpace >= 0 && page.stringWidth(candidate) > width) {
      // Too wide: cut at its last space, which is not printed.
      lines << candidate.left(lastSpace);
      start += lastSpace + 1;
    } else {
      lines << candidate;
      start = stop + 1;  // past the line end or space that stopped it
    }
  }
  return lines;
}

void PrintBusinessLog(platform::PageSurface& page, const QString& text) {
  platform::PageFont font;
  font.name = QStringLiteral("Courier");
  font.size = 12;
  page.setFont(font);
  double lineHeight = page.lineHeight();
  if (!(lineHeight > 0.0)) lineHeight = 1.0;
  const qint64 perPage = std::max<qint64>(1, platform::truncToInteger(std::floor(page.height() / lineHeight)));

  const QStringList lines = CutBusinessLogLines(text, page.width(), page);
  qint64 onPage = 0;
  for (const QString& line : lines) {
    if (onPage == perPage) {
      page.nextPage();
      onPage = 0;
    }
    ++onPage;
    page.drawString(line, 0.0, static_cast<double>(onPage) * lineHeight);
  }
}
