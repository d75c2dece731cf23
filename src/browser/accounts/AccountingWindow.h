#pragma once
// "Accounting": the accounts of the 52 weeks.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class AccountingWindow : public platform::OneWindow<AccountingWindow, BrowserPage> {
  Q_OBJECT

 public:
  AccountingWindow();
};
