#include "platform/ProgramEnd.h"

#include <QCoreApplication>

namespace platform {
namespace {

std::function<void()>& replacement() {
  static std::function<void()> end;
  return end;
}

}  // namespace

void endProgram() {
  if (replacement()) {
    replacement()();
    return;
  }
  QCoreApplication::exit(0);
}

void setProgramEnd(std::function<void()> end) { replacement() = std::move(end); }

}  // namespace platform
