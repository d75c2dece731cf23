#include "browser/loans/LoanApplicationWindow.h"

LoanApplicationWindow::LoanApplicationWindow() : OneWindow(BrowserPageKind::LoanApplication) { Event_Open(); }
