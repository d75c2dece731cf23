#include "platform/widgets/GuardedApplication.h"

#include "platform/Guard.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportFailure(std::current_exception());
  }
  return false;
}

}  // namespace platform
