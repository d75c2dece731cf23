#pragma once
// "Sales/Production History": the sales and production history.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class SalesWindow : public platform::OneWindow<SalesWindow, BrowserPage> {
  Q_OBJECT

 public:
  SalesWindow();
};
