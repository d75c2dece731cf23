/*
 * Takes repayments on the loan form. Submit reads the amount and lets the loan rules judge it
 * against the balance and the capital. It then makes the repayment and rewrites the changed
 * figures. The panel's fifth figure is the balance owed.
 */
#include "browser/loans/LoanRepaymentWindow.h"

#include <QLineEdit>

#include "model/GameState.h"
#include "model/rules/Loans.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

LoanRepaymentWindow::LoanRepaymentWindow() : OneWindow(BrowserPageKind::LoanRepayment) {
  Event_Open();
}

void LoanRepaymentWindow::UpdateDisplay() { ShowFigures(GameState::LoanBalance); }

void LoanRepaymentWindow::SubmitBevelButton_Action() {
  const qint64 amount = Rules::LoanAmountOfText(RepayAmountEditField()->text());
  // A refusal shows a box and changes no field.
  if (!Rules::RepaymentAllowed(amount, GameState::LoanBalance, GameState::CurrentCapital)) {
    platform::prompts().ok(QStringLiteral(
        "You have exceeded the maximum loan outstanding or have insufficient funds for that repayment.\n\n"
        "Enter a lower amount."));
    return;
  }
  Rules::MakeRepayment(amount);
  // The amount field keeps what was typed, and the current capital the
  // figure from the opening or the last Reset.
  WeeklyPaymentsEditField()->setText(platform::integerText(GameState::CurrentInterestCost));
  NewCapitalEditField()->setText(platform::integerText(GameState::CurrentCapital));
  LoanBalanceEditField()->setText(platform::integerText(GameState::LoanBalance));
}

// Unlike the application page's Reset, this one also sets both capital fields to the capital now,
// which starts a new before-and-after comparison.
void LoanRepaymentWindow::ResetBevelButton_Action() {
  RepayAmountEditField()->setText(QStringLiteral("0"));
  NewCapitalEditField()->setText(platform::integerText(GameState::CurrentCapital));
  CurrentCapitalEditField()->setText(platform::integerText(GameState::CurrentCapital));
}
