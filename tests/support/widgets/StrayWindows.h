#pragma once
// Cleaning up between window tests.

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "shell/MenuBar1.h"

namespace testing_support {

// Closes every window the test left open, but for the one it keeps and the
// program's menu bar, and lets the closed windows be deleted.
inline void closeStrayWindows(QWidget* keep = nullptr) {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != keep && !qobject_cast<MenuBar1*>(w)) windows << w;
  for (const QPointer<QWidget>& w : windows)
    if (w) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
