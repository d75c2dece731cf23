// The speech layer: which engine it takes, that it stays silent without one,
// that an installed speech replaces the desktop's, and how a reading finds
// its voice among the installed ones.

#include <gtest/gtest.h>

#include <QTextToSpeech>

#include "platform/Speech.h"
#include "support/FakeSpeech.h"

using platform::HeldSpeech;
using platform::SpeakInVoice;
using platform::StopRule;
using platform::VoiceChoice;
using testing_support::FakeSpeech;

namespace {

// An engine that cannot work: its state is Error.
QTextToSpeech* brokenEngine() { return new QTextToSpeech(QStringLiteral("no-such-speech-engine")); }

bool fliteInstalled() { return QTextToSpeech::availableEngines().contains(QStringLiteral("flite")); }

TEST(Speech, WithoutAWorkingEngineItListsNoVoicesAndSaysNothing) {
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
    EXPECT_FALSE(speech->isSpeaking());
    const std::unique_ptr<platform::SpeechVoices> voices = speech->Voices();
    ASSERT_NE(voices, nullptr);
    EXPECT_EQ(voices->VoiceCount(), 0);
    EXPECT_EQ(voices->DefaultVoiceName(), QString());
    EXPECT_EQ(voices->NewChannel(1), nullptr);
    // The default engine first, then flite; looked for once only.
    EXPECT_EQ(asked, QStringList({QString(), QStringLiteral("flite")}));

    // Reading aloud through it: silence, and the window's channel stays.
    platform::setSpeech(speech.get());
    HeldSpeech held;
    EXPECT_EQ(SpeakInVoice(held, QString(), QStringLiteral("Hello"), VoiceChoice::NameOrDefault), 0);
    EXPECT_EQ(held.c, nullptr);
    platform::setSpeech(nullptr);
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
  EXPECT_FALSE(speech->isSpeaking());
  EXPECT_EQ(made, 0);
}

TEST(Speech, ADefaultEngineInErrorGivesFlite) {
  if (!fliteInstalled()) GTEST_SKIP() << "the flite engine is not installed";
  QStringList asked;
  auto speech = platform::makeSystemSpeech([&](const QString& engine) {
    asked << engine;
    return engine.isEmpty() ? brokenEngine() : new QTextToSpeech(engine);
  });
  const std::unique_ptr<platform::SpeechVoices> voices = speech->Voices();
  if (voices->VoiceCount() == 0) GTEST_SKIP() << "flite offers no voice on this machine";
  EXPECT_EQ(asked.first(), QString());
  EXPECT_EQ(asked.at(1), QStringLiteral("flite"));
  // Flite's default voice is one of the voices listed.
  QStringList names;
  for (qint64 i = 1; i <= voices->VoiceCount(); ++i) names << voices->VoiceName(i);
  EXPECT_TRUE(names.contains(voices->DefaultVoiceName())) << names.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(voices->VoiceName(0), QString());
  EXPECT_EQ(voices->VoiceName(voices->VoiceCount() + 1), QString());
}

TEST(Speech, TheDesktopsSpeechMakesChannelsOnItsVoices) {
  auto speech = platform::makeSystemSpeech();
  const std::unique_ptr<platform::SpeechVoices> voices = speech->Voices();
  if (voices->VoiceCount() == 0) GTEST_SKIP() << "no speech engine with voices on this machine";
  std::unique_ptr<platform::SpeechChannel> channel = voices->NewChannel(voices->VoiceCount());
  ASSERT_NE(channel, nullptr);
  EXPECT_FALSE(channel->SpeechBusy());
  EXPECT_EQ(voices->NewChannel(voices->VoiceCount() + 1), nullptr);
  // The interrupt reaches a live channel and a released one alike, harmlessly.
  EXPECT_NO_THROW(speech->speak(QStringLiteral(" "), true));
  channel.reset();
  EXPECT_NO_THROW(speech->speak(QStringLiteral(" "), true));
}

TEST(Speech, AChannelIsBusyFromTheTextItTookUntilItIsCutOff) {
  auto speech = platform::makeSystemSpeech();
  const std::unique_ptr<platform::SpeechVoices> voices = speech->Voices();
  if (voices->VoiceCount() == 0) GTEST_SKIP() << "no speech engine with voices on this machine";
  std::unique_ptr<platform::SpeechChannel> channel = voices->NewChannel(1);
  ASSERT_NE(channel, nullptr);
  // A blank says nothing, so the channel stays idle.
  channel->Speak(QStringLiteral(" "));
  EXPECT_FALSE(channel->SpeechBusy());
  // Busy at once, before the engine has reported anything; an engine that
  // failed (no audio) reports not speaking.
  if (channel->Speak(QStringLiteral("Good morning.")))
    EXPECT_TRUE(channel->SpeechBusy());
  else
    EXPECT_FALSE(channel->SpeechBusy());
  speech->speak(QStringLiteral(" "), true);
  EXPECT_FALSE(channel->SpeechBusy());
}

TEST(Speech, CutOffSpeechInterruptsOnlyWithSpeechOn) {
  FakeSpeech speech;
  HeldSpeech held;
  SpeakInVoice(held, QString(), QStringLiteral("Hello"), VoiceChoice::NameOrDefault);
  platform::CutOffSpeech(false);
  EXPECT_TRUE(speech.spoken.isEmpty());
  EXPECT_TRUE(held.c->SpeechBusy());
  platform::CutOffSpeech(true);
  EXPECT_EQ(speech.spoken, QStringList{QStringLiteral(" ")});
  EXPECT_EQ(speech.interruptCount(), 1);
  EXPECT_FALSE(held.c->SpeechBusy());
}

TEST(Speech, AnInstalledSpeechIsUsedUntilItIsRemoved) {
  {
    FakeSpeech fake;
    platform::speech().speak(QStringLiteral("Hello"), true);
    EXPECT_EQ(fake.spoken, QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(fake.interruptCount(), 1);
  }
  // With the fake gone the desktop's speech is back, and never throws.
  EXPECT_NO_THROW(platform::speech().speak(QStringLiteral(" "), true));
}

// ---- reading aloud in a voice ------------------------------------------------------

TEST(SpeakInVoice, FindsTheVoiceByNameOrFallsBackToTheDefault) {
  struct Case {
    const char* name;
    VoiceChoice choice;
    const char* expected;  // the voice that speaks, "" for none
  };
  const Case cases[] = {
      {"", VoiceChoice::NameOrDefault, "Slt"},
      {"Available Voices", VoiceChoice::NameOrDefault, "Slt"},
      {"available VOICES", VoiceChoice::NameOrDefault, "Slt"},
      {"KAL", VoiceChoice::NameOrDefault, "kal"},
      {"Alba", VoiceChoice::NameOrDefault, "Alba"},
      // A voice of another machine or engine: the default voice speaks.
      {"Microsoft Zira", VoiceChoice::NameOrDefault, "Slt"},
      {"Alba", VoiceChoice::DefaultVoice, "Slt"},
      {"", VoiceChoice::DefaultVoice, "Slt"},
      {"ALBA", VoiceChoice::ExactName, "Alba"},
      {"", VoiceChoice::ExactName, ""},
      {"Available Voices", VoiceChoice::ExactName, ""},
      {"Microsoft Zira", VoiceChoice::ExactName, ""},
  };
  FakeSpeech speech;
  speech.voices = {QStringLiteral("Alba"), QStringLiteral("kal"), QStringLiteral("Slt")};
  speech.defaultVoice = QStringLiteral("Slt");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + std::to_string(int(c.choice)));
    speech.channels.clear();
    HeldSpeech held;
    const int started = SpeakInVoice(held, QString::fromUtf8(c.name), QStringLiteral("Good Morning"), c.choice);
    if (*c.expected) {
      EXPECT_EQ(started, 1);
      EXPECT_EQ(speech.channelTexts(), QStringList{QString::fromUtf8(c.expected) + QStringLiteral(": Good Morning")});
      ASSERT_NE(held.c, nullptr);
      EXPECT_TRUE(held.c->SpeechBusy());
    } else {
      EXPECT_EQ(started, 0);
      EXPECT_TRUE(speech.channels.empty());
      EXPECT_EQ(held.c, nullptr);
    }
  }
}

