#pragma once
// "Purchasing": the purchase request form. One row a part: the quantity to
// order (a negative one returns parts), the unit price, the parts each
// computer needs and the parts in store. Easy ordering fills every quantity
// for a number of computers. Submit tests the order against the capital and
// the returns against the stock (the model's rules), then settles it at once;
// Reset clears the form; Close also redraws the office.

#include "browser/frame/BrowserPage.h"
#include "model/GameState.h"
#include "model/CheckedArray.h"
#include "model/rules/Purchasing.h"
#include "platform/widgets/WindowKit.h"

class QLabel;
class QLineEdit;

class PurchasingWindow : public platform::OneWindow<PurchasingWindow, BrowserPage> {
  Q_OBJECT

 public:
  PurchasingWindow();

  // The cost of the order as last worked out; negative when returns outweigh purchases.
  qint64 Total = 0;
  // True while Reset writes its zeros, so that easy ordering stays still.
  bool FormReset = false;

  // The four field sets, member i on the row of part i (0 to 7); each member
  // is named after its set and carries its index in the property "Index".
  QLineEdit* OrderQtyEditField(qint64 index) const { return m_OrderQtyEditField[index]; }
  QLineEdit* CostEditField(qint64 index) const { return m_CostEditField[index]; }
  QLineEdit* InStockEditField(qint64 index) const { return m_InStockEditField[index]; }
  QLineEdit* RequiredEditField(qint64 index) const { return m_RequiredEditField[index]; }

  PageRectangle* Rectangle5() const { return m_Rectangle5; }
  QLineEdit* EasyOrderEditField() const { return m_EasyOrderEditField; }
  QLabel* EasyOrderLabel() const { return m_EasyOrderLabel; }
  QLineEdit* CapitalEditField() const { return m_CapitalEditField; }
  QLineEdit* PotentialEditField() const { return m_PotentialEditField; }
  QLineEdit* ucostEF() const { return m_UcostEF; }
  QLabel* OrderStatusStaticText() const { return m_OrderStatusStaticText; }
  QLabel* StaticText3() const { return m_StaticText3; }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }
  QPushButton* CloseBevelButton() const { return CloseButton(); }
  QPushButton* SubmitBevelButton() const { return m_SubmitBevelButton; }
  QPushButton* ResetBevelButton() const { return m_ResetBevelButton; }
  // The currency symbol before the unit price of part i.
  QLabel* PriceCurrencyLabel(qint64 index) const { return m_PriceCurrency[index]; }
  QLabel* StaticText25() const { return m_StaticText25; }  // before the capital
  QLabel* StaticText28() const { return m_StaticText28; }  // before the unit cost

  // Handlers.
  void EasyOrderEditField_TextChange();
  void OrderQtyEditField_TextChange(qint64 index);
  void CurrencyLabel_Open(QLabel* label);  // the ten currency labels
  void CloseBevelButton_Action() override;
  void SubmitBevelButton_Action();
  void ResetBevelButton_Action();

  // Methods.
  void UpdateDisplay();
  bool CalculateTotalOrderCost();
  void ProcessOrder();
  void CalculateEasyOrder();
  bool VerifyReturn();

 protected:
  void Opening() override;

 private:
  // The order as the quantity fields hold it, read by the one checked reader.
  Rules::PartQuantities Quantities() const;

  using FieldSet = CheckedArray<QLineEdit*, GameState::kParts>;
  FieldSet m_OrderQtyEditField;
  FieldSet m_CostEditField;
  FieldSet m_InStockEditField;
  FieldSet m_RequiredEditField;
  CheckedArray<QLabel*, GameState::kParts> m_PriceCurrency;
  PageRectangle* m_Rectangle5 = nullptr;
  QLineEdit* m_EasyOrderEditField = nullptr;
  QLabel* m_EasyOrderLabel = nullptr;
  QLineEdit* m_CapitalEditField = nullptr;
  QLabel* m_StaticText25 = nullptr;
  QLineEdit* m_PotentialEditField = nullptr;
  QLabel* m_OrderStatusStaticText = nullptr;
  QLineEdit* m_UcostEF = nullptr;
  QLabel* m_StaticText28 = nullptr;
  QLabel* m_StaticText3 = nullptr;
  QPushButton* m_SubmitBevelButton = nullptr;
  QPushButton* m_ResetBevelButton = nullptr;
};
