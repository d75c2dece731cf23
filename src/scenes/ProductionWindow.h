#pragma once
// The "Computer Production Centre": carries out one production order. The run
// is computed before the window shows (units built, passed and failed, stock
// and parts brought up to date); the scene then counts the computers out on
// the assembly floor, one per timer tick, passed ones first. However the
// window is closed, the office learns what the run left in store.

#include <vector>

#include <QDialog>
#include <QImage>

#include "model/rules/Production.h"
#include "platform/widgets/WindowKit.h"
#include "scenes/IconClass.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class ProductionWindow : public platform::OneWindow<ProductionWindow> {
  Q_OBJECT

 public:
  // The window of the current run is ProductionWindow::instance(parent),
  // made on first use; every run after the last one closed gets a fresh
  // window. parent is the window it stands over.
  explicit ProductionWindow(QWidget* parent = nullptr);
  ~ProductionWindow() override;

  // The controls, in the order they are made (their stacking and tab order).
  QFrame* Rectangle1() const { return m_Rectangle1; }
  QLabel* ProductionFailurePctStaticText() const { return m_ProductionFailurePctStaticText; }
  QFrame* Rectangle2() const { return m_Rectangle2; }
  QLabel* UnitsPassedStaticText() const { return m_UnitsPassedStaticText; }
  QFrame* Rectangle3() const { return m_Rectangle3; }
  QLabel* UnitsFailedStaticText() const { return m_UnitsFailedStaticText; }
  QTimer* AnimationTimer() const { return m_AnimationTimer; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QLabel* StaticText2() const { return m_StaticText2; }
  QLabel* StaticText4() const { return m_StaticText4; }
  QWidget* Canvas1() const { return m_Canvas1; }
  QWidget* Canvas2() const { return m_Canvas2; }
  QPushButton* ContinueBtn() const { return m_ContinueBtn; }

  // Builds units computers in the current week and starts the scene. The
  // caller has checked the order against the parts in store and the week.
  void StartProduction(qint64 units);

  // One step of the scene: the next computer, or the end of the count.
  void AnimationTimer_Action();
  // Back to the office: the parts left are counted and the office redrawn,
  // then the window closes.
  void ContinueBtn_Action();

  // The icons of this run in showing order, and the next one to show.
  std::vector<IconClass> Icons;
  qint64 CurrentIcon = 0;

  // What this run made.
  qint64 RunPassed() const { return m_Run.passed; }
  qint64 RunFailed() const { return m_Run.failed; }
  // The scene's off-screen picture: the top 400 rows of the floor with the
  // computers drawn so far (16 bits a pixel).
  const QImage& SceneBuffer() const { return Buffer; }

  // The window's colour under the backdrop.
  static QColor BackgroundColour();

 protected:
  // Lays out one icon per computer, at most 270.
  virtual void CalculateIcons(qint64 units);

  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;

  qint64 FailedUnits = 0;
  qint64 PassedUnits = 0;
  qint64 ProductionCount = 0;
  double ProductionPercentage = 0.0;

 private:
  void Layout();
  void CreateControls();
  void CalculateStaffEfficiency(qint64 units);
  void CalculateProductionSuccess(qint64 units, double efficiency, double morale);
  void UpdatePartsInventory(qint64 units);
  void UpdateDisplay();
  void DrawIcons();
  void Event_Paint();
  // Continue's bookkeeping, done once whichever way the window closes.
  void EndRun();

  QImage Buffer;
  Rules::ProductionRun m_Run;  // what this run made
  bool m_Ended = false;

  QFrame* m_Rectangle1 = nullptr;
  QLabel* m_ProductionFailurePctStaticText = nullptr;
  QFrame* m_Rectangle2 = nullptr;
  QLabel* m_UnitsPassedStaticText = nullptr;
  QFrame* m_Rectangle3 = nullptr;
  QLabel* m_UnitsFailedStaticText = nullptr;
  QTimer* m_AnimationTimer = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QLabel* m_StaticText2 = nullptr;
  QLabel* m_StaticText4 = nullptr;
  QWidget* m_Canvas1 = nullptr;
  QWidget* m_Canvas2 = nullptr;
  QPushButton* m_ContinueBtn = nullptr;
};
