#pragma once
// "Wages": the wage page of the personnel department.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class WageWindow : public platform::OneWindow<WageWindow, BrowserPage> {
  Q_OBJECT

 public:
  WageWindow();
};
