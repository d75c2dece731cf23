#pragma once
// The application object's backstop: a failure escaping any event delivery is
// shown as the last-resort message and the program runs on.

#include <QApplication>

namespace platform {

class GuardedApplication : public QApplication {
  Q_OBJECT
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
