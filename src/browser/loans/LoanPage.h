#pragma once
// The form the bank's two loan pages share. They are twins: the same
// controls in the same order and nearly the same places, a heading, the
// bank's advice beside a grey panel of figures (current capital, the amount
// typed, the weekly repayments, the interest rate, one more figure, the new
// capital), Submit and Reset under it and a "Banking Page" link back to the
// bank's hub. What differs is the page's column of the form table in
// LoanPage.cpp: the application page asks for a loan and shows the credit
// left and a status line; the repayment page takes a repayment and shows the
// balance owed.
//
// The page shows and collects; the bank's rules (model/rules/Loans.h)
// decide. Nothing reacts to typing in the amount field; Submit and Reset act
// on it. Neither page redraws the office: the company worth it shows is
// capital less the loan, which a loan or a repayment leaves as it was.

#include "browser/frame/BrowserPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

class LoanPage : public BrowserPage {
  Q_OBJECT

 public:
  QLabel* StaticText3() const { return m_StaticText3; }
  QLabel* StaticText11() const { return m_StaticText11; }
  PageRectangle* Rectangle5() const { return m_Rectangle5; }
  QLineEdit* CurrentCapitalEditField() const { return m_CurrentCapitalEditField; }
  QLineEdit* WeeklyPaymentsEditField() const { return m_WeeklyPaymentsEditField; }
  QLineEdit* InterestRateEditField() const { return m_InterestRateEditField; }
  QLineEdit* NewCapitalEditField() const { return m_NewCapitalEditField; }
  QLabel* StaticText12() const { return m_StaticText12; }  // before the amount
  QLabel* StaticText13() const { return m_StaticText13; }  // before the weekly repayments
  QLabel* StaticText14() const { return m_StaticText14; }  // before the credit left or the balance
  QLabel* StaticText15() const { return m_StaticText15; }  // before the new capital
  QLabel* StaticText16() const { return m_StaticText16; }  // before the current capital
  QPushButton* SubmitBevelButton() const { return m_SubmitBevelButton; }
  QPushButton* ResetBevelButton() const { return m_ResetBevelButton; }
  LinkClass* LinkClass2() const { return m_LinkClass2; }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }
  QPushButton* BevelButton1() const { return CloseButton(); }

  // The currency symbol of the code in force, set once as the page opens;
  // under a code the game does not know the label stays empty.
  void StaticText12_Open();
  void StaticText13_Open();
  void StaticText14_Open();
  void StaticText15_Open();
  void StaticText16_Open();

  virtual void SubmitBevelButton_Action() = 0;
  virtual void ResetBevelButton_Action() = 0;
  // "Banking Page": shows the bank's hub, then closes this page.
  void LinkClass2_MouseUp(int x, int y);

  // Fills the figures from the company.
  virtual void UpdateDisplay() = 0;

 protected:
  // The page of that kind (LoanApplication or LoanRepayment), from its
  // column of the form table.
  explicit LoanPage(BrowserPageKind kind);

  // The field the player types in, the panel's fifth figure, and the status
  // line (nullptr where the page has none).
  QLineEdit* AmountField() const { return m_AmountField; }
  QLineEdit* FigureField() const { return m_FigureField; }
  QLabel* StatusLine() const { return m_StatusLine; }

  // The opening: the amount field takes the focus with "0" selected, then
  // the figures.
  void Opening() override;
  // Shows the figures in the order the pages fill them: the current
  // capital, the fifth figure, the rate, the new capital.
  void ShowFigures(qint64 figure);

 private:
  void CurrencyLabel_Open(QLabel* label);

  QLabel* m_StaticText3 = nullptr;
  QLabel* m_StaticText11 = nullptr;
  PageRectangle* m_Rectangle5 = nullptr;
  QLineEdit* m_CurrentCapitalEditField = nullptr;
  QLineEdit* m_AmountField = nullptr;
  QLineEdit* m_WeeklyPaymentsEditField = nullptr;
  QLineEdit* m_InterestRateEditField = nullptr;
  QLineEdit* m_FigureField = nullptr;
  QLineEdit* m_NewCapitalEditField = nullptr;
  QLabel* m_StaticText12 = nullptr;
  QLabel* m_StaticText13 = nullptr;
  QLabel* m_StaticText14 = nullptr;
  QLabel* m_StaticText15 = nullptr;
  QLabel* m_StaticText16 = nullptr;
  QPushButton* m_SubmitBevelButton = nullptr;
  QPushButton* m_ResetBevelButton = nullptr;
  LinkClass* m_LinkClass2 = nullptr;
  QLabel* m_StatusLine = nullptr;
};
