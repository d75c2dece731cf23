#pragma once
// The "Conference Room": the player sets the selling price of one computer
// before the week's sales. Its Continue is the only way into the sales scene,
// and so the only way to end a week.

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class SalesMeetingWindow : public QDialog {
  Q_OBJECT

 public:
  // The single meeting, made on first use; made again after it has closed.
  static SalesMeetingWindow* instance();

  explicit SalesMeetingWindow(QWidget* parent = nullptr);

  QFrame* Rectangle1() const { return m_Rectangle1; }
  QLineEdit* UnitPriceEditField() const { return m_UnitPriceEditField; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QPushButton* ContinueBtn() const { return m_ContinueBtn; }
  QPushButton* CancelBtn() const { return m_CancelBtn; }

  void UnitPriceEditField_Open();
  void StaticText1_Open();
  void ContinueBtn_Action();
  void CancelBtn_Action();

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
