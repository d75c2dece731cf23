#pragma once
// "Banking": the bank's hub page, leading to the loan application and the
// loan repayment pages.

#include "browser/frame/HubPage.h"
#include "platform/widgets/WindowKit.h"

class BankingWindow : public platform::OneWindow<BankingWindow, HubPage> {
  Q_OBJECT

 public:
  BankingWindow();

  void StaticText5_MouseUp(int x, int y) override;  // "Loan Applications"
  void StaticText6_MouseUp(int x, int y) override;  // "Loan Repayments"
};
