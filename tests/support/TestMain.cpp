// The main of every test program: offscreen windows at one pixel a point
// whatever the desktop session's scaling, a pinned locale, the program's own
// font, and a private home, settings and documents folder for the whole run.
// Built twice:
// with MARLET_TEST_WIDGETS for the window tests (a QApplication), and without
// it for the model and platform tests, which run on a QGuiApplication and so
// load no widgets at all.

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#ifdef MARLET_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/Random.h"

// Sanitizer settings of every test program. Address and undefined-behaviour
// findings stop the program and fail its test, and so does a leak: the leak
// check runs at exit, with tests/lsan.supp naming the few allocations made
// inside Qt's libraries that Qt itself leaves behind. The sanitizer runtime
// of this compiler misreads some blocks of thread-local storage that
// libraries loaded at run time make, and the leak check at exit then crashes
// (a "Tracer caught signal 11" with no leak); intercept_tls_get_addr=0 keeps
// it from reading them (google/sanitizers#1322).
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options() {
  return "suppressions=\"" MARLET_SOURCE_DIR "/tests/lsan.supp\":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A desktop session scales windows and fonts through these; the tests
  // measure windows and text in the program's own pixels.
  for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                              "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
                              "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO"})
    qunsetenv(scaling);
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  QDir(home.path()).mkpath(QStringLiteral("share"));
  QDir(home.path()).mkpath(QStringLiteral("Documents"));
  QDir(home.path()).mkpath(QStringLiteral("runtime"));
  QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DOCUMENTS_DIR", home.filePath(QStringLiteral("Documents")).toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toLocal8Bit());
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
  TestApplication::setApplicationName(QStringLiteral("Marlet"));
  TestApplication::setFont(platform::SystemFont());
  platform::seedRandom(20261212);
  const int status = RUN_ALL_TESTS();
  Resources::ReleaseMedia();
  return status;
}
