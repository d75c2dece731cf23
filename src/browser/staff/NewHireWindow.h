#pragma once
// "Hire": the personnel department's employment request form. For each of
// the three grades the player types how many staff to hire, or, negative,
// to dismiss. Every change is checked against the staff the grade has (a
// grade is never taken below none) and previewed as the new weekly wage
// bill and staff production potential; Submit hires and dismisses at once,
// works out the capability, the wage bill and the morale again, redraws the
// office and logs the change.

#include "browser/staff/StaffPage.h"
#include "platform/widgets/WindowKit.h"

class NewHireWindow : public platform::OneWindow<NewHireWindow, StaffPage> {
  Q_OBJECT

 public:
  NewHireWindow();

  QLabel* ProductionLabel() const { return WageLabel(Rules::Grade::ProductionLine); }
  QLabel* StaticText15() const { return SymbolLabel(); }
  QPushButton* BevelButton1() const { return CloseButton(); }

  // Handlers.
  void ApprenticeEditField_TextChange() { GradeCheck(Rules::Grade::Apprentice); }
  void ProductionLineEditField_TextChange() { GradeCheck(Rules::Grade::ProductionLine); }
  void ManagerEditField_TextChange() { GradeCheck(Rules::Grade::Manager); }
  void SubmitBevelButton_Action() override;
  void ResetBevelButton_Action() override { Reset(); }
  void StaticText15_Open() { ShowCurrencySymbol(); }

  // The two previews of the requests typed.
  void CalculateNewHires();

 protected:
  void Opening() override;
  void EntryChange(Rules::Grade grade) override { GradeCheck(grade); }

 private:
  // A grade's request: previewed when the grade keeps staff, else refused
  // and the whole form cleared.
  void GradeCheck(Rules::Grade grade);
  void Reset();
  Rules::WholePerGrade Requests() const;
};
