#pragma once
// "Purchasing": the purchase request form, on which parts are bought and returned.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class PurchasingWindow : public platform::OneWindow<PurchasingWindow, BrowserPage> {
  Q_OBJECT

 public:
  PurchasingWindow();
};
