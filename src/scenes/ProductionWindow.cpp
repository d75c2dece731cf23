/*
 * Runs one production order as a dialog. StartProduction settles the whole run at once through the
 * model rules (staff efficiency, outcome, stock and parts), then starts a repeating timer. Each
 * tick reveals one more computer on a 640 by 400 off-screen floor image, and paintEvent copies
 * that image over the window's backdrop. The counters and icons only replay the run already stored
 * in m_Run. EndRun is reached both from Continue and from done(); it recalculates the production
 * potential and refreshes the office once.
 */
#include "scenes/ProductionWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTimer>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/Production.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/TimerPeriod.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/WindowKit.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBufferHeight = 400;  // the floor; the strip below holds the counters

using platform::addClamped;

// A sound still playing from the computer before is left to finish: at the
// fastest speeds the computers come quicker than the sounds end.
void playUnlessPlaying(const std::shared_ptr<platform::Sound>& sound) {
  // A null sound plays nothing.
  if (sound && !sound->IsPlaying()) sound->Play();
}

using platform::caption;
using platform::place;
using platform::whiteBox;

// Placeholder areas in the counter strip: they take no focus and let clicks through to what lies
// under them.
QWidget* canvas(QWidget* parent) {
  auto* c = new QWidget(parent);
  c->setFocusPolicy(Qt::NoFocus);
  c->setAttribute(Qt::WA_TransparentForMouseEvents);
  return c;
}

}  // namespace

QColor ProductionWindow::BackgroundColour() { return SceneIcons::BackgroundColour(); }

ProductionWindow::ProductionWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
}

ProductionWindow::~ProductionWindow() = default;

void ProductionWindow::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Computer Production Centre"), kWidth, kHeight);
  platform::setColour(this, QPalette::Window, BackgroundColour());
  setAutoFillBackground(false);
  platform::CentreOnScreen(this);
}

void ProductionWindow::CreateControls() {
  const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;
  m_Rectangle1 = place(whiteBox(this), "Rectangle1", {448, 431, 45, 22});
  m_ProductionFailurePctStaticText =
      place(caption(this, QStringLiteral("0"), centre, false), "ProductionFailurePctStaticText", {448, 432, 45, 20});
  m_Rectangle2 = place(whiteBox(this), "Rectangle2", {80, 432, 45, 22});
  m_UnitsPassedStaticText =
      place(caption(this, QStringLiteral("0"), centre, false), "UnitsPassedStaticText", {86, 433, 32, 20});
  m_Rectangle3 = place(whiteBox(this), "Rectangle3", {225, 431, 45, 22});
  m_UnitsFailedStaticText =
      place(caption(this, QStringLiteral("0"), centre, false), "UnitsFailedStaticText", {231, 432, 32, 20});
  m_AnimationTimer = new QTimer(this);
  m_AnimationTimer->setObjectName(QStringLiteral("AnimationTimer"));
  m_AnimationTimer->setInterval(1000);
  m_AnimationTimer->setSingleShot(false);
  m_StaticText1 = place(caption(this, QStringLiteral("Failed:"), right, true), "StaticText1", {159, 433, 60, 20});
  m_StaticText2 = place(caption(this, QStringLiteral("Passed:"), right, true), "StaticText2", {16, 433, 60, 20});
  m_StaticText4 =
      place(caption(this, QStringLiteral("Production Failure:"), right, true), "StaticText4", {314, 433, 130, 20});
  m_Canvas1 = place(canvas(this), "Canvas1", {130, 428, 32, 32});
  m_Canvas2 = place(canvas(this), "Canvas2", {272, 425, 36, 36});
  m_ContinueBtn = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", {520, 432, 100, 20});
  m_ContinueBtn->setDefault(true);
  m_ContinueBtn->setAutoDefault(true);
  m_ContinueBtn->setEnabled(true);
  m_ContinueBtn->setFocus();

  connect(m_AnimationTimer, &QTimer::timeout, this, [this] { AnimationTimer_Action(); });
  connect(m_ContinueBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { ContinueBtn_Action(); }); });
}

void ProductionWindow::StartProduction(qint64 units) {
  // A negative order counts as none. Zero units lay out no icons, so the scene ends on its first
  // tick by showing the run's totals.
  if (units < 0) units = 0;
  // Capability must be current before efficiency is derived from it, and efficiency before the
  // run's outcome. The stock then takes the run's passed computers.
  GameState::CalculateStaffCapability();
  CalculateStaffEfficiency(units);
  CalculateProductionSuccess(units, GameState::CurrentEfficiency, GameState::CurrentMorale);
  Rules::AddToStock(m_Run.passed);
  UpdatePartsInventory(units);  // every computer built, passed or failed

  CalculateIcons(units);
  Buffer = QImage(kWidth, kBufferHeight, QImage::Format_RGB16);
  {
    QPainter p(&Buffer);
    // The backdrop is scaled to the full 640 by 480 window, and only its top 400 rows fall in the
    // buffer. This keeps the floor matching the backdrop that Event_Paint draws below it at the
    // window's size.
    SceneIcons::DrawBackdrop(p, Resources::ProductionPict(), BackgroundColour(), kWidth, kHeight);
  }
  m_AnimationTimer->setInterval(platform::timerPeriod(Preferences::ProductionSpeed, 4));
  m_AnimationTimer->start();
}

