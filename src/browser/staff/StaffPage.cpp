/*
 * Builds a staff form page from a table of Control records: each record's kind chooses which
 * widget is made, and its slot chooses the member that keeps it. After the loop it connects the
 * employee link, the three grade entries, Submit and Reset, so the table must supply all of those
 * slots. Entry changes go through the virtual EntryChange, and the helpers here fill the shared
 * figures: current staff, wage labels, capability, the currency symbol and the focused first
 * entry. Grade-indexed lookups use the grade's numeric value.
 */
#include "browser/staff/StaffPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "browser/frame/LinkClass.h"
#include "browser/frame/PersonnelWindow.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Company.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/widgets/FormKit.h"

namespace {

const PageRectangle::Look kPanel{QColor(0xEA, 0xEA, 0xEA), 1, QColor(0xF7, 0xF7, 0xF7), QColor(0x6C, 0x6C, 0x6C)};

// EntryField and WageLabel index by this value, while the slots store Apprentice at 0,
// ProductionLine at 1 and Manager at 2, so the two orders must agree.
qint64 Index(Rules::Grade grade) { return qint64(grade); }

}  // namespace

StaffPage::StaffPage(BrowserPageKind kind, std::span<const Control> controls) : BrowserPage(kind) {
  for (const Control& c : controls) {
    const QString text = QString::fromUtf8(c.text);
    // Stays null if no case matches the kind, and qobject_cast of null yields null.
    QWidget* made = nullptr;
    switch (c.kind) {
      case Kind::Label:
        made = AddLabel(c.name, c.at, text, c.look, c.anchors);
        break;
      case Kind::Entry:
      case Kind::Figure: {
        // An Entry is editable, while a Figure is made read-only.
        QLineEdit* field = AddField(c.name, c.at, text, c.kind == Kind::Figure, c.look, c.anchors);
        // A maxLength of zero or less leaves the field's default length.
        if (c.maxLength > 0) field->setMaxLength(c.maxLength);
        // The figures show no focus ring.
        if (c.kind == Kind::Figure) field->setAttribute(Qt::WA_MacShowFocusRect, false);
        made = field;
        break;
      }
      case Kind::Panel:
        made = AddRectangle(c.name, c.at, kPanel, c.anchors);
        break;
      case Kind::Button:
        made = AddBevelButton(c.name, c.at, text, c.anchors);
        break;
      case Kind::Link:
        made = AddLink(c.name, c.at, text, c.look, c.anchors);
        break;
    }
    // qobject_cast yields null if the widget made is not of the slot's type.
    switch (c.slot) {
      case Slot::None: break;
      case Slot::Heading: m_StaticText3 = qobject_cast<QLabel*>(made); break;
      case Slot::Instructions: m_StaticText11 = qobject_cast<QLabel*>(made); break;
      case Slot::Panel: m_Rectangle5 = qobject_cast<PageRectangle*>(made); break;
      case Slot::CurrentStaff: m_CurrentStaffEditField = qobject_cast<QLineEdit*>(made); break;
      case Slot::ApprenticeEntry: m_Entry[0] = qobject_cast<QLineEdit*>(made); break;
      case Slot::ProductionLineEntry: m_Entry[1] = qobject_cast<QLineEdit*>(made); break;
      case Slot::ManagerEntry: m_Entry[2] = qobject_cast<QLineEdit*>(made); break;
      case Slot::NewWageCosts: m_NewWageCostsEditField = qobject_cast<QLineEdit*>(made); break;
      case Slot::NewCapability: m_NewStaffCapabilityEditField = qobject_cast<QLineEdit*>(made); break;
      case Slot::ApprenticeWage: m_WageLabel[0] = qobject_cast<QLabel*>(made); break;
      case Slot::ProductionLineWage: m_WageLabel[1] = qobject_cast<QLabel*>(made); break;
      case Slot::ManagerWage: m_WageLabel[2] = qobject_cast<QLabel*>(made); break;
      case Slot::Submit: m_SubmitBevelButton = qobject_cast<QPushButton*>(made); break;
      case Slot::Reset: m_ResetBevelButton = qobject_cast<QPushButton*>(made); break;
      case Slot::Symbol: m_Symbol = qobject_cast<QLabel*>(made); break;
      case Slot::EmployeeLink: m_LinkClass2 = qobject_cast<LinkClass*>(made); break;
    }
  }
  // The mouse coordinates are ignored; releasing on the link follows to the personnel page.
  connect(m_LinkClass2, &LinkClass::MouseUp, this, [this](int x, int y) { LinkClass2_MouseUp(x, y); });
  for (Rules::Grade g : Rules::kAllGrades)
    connect(EntryField(g), &QLineEdit::textChanged, this, [this, g] { platform::guard([&] { EntryChange(g); }); });
  connect(m_SubmitBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { SubmitBevelButton_Action(); }); });
  connect(m_ResetBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { ResetBevelButton_Action(); }); });
}

QLineEdit* StaffPage::EntryField(Rules::Grade grade) const { return m_Entry.at(Index(grade)); }
QLabel* StaffPage::WageLabel(Rules::Grade grade) const { return m_WageLabel.at(Index(grade)); }

void StaffPage::LinkClass2_MouseUp(int, int) { FollowTo<PersonnelWindow>(); }

void StaffPage::UpdateDisplay() {
  m_CurrentStaffEditField->setText(platform::formatNumber(double(Rules::StaffCount()), QStringLiteral("##0")));
  for (Rules::Grade g : Rules::kAllGrades)
    if (const auto text = Rules::AnnualWageText(Rules::WeeklyWage(g))) ShowWage(g, *text);
  m_NewStaffCapabilityEditField->setText(
      platform::formatNumber(double(GameState::CurrentStaffCapability), QStringLiteral("#,##0")));
}

void StaffPage::ZeroEntries() {
  // Each field that held something other than "0" fires EntryChange with its grade.
  for (Rules::Grade g : Rules::kAllGrades) EntryField(g)->setText(QStringLiteral("0"));
}

void StaffPage::ShowCurrencySymbol() {
  m_Symbol->setText(Globals::CurrencySymbol());
  platform::fitText(m_Symbol);
}

void StaffPage::ShowWage(Rules::Grade grade, const QString& text) {
  WageLabel(grade)->setText(text);
  platform::fitText(WageLabel(grade));
}

void StaffPage::FocusFirstEntry() {
  QLineEdit* first = EntryField(Rules::Grade::Apprentice);
  first->setFocus();
  first->setText(QStringLiteral("0"));
  // Selects the whole "0", so typing replaces it.
  first->setSelection(0, int(first->text().size()));
}
