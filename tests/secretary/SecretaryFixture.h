#pragma once
// What the secretary's tests share: the office tests' company, recorders and
// screen, the shipped resources (answers, portraits, the talking head)
// unless a test points elsewhere, a recording speech double with three
// voices, and a clock the test sets.

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "model/Resources.h"
#include "office/OfficeFixture.h"
#include "platform/Clock.h"
#include "support/FakeSpeech.h"

namespace secretary_tests {

inline const QString kShippedResources = QStringLiteral(MARLET_SOURCE_DIR "/resources");

class SecretaryTest : public office_tests::OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    UseResources(kShippedResources);
    SetHour(10, 0);
    for (qint64 v = 0; v < 5; ++v) VoiceGlobals::voices[v].clear();
    VoiceGlobals::defaultvoicename.clear();
    VoiceGlobals::defaultvoicepos = 0;
  }
  void TearDown() override {
    platform::setClock({});
    OfficeTest::TearDown();
  }

  static void UseResources(const QString& folder) {
    Resources::SetFolder(folder);
    Resources::ResetCaches();
  }
  static void SetHour(int hour, int minute) {
    const QDateTime at(QDate(2026, 3, 9), QTime(hour, minute));
    platform::setClock([at] { return at; });
  }
  // A file in the test's own resources folder.
  void PutResource(const QString& name, const QByteArray& content) {
    QFile f(QDir(resources.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }

  testing_support::FakeSpeech speech;
};

}  // namespace secretary_tests
