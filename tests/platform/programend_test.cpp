// The end of the program: the event loop returns the exit status asked for.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/ProgramEnd.h"

namespace {

TEST(ProgramEnd, TheEventLoopReturnsTheStatusAskedFor) {
  for (const int status : {1, 0}) {
    platform::setExitStatus(status);
    QTimer::singleShot(0, [] { platform::endProgram(); });
    EXPECT_EQ(QCoreApplication::exec(), status);
  }
}

}  // namespace
