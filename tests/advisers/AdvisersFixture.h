#pragma once
// What the advisers' window tests share: a company at its start, the shipped
// pictures, speech and prompts recorded by doubles, a fixed screen, and
// windows shown without a nested event loop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/FakeScreen.h"
#include "support/FakeSpeech.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"
#include "support/widgets/StrayWindows.h"

namespace advisers_tests {

// A random source that answers a fixed number.
class FixedRandom final : public platform::RandomSource {
 public:
  explicit FixedRandom(double u) : m_U(u) { platform::setRandom(this); }
  ~FixedRandom() override { platform::setRandom(nullptr); }
  FixedRandom(const FixedRandom&) = delete;
  FixedRandom& operator=(const FixedRandom&) = delete;
  qint64 lessThan(qint64) override { return 0; }
  double number() override { return m_U; }

 private:
  double m_U;
};

class AdvisersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    Globals::ccurrency = 1;
    Preferences::SpeechOn = true;
    for (qint64 i = 0; i < VoiceGlobals::voices.kSize; ++i) VoiceGlobals::voices[i] = QString();
    Resources::SetFolder(QStringLiteral(MARLET_BUILD_DIR "/resources"));
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    flush();
    platform::setClock({});
    Resources::SetFolder(QString());
    Preferences::SpeechOn = true;
  }

  // Shows the one window of class W, made now, without waiting.
  template <class W>
  static W* open() {
    W* w = W::instance();
    w->show();
    return w;
  }
  // Lets closed windows be deleted.
  static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  testing_support::FakeScreen screen;
  testing_support::FakePrompts prompts;
  testing_support::FakeSpeech speech;
};

}  // namespace advisers_tests
