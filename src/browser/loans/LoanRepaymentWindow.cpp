#include "browser/loans/LoanRepaymentWindow.h"

LoanRepaymentWindow::LoanRepaymentWindow() : OneWindow(BrowserPageKind::LoanRepayment) { Event_Open(); }
