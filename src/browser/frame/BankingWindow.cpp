/*
 * Banking hub page: HubPage builds its title and two links from the given texts, and each link's
 * release opens its loan page and closes this one.
 */
#include "browser/frame/BankingWindow.h"

#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"

BankingWindow::BankingWindow()
    : OneWindow(Values{BrowserPageKind::Banking, "Banking Options", "Loan Applications", "Loan Repayments"}) {
  Event_Open();
}

void BankingWindow::StaticText5_MouseUp(int, int) { FollowTo<LoanApplicationWindow>(); }
void BankingWindow::StaticText6_MouseUp(int, int) { FollowTo<LoanRepaymentWindow>(); }
