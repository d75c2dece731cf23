#pragma once
// What the tests of the settings and about windows share: the settings of a
// first start, no preference file yet, a private resources folder, and the
// desktop's services replaced by recorders.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "support/Fakes.h"
#include "support/widgets/FakeDesktop.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace settings_tests {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources.isValid());
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Preferences::PreferenceDefaults();
    Globals::currencysymbol.clear();
    for (qint64 v = 0; v < 5; ++v) VoiceGlobals::voices[v].clear();
    Resources::SetFolder(resources.path());
    Resources::ResetCaches();
    QFile::remove(preferenceFile());
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    QFile::remove(preferenceFile());
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }

  static QString preferenceFile() { return Preferences::GetPreferenceFolder(); }
  // The preference file's lines; none when there is no file.
  static QStringList fileLines() {
    QFile f(preferenceFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // A file in the private resources folder.
  void putResource(const QString& name, const QByteArray& content) {
    QFile f(QDir(resources.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // A picture of one colour in the private resources folder.
  void putPicture(const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QDir(resources.path()).filePath(name + QStringLiteral(".png"))));
  }

  QTemporaryDir resources;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  testing_support::FakeUrlOpener urls;
  testing_support::FakeOffice office;
};

}  // namespace settings_tests
