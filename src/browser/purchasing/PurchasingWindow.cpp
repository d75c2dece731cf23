#include "browser/purchasing/PurchasingWindow.h"

PurchasingWindow::PurchasingWindow() : OneWindow(BrowserPageKind::Purchasing) { Event_Open(); }
