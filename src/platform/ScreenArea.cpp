/*
 * Answers screen-area and window-frame queries from test overrides when set, else from the Qt
 * screen and window. Frames read from shown windows are remembered, so a window not yet shown can
 * be placed as if it had the same frame. keptInside clamps a position into an area.
 */
#include "platform/ScreenArea.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {
std::optional<QRect> fixedArea;
std::optional<QMargins> fixedFrame;
std::optional<QMargins> lastFrameSeen;
}  // namespace

QRect availableScreenArea() {
  if (fixedArea) return *fixedArea;
  // primaryScreen needs a QGuiApplication; a core-only application falls through to the fixed 1024
  // x 768.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  }
  return QRect(0, 0, 1024, 768);
}

void setAvailableScreenArea(std::optional<QRect> area) { fixedArea = area; }

std::optional<QMargins> knownWindowFrame(const QWindow* window) {
  if (fixedFrame) return fixedFrame;
  if (!window || !window->isVisible()) return std::nullopt;
  const QMargins frame = window->frameMargins();
  if (frame.isNull()) return std::nullopt;
  lastFrameSeen = frame;
  return frame;
}

QMargins expectedWindowFrame(const QWindow* window) {
  if (const std::optional<QMargins> own = knownWindowFrame(window)) return *own;
  return lastFrameSeen.value_or(QMargins());
}

void setWindowFrame(std::optional<QMargins> frame) {
  fixedFrame = frame;
  lastFrameSeen.reset();
}

QPoint keptInside(const QPoint& wanted, const QSize& frame, const QRect& area) {
  // The far edge first, then the near one, so that the near one wins when
  // the frame is larger than the area.
  const auto keep = [](int want, int size, int start, int length) {
    // Example: want 900, size 300, area 0 to 1024 gives min(900, 724) = 724, and max with 0 keeps
    // 724.
    return std::max(start, std::min(want, start + length - size));
  };
  return QPoint(keep(wanted.x(), frame.width(), area.left(), area.width()),
                keep(wanted.y(), frame.height(), area.top(), area.height()));
}

}  // namespace platform
