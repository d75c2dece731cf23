/*
 * Builds the "Wages" form from the kWageForm table through StaffPage and keeps, in
 * m_PendingChange, one pending weekly wage change for each grade while the player types. Each
 * grade's TextChange handler calls ChangeRule, which reads the field's percentage and checks it
 * against the grade's minimum. It then stores the change, shows the grade's new annual wage and
 * recomputes the bill preview. Reset clears the pending changes, writes "0" into the fields and
 * shows the current wage cost. Submit reads the percentages again from the fields, not from
 * m_PendingChange, and applies them through Rules::ChangeWages.
 */
#include "browser/staff/WageWindow.h"

#include <QLabel>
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

// Shown in the multi-line Instructions label, which is anchored left, top and bottom so it grows
// with the page.
constexpr char kInstructions[] =
    "Enter the percentage increase or decrease for the staff wages taking careful note of the New Weekly Wage "
    "Costs.\n\n"
    "Paying additional wages above the Award wage is likely to have a posititve effect on staff morale.\n\n"
    "To reduce staff wages, enter a negative percentage (e.g. -10%).\n\n"
    "Click the Submit button to make the change.";

// The page's controls after the frame's, in their order. A percentage takes
// at most three characters: -99 to 999.
const StaffPage::Control kWageForm[] = {
    {"StaticText3", K::Label, {109, 63, 350, 24}, "Employment Wage Change Form",
     {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter}, {}, S::Heading},
    {"StaticText11", K::Label, {42, 99, 164, 256}, kInstructions, {.size = 12, .multiLine = true},
     kLT | Qt::BottomEdge, S::Instructions},
    {"Rectangle5", K::Panel, {218, 92, 295, 279}, "", {}, kLT, S::Panel},
    {"StaticText4", K::Label, {228, 106, 150, 20}, "Current Staff Numbers", kText, {}, S::None},
    {"CurrentStaffEditField", K::Figure, {413, 105, 80, 22}, "0", {}, {}, S::CurrentStaff},
    {"ApprenticeEditField", K::Entry, {429, 157, 50, 22}, "0", {}, {}, S::ApprenticeEntry, Rules::kWagePercentLength},
    {"ProductionLineEditField", K::Entry, {429, 183, 50, 22}, "0", {}, {}, S::ProductionLineEntry, Rules::kWagePercentLength},
    {"ManagerEditField", K::Entry, {429, 209, 50, 22}, "0", {}, {}, S::ManagerEntry, Rules::kWagePercentLength},
    {"NewWageCostsEditField", K::Figure, {413, 261, 80, 22}, "0", {}, {}, S::NewWageCosts},
    {"NewStaffCapabilityEditField", K::Figure, {413, 295, 80, 22}, "0", {}, {}, S::NewCapability},
    {"StaticText5", K::Label, {257, 159, 100, 20}, "Apprentice", kText, {}, S::None},
    {"StaticText6", K::Label, {257, 185, 100, 20}, "Production Line", kText, {}, S::None},
    {"StaticText7", K::Label, {257, 211, 100, 20}, "Manager", kText, {}, S::None},
    {"StaticText8", K::Label, {228, 263, 150, 20}, "New Weekly Wage Costs", kText, {}, S::None},
    {"StaticText9", K::Label, {228, 297, 173, 20}, "Staff Production Potential", kText, {}, S::None},
    {"StaticText10", K::Label, {244, 133, 120, 20}, "Staff Position", kText, {}, S::None},
    {"ApprenticeLabel", K::Label, {367, 159, 50, 20}, "0", kText, {}, S::ApprenticeWage},
    {"ProductionLineLabel", K::Label, {367, 185, 50, 20}, "0", kText, {}, S::ProductionLineWage},
    {"ManagerLabel", K::Label, {367, 211, 50, 20}, "0", kText, {}, S::ManagerWage},
    {"StaticText15", K::Label, {359, 132, 43, 20}, "Award", kText, {}, S::None},
    {"StaticText16", K::Label, {432, 132, 43, 20}, "+/-", {.size = 12, .align = Qt::AlignHCenter}, {}, S::None},
    {"StaticText12", K::Label, {487, 158, 16, 20}, "%", kText, {}, S::None},
    {"StaticText13", K::Label, {487, 185, 16, 20}, "%", kText, {}, S::None},
    {"StaticText14", K::Label, {487, 211, 16, 20}, "%", kText, {}, S::None},
    {"SubmitBevelButton", K::Button, {433, 337, 60, 22}, "Submit", {}, {}, S::Submit},
    {"ResetBevelButton", K::Button, {357, 337, 60, 22}, "Reset", {}, {}, S::Reset},
    {"StaticText17", K::Label, {398, 263, 10, 20}, "", {.size = 12, .align = Qt::AlignRight}, {}, S::Symbol},
    {"LinkClass2", K::Link, {116, 380, 90, 20}, "Employee Page", kText, kLB, S::EmployeeLink},
};

}  // namespace

