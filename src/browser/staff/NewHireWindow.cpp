/*
 * Supplies the hiring page's control table and its per-grade checks on top of StaffPage, which
 * builds the widgets from kHireForm and routes each entry change to EntryChange. Each change runs
 * GradeCheck: when Rules says the request leaves the grade with staff, the wage and capability
 * preview is recomputed; otherwise a prompt appears and all three entries are zeroed. Submit
 * passes every grade's request to Rules::HireStaff, refreshes the office, then clears the entries
 * and redisplays.
 */
#include "browser/staff/NewHireWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/OfficeServices.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace {

constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kLB = Qt::LeftEdge | Qt::BottomEdge;
const TextLook kText{.size = 12};
using K = StaffPage::Kind;
using S = StaffPage::Slot;

// The instructions shown in the tall multi-line label, Instructions slot.
constexpr char kInstructions[] =
    "Enter the number of staff required, taking note of the New Pay Costs and the increased Production "
    "Potential.\n\n"
    "Make sure that you are staffed to meet the market demands.\n\n"
    "To reduce staff, enter a negative number (e.g. -2).\n\n"
    "Click the Submit button to make the change.";

// The page's controls after the frame's, in their order.
const StaffPage::Control kHireForm[] = {
    {"StaticText3", K::Label, {109, 63, 350, 24}, "Employment Request Form",
     {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter}, {}, S::Heading},
    {"StaticText11", K::Label, {42, 99, 164, 250}, kInstructions, {.size = 12, .multiLine = true}, kLT | Qt::BottomEdge,
     S::Instructions},
    {"Rectangle5", K::Panel, {218, 92, 295, 279}, "", {}, kLT, S::Panel},
    {"StaticText4", K::Label, {228, 106, 150, 20}, "Current Staff Numbers", kText, {}, S::None},
    {"CurrentStaffEditField", K::Figure, {413, 105, 80, 22}, "0", {}, {}, S::CurrentStaff},
    {"ApprenticeEditField", K::Entry, {413, 157, 80, 22}, "0", {}, {}, S::ApprenticeEntry},
    {"ProductionLineEditField", K::Entry, {413, 183, 80, 22}, "0", {}, {}, S::ProductionLineEntry},
    {"ManagerEditField", K::Entry, {413, 209, 80, 22}, "0", {}, {}, S::ManagerEntry},
    {"NewWageCostsEditField", K::Figure, {413, 261, 80, 22}, "0", {}, {}, S::NewWageCosts},
    {"NewStaffCapabilityEditField", K::Figure, {413, 295, 80, 22}, "0", {}, {}, S::NewCapability},
    {"StaticText5", K::Label, {260, 159, 100, 20}, "Apprentice", kText, {}, S::None},
    {"StaticText6", K::Label, {260, 185, 100, 20}, "Production Line", kText, {}, S::None},
    {"StaticText7", K::Label, {260, 211, 100, 20}, "Manager", kText, {}, S::None},
    {"StaticText8", K::Label, {228, 263, 150, 20}, "New Weekly Wage Costs", kText, {}, S::None},
    {"StaticText9", K::Label, {228, 297, 173, 20}, "Staff Production Potential", kText, {}, S::None},
    {"StaticText10", K::Label, {244, 133, 120, 20}, "Staff Requested", kText, {}, S::None},
    {"ApprenticeLabel", K::Label, {362, 159, 40, 20}, "0", kText, {}, S::ApprenticeWage},
    {"ProductionLabel", K::Label, {362, 185, 40, 20}, "0", kText, {}, S::ProductionLineWage},
    {"ManagerLabel", K::Label, {362, 211, 40, 20}, "0", kText, {}, S::ManagerWage},
    {"SubmitBevelButton", K::Button, {433, 337, 60, 22}, "Submit", {}, {}, S::Submit},
    {"ResetBevelButton", K::Button, {361, 337, 60, 22}, "Reset", {}, {}, S::Reset},
    {"StaticText15", K::Label, {398, 263, 10, 20}, "", {.size = 12, .align = Qt::AlignRight}, {}, S::Symbol},
    {"LinkClass2", K::Link, {116, 378, 90, 20}, "Employee Page", kText, kLB, S::EmployeeLink},
};

}  // namespace

// StaffPage builds and connects every control from the table; the currency symbol is then shown
// before Event_Open runs.
NewHireWindow::NewHireWindow() : OneWindow(BrowserPageKind::Hire, kHireForm) {
  StaticText15_Open();
  Event_Open();
}

void NewHireWindow::Opening() {
  // Wage cost and production potential are recalculated first, so UpdateDisplay reads fresh game
  // state.
  GameState::CalculateWageCost();
  GameState::CalculateProductionPotential();
  // Focusing writes "0" into the apprentice field, which runs GradeCheck when that field held
  // anything else.
  FocusFirstEntry();
  UpdateDisplay();
}

Rules::WholePerGrade NewHireWindow::Requests() const {
  Rules::WholePerGrade requests{};
  // One request per grade, stored at the grade's numeric value.
  for (Rules::Grade g : Rules::kAllGrades) requests.at(qint64(g)) = Rules::ReadStaffRequest(EntryField(g)->text());
  return requests;
}

void NewHireWindow::GradeCheck(Rules::Grade grade) {
  const qint64 level = Rules::StaffLevel(grade);
  // Only the edited grade is tested against its current staff level; a passing request refreshes
  // the preview from all three entries.
  if (Rules::RequestLeavesStaff(level, Rules::ReadStaffRequest(EntryField(grade)->text()))) {
    CalculateNewHires();
    return;
  }
  platform::prompts().ok(Rules::TooFewStaffMessage(grade, level));
  // Zeroing all three entries fires text-change handling for each field that changes, and
  // UpdateDisplay then restores the shown figures.
  Reset();
}

void NewHireWindow::CalculateNewHires() {
  const Rules::HiringPreview preview = Rules::PreviewHiring(Requests());
  NewWageCostsEditField()->setText(platform::formatNumber(double(preview.wageCost), QStringLiteral("###,##0")));
  // Wage cost uses the pattern "###,##0" and capability uses "#,##0".
  NewStaffCapabilityEditField()->setText(platform::formatNumber(double(preview.capability), QStringLiteral("#,##0")));
}

void NewHireWindow::Reset() {
  ZeroEntries();
  UpdateDisplay();
}

void NewHireWindow::SubmitBevelButton_Action() {
  // Staff are hired or dismissed before the office redraws; the entries are zeroed only
  // afterwards.
  Rules::HireStaff(Requests());
  Globals::GetOfficeWindow().Refresh();
  ZeroEntries();
  UpdateDisplay();
}
