#include "browser/staff/NewHireWindow.h"

NewHireWindow::NewHireWindow() : OneWindow(BrowserPageKind::Hire) { Event_Open(); }