TEST(SpeakInVoice, EveryVoiceOfTheNameSpeaksAndTheWindowHoldsTheLastChannel) {
  FakeSpeech speech;
  speech.voices = {QStringLiteral("Kal"), QStringLiteral("Alba"), QStringLiteral("kal")};
  HeldSpeech held;
  EXPECT_EQ(SpeakInVoice(held, QStringLiteral("kal"), QStringLiteral("Sales are up."), VoiceChoice::NameOrDefault), 2);
  ASSERT_EQ(speech.channels.size(), 2u);
  EXPECT_EQ(speech.channels[0]->index, 1);
  EXPECT_EQ(speech.channels[1]->index, 3);
  EXPECT_EQ(speech.channelTexts(), QStringList({"Kal: Sales are up.", "kal: Sales are up."}));
  // c is the second; the first goes on speaking beside it.
  EXPECT_TRUE(held.c->SpeechBusy());
  EXPECT_FALSE(speech.channels[0]->released);
  EXPECT_FALSE(speech.channels[1]->released);

  // The next reading starts afresh on new channels and lets the old ones go.
  EXPECT_EQ(SpeakInVoice(held, QStringLiteral("Alba"), QStringLiteral("Again."), VoiceChoice::NameOrDefault), 1);
  EXPECT_TRUE(speech.channels[0]->released);
  EXPECT_TRUE(speech.channels[1]->released);
  EXPECT_FALSE(speech.channels[2]->released);
  EXPECT_EQ(speech.channels[2]->voice, QStringLiteral("Alba"));

  // A reading that finds no voice leaves the window's channel alone.
  speech.defaultVoice.clear();
  EXPECT_EQ(SpeakInVoice(held, QString(), QStringLiteral("Nobody hears this."), VoiceChoice::NameOrDefault), 0);
  EXPECT_FALSE(speech.channels[2]->released);
  EXPECT_EQ(speech.channels.size(), 3u);

  // Releasing what the window holds cuts off its speech.
  held = HeldSpeech();
  EXPECT_TRUE(speech.channels[2]->released);
}

