#pragma once
// "Loan Application": the bank's loan application page.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class LoanApplicationWindow : public platform::OneWindow<LoanApplicationWindow, BrowserPage> {
  Q_OBJECT

 public:
  LoanApplicationWindow();
};
