#pragma once
// Reading texts aloud. The program speaks through speech(): the desktop's
// speech service in its default voice (the default engine, else flite), or
// silence when the machine has none. Nothing here ever throws, and the
// service is only started on the first text spoken, so start-up pays nothing.

#include <functional>
#include <memory>

#include <QString>

class QTextToSpeech;

namespace platform {

class Speech {
 public:
  virtual ~Speech() = default;
  // Speaks text. With interrupt, any speech in progress is cut off first and
  // the text starts at once; without it, the text follows what is being said.
  // A text of blanks only says nothing: speak(" ", true) silences.
  virtual void speak(const QString& text, bool interrupt) = 0;
  // Cuts off the speech in progress and forgets anything waiting.
  virtual void stop() = 0;
  // True while a text is being read.
  virtual bool isSpeaking() const = 0;
};

// The speech in force: the desktop's unless a test installed another.
Speech& speech();
// Installs speech (not owned); nullptr goes back to the desktop's.
void setSpeech(Speech* s);

// Makes an engine by name ("" for the desktop's default engine); may return
// nullptr or an engine in its error state.
using SpeechEngineFactory = std::function<QTextToSpeech*(const QString& engine)>;

// The desktop's speech: tries the default engine, then "flite", and stays
// silent when neither works. A factory replaces the real engines (tests).
std::unique_ptr<Speech> makeSystemSpeech(SpeechEngineFactory factory = {});

}  // namespace platform
