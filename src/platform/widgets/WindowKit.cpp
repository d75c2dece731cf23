/*
 * Places windows by their frame size and always finishes with moveKeptInside, which clamps a
 * wanted top-left corner into the available screen area. Once the window is visible and framed,
 * the frame size comes from the desktop; before that it comes from the expected frame, so a
 * placement made before showing still counts the title bar. The centring helpers work out the
 * wanted position in 64-bit arithmetic, and every public helper throws NilObject for a null
 * window.
 */
#include "platform/widgets/WindowKit.h"

#include <algorithm>

#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/OfficeArea.h"
#include "platform/ScreenArea.h"

namespace platform {

namespace {

// The size of window with its frame: the frame the desktop gave it, or the
// one it is expected to get when it has not been shown yet.
QSize frameSize(const QWidget* window) {
  if (window->isVisible() && knownWindowFrame(window->windowHandle())) return window->frameGeometry().size();
  return window->size().grownBy(expectedWindowFrame(window->windowHandle()));
}

// A far-off position brought into the range of screen coordinates.
int screenCoordinate(qint64 value) { return static_cast<int>(std::clamp<qint64>(value, -1000000, 1000000)); }

void moveKeptInside(QWidget* window, qint64 left, qint64 top) {
  // Clamping to plus or minus one million keeps far-off positions from overflowing int.
  const QPoint wanted(screenCoordinate(left), screenCoordinate(top));
  window->move(keptInside(wanted, frameSize(window), availableScreenArea()));
}

}  // namespace

Qt::WindowFlags TitleBarFlags(Qt::WindowType kind, TitleBar bar) {
  // The system menu goes with the buttons: some desktops show none without it.
  Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (bar == TitleBar::CloseMinMax) flags |= Qt::WindowMinMaxButtonsHint;
  return flags;
}

void SetTitleBar(QWidget* window, Qt::WindowType kind, TitleBar bar) {
  if (!window) throw NilObject("window");
  window->setWindowFlags(TitleBarFlags(kind, bar));
}

qint64 CentredLeft(qint64 officeLeft, qint64 officeWidth, qint64 width) {
  // Example: office left 100 and width 800 with a window 300 wide give a spare of 500 and a left
  // edge of 350.
  const double spare = static_cast<double>(subClamped(officeWidth, width));
  return truncToInteger(spare / 2.0 + static_cast<double>(officeLeft));
}

void CentreOverOffice(QWidget* window) {
  if (!window) throw NilObject("window to centre");
  const OfficeArea& office = GetOfficeArea();
  // Only the horizontal position is worked out here; the present y is kept and then clamped like
  // x.
  moveKeptInside(window, CentredLeft(office.Left(), office.Width(), window->width()), window->y());
}

void CentreOverParent(QWidget* window) {
  if (!window) throw NilObject("window to centre");
  const QSize frame = frameSize(window);
  const QRect area = availableScreenArea();
  QRect over = area;
  try {
    const OfficeArea& office = GetOfficeArea();
    // If the office is itself a widget other than this window, its position and frame are used.
    // Otherwise the band is the office's width across the full height of the available area.
    if (const auto* widget = dynamic_cast<const QWidget*>(&office); widget && widget != window)
      over = QRect(widget->pos(), frameSize(widget));
    else
      over = QRect(QPoint(screenCoordinate(office.Left()), area.top()),
                   QSize(screenCoordinate(office.Width()), area.height()));
  } catch (const NilObject&) {
    // No office: the middle of the screen.
  }
  // Example: over at left 200 and width 1000 with a frame 600 wide gives a left edge of 200 + 200
  // = 400.
  moveKeptInside(window, qint64(over.left()) + (qint64(over.width()) - frame.width()) / 2,
                 qint64(over.top()) + (qint64(over.height()) - frame.height()) / 2);
}

void KeepOnScreen(QWidget* window) {
  if (!window) throw NilObject("window to keep on the screen");
  moveKeptInside(window, window->x(), window->y());
}

void CentreOnScreen(QWidget* window) {
  if (!window) throw NilObject("window to centre");
  const QRect area = availableScreenArea();
  const QSize frame = frameSize(window);
  moveKeptInside(window, area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

QWidget* OfficeWidgetIfAny() {
  try {
    // A failure from GetOfficeArea, or an office that is not a widget (dynamic_cast gives
    // nullptr), yields nullptr.
    return dynamic_cast<QWidget*>(&GetOfficeArea());
  } catch (...) {
    return nullptr;
  }
}

}  // namespace platform
