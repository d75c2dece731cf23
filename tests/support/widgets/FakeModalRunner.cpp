/*
 * Plays a modal window without a nested event loop: shows it, runs the next scripted step, closes
 * it if still open, and returns a dialog's result.
 */
#include "support/widgets/FakeModalRunner.h"

#include <QDialog>

namespace testing_support {

int FakeModalRunner::runModal(QWidget* window) {
  if (!window) return 0;
  titles << window->windowTitle();
  window->show();
  std::function<void(QWidget*)> step = always;
  // Each window uses up one scripted step; once the script runs out, always is used, and it may be
  // empty.
  if (!script.empty()) {
    step = script.front();
    script.pop_front();
  }
  if (step) step(window);
  if (window->isVisible()) window->close();
  if (auto* d = qobject_cast<QDialog*>(window)) return d->result();
  return 0;
}

}  // namespace testing_support