TEST(SpeakInVoice, TheFirstAcceptedRuleStopsAtTheFirstVoiceThatTakesTheText) {
  struct Case {
    bool accepts;
    int channels;
  };
  // Two voices of the name: one channel when the first takes the text; both
  // tried when neither does, and the window holds the second.
  for (const Case c : {Case{true, 1}, Case{false, 2}}) {
    FakeSpeech speech;
    speech.voices = {QStringLiteral("Kal"), QStringLiteral("Kal")};
    speech.channelsAccept = c.accepts;
    HeldSpeech held;
    EXPECT_EQ(SpeakInVoice(held, QStringLiteral("Kal"), QStringLiteral("Hi"), VoiceChoice::ExactName,
                           StopRule::FirstAccepted),
              c.channels);
    ASSERT_EQ(int(speech.channels.size()), c.channels);
    EXPECT_EQ(speech.channels.back()->released, false);
    EXPECT_TRUE(held.earlier.empty());
  }
}

TEST(SpeakInVoice, AddedStepsRunAtEachMatchAndTheVoiceListIsKeptWhenAsked) {
  FakeSpeech speech;
  speech.voices = {QStringLiteral("Kal"), QStringLiteral("Alba"), QStringLiteral("Kal")};
  QStringList order;
  platform::ReadAloudSteps steps;
  steps.beforeChannel = [&] { order << QStringLiteral("label") + QString::number(speech.channels.size()); };
  steps.beforeSpeak = [&] { order << QStringLiteral("timers") + QString::number(speech.channels.size()); };
  HeldSpeech held;
  SpeakInVoice(held, QStringLiteral("Kal"), QStringLiteral("Hi"), VoiceChoice::ExactName, StopRule::EveryMatch, true,
               steps);
  EXPECT_EQ(order, QStringList({"label0", "timers1", "label1", "timers2"}));
  ASSERT_NE(held.s, nullptr);
  EXPECT_EQ(held.s->VoiceCount(), 3);
  EXPECT_EQ(speech.listings, 1);

  // No voice of the name: the steps do not run; without keeping, s stays.
  order.clear();
  SpeakInVoice(held, QStringLiteral("Zira"), QStringLiteral("Hi"), VoiceChoice::ExactName, StopRule::EveryMatch,
               false, steps);
  EXPECT_TRUE(order.isEmpty());
  EXPECT_EQ(held.s->VoiceCount(), 3);
  EXPECT_EQ(speech.listings, 2);
}

TEST(SpeakInVoice, AVoiceThatGivesNoChannelSaysNothing) {
  FakeSpeech speech;
  speech.makesChannels = false;
  HeldSpeech held;
  EXPECT_EQ(SpeakInVoice(held, QString(), QStringLiteral("Hi"), VoiceChoice::NameOrDefault), 0);
  EXPECT_EQ(held.c, nullptr);
}

}  // namespace
