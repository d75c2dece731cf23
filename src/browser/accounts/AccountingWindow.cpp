#include "browser/accounts/AccountingWindow.h"

AccountingWindow::AccountingWindow() : OneWindow(BrowserPageKind::Accounting) { Event_Open(); }
