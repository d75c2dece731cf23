#pragma once
// "Hire": the hiring page of the personnel department.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class NewHireWindow : public platform::OneWindow<NewHireWindow, BrowserPage> {
  Q_OBJECT

 public:
  NewHireWindow();
};
