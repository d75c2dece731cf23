#include "browser/accounts/SalesWindow.h"

SalesWindow::SalesWindow() : OneWindow(BrowserPageKind::Sales) { Event_Open(); }
