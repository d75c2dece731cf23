/*
 * Plays the week's sales as a dialog. Opening sells the week through the model; if anything sold,
 * it lays out one icon per sale plus one and starts a timer. Each computer is packed through seven
 * frames, one per tick, and the counters move by one after each computer. The hall lives in a 640
 * by 400 buffer taken from the backdrop, which paintEvent copies over the window. Continue, Escape
 * and a close all end in ContinueBtn_Action, which releases the pictures, closes the dialog and
 * then closes the game week.
 */
#include "scenes/SalesCentreWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QPushButton>
#include <QTimer>

#include "endgame/TopTenWindow.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/Sales.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/TimerPeriod.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/WindowKit.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBufferHeight = 400;  // the hall; the strip below holds the counters
// Index of the last of the seven icon frames (0 to 6), the fully packed box.
constexpr qint64 kPackedFrame = 6;

using platform::addClamped;

using platform::caption;
using platform::place;
using platform::whiteBox;

// The hall at the window's size in the fastest format to copy from (the
// shipped picture itself when it is so already); null when missing. The scene
// holds it while it lasts.
QImage hallPicture() {
  const QImage picture = Resources::SalesCentrePict();
  if (picture.isNull()) return QImage();
  // A picture already 640 by 480 is used as it is; any other size is stretched to it, ignoring the
  // aspect ratio.
  const QImage sized = picture.size() == QSize(kWidth, kHeight)
                           ? picture
                           : picture.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return sized.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QColor SalesCentreWindow::BackgroundColour() { return SceneIcons::BackgroundColour(); }

SalesCentreWindow::SalesCentreWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  platform::guard([this] { Event_Open(); });
}

SalesCentreWindow::~SalesCentreWindow() = default;

void SalesCentreWindow::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Computer Sales Centre"), kWidth, kHeight);
  platform::setColour(this, QPalette::Window, BackgroundColour());
  setAutoFillBackground(false);
  platform::CentreOnScreen(this);
  // Paint covers the whole window itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_Backdrop = hallPicture();
}

void SalesCentreWindow::CreateControls() {
  const Qt::Alignment centre = Qt::AlignHCenter;
  m_Rectangle2 = place(whiteBox(this), "Rectangle2", {164, 433, 52, 24});
  m_ComputersSoldStaticText =
      place(caption(this, QStringLiteral("Untitled"), centre, false), "ComputersSoldStaticText", {164, 436, 52, 20});
  m_Rectangle1 = place(whiteBox(this), "Rectangle1", {391, 433, 52, 24});
  m_ComputersLeftStaticText =
      place(caption(this, QStringLiteral("Untitled"), centre, false), "ComputersLeftStaticText", {391, 435, 52, 20});
  m_AnimationTimer = new QTimer(this);
  m_AnimationTimer->setObjectName(QStringLiteral("AnimationTimer"));
  m_AnimationTimer->setInterval(1000);
  m_AnimationTimer->setSingleShot(false);
  m_StaticText1 =
      place(caption(this, QStringLiteral("Computers Sold"), centre, true), "StaticText1", {50, 435, 110, 20});
  m_StaticText2 =
      place(caption(this, QStringLiteral("Stock Remaining"), centre, true), "StaticText2", {253, 435, 135, 20});
  m_ContinueBtn = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", {520, 436, 100, 20});
  m_ContinueBtn->setDefault(true);
  m_ContinueBtn->setAutoDefault(true);
  m_ContinueBtn->setEnabled(true);
  m_ContinueBtn->setFocus();

  connect(m_AnimationTimer, &QTimer::timeout, this, [this] { platform::guard([this] { AnimationTimer_Action(); }); });
  connect(m_ContinueBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { ContinueBtn_Action(); }); });
}

void SalesCentreWindow::Event_Open() { AnimateSales(); }

