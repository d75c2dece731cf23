#pragma once
// What the shell's tests share: fresh game state, the desktop's services
// replaced by recorders, the application's handlers bound to the one menu
// bar, and a private resources folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "support/widgets/FakeDesktop.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/FakePrinting.h"
#include "support/FakeSound.h"
#include "support/Fakes.h"
#include "support/widgets/StrayWindows.h"

namespace shell_tests {

using testing_support::closeStrayWindows;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources.isValid());
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Resources::SetFolder(resources.path());
    Resources::ResetCaches();
    MenuBar1::ClearMenuHandlers();
    App::InstallMenuBar();
    App::AddMenuHandlers();
    for (QAction* a : bar()->findChildren<QAction*>()) a->setChecked(false);
  }
  void TearDown() override {
    closeStrayWindows();
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }

  static MenuBar1* bar() { return MenuBar1::instance(); }
  static QAction* item(const char* name) { return bar()->item(QString::fromLatin1(name)); }
  // Chooses a menu item as the player does.
  static void choose(const char* name) {
    QAction* a = item(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // A file in the private resources folder.
  QString putResource(const QString& name, const QByteArray& content = "RIFF") {
    const QString path = QDir(resources.path()).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return path;
  }

  QTemporaryDir resources;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  testing_support::FakeUrlOpener urls;
  testing_support::FakePrintService printing;
  testing_support::FakeOffice office;
};

}  // namespace shell_tests
