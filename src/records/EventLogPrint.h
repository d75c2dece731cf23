#pragma once
// The business log on paper: plain text in "Courier" 12, cut into lines at
// its line ends and at spaces to the page's width, as many lines to a page as
// its height holds.

#include <QString>
#include <QStringList>

namespace platform {
class PageSurface;
}

// Prints text on page, from page's current (first) page on. An empty text
// leaves the page empty.
void PrintBusinessLog(platform::PageSurface& page, const QString& text);

// The lines of text on a page width wide, each measured in the page's
// current font. A line breaks at every line end and, where it would be wider
// than width, at its last space that keeps it within width; a word wider
// than width stands alone on its line. The space or line end at a break is
// not printed, and a line end at the very end of text starts no new line.
QStringList CutBusinessLogLines(const QString& text, double width, const platform::PageSurface& page);
