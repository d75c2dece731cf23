#pragma once
// "Advertising": the advertising request form of the newspaper publisher.
// The player types numbers of radio, newspaper and television spots; the
// cost and the capital left after it follow every keystroke. Submit places
// the order through the model's rule, which refuses it when the capital is
// short; the status line says which. Reset clears the spots and catches the
// capital fields up with the capital.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class QLabel;
class QLineEdit;

class AdvertisingWindow : public platform::OneWindow<AdvertisingWindow, BrowserPage> {
  Q_OBJECT

 public:
  AdvertisingWindow();

  // The cost of the spots typed in, as CalculateAdCost last worked it out;
  // Submit charges this.
  qint64 AdvertisingCost = 0;

  QLabel* StaticText3() const { return m_StaticText3; }
  QLabel* StaticText11() const { return m_StaticText11; }
  PageRectangle* Rectangle5() const { return m_Rectangle5; }
  QLineEdit* RadioEditField() const { return m_RadioEditField; }
  QLineEdit* NewspaperField() const { return m_NewspaperField; }
  QLineEdit* TVEditField() const { return m_TVEditField; }
  QLineEdit* CurrentCapitalEditField() const { return m_CurrentCapitalEditField; }
  QLineEdit* NewCapitalEditField() const { return m_NewCapitalEditField; }
  QLabel* StaticText12() const { return m_StaticText12; }
  QLabel* StaticText13() const { return m_StaticText13; }
  QLabel* StaticText14() const { return m_StaticText14; }
  QLabel* StatusStaticText() const { return m_StatusStaticText; }
  QPushButton* SubmitBevelButton() const { return m_SubmitBevelButton; }
  QPushButton* ResetBevelButton() const { return m_ResetBevelButton; }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }
  QPushButton* BevelButton1() const { return CloseButton(); }

  // Handlers.
  void RadioEditField_TextChange();
  void NewspaperField_TextChange();
  void TVEditField_TextChange();
  void StaticText12_Open();
  void StaticText13_Open();
  void StaticText14_Open();
  void SubmitBevelButton_Action();
  void ResetBevelButton_Action();

  // Methods.
  void UpdateDisplay();
  void CalculateAdCost();

 protected:
  void Opening() override;

 private:
  void PriceLabel_Open(QLabel* label, qint64 price);

  QLabel* m_StaticText3 = nullptr;
  QLabel* m_StaticText11 = nullptr;
  PageRectangle* m_Rectangle5 = nullptr;
  QLineEdit* m_RadioEditField = nullptr;
  QLineEdit* m_NewspaperField = nullptr;
  QLineEdit* m_TVEditField = nullptr;
  QLineEdit* m_CurrentCapitalEditField = nullptr;
  QLineEdit* m_NewCapitalEditField = nullptr;
  QLabel* m_StaticText12 = nullptr;
  QLabel* m_StaticText13 = nullptr;
  QLabel* m_StaticText14 = nullptr;
  QLabel* m_StatusStaticText = nullptr;
  QPushButton* m_SubmitBevelButton = nullptr;
  QPushButton* m_ResetBevelButton = nullptr;
};
