#pragma once
// The "Computer Sales Centre": the week's sales. When the window is made it
// works out, once, how many computers the week sells, takes them from stock
// and sets the week's sales income; then it packs the sold computers one
// after another on a picture of the dispatch hall while two counters count
// the computers sold and the stock left. Its Continue ends the week: the
// weekly close runs and, at a good end of the game, the top-ten table opens.
// Closing the window any other way does exactly what Continue does, once.

#include <vector>

#include <QDialog>
#include <QImage>

#include "platform/widgets/WindowKit.h"
#include "scenes/IconClass.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class SalesCentreWindow : public platform::OneWindow<SalesCentreWindow> {
  Q_OBJECT

 public:
  // The scene of the current sales meeting is SalesCentreWindow::instance(),
  // made (and its sale computed) on first use; every meeting after the last
  // scene closed gets a fresh one. existing() is the open scene, or nullptr.
  explicit SalesCentreWindow(QWidget* parent = nullptr);
  ~SalesCentreWindow() override;

  // The controls, in the order they are made.
  QFrame* Rectangle2() const { return m_Rectangle2; }
  QLabel* ComputersSoldStaticText() const { return m_ComputersSoldStaticText; }
  QFrame* Rectangle1() const { return m_Rectangle1; }
  QLabel* ComputersLeftStaticText() const { return m_ComputersLeftStaticText; }
  QTimer* AnimationTimer() const { return m_AnimationTimer; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QLabel* StaticText2() const { return m_StaticText2; }
  QPushButton* ContinueBtn() const { return m_ContinueBtn; }

  // One tick of the packing: the next frame of the computer being packed, or
  // the count of a packed one.
  void AnimationTimer_Action();
  // Ends the week (only the first call does anything).
  void ContinueBtn_Action();
  // The set-up: counters, the sale, the places and the timer.
  void AnimateSales();
  // Escape and the close box end the week as Continue does.
  void reject() override;

  // What the scene holds, for those who watch it.
  const std::vector<IconClass>& Places() const { return Icons; }
  qint64 LastPlace() const { return LastIcon; }
  qint64 PlaceBeingPacked() const { return CurrentIcon; }
  bool IsPackingDone() const { return PackingDone; }
  const QImage& SceneBuffer() const { return Buffer; }
  bool WeekClosed() const { return m_WeekClosed; }

  static QColor BackgroundColour();

 protected:
  // Lays out one place more than computers sold, at most 270.
  virtual void CalculateIcons();

  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  qint64 LastIcon = 0;
  bool PackingDone = false;
  QImage Buffer;

 private:
  void Layout();
  void CreateControls();
  void Event_Open();
  void DrawIcons();
  void CalculateSales();
  void UpdateDisplay();

  std::vector<QImage> IconImages;
  qint64 IconImageIndex = 0;
  std::vector<IconClass> Icons;
  qint64 CurrentIcon = 0;
  QImage m_Backdrop;

  QFrame* m_Rectangle2 = nullptr;
  QLabel* m_ComputersSoldStaticText = nullptr;
  QFrame* m_Rectangle1 = nullptr;
  QLabel* m_ComputersLeftStaticText = nullptr;
  QTimer* m_AnimationTimer = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QLabel* m_StaticText2 = nullptr;
  QPushButton* m_ContinueBtn = nullptr;

  bool m_WeekClosed = false;  // Continue has run: the week is closed
};
