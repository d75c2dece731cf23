#pragma once
// "Wages": the personnel department's employment wage change form. For each
// of the three grades the player types the percentage by which one
// worker's weekly wage rises, or, negative, falls. Every change is checked
// against the grade's minimum wage and previewed as the grade's new annual
// wage and the new weekly wage bill; Submit changes the wages at once, works
// out the wage bill, the morale and the capability again, redraws the
// office, logs the change and warns when the capital no longer covers a
// week's wages.

#include "browser/staff/StaffPage.h"
#include "platform/widgets/WindowKit.h"

class WageWindow : public platform::OneWindow<WageWindow, StaffPage> {
  Q_OBJECT

 public:
  WageWindow();

  QLabel* ProductionLineLabel() const { return WageLabel(Rules::Grade::ProductionLine); }
  QLabel* StaticText17() const { return SymbolLabel(); }
  QPushButton* CloseBevelButton() const { return CloseButton(); }

  // Handlers.
  void ApprenticeEditField_TextChange() { ChangeRule(Rules::Grade::Apprentice); }
  void ProductionLineEditField_TextChange() { ChangeRule(Rules::Grade::ProductionLine); }
  void ManagerEditField_TextChange() { ChangeRule(Rules::Grade::Manager); }
  void SubmitBevelButton_Action() override;
  void ResetBevelButton_Action() override { Reset(); }
  void StaticText17_Open() { ShowCurrencySymbol(); }

  // The preview of the new weekly wage bill.
  void CalculateNewWageCost();

 protected:
  void Opening() override;
  void EntryChange(Rules::Grade grade) override { ChangeRule(grade); }

  // The pending change of one weekly wage of each grade, in currency units,
  // from its accepted percentage; indexed by grade like the entry fields.
  Rules::PerGrade m_PendingChange{};
  // Each grade's pending change by its own name.
  double& ApprenticeWage = m_PendingChange[qint64(Rules::Grade::Apprentice)];
  double& ProductionLineWage = m_PendingChange[qint64(Rules::Grade::ProductionLine)];
  double& ManagerWage = m_PendingChange[qint64(Rules::Grade::Manager)];

 private:
  // A grade's percentage: previewed when the wage stays at or above the
  // grade's minimum, else refused and the whole form cleared.
  void ChangeRule(Rules::Grade grade);
  void Reset();
};
