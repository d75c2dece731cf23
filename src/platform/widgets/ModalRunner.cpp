/*
 * Shows windows modally through a runner that can be replaced. A QDialog runs its own exec loop.
 * Any other window runs a local event loop, which CloseWatcher or the window's destruction ends.
 * Afterwards the window that was active before gets the keyboard back. setModalRunner installs
 * another runner, and null brings back the real one.
 */
#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace platform {

namespace {

// Ends a local event loop when the watched window is hidden or destroyed.
class CloseWatcher final : public QObject {
 public:
  CloseWatcher(QWidget* w, QEventLoop* loop) : m_Loop(loop) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    // Returning false lets the window still receive its Hide and Close events.
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close) m_Loop->quit();
    return false;
  }

 private:
  QEventLoop* m_Loop;
};

class RealRunner final : public ModalRunner {
 public:
  int runModal(QWidget* window) override {
    if (!window) return 0;
    // The window that had the keyboard before gets it back afterwards, so
    // its shortcuts keep working where no window manager hands it back.
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && window->parentWidget()) before = window->parentWidget()->window();
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      const int result = dialog->exec();
      reactivate(before, window);
      return result;
    }
    // Becomes null if the window is deleted during the loop, so the cleanup below skips it.
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    CloseWatcher watcher(window, &loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    // A window that never became visible would never send Hide, so the loop is entered only when
    // it is shown.
    if (window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (guard) {
      guard->removeEventFilter(&watcher);
      guard->setWindowModality(Qt::NonModal);
    }
    reactivate(before, guard);
    return 0;
  }

 private:
  static void reactivate(const QPointer<QWidget>& before, QWidget* shown) {
    if (!before || before == shown || !before->isVisible()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    // Reactivates only when no modal window is up, or when the earlier window is itself the modal
    // one, so focus is not taken from a modal window that is still open.
    if (!modal || modal == before) before->activateWindow();
  }
};

RealRunner real;
ModalRunner* installed = nullptr;

}  // namespace

ModalRunner& modalRunner() { return installed ? *installed : real; }
void setModalRunner(ModalRunner* runner) { installed = runner; }
int runModal(QWidget* window) { return modalRunner().runModal(window); }

}  // namespace platform
