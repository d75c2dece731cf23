#pragma once
// A speech double that installs itself while it lives. It offers the voices
// a test names, and records every channel made (its voice, the texts it was
// given, whether it was cut off or released) and every simple speak call.

#include <memory>
#include <vector>

#include <QStringList>

#include "platform/Speech.h"

namespace testing_support {

class FakeSpeech final : public platform::Speech {
 public:
  // One channel made on a voice.
  struct Channel {
    QString voice;       // the voice's name
    qint64 index = 0;    // its number in the list, from 1
    QStringList texts;   // every text handed to it, in order
    bool cutOff = false; // an interrupt reached it while it lived
    bool released = false;
    bool finished = false;  // a test sets it: the voice has read to the end
  };

  FakeSpeech() { platform::setSpeech(this); }
  ~FakeSpeech() override { platform::setSpeech(nullptr); }
  FakeSpeech(const FakeSpeech&) = delete;
  FakeSpeech& operator=(const FakeSpeech&) = delete;

  // The machine's voices, in order, and the name of the default voice ("" for
  // none). A machine without speech has neither.
  QStringList voices{QStringLiteral("Alba"), QStringLiteral("Kal"), QStringLiteral("Slt")};
  QString defaultVoice = QStringLiteral("Kal");
  bool channelsAccept = true;  // what a channel's Speak answers
  bool makesChannels = true;   // false: no voice gives a channel

  std::vector<std::shared_ptr<Channel>> channels;  // every channel made, in order
  int listings = 0;                                // voice lists made
  QStringList spoken;                              // texts of the simple speak call
  QList<bool> interrupts;                          // and the interrupt flag of each

  // The texts spoken on channels, as "voice: text", in order.
  QStringList channelTexts() const {
    QStringList out;
    for (const auto& c : channels)
      for (const QString& t : c->texts) out << c->voice + QStringLiteral(": ") + t;
    return out;
  }
  // The number of interrupts (simple speak calls with the flag set).
  int interruptCount() const { return int(interrupts.count(true)); }

  std::unique_ptr<platform::SpeechVoices> Voices() override {
    ++listings;
    return std::make_unique<List>(*this, voices, defaultVoice);
  }
  void speak(const QString& text, bool interrupt) override {
    spoken << text;
    interrupts << interrupt;
    if (interrupt)
      for (const auto& c : channels)
        if (!c->released) c->cutOff = true;
  }
  bool isSpeaking() const override { return false; }

 private:
  class LiveChannel final : public platform::SpeechChannel {
   public:
    LiveChannel(std::shared_ptr<Channel> record, bool accepts) : m_Record(std::move(record)), m_Accepts(accepts) {}
    ~LiveChannel() override { m_Record->released = true; }
    bool Speak(const QString& text) override {
      m_Record->texts << text;
      return m_Accepts;
    }
    bool SpeechBusy() const override { return !m_Record->texts.isEmpty() && !m_Record->cutOff && !m_Record->finished; }

   private:
    std::shared_ptr<Channel> m_Record;
    bool m_Accepts;
  };

  class List final : public platform::SpeechVoices {
   public:
    List(FakeSpeech& owner, QStringList names, QString defaultName)
        : m_Owner(owner), m_Names(std::move(names)), m_Default(std::move(defaultName)) {}
    qint64 VoiceCount() const override { return m_Names.size(); }
    QString VoiceName(qint64 i) const override { return i >= 1 && i <= m_Names.size() ? m_Names.at(i - 1) : QString(); }
    QString DefaultVoiceName() const override { return m_Default; }
    std::unique_ptr<platform::SpeechChannel> NewChannel(qint64 i) override {
      if (i < 1 || i > m_Names.size() || !m_Owner.makesChannels) return nullptr;
      auto record = std::make_shared<Channel>();
      record->voice = m_Names.at(i - 1);
      record->index = i;
      m_Owner.channels.push_back(record);
      return std::make_unique<LiveChannel>(record, m_Owner.channelsAccept);
    }

   private:
    FakeSpeech& m_Owner;
    QStringList m_Names;
    QString m_Default;
  };
};

}  // namespace testing_support
