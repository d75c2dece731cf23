#include "browser/purchasing/AdvertisingWindow.h"

AdvertisingWindow::AdvertisingWindow() : OneWindow(BrowserPageKind::Advertising) { Event_Open(); }
