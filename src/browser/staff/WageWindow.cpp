#include "browser/staff/WageWindow.h"

WageWindow::WageWindow() : OneWindow(BrowserPageKind::Wages) { Event_Open(); }
