// The speech layer: the one engine of the run (which it takes, when it is
// made, that it stays silent without one and keeps going after errors, how
// its channels share it), that an installed speech replaces the desktop's,
// and how a reading finds its voice among the installed ones.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextToSpeech>
#include <QThread>

#include "platform/Speech.h"
#include "support/FakeSpeech.h"

using platform::HeldSpeech;
using platform::SpeakInVoice;
using platform::StopRule;
using platform::VoiceChoice;
using testing_support::FakeSpeech;

namespace {

bool fliteInstalled() { return QTextToSpeech::availableEngines().contains(QStringLiteral("flite")); }

// Lets the engine report for a while.
void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// Every test starts its own engine of the run, and leaves the next to the
// program's own choice.
class SpeechEngineTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::restartSpeechEngine(); }
};

TEST_F(SpeechEngineTest, WithoutAWorkingEngineItListsNoVoicesAndSaysNothing) {
  struct Case {
    const char* name;
    QStringList engines;
    int made;
  };
  const Case cases[] = {
      // No speech plug-in at all behaves as one that is not installed.
      {"an engine that is not installed", {QStringLiteral("no-such-speech-engine")}, 1},
      {"neither of two", {QStringLiteral("no-such-speech-engine"), QStringLiteral("nor-this-one")}, 1},
      {"no engine to try", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::restartSpeechEngine(c.engines);
    platform::Speech& speech = platform::speech();
    EXPECT_NO_THROW(speech.speak(QStringLiteral("Your staff go on strike."), true));
    EXPECT_NO_THROW(speech.speak(QStringLiteral("Again."), false));
    EXPECT_FALSE(speech.isSpeaking());
    const std::unique_ptr<platform::SpeechVoices> voices = speech.Voices();
    ASSERT_NE(voices, nullptr);
    EXPECT_EQ(voices->VoiceCount(), 0);
    EXPECT_EQ(voices->DefaultVoiceName(), QString());
    EXPECT_EQ(voices->NewChannel(1), nullptr);

    // Reading aloud through it: silence, and the window's channel stays.
    HeldSpeech held;
    EXPECT_EQ(SpeakInVoice(held, QString(), QStringLiteral("Hello"), VoiceChoice::NameOrDefault), 0);
    EXPECT_EQ(held.c, nullptr);
    settle(50);
    const platform::SpeechEngineReport report = platform::speechEngineReport();
    // The engine that failed is kept: asking again makes no other.
    EXPECT_EQ(report.made, c.made);
    EXPECT_EQ(report.engine, QString());
    EXPECT_EQ(report.texts, 0);
  }
}

TEST_F(SpeechEngineTest, TheEngineIsMadeForTheFirstTextAndListsItsVoicesOnce) {
  platform::restartSpeechEngine();
  // Windows silence speech as they close, often before anything was read:
  // that alone must not start a speech service.
  platform::speech().speak(QStringLiteral(" "), true);
  platform::speech().speak(QString(), true);
  platform::CutOffSpeech(true);
  EXPECT_FALSE(platform::speech().isSpeaking());
  EXPECT_EQ(platform::speechEngineReport().made, 0);

  // Listing the voices makes it; listing them again, speaking, or switching
  // the speech off and on again makes no other.
  const std::unique_ptr<platform::SpeechVoices> first = platform::speech().Voices();
  EXPECT_EQ(platform::speechEngineReport().made, 1);
  platform::speech().speak(QStringLiteral("Hello."), true);
  platform::CutOffSpeech(false);
  platform::CutOffSpeech(true);
  const std::unique_ptr<platform::SpeechVoices> second = platform::speech().Voices();
  ASSERT_EQ(second->VoiceCount(), first->VoiceCount());
  for (qint64 i = 1; i <= first->VoiceCount(); ++i) EXPECT_EQ(second->VoiceName(i), first->VoiceName(i));
  settle(100);
  EXPECT_EQ(platform::speechEngineReport().made, 1);
}

TEST_F(SpeechEngineTest, AMissingDefaultEngineGivesFliteOnTheSameEngine) {
  if (!fliteInstalled()) GTEST_SKIP() << "the flite engine is not installed";
  platform::restartSpeechEngine({QStringLiteral("no-such-speech-engine"), QStringLiteral("flite")});
  const std::unique_ptr<platform::SpeechVoices> voices = platform::speech().Voices();
  ASSERT_GT(voices->VoiceCount(), 0);
  const platform::SpeechEngineReport report = platform::speechEngineReport();
  EXPECT_EQ(report.engine, QStringLiteral("flite"));
  EXPECT_EQ(report.made, 1);
  // Flite's default voice is one of the voices listed.
  QStringList names;
  for (qint64 i = 1; i <= voices->VoiceCount(); ++i) names << voices->VoiceName(i);
  EXPECT_TRUE(names.contains(voices->DefaultVoiceName())) << names.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(voices->VoiceName(0), QString());
  EXPECT_EQ(voices->VoiceName(voices->VoiceCount() + 1), QString());
  EXPECT_EQ(voices->NewChannel(voices->VoiceCount() + 1), nullptr);
}

TEST_F(SpeechEngineTest, AChannelIsBusyFromTheTextItTookUntilItIsCutOffAndTheEngineOutlivesErrors) {
  if (!fliteInstalled()) GTEST_SKIP() << "the flite engine is not installed";
  platform::restartSpeechEngine();
  std::unique_ptr<platform::SpeechVoices> voices = platform::speech().Voices();
  ASSERT_GT(voices->VoiceCount(), 0);
  std::unique_ptr<platform::SpeechChannel> channel = voices->NewChannel(1);
  ASSERT_NE(channel, nullptr);
  // A blank says nothing, so the channel stays idle and the engine is not asked.
  EXPECT_TRUE(channel->Speak(QStringLiteral(" ")));
  EXPECT_FALSE(channel->SpeechBusy());
  EXPECT_EQ(platform::speechEngineReport().texts, 0);
  // Busy at once, before the engine has reported anything.
  EXPECT_TRUE(channel->Speak(QStringLiteral("Good morning.")));
  EXPECT_TRUE(channel->SpeechBusy());
  EXPECT_EQ(platform::speechEngineReport().texts, 1);
  platform::speech().speak(QStringLiteral(" "), true);
  EXPECT_FALSE(channel->SpeechBusy());

  // Whatever becomes of the sound (without a sound device the engine fails
  // at its first text), the engine reports, takes every later text, and stays
  // the one engine; a failed engine makes no channel busy.
  // Each is given time to be handed over after the engine's rest, and, with
  // a sound device, to be heard to its end.
  auto heard = [&channel] {
    settle(1100);
    for (int waited = 0; channel->SpeechBusy() && waited < 8000; waited += 50) settle(50);
  };
  for (int i = 0; i < 4; ++i) {
    channel->Speak(QStringLiteral("Text number %1.").arg(i));
    heard();
  }
  heard();
  const platform::SpeechEngineReport report = platform::speechEngineReport();
  EXPECT_EQ(report.made, 1);
  EXPECT_EQ(report.engine, QStringLiteral("flite"));
  EXPECT_GE(report.texts, 5);
  EXPECT_GE(report.reports, 1);
  // The interrupt reaches a live channel and a released one alike, harmlessly.
  EXPECT_NO_THROW(platform::speech().speak(QStringLiteral(" "), true));
  channel.reset();
  voices.reset();
  EXPECT_NO_THROW(platform::speech().speak(QStringLiteral(" "), true));
  settle(100);
}

TEST_F(SpeechEngineTest, TheVoicesOfOneReadingTakeTurnsAndANewReadingCutsThemOff) {
  if (!fliteInstalled()) GTEST_SKIP() << "the flite engine is not installed";
  platform::restartSpeechEngine();
  // Nothing runs the event loop here, so the engine has reported nothing yet.
  const std::unique_ptr<platform::SpeechVoices> reading = platform::speech().Voices();
  ASSERT_GE(reading->VoiceCount(), 2);
  std::unique_ptr<platform::SpeechChannel> first = reading->NewChannel(1);
  std::unique_ptr<platform::SpeechChannel> second = reading->NewChannel(2);
  first->Speak(QStringLiteral("Sales are up."));
  second->Speak(QStringLiteral("Sales are up."));
  EXPECT_TRUE(first->SpeechBusy());
  EXPECT_TRUE(second->SpeechBusy()) << "the second voice waits its turn";
  EXPECT_EQ(platform::speechEngineReport().texts, 1);

  // Releasing the first lets the second have its turn.
  first.reset();
  EXPECT_TRUE(second->SpeechBusy());

  // A new reading (a new list of the voices) cuts off the last one's voices.
  const std::unique_ptr<platform::SpeechVoices> next = platform::speech().Voices();
  std::unique_ptr<platform::SpeechChannel> third = next->NewChannel(1);
  third->Speak(QStringLiteral("Prices fall."));
  EXPECT_FALSE(second->SpeechBusy());
  EXPECT_TRUE(third->SpeechBusy());

  // The simple speak call queues behind it unless it interrupts.
  platform::speech().speak(QStringLiteral("Welcome."), false);
  EXPECT_TRUE(third->SpeechBusy());
  EXPECT_TRUE(platform::speech().isSpeaking());
  platform::speech().speak(QStringLiteral("Goodbye."), true);
  EXPECT_FALSE(third->SpeechBusy());
  EXPECT_TRUE(platform::speech().isSpeaking());
  platform::CutOffSpeech(true);
  EXPECT_FALSE(platform::speech().isSpeaking());
  settle(100);
  EXPECT_EQ(platform::speechEngineReport().made, 1);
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