// The base builds the controls and binds the handlers only afterwards, so making the page runs no
// TextChange. The currency symbol is set once here, beside the new wage bill.
WageWindow::WageWindow() : OneWindow(BrowserPageKind::Wages, kWageForm) {
  StaticText17_Open();
  Event_Open();
}

// The order matters: the first entry is focused with "0" selected, the bill preview is computed
// from the pending changes, and the capability is recomputed before UpdateDisplay shows it.
void WageWindow::Opening() {
  FocusFirstEntry();
  CalculateNewWageCost();
  GameState::CalculateStaffCapability();
  UpdateDisplay();
}

void WageWindow::ChangeRule(Rules::Grade grade) {
  // The percentage comes from the field's text, not from a stored value, so each keystroke is
  // judged on the field as it now stands.
  const double percent = Rules::ReadWagePercent(EntryField(grade)->text());
  const qint64 wage = Rules::WeeklyWage(grade);
  if (!Rules::WageChangeAllowed(grade, wage, percent)) {
    platform::prompts().ok(Rules::BelowMinimumWageMessage(grade));
    // Reset writes "0" into the fields, which runs this handler again for each field whose text
    // changes. The refused percentage is thrown away along with every other grade's pending
    // change.
    Reset();
    return;
  }
  // The index is checked, so a grade outside the table throws instead of writing past the array.
  double& change = m_PendingChange.at(qint64(grade));
  change = Rules::WageChange(wage, percent);
  // When no annual-wage text comes back, the label keeps its previous text; the bill preview below
  // is still recomputed.
  if (const auto text = Rules::AnnualWageText(Rules::ChangedWage(wage, change))) ShowWage(grade, *text);
  CalculateNewWageCost();
}

void WageWindow::CalculateNewWageCost() {
  const qint64 bill = Rules::PreviewWageBill(m_PendingChange);
  // The "##,##0" pattern groups thousands and always shows at least one digit: a bill of 12345
  // reads "12,345" and 0 reads "0".
  NewWageCostsEditField()->setText(platform::formatNumber(double(bill), QStringLiteral("##,##0")));
}

void WageWindow::Reset() {
  // The changes are cleared first. The handlers that ZeroEntries sets off then recompute the
  // preview from zeros.
  m_PendingChange.fill(0.0);
  ZeroEntries();
  // This runs after ZeroEntries, so the current wage cost replaces whatever preview those handlers
  // wrote.
  NewWageCostsEditField()->setText(platform::formatNumber(double(GameState::CurrentWageCost), QStringLiteral("##,##0")));
  UpdateDisplay();
}

void WageWindow::SubmitBevelButton_Action() {
  Rules::PerGrade percents{};
  // Every grade's percentage is read straight from its field, so a field left at "0" applies no
  // change to that grade.
  for (Rules::Grade g : Rules::kAllGrades) percents.at(qint64(g)) = Rules::ReadWagePercent(EntryField(g)->text());
  Rules::ChangeWages(percents);
  Globals::GetOfficeWindow().Refresh();
  // The fields are zeroed only after the wages have changed, so the handlers this sets off preview
  // against the new wages.
  ZeroEntries();
  UpdateDisplay();
  // The capital warning comes last, after the office and the form already show the new wages.
  if (Rules::WagesBeyondCapital()) platform::prompts().ok(Rules::WagesBeyondCapitalMessage());
}
