#include "platform/widgets/WindowKit.h"

#include <algorithm>

#include "model/Globals.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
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
  const QPoint wanted(screenCoordinate(left), screenCoordinate(top));
  window->move(keptInside(wanted, frameSize(window), availableScreenArea()));
}

}  // namespace

qint64 CentredLeft(qint64 officeLeft, qint64 officeWidth, qint64 width) {
  const double spare = static_cast<double>(subClamped(officeWidth, width));
  return truncToInteger(spare / 2.0 + static_cast<double>(officeLeft));
}

void CentreOverOffice(QWidget* window) {
  if (!window) throw NilObject("window to centre");
  const OfficeServices& office = Globals::GetOfficeWindow();
  moveKeptInside(window, CentredLeft(office.Left(), office.Width(), window->width()), window->y());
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
    return dynamic_cast<QWidget*>(&Globals::GetOfficeWindow());
  } catch (...) {
    return nullptr;
  }
}

}  // namespace platform
