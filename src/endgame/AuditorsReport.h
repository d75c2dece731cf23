#pragma once
// The auditor's report: a one-page summary of the company's game for the
// student to hand in. A border with rounded corners, an introduction, the
// title with the date, the auditor's picture (stern for a bankrupt company,
// smiling otherwise), six rows of final figures, the audit rating, the
// auditor's comment and ruled lines for the student's own evaluation.

#include <QString>
#include <QtGlobal>

class QDate;

namespace platform {
class PageSurface;
}

// Draws the report of the company as it stands on page, dated date (shown in
// the long date format). The auditor's assessment is made anew as the page
// is drawn, and leaves its points in Globals::finalrating.
void DrawAuditorsReport(platform::PageSurface& page, const QDate& date);

// Prints the report: the page set-up dialog the first time in a run (see
// platform/Printing.h), then the print dialog; a cancelled print dialog
// prints nothing and makes no assessment.
void PrintAuditorsReport();

// The company's position as the report gives it: "1st", "2nd", and the
// number followed by "th" for any other ("3th").
QString PositionText(qint64 position);
