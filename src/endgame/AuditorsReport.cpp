/*
 * Draws the auditor's report from top to bottom on a PageSurface, keeping a running y that each
 * section moves down by the wrapped height of its text plus a gap, rounded to whole points. The
 * font is switched between the label and value faces before each piece is drawn, and measured
 * widths use the font in force at that moment. PrintAuditorsReport takes the date, opens the
 * print-out and draws only when a page surface comes back.
 */
#include "endgame/AuditorsReport.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Resources.h"
#include "model/rules/AuditorsAssessment.h"
#include "model/rules/Company.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/PageSurface.h"
#include "platform/Printing.h"

namespace {

using platform::centredX;
using platform::wholePoints;

// The type of each part of the page: name, size, bold, italic, underlined.
const platform::PageFont kTitle{QStringLiteral("Times"), 24, true, false, true};
// Only the title asks for "Times"; the other faces are named "times".
const platform::PageFont kDate{QStringLiteral("times"), 10};
const platform::PageFont kLabel{QStringLiteral("times"), 18, true, true};
const platform::PageFont kValue{QStringLiteral("times"), 18};
const platform::PageFont kComment{QStringLiteral("times"), 14};
const platform::PageFont kEvaluation{QStringLiteral("times"), 14, true, true};

const QString kIntroductionText = QStringLiteral(
    "Your performance has been audited by independant Accountants. Following is a summary of their findings, a "
    "rating and some recommendations.");
const QString kTitleText = QStringLiteral("AUDITOR'S REPORT");
const QString kEvaluationText = QStringLiteral("Write your Company Evaluation and Comments below: ");

// Texts and rows are wrapped at these widths.
constexpr double kRowWidth = 450;
constexpr double kEvaluationWidth = 500;

}  // namespace

QString PositionText(qint64 position) {
  if (position == 1) return QStringLiteral("1st");
  if (position == 2) return QStringLiteral("2nd");
  return platform::integerText(position) + QStringLiteral("th");
}

void DrawAuditorsReport(platform::PageSurface& page, const QDate& date) {
  using namespace GameState;
  // Border, and the introduction centred on one line where it fits, else wrapped.
  platform::drawSheetBorder(page);
  platform::drawIntroduction(page, kIntroductionText, 30);

  // Title and date.
  page.setFont(kTitle);
  page.drawString(kTitleText, centredX(page, kTitleText), 90);
  // The date line sits at 90 plus the title font's line height, and the date itself is drawn 10
  // points above that.
  double y = wholePoints(90 + page.lineHeight());
  const QString dateText = QLocale().toString(date, QLocale::LongFormat);
  page.setFont(kDate);
  page.drawString(dateText, centredX(page, dateText), y - 10);

  // The auditor.
  page.drawScaledPicture(CurrentCapital < 0 ? Resources::Auditor() : Resources::AuditorGirl(), 270, y + 20, 250, 220);
  // This is measured while the date font is still in force, and adds 20 points of gap before the
  // rows.
  y = wholePoints(page.wrappedHeight(dateText, kRowWidth) + y + 20);

  // The figures, each value after its label.
  const QString rows[][2] = {
      {QStringLiteral("Game Status: "), CurrentCapital < 0 ? QStringLiteral("Bankrupt!") : QStringLiteral("Finished")},
      {QStringLiteral("Weeks survived: "), platform::integerText(CurrentWeek) + QStringLiteral("/52")},
      {QStringLiteral("Company Worth: ") + Globals::CurrencySymbol(),
       platform::formatNumber(double(Rules::CompanyWorth()), QStringLiteral("#,###,##0"))},
      {QStringLiteral("Company Position: "), PositionText(CurrentCompanyPosition)},
      {QStringLiteral("Final Staff Level: "), platform::integerText(Rules::StaffCount())},
      {QStringLiteral("Final Staff Morale: "), CurrentMoraleDescription},
  };
  page.setFont(kLabel);
  // Each row starts in the label font. The value font is set only for the value and then restored,
  // so the next label's width is measured in the label face.
  for (const auto& [label, value] : rows) {
    page.drawWrapped(label, 40, y, kRowWidth);
    // The value starts 3 points past the label's measured width, rounded, from the left margin of
    // 40.
    const double valueX = wholePoints(page.stringWidth(label) + 3) + 40;
    page.setFont(kValue);
    page.drawWrapped(value, valueX, y, kRowWidth);
    page.setFont(kLabel);
    y = wholePoints(page.wrappedHeight(value, kRowWidth) + y + 12);
  }

  // The assessment, made now, and the rating it gives.
  const QString comment = Globals::PrintAuditorComment();
  const QString ratingLabel = QStringLiteral("Audit Rating: ");
  // The height is taken in the label font before the font switches, and moves y down past the
  // rating line afterwards.
  const double ratingHeight = page.wrappedHeight(ratingLabel, kRowWidth);
  page.drawWrapped(ratingLabel, 40, y, kRowWidth);
  const double ratingX = wholePoints(page.stringWidth(ratingLabel)) + 40;
  page.setFont(kValue);
  // The rating is drawn in the value font beside the label, and the font goes back to the label
  // face for "Auditor Comments: ".
  page.drawWrapped(Globals::StarRating(Globals::finalrating, CurrentCapital) + QStringLiteral(" "), ratingX, y, kRowWidth);
  page.setFont(kLabel);

  // The auditor's comment.
  y += wholePoints(ratingHeight + 12);
  const QString commentsLabel = QStringLiteral("Auditor Comments: ");
  page.drawWrapped(commentsLabel, 40, y, kRowWidth);
  y = wholePoints(page.wrappedHeight(commentsLabel, kRowWidth) + y + 5);
  page.setFont(kComment);
  // The comment is indented to 60, 20 points more than the labels.
  page.drawWrapped(comment, 60, y, kRowWidth);
  y = wholePoints(page.wrappedHeight(comment, kRowWidth) + y + 10);

  // The student's own evaluation, on ruled lines to the foot of the page.
  page.setFont(kEvaluation);
  page.drawWrapped(kEvaluationText, 40, y + 20, kEvaluationWidth);
  page.setFont(kComment);
  // The 30 covers the 20-point drop at which the heading was drawn, plus a 10-point gap before the
  // ruled lines.
  y = wholePoints(page.wrappedHeight(kEvaluationText, kRowWidth) + y + 30);
  platform::drawAnswerLines(page, y);
}

void PrintAuditorsReport() {
  // Today's date is taken before the print-out begins, so the report is dated when printing was
  // asked for.
  const QDate today = platform::now().date();
  std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
  // With no page, nothing is drawn, so the assessment is never made and finalrating is left
  // untouched.
  if (!page) return;
  DrawAuditorsReport(*page, today);
}
