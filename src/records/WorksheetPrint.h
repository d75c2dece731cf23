#pragma once
// A worksheet on paper: an optional rounded border on every page, the title
// centred at the top, the fixed instruction, and the worksheet's text in
// Arial 12 flowed over as many pages as it needs.

#include <QString>

namespace platform {
class PageSurface;
}

// The instruction printed under every worksheet's title.
extern const QString kWorksheetPrintInstruction;

// Prints the worksheet titled title with text (line ends "\n") on page,
// from its current (first) page on; the border goes on every page when
// border is true.
void PrintWorksheet(platform::PageSurface& page, const QString& title, const QString& text, bool border);
