/*
 * Lends from the bank's loan form. Submit checks the weekly limit, judges the request with the
 * loan rules, grants it and rewrites the figures a grant changes. The panel's fifth figure is
 * LoanMax.
 */
#include "browser/loans/LoanApplicationWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/GameState.h"
#include "model/rules/Loans.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"

LoanApplicationWindow::LoanApplicationWindow() : OneWindow(BrowserPageKind::LoanApplication) {
  Event_Open();
}

void LoanApplicationWindow::UpdateDisplay() { ShowFigures(GameState::LoanMax); }

bool LoanApplicationWindow::LoanAcceptanced() {
  LoanRequest = Rules::LoanAmountOfText(LoanAmountEditField()->text());
  if (Rules::LoanWithinCredit(LoanRequest, GameState::LoanBalance)) {
    ShowStatus(LoanStatus(), QStringLiteral("Loan Accepted"), QColor(0x00, 0x00, 0x00));
    return true;
  }
  ShowStatus(LoanStatus(), QStringLiteral("Loan Rejected"), QColor(0xFF, 0x00, 0x00));
  platform::prompts().ok(
      QStringLiteral("Loan amount requested is higher than maximum allowed. Request a lower amount."));
  return false;
}

void LoanApplicationWindow::SubmitBevelButton_Action() {
  // Checked before the request is read, so a second try in one week leaves LoanRequest and the
  // status line as they were.
  if (GameState::LoanTaken) {
    platform::prompts().ok(QStringLiteral("You can only be granted one loan per week."));
    return;
  }
  if (!LoanAcceptanced()) return;
  Rules::GrantLoan(LoanRequest);
  // The current capital keeps the figure from before the loan, and the
  // amount field what was typed.
  WeeklyPaymentsEditField()->setText(platform::integerText(GameState::CurrentInterestCost));
  MaxLoanAmtEditField()->setText(platform::integerText(GameState::LoanMax));
  NewCapitalEditField()->setText(platform::integerText(GameState::CurrentCapital));
  ResetBevelButton()->setEnabled(false);
}

// Only the amount goes back to "0"; the figures keep what Submit wrote.
void LoanApplicationWindow::ResetBevelButton_Action() { LoanAmountEditField()->setText(QStringLiteral("0")); }
