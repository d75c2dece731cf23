#pragma once
// The printed "My Database Details" sheet: the New Staff record under a
// title and a line of introduction, one labelled row a field, on one page.

#include <array>

#include <QString>

namespace platform {
class PageSurface;
}

// The ten texts of a staff record, in field order: name, address, date of
// birth, position, Medicare number, next of kin, phone, days absent,
// holiday leave, medical conditions.
using StaffRecordTexts = std::array<QString, 10>;

// Draws the sheet on page. The labels stand in a column centred in a block
// 500 wide; each text starts in the one column after the widest label and
// is wrapped at the block's right edge, keeping its own line breaks, and
// the rows after a text of several lines move down by its extra lines.
// What would pass the bottom of the page is left out.
void DrawStaffDetailsPage(platform::PageSurface& page, const StaffRecordTexts& texts);
