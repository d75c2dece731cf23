#pragma once
// "Loan Application": the bank's page on which the player borrows. A request
// up to the credit left under the bank's ceiling is granted, once a week:
// the capital and the balance grow at once, the weekly charge is worked out
// from the whole balance and the loan goes into the business log. The status
// line tells a grant from a refusal; a grant disables Reset for the rest of
// the page's life.

#include "browser/loans/LoanPage.h"
#include "platform/widgets/WindowKit.h"

class LoanApplicationWindow : public platform::OneWindow<LoanApplicationWindow, LoanPage> {
  Q_OBJECT

 public:
  LoanApplicationWindow();

  QLineEdit* LoanAmountEditField() const { return AmountField(); }
  QLineEdit* MaxLoanAmtEditField() const { return FigureField(); }
  QLabel* LoanStatus() const { return StatusLine(); }

  void SubmitBevelButton_Action() override;
  void ResetBevelButton_Action() override;
  void UpdateDisplay() override;
  // Reads the request into LoanRequest and judges it: "Loan Accepted" in
  // black and true when it is within the credit left; otherwise "Loan
  // Rejected" in red, the refusal's box, and false.
  bool LoanAcceptanced();

 protected:
  // The whole amount of the latest request, never negative; 0 in a new page.
  qint64 LoanRequest = 0;

 private:
};