void SalesCentreWindow::AnimateSales() {
  IconImages = {Resources::SalesIcon0Pict(), Resources::SalesIcon1Pict(), Resources::SalesIcon2Pict(),
                Resources::SalesIcon3Pict(), Resources::SalesIcon4Pict(), Resources::SalesIcon5Pict(),
                Resources::SalesIcon6Pict()};
  // The stock is read before SellTheWeek runs. The counter therefore starts from the stock held
  // before the sales, and UpdateDisplay takes one off per computer sold.
  m_ComputersLeftStaticText->setText(platform::integerText(GameState::CurrentStock));
  m_ComputersSoldStaticText->setText(QStringLiteral("0"));
  CalculateSales();
  // No sales means no icons, no buffer and no timer: the hall shows the backdrop and only the
  // office is refreshed.
  if (GameState::CurrentUnitSales <= 0) {
    Globals::GetOfficeWindow().Refresh();
    return;
  }
  CalculateIcons();
  PackingDone = false;
  if (m_Backdrop.isNull()) {
    Buffer = QImage(kWidth, kBufferHeight, QImage::Format_RGB32);
    Buffer.fill(BackgroundColour());
  } else {
    // The buffer starts as the top 400 rows of the window-sized backdrop, so it lines up with the
    // backdrop paintEvent draws below it.
    Buffer = m_Backdrop.copy(0, 0, kWidth, kBufferHeight);
  }
  m_AnimationTimer->setInterval(platform::timerPeriod(Preferences::ProductionSpeed));
  m_AnimationTimer->start();
}

void SalesCentreWindow::CalculateSales() { Rules::SellTheWeek(); }

void SalesCentreWindow::CalculateIcons() {
  Icons.clear();
  // One icon more than the sales, so LastIcon equals the sale count while that fits the grid.
  // Example, counting from icon 0: 3 sales give 4 icons and LastIcon 3. Icons 0, 1 and 2 are
  // packed, and the step to icon 3 draws nothing while the third sale is counted.
  SceneIcons::AppendGridIcons(Icons, addClamped(GameState::CurrentUnitSales, 1), SceneIcons::kSalesHall);
  LastIcon = qint64(Icons.size()) - 1;
}

void SalesCentreWindow::AnimationTimer_Action() {
  // Nothing to pack, or the count is over: a stray tick changes nothing.
  if (Icons.empty() || !m_AnimationTimer->isActive()) return;
  if (!PackingDone) {
    // The packing sound starts with a box's first frame. It plays only when ProductionSpeed is
    // above 1 and a sound is loaded.
    if (IconImageIndex == 0 && Preferences::ProductionSpeed > 1 && Preferences::PackSound)
      Preferences::PackSound->Play();
    DrawIcons();
    // Frames 0 to 6 take seven ticks. After the packed frame the index returns to 0, and the next
    // tick moves on to the next computer.
    ++IconImageIndex;
    if (IconImageIndex > kPackedFrame) {
      IconImageIndex = 0;
      PackingDone = true;
    }
    return;
  }
  ++CurrentIcon;
  // Beyond the last drawable icon, PackingDone stays true, so each further tick only counts one
  // more sale without drawing. Sales above 269 leave LastIcon at 269.
  if (CurrentIcon < LastIcon) {
    DrawIcons();
    PackingDone = false;
  }
  UpdateDisplay();
  // The count ends when the sold counter, read back from its label, reaches the week's sales.
  if (GameState::CurrentUnitSales <= platform::readInteger(m_ComputersSoldStaticText->text())) {
    PackingDone = true;
    m_AnimationTimer->stop();
    Globals::GetOfficeWindow().Refresh();
  }
}

