/*
 * Ends the program through a function a test installed, else by stopping the Qt event loop with
 * the stored status.
 */
#include "platform/ProgramEnd.h"

#include <QCoreApplication>

namespace platform {
namespace {

std::function<void()>& replacement() {
  static std::function<void()> end;
  return end;
}

int& status() {
  static int code = 0;
  return code;
}

}  // namespace

void endProgram() {
  // A set replacement runs instead, and the status goes unused.
  if (replacement()) {
    replacement()();
    return;
  }
  QCoreApplication::exit(status());
}

void setProgramEnd(std::function<void()> end) { replacement() = std::move(end); }

int exitStatus() { return status(); }
void setExitStatus(int code) { status() = code; }

}  // namespace platform
