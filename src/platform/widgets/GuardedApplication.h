#pragma once
// The application object's backstop: a failure escaping any event delivery is
// handed to the application's handler, which shows the last-resort message
// (reportFailure), and the program runs on.

#include <exception>

#include <QApplication>

namespace platform {

class GuardedApplication : public QApplication {
  Q_OBJECT
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // The application's handler of a failure that escaped an event. Never
  // throws; by itself it shows the last-resort message.
  virtual void UnhandledException(std::exception_ptr failure) noexcept;
};

}  // namespace platform
