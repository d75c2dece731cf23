// The speech layer: which engine it takes, that it stays silent without one,
// and that an installed speech replaces the desktop's.

#include <gtest/gtest.h>

#include <QTextToSpeech>

#include "platform/Speech.h"
#include "support/FakeSpeech.h"

namespace {

// An engine that cannot work: its state is Error.
QTextToSpeech* brokenEngine() { return new QTextToSpeech(QStringLiteral("no-such-speech-engine")); }

TEST(Speech, TriesTheDefaultEngineThenFliteAndStaysSilentWhenNeitherWorks) {
  struct Case {
    const char* name;
    std::function<QTextToSpeech*(const QString&)> make;
  };
  const Case cases[] = {
      {"engines in their error state", [](const QString&) { return brokenEngine(); }},
      {"no engine at all", [](const QString&) -> QTextToSpeech* { return nullptr; }},
      {"an engine that throws", [](const QString&) -> QTextToSpeech* { throw std::runtime_error("no audio"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList asked;
    auto speech = platform::makeSystemSpeech([&](const QString& engine) {
      asked << engine;
      return c.make(engine);
    });
    EXPECT_NO_THROW(speech->speak(QStringLiteral("Your staff go on strike."), true));
    EXPECT_NO_THROW(speech->speak(QStringLiteral("Again."), false));
    EXPECT_NO_THROW(speech->stop());
    EXPECT_FALSE(speech->isSpeaking());
    // Looked for once only, in this order, however often it is asked to speak.
    EXPECT_EQ(asked, QStringList({QString(), QStringLiteral("flite")}));
  }
}

TEST(Speech, NoEngineIsLookedForBeforeTheFirstText) {
  int made = 0;
  auto speech = platform::makeSystemSpeech([&](const QString&) {
    ++made;
    return brokenEngine();
  });
  // Windows silence speech as they close, often before anything was read:
  // that alone must not start a speech service.
  speech->speak(QStringLiteral(" "), true);
  speech->speak(QString(), true);
  speech->stop();
  EXPECT_FALSE(speech->isSpeaking());
  EXPECT_EQ(made, 0);
}

TEST(Speech, AnInstalledSpeechIsUsedUntilItIsRemoved) {
  {
    testing_support::FakeSpeech fake;
    platform::speech().speak(QStringLiteral("Hello"), true);
    platform::speech().stop();
    EXPECT_EQ(fake.spoken, QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(fake.stops, 1);
  }
  // With the fake gone the desktop's speech is back, and never throws.
  EXPECT_NO_THROW(platform::speech().stop());
}

}  // namespace
