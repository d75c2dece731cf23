#pragma once
// Reading texts aloud.
//
// The program speaks through speech(): the desktop's speech service, or
// silence when the machine has none. Two ways of speaking:
// - the simple speak call, speak(text, interrupt), in the default voice;
//   speak(" ", true) cuts off every speech in progress, on every channel;
// - voices and channels: Voices() lists the installed voices, and a channel
//   made on one of them reads a text in that voice while the program goes
//   on, until it ends, is cut off, or the channel is released.
// SpeakInVoice() is the one procedure that finds a voice by its name and
// starts a text on it; every window that reads aloud goes through it, and
// CutOffSpeech() silences it as the player leaves such a window.
//
// The desktop's speech is one engine for the whole run. It is made when
// something is first to be said or listed (so start-up pays nothing for it),
// its voices are listed then, once, and it is never deleted before the
// application ends, after every window and so every channel has gone. Voice
// lists and channels are light handles over it: a channel chooses its voice
// on the engine as its text starts, and releasing one only cuts off its
// text. The engine says one text at a time; a new reading cuts off the one
// before, and the channels of one reading (several voices of one name) read
// in turn. It is driven at a pace it can bear: one command at a time, each
// once the engine has reported the one before, with a short rest after a
// text ends. An engine in its error state (no sound device) stays the
// engine: texts are still handed to it and nothing is shown.
//
// Nothing here ever throws, shows a message or waits for the speech.

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

// One voice's channel: what it is given to say is read in that voice.
// Releasing the channel cuts off what it is reading (or was to read).
class SpeechChannel {
 public:
  virtual ~SpeechChannel() = default;
  // Starts reading text, cutting off what this channel was reading (and the
  // speech of any other reading but its own), and returns at once; true when
  // the channel took the text (false once the engine has failed).
  virtual bool Speak(const QString& text) = 0;
  // True from the moment the channel took a text until its speech has ended
  // or was cut off; false for a channel whose engine failed.
  virtual bool SpeechBusy() const = 0;
};

// The installed voices, numbered from 1.
class SpeechVoices {
 public:
  virtual ~SpeechVoices() = default;
  virtual qint64 VoiceCount() const = 0;
  // The name of voice i (1 to VoiceCount); "" for any other i.
  virtual QString VoiceName(qint64 i) const = 0;
  // The name of the default voice; "" when there is none.
  virtual QString DefaultVoiceName() const = 0;
  // A new channel on voice i; nullptr for any other i or when the desktop
  // gives none.
  virtual std::unique_ptr<SpeechChannel> NewChannel(qint64 i) = 0;
};

class Speech {
 public:
  virtual ~Speech() = default;
  // The installed voices; an empty list without speech. Never null.
  virtual std::unique_ptr<SpeechVoices> Voices() = 0;
  // The simple speak call, in the default voice. With interrupt, every speech
  // in progress (on every channel too) is cut off first and the text starts
  // at once; without it, the text follows what is being said. A text of
  // blanks only says nothing, so speak(" ", true) silences.
  virtual void speak(const QString& text, bool interrupt) = 0;
  // True while a text of the simple speak call is being read or waits to be.
  virtual bool isSpeaking() const = 0;
};

// The speech in force: the desktop's unless a test installed another.
Speech& speech();
// Installs speech (not owned); nullptr goes back to the desktop's.
void setSpeech(Speech* s);

// What the run's speech engine has done, for tests to look at.
struct SpeechEngineReport {
  int made = 0;     // engines made (since the last restart)
  QString engine;   // the speech plug-in it speaks through; "" while none works
  int texts = 0;    // texts handed to it
  int reports = 0;  // changes of state it reported
};
SpeechEngineReport speechEngineReport();

// Tests only: ends the run's engine at once (a channel left over says nothing
// more) and sets the engines the next one tries, in order, "" being the
// desktop's default engine. The program itself tries the default engine,
// then flite: the first that works and has voices speaks, else none does.
void restartSpeechEngine(const QStringList& engines = {QString(), QStringLiteral("flite")});

// ---- reading aloud in a voice --------------------------------------------------

// The speech objects a window holds while it lives: s, the voice list of its
// last reading, and c, the channel of its last reading that found its voice
// (with earlier, the other channels of that reading when several voices bear
// the name). Releasing them (a new reading, the window closing) cuts off
// their speech.
struct HeldSpeech {
  std::unique_ptr<SpeechVoices> s;
  std::unique_ptr<SpeechChannel> c;
  std::vector<std::unique_ptr<SpeechChannel>> earlier;
};

// Which voice a reading takes.
enum class VoiceChoice {
  // The voice of that name; "" or "Available Voices" (no voice chosen) and a
  // name no installed voice bears speak in the default voice.
  NameOrDefault,
  // The default voice; the name is not read.
  DefaultVoice,
  // The voice of exactly that name (letter case aside), else silence.
  ExactName,
};

// Where the search through the voices stops.
enum class StopRule {
  EveryMatch,     // every voice of the name reads the text; c keeps the last
  FirstAccepted,  // the first voice of the name whose channel takes the text
};

// Steps a window adds to a reading at a voice that matches: before its
// channel is made, and before the text is handed to the channel.
struct ReadAloudSteps {
  std::function<void()> beforeChannel;
  std::function<void()> beforeSpeak;
};

// True for a voice name that stands for no choice: "" and "Available Voices"
// (letter case aside).
bool NoVoiceChosen(const QString& name);

// Speaks text aloud on a new channel of each installed voice that bears the
// chosen name (names compared without regard to letter case), listing the
// voices anew. The list goes into held.s when keepVoices is true; each new
// channel replaces held.c. Without speech, or without a voice to speak in,
// nothing is said and held.c stays as it was. Returns the channels started.
int SpeakInVoice(HeldSpeech& held, const QString& name, const QString& text, VoiceChoice choice,
                 StopRule stop = StopRule::EveryMatch, bool keepVoices = false, const ReadAloudSteps& steps = {});

// Cuts off every speech in progress, on every channel, when speechOn (the
// player's speech setting); does nothing otherwise. A window that speaks runs
// it as the player leaves it, by its Continue button or its close box.
void CutOffSpeech(bool speechOn);

}  // namespace platform
