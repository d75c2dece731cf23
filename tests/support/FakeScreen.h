#pragma once
// A screen of a fixed available area whose windows get a fixed frame, for as
// long as the object lives; then the real screen again.

#include <QMargins>
#include <QRect>

#include "platform/ScreenArea.h"

namespace testing_support {

class FakeScreen {
 public:
  explicit FakeScreen(const QRect& area = QRect(0, 0, 1920, 1080), const QMargins& frame = QMargins()) {
    platform::setAvailableScreenArea(area);
    platform::setWindowFrame(frame);
  }
  ~FakeScreen() {
    platform::setAvailableScreenArea(std::nullopt);
    platform::setWindowFrame(std::nullopt);
  }
  FakeScreen(const FakeScreen&) = delete;
  FakeScreen& operator=(const FakeScreen&) = delete;
};

}  // namespace testing_support
