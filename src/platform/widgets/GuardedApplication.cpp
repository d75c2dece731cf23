#include "platform/widgets/GuardedApplication.h"

#include "platform/Guard.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// An exception thrown while an event is delivered is caught here and passed to UnhandledException.
// The event then counts as unhandled, and notify returns false.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    UnhandledException(std::current_exception());
  }
  return false;
}

void GuardedApplication::UnhandledException(std::exception_ptr failure) noexcept { reportFailure(failure); }

}  // namespace platform
