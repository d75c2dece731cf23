#pragma once
// "Advertising": the advertising request form, on which spots are bought.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class AdvertisingWindow : public platform::OneWindow<AdvertisingWindow, BrowserPage> {
  Q_OBJECT

 public:
  AdvertisingWindow();
};
