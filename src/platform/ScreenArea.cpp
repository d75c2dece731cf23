#include "platform/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
std::optional<QRect> fixedArea;
}  // namespace

QRect availableScreenArea() {
  if (fixedArea) return *fixedArea;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  }
  return QRect(0, 0, 1024, 768);
}

void setAvailableScreenArea(std::optional<QRect> area) { fixedArea = area; }

}  // namespace platform