void SalesCentreWindow::DrawIcons() {
  if (Buffer.isNull()) return;
  const IconClass& here = checkedAt(Icons, CurrentIcon);
  // Any box one layer down was finished before this one began, so it is redrawn with the packed
  // frame.
  const QImage& packed = checkedAt(IconImages, kPackedFrame);
  QPainter g(&Buffer);
  // Frame 0 sets the size of the wiped patch.
  SceneIcons::WipePatch(g, m_Backdrop, checkedAt(IconImages, 0), here.X, here.Y, BackgroundColour());
  // The wipe cut into the box one layer down, at the same place: draw it again.
  if (CurrentIcon >= SceneIcons::kLayerPlaces) {
    const IconClass& beneath = checkedAt(Icons, CurrentIcon - SceneIcons::kLayerPlaces);
    SceneIcons::DrawPicture(g, packed, beneath.X, beneath.Y);
  }
  SceneIcons::DrawPicture(g, PackingDone ? packed : checkedAt(IconImages, IconImageIndex), here.X, here.Y);
  g.end();
  // Only the hall is repainted; the counter strip is left to its labels.
  update(0, 0, kWidth, kBufferHeight);
}

void SalesCentreWindow::UpdateDisplay() {
  // The counters are held only in their labels' text and read back on each step; addClamped keeps
  // them from overflowing.
  const qint64 sold = platform::readInteger(m_ComputersSoldStaticText->text());
  m_ComputersSoldStaticText->setText(platform::integerText(addClamped(sold, 1)));
  const qint64 left = platform::readInteger(m_ComputersLeftStaticText->text());
  m_ComputersLeftStaticText->setText(platform::integerText(addClamped(left, -1)));
}

void SalesCentreWindow::ContinueBtn_Action() {
  // Continue, reject() and closeEvent() all come here, possibly more than once for a single close.
  // The flag closes the week only on the first call.
  if (m_WeekClosed) return;
  m_WeekClosed = true;
  MarkClosed();
  m_AnimationTimer->stop();
  // The week's close lets go of the pictures no window holds: this one's too.
  Buffer = QImage();
  m_Backdrop = QImage();
  IconImages.clear();
  QDialog::done(QDialog::Accepted);
  // Nothing of the scene is touched from here: it may be gone once the close
  // returns to the event loop.
  const bool ended = GameState::WeekUpdate();
  // The top ten window opens only when the game has ended with capital above zero.
  if (ended && GameState::CurrentCapital > 0) platform::runModal(TopTenWindow::instance());
}

void SalesCentreWindow::reject() {
  // Escape and the closing of a shown dialog end the week the same way Continue does.
  platform::guard([this] { ContinueBtn_Action(); });
}

void SalesCentreWindow::closeEvent(QCloseEvent* event) {
  // A shown scene reaches Continue through reject(); one never shown only passes here.
  QDialog::closeEvent(event);
  if (event->isAccepted()) platform::guard([this] { ContinueBtn_Action(); });
}

void SalesCentreWindow::paintEvent(QPaintEvent* event) {
  platform::guard([&] {
    QPainter g(this);
    const QRect area = event->rect();
    // The hall: the buffer while there is one, else the backdrop.
    const QRect hall = Buffer.isNull() ? QRect() : area.intersected(QRect(0, 0, width(), kBufferHeight));
    if (!hall.isEmpty()) {
      // A buffer of the window's width is copied pixel for pixel over the exposed part; otherwise
      // it is stretched over the whole hall.
      if (Buffer.width() == width())
        g.drawImage(hall.topLeft(), Buffer, hall);
      else
        g.drawImage(QRect(0, 0, width(), kBufferHeight), Buffer);
    }
    const QRegion rest = QRegion(area) - hall;
    for (const QRect& r : rest) {
      // Outside the hall, a backdrop of the window's exact size is copied pixel for pixel.
      // Otherwise the colour goes down first, so the opaque-paint window never shows unpainted
      // pixels. A backdrop of another size is then stretched over the window and clipped to the
      // piece.
      if (m_Backdrop.isNull() || m_Backdrop.size() != size()) {
        g.fillRect(r, BackgroundColour());
        if (!m_Backdrop.isNull()) {
          g.setClipRect(r);
          g.drawImage(rect(), m_Backdrop);
          g.setClipping(false);
        }
      } else {
        g.drawImage(r.topLeft(), m_Backdrop, r);
      }
    }
  });
}
