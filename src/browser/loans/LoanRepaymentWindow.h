#pragma once
// "Loan Repayment": the bank's loan repayment page.
// For now the browser frame alone; the page's content follows.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class LoanRepaymentWindow : public platform::OneWindow<LoanRepaymentWindow, BrowserPage> {
  Q_OBJECT

 public:
  LoanRepaymentWindow();
};
