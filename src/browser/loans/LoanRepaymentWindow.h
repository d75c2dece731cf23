#pragma once
// "Loan Repayment": the bank's page on which the player pays back all or
// part of the loan, at any time and as often as the player likes. A
// repayment up to the balance owed and up to the capital is made at once:
// the balance and the capital fall, the credit left and the weekly charge
// follow the new balance, and the payment goes into the business log. The
// current capital keeps the figure from the opening or the last Reset, so
// that the page shows the capital before and after side by side.

#include "browser/loans/LoanPage.h"
#include "platform/widgets/WindowKit.h"

class LoanRepaymentWindow : public platform::OneWindow<LoanRepaymentWindow, LoanPage> {
  Q_OBJECT

 public:
  LoanRepaymentWindow();

  QLineEdit* RepayAmountEditField() const { return AmountField(); }
  QLineEdit* LoanBalanceEditField() const { return FigureField(); }

  void SubmitBevelButton_Action() override;
  void ResetBevelButton_Action() override;
  void UpdateDisplay() override;
};
