#pragma once
// The "Conference Room": the player sets the selling price of one computer
// before the week's sales. Its Continue checks the price against the cost of
// the parts, asks about a price far above or below it, and hands over to the
// sales scene. It is the only way into the sales scene, and so the only way
// to end a week.

#include <QDialog>

#include "platform/widgets/WindowKit.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class SalesMeetingWindow : public platform::OneWindow<SalesMeetingWindow> {
  Q_OBJECT

 public:
  // The single meeting is SalesMeetingWindow::instance(), made on first
  // use; made again after it has closed, so each opening shows the price and
  // the currency as they are then.
  explicit SalesMeetingWindow(QWidget* parent = nullptr);

  // The controls, in the order they are made.
  QFrame* Rectangle1() const { return m_Rectangle1; }
  QLineEdit* UnitPriceEditField() const { return m_UnitPriceEditField; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QPushButton* CancelBtn() const { return m_CancelBtn; }
  QPushButton* ContinueBtn() const { return m_ContinueBtn; }

  // Shows the current price, selected, with the keyboard focus.
  void UnitPriceEditField_Open();
  // Shows the symbol of the currency in force.
  void StaticText1_Open();
  // Stores the typed price, questions a price far from the parts cost and
  // opens the sales scene.
  void ContinueBtn_Action();
  // Closes the meeting; nothing changes.
  void CancelBtn_Action();

  static QColor BackgroundColour();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Layout();
  void CreateControls();

  QFrame* m_Rectangle1 = nullptr;
  QLineEdit* m_UnitPriceEditField = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QPushButton* m_CancelBtn = nullptr;
  QPushButton* m_ContinueBtn = nullptr;
};
