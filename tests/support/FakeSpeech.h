#pragma once
// A speech double: records every text spoken and every stop, in order, and
// installs itself while it lives.

#include <QStringList>

#include "platform/Speech.h"

namespace testing_support {

class FakeSpeech final : public platform::Speech {
 public:
  FakeSpeech() { platform::setSpeech(this); }
  ~FakeSpeech() override { platform::setSpeech(nullptr); }

  void speak(const QString& text, bool interrupt) override {
    spoken << text;
    interrupts << interrupt;
    speaking = !text.trimmed().isEmpty();
  }
  void stop() override {
    ++stops;
    speaking = false;
  }
  bool isSpeaking() const override { return speaking; }

  QStringList spoken;        // every text, in order
  QList<bool> interrupts;    // the interrupt flag of each
  int stops = 0;
  bool speaking = false;
};

}  // namespace testing_support
