#pragma once
// Every modal window is shown through the modal runner, so tests can drive
// or dismiss it instead of entering a nested event loop.

#include <QWidget>

namespace platform {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Shows window modally and returns when it has closed (or been hidden).
  // For a QDialog the result is its exec() result, else 0.
  virtual int runModal(QWidget* window) = 0;
};

// The runner in force: the real one unless a test installed another.
ModalRunner& modalRunner();
void setModalRunner(ModalRunner* runner);

// Shorthand for modalRunner().runModal(window).
int runModal(QWidget* window);

}  // namespace platform