void ProductionWindow::CalculateStaffEfficiency(qint64 units) {
  GameState::CurrentEfficiency = Rules::StaffEfficiency(GameState::CurrentStaffCapability, units);
}

void ProductionWindow::CalculateProductionSuccess(qint64 units, double efficiency, double morale) {
  m_Run = Rules::RunOutcome(units, efficiency, morale);
  ProductionPercentage = m_Run.percentage;
  Rules::RecordRun(m_Run);
}

void ProductionWindow::UpdatePartsInventory(qint64 units) { Rules::UseParts(units); }

void ProductionWindow::CalculateIcons(qint64 units) {
  SceneIcons::AppendGridIcons(Icons, units, SceneIcons::kProductionFloor);
}

void ProductionWindow::UpdateDisplay() {
  m_UnitsPassedStaticText->setText(platform::integerText(PassedUnits));
  m_UnitsFailedStaticText->setText(platform::integerText(FailedUnits));
  // Example: 3 passed and 1 failed give a share of 0.25. Before any computer is counted, the share
  // is 0 rather than a division by zero.
  const qint64 counted = addClamped(PassedUnits, FailedUnits);
  const double share = counted > 0 ? double(FailedUnits) / double(counted) : 0.0;
  m_ProductionFailurePctStaticText->setText(platform::formatNumber(share, QStringLiteral("#%")));
}

void ProductionWindow::AnimationTimer_Action() {
  platform::guard([this] {
    // Out of icons, either because none were laid out or all have been shown (a run above 270
    // units has only 270): the counters jump to the run's own passed and failed totals.
    if (CurrentIcon < 0 || CurrentIcon >= qint64(Icons.size())) {
      PassedUnits = m_Run.passed;
      FailedUnits = m_Run.failed;
      UpdateDisplay();
      m_AnimationTimer->stop();
      Globals::GetOfficeWindow().Refresh();
    } else if (PassedUnits < m_Run.passed) {
      ++PassedUnits;
      checkedAt(Icons, CurrentIcon).Passed = true;
      UpdateDisplay();
      DrawIcons();
      ++CurrentIcon;
    } else if (FailedUnits < m_Run.failed) {
      ++FailedUnits;
      checkedAt(Icons, CurrentIcon).Passed = false;
      UpdateDisplay();
      DrawIcons();
      ++CurrentIcon;
    } else {
      m_AnimationTimer->stop();
      Globals::GetOfficeWindow().Refresh();
    }
  });
}

void ProductionWindow::DrawIcons() {
  const IconClass& icon = checkedAt(Icons, CurrentIcon);
  const QImage passedPict = Resources::ProductionPassedPict();
  const QImage failPict = Resources::ProductionFailPict();
  if (!Buffer.isNull()) {
    QPainter p(&Buffer);
    // The patch is as big as the sales icon. It copies the unscaled backdrop at the icon's place,
    // clearing what stood there before the new picture goes on.
    SceneIcons::WipePatch(p, Resources::ProductionPict(), Resources::SalesIcon0Pict(), icon.X, icon.Y,
                          BackgroundColour());
    // The wipe cut into the computer one layer down, at the same bay: draw it again.
    if (CurrentIcon >= SceneIcons::kLayerPlaces) {
      const IconClass& below = checkedAt(Icons, CurrentIcon - SceneIcons::kLayerPlaces);
      SceneIcons::DrawPicture(p, below.Passed ? passedPict : failPict, below.X, below.Y);
    }
    SceneIcons::DrawPicture(p, icon.Passed ? passedPict : failPict, icon.X, icon.Y);
  }
  // Sounds play only when ProductionSpeed is above 1.
  if (Preferences::ProductionSpeed > 1)
    playUnlessPlaying(icon.Passed ? Preferences::PassedSound : Preferences::FailedSound);
  // Repaints the whole window, which copies the updated buffer.
  update();
}

void ProductionWindow::ContinueBtn_Action() {
  EndRun();
  accept();
}

void ProductionWindow::EndRun() {
  // Continue runs this and then accept(), which reaches done() and runs it again. The flag keeps
  // the potential from being recalculated twice.
  if (m_Ended) return;
  m_Ended = true;
  m_AnimationTimer->stop();
  platform::guard([] {
    GameState::CalculateProductionPotential();
    Globals::GetOfficeWindow().Refresh();
  });
}

void ProductionWindow::done(int result) {
  // Escape, the close box and the window manager all end here: the office
  // must still learn what this run used up.
  EndRun();
  // The next order gets a window of its own, even before this one is gone.
  MarkClosed();
  QDialog::done(result);
}

void ProductionWindow::paintEvent(QPaintEvent*) {
  platform::guard([this] { Event_Paint(); });
}

void ProductionWindow::Event_Paint() {
  QPainter p(this);
  // The floor comes from the buffer; the backdrop shows only below it.
  if (!Buffer.isNull()) {
    p.drawImage(QPoint(0, 0), Buffer);
    p.setClipRegion(QRegion(rect()).subtracted(QRegion(Buffer.rect())));
  }
  // Before StartProduction there is no buffer and no clip, so the backdrop covers the whole
  // window.
  SceneIcons::DrawBackdrop(p, Resources::ProductionPict(), BackgroundColour(), width(), height());
}
