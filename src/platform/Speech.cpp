#include "platform/Speech.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

namespace platform {

namespace {

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An installed voice and the language it belongs to: the engine must be set
// to that language before it can take the voice.
struct VoiceEntry {
  QString name;
  QLocale locale;
  QVoice voice;
};

// Every voice of every language the engine offers, those of its own
// language first; the engine is left in the language and voice it had.
std::vector<VoiceEntry> listVoices(QTextToSpeech& engine) {
  std::vector<VoiceEntry> list;
  const QLocale ownLocale = engine.locale();
  const QVoice ownVoice = engine.voice();
  QList<QLocale> locales = engine.availableLocales();
  locales.removeAll(ownLocale);
  locales.prepend(ownLocale);
  for (const QLocale& locale : locales) {
    if (engine.locale() != locale) engine.setLocale(locale);
    if (engine.locale() != locale) continue;
    for (const QVoice& voice : engine.availableVoices()) list.push_back({voice.name(), locale, voice});
  }
  if (engine.locale() != ownLocale) engine.setLocale(ownLocale);
  if (!ownVoice.name().isEmpty() && engine.voice() != ownVoice) engine.setVoice(ownVoice);
  return list;
}

// The pace the engine is driven at. The flite engine of Qt 6.4 with a sound
// device falls over when a command reaches it while it is still busy with
// the one before (its sound output is torn down and made anew in between),
// so a command waits until the engine has reported the last one, and the
// next text waits a little after one has ended. The sound server still
// answers for an output torn down too soon after it was made: a text plays
// for a moment before it is cut off, and the next waits a moment more. With
// a sound server under heavy load, rests of 300 and 200 ms let the engine
// fall over in almost every run of hundreds of quick steps, these in almost
// none.
constexpr int kRestMs = 800;        // after a text has ended or was cut off
constexpr int kStopAfterMs = 600;   // a text heard starting is cut off no sooner
constexpr int kStartWaitMs = 5000;  // longest wait for a text to be heard starting
constexpr int kFailedWaitMs = 200;  // the same, for an engine in its error state (it reports nothing more)
constexpr int kStopWaitMs = 2000;   // longest wait for a cut-off to be reported

// One text for the engine: who asked for it (a channel's number; 0 for the
// simple speak call), the reading it belongs to (0 for none), its voice and
// the text.
struct Utterance {
  quint64 owner = 0;
  quint64 reading = 0;
  VoiceEntry voice;
  QString text;
};

SpeechEngineReport report;

// The one engine of the run and the texts it is to say.
class Engine {
 public:
  // Makes the engine, trying the engines by name in order; nullptr without
  // an application to own it.
  static std::shared_ptr<Engine> make(const QStringList& names) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || names.isEmpty()) return nullptr;
    auto* tts = names.first().isEmpty() ? new QTextToSpeech(app) : new QTextToSpeech(names.first(), app);
    ++report.made;
    auto engine = std::shared_ptr<Engine>(new Engine(tts));
    // A failing engine is not deleted for the next: the same object takes
    // the next plug-in, so that two never live side by side.
    for (qsizetype i = 1; !engine->choose() && i < names.size(); ++i) {
      const QString& next = names.at(i);
      if (next == tts->engine() || (!next.isEmpty() && !QTextToSpeech::availableEngines().contains(next))) continue;
      tts->setEngine(next);
    }
    report.engine = engine->m_Voices.empty() ? QString() : tts->engine();
    QObject::connect(tts, &QTextToSpeech::stateChanged, tts, [e = engine.get()](QTextToSpeech::State s) { e->heard(s); });
    return engine;
  }

  ~Engine() { shutDown(); }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Ends the engine now (a test's restart); the application ends it otherwise.
  void shutDown() {
    if (m_Tts) delete m_Tts.data();
    m_Waiting.clear();
    m_Current.reset();
  }

  const std::vector<VoiceEntry>& voices() const { return m_Voices; }
  const VoiceEntry& defaultVoice() const { return m_Default; }
  quint64 newOwner() { return ++m_Owners; }
  quint64 newReading() { return ++m_Readings; }
  bool failed() const { return !m_Tts || m_Tts->state() == QTextToSpeech::Error; }

  // Hands a text over: it cuts off what the engine says and waits to say,
  // unless it follows on (the simple speak call without interrupt, or another
  // voice of the reading being read).
  void say(Utterance u) { say(std::move(u), false); }
  void follow(Utterance u) { say(std::move(u), true); }

  // Cuts off an owner's texts, said or waiting.
  void drop(quint64 owner) {
    std::erase_if(m_Waiting, [owner](const Utterance& u) { return u.owner == owner; });
    if (m_Current && m_Current->owner == owner) m_CutWanted = true;
    pump();
  }

  void cutOffAll() {
    m_Waiting.clear();
    if (m_Current) m_CutWanted = true;
    pump();
  }

  // True while a text of the owner is being said or waits to be.
  bool busy(quint64 owner) const {
    if (failed()) return false;
    if (m_Current && m_Current->owner == owner && !m_CutWanted) return true;
    return std::any_of(m_Waiting.begin(), m_Waiting.end(), [owner](const Utterance& u) { return u.owner == owner; });
  }

 private:
  enum class Phase {
    Idle,      // nothing said; the next text may start
    Starting,  // a text handed over, not yet heard starting
    Speaking,  // a text heard starting
    Stopping,  // a cut-off handed over, not yet reported
    Resting,   // a text ended; the next waits a little
  };

  explicit Engine(QTextToSpeech* tts) : m_Tts(tts) {}

  // Lists the voices of the engine as it stands; false when it does not work.
  bool choose() {
    if (m_Tts->state() == QTextToSpeech::Error) return false;
    const QVoice own = m_Tts->voice();
    const QLocale ownLocale = m_Tts->locale();
    m_Voices = listVoices(*m_Tts);
    if (m_Voices.empty()) return false;
    const auto it = std::find_if(m_Voices.begin(), m_Voices.end(), [&](const VoiceEntry& v) { return v.voice == own; });
    m_Default = it != m_Voices.end() ? *it : VoiceEntry{own.name(), ownLocale, own};
    return true;
  }

  void say(Utterance u, bool follows) {
    if (!m_Tts) return;
    // A channel's new text replaces its last; texts of the simple speak call
    // queue up.
    if (u.owner != 0) {
      std::erase_if(m_Waiting, [&](const Utterance& w) { return w.owner == u.owner; });
      if (m_Current && m_Current->owner == u.owner) m_CutWanted = true;
    }
    const bool along = follows && (m_Current || !m_Waiting.empty()) &&
                       (u.reading == 0 || u.reading == m_LastReading);
    if (!along) {
      m_Waiting.clear();
      if (m_Current) m_CutWanted = true;
      m_LastReading = u.reading;
    }
    m_Waiting.push_back(std::move(u));
    pump();
  }

  // Hands the engine its next command, when it may take one.
  void pump() {
    if (!m_Tts) return;
    if (m_Phase == Phase::Speaking && m_CutWanted) {
      const qint64 heard = m_SpeakingSince.elapsed();
      if (heard < kStopAfterMs) {
        wait(int(kStopAfterMs - heard));
        return;
      }
      m_Phase = Phase::Stopping;
      m_Tts->stop(QTextToSpeech::BoundaryHint::Immediate);
      wait(kStopWaitMs);
      return;
    }
    if (m_Phase != Phase::Idle || m_Waiting.empty()) return;
    Utterance next = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    if (m_Tts->locale() != next.voice.locale) m_Tts->setLocale(next.voice.locale);
    if (!next.voice.name.isEmpty() && m_Tts->voice() != next.voice.voice) m_Tts->setVoice(next.voice.voice);
    const bool wasFailed = failed();
    m_Current = std::move(next);
    m_CutWanted = false;
    m_Phase = Phase::Starting;
    ++report.texts;
    m_Tts->say(m_Current->text);
    wait(wasFailed ? kFailedWaitMs : kStartWaitMs);
  }

  // What the engine reports.
  void heard(QTextToSpeech::State s) {
    ++report.reports;
    switch (m_Phase) {
      case Phase::Starting:
        if (s == QTextToSpeech::Speaking) {
          m_Phase = Phase::Speaking;
          m_SpeakingSince.start();
          ++m_Step;  // the wait for the start is over
          pump();
        } else {
          ended();
        }
        break;
      case Phase::Speaking:
        if (s != QTextToSpeech::Speaking) ended();
        break;
      case Phase::Stopping:
        if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error) ended();
        break;
      case Phase::Idle:
      case Phase::Resting:
        break;
    }
  }

  // The text said last has ended, was cut off or failed.
  void ended() {
    m_Current.reset();
    m_CutWanted = false;
    m_Phase = Phase::Resting;
    wait(kRestMs);
  }

  // Calls timeUp after ms, unless the engine moves on before.
  void wait(int ms) {
    if (!m_Tts) return;
    const quint64 step = ++m_Step;
    QTimer::singleShot(ms, m_Tts.data(), [this, step] {
      if (step == m_Step) timeUp();
    });
  }

  void timeUp() {
    switch (m_Phase) {
      case Phase::Starting:  // nothing was heard: the text is taken as ended
      case Phase::Stopping:
        ended();
        break;
      case Phase::Resting:
        m_Phase = Phase::Idle;
        pump();
        break;
      case Phase::Speaking:  // a cut-off that had to wait
        pump();
        break;
      case Phase::Idle:
        break;
    }
  }

  QPointer<QTextToSpeech> m_Tts;
  std::vector<VoiceEntry> m_Voices;  // listed once, when the engine was made
  VoiceEntry m_Default;
  Phase m_Phase = Phase::Idle;
  std::optional<Utterance> m_Current;
  std::deque<Utterance> m_Waiting;
  bool m_CutWanted = false;
  QElapsedTimer m_SpeakingSince;
  quint64 m_Step = 0;
  quint64 m_Owners = 0;
  quint64 m_Readings = 0;
  quint64 m_LastReading = 0;
};

QStringList& engineNames() {
  static QStringList names{QString(), QStringLiteral("flite")};
  return names;
}

std::shared_ptr<Engine>& theEngine() {
  static std::shared_ptr<Engine> engine;
  return engine;
}

bool& engineTried() {
  static bool tried = false;
  return tried;
}

// The run's engine; made now when make is true and it was not yet made.
// nullptr without one.
Engine* runEngine(bool make) {
  if (!engineTried() && make) {
    theEngine() = Engine::make(engineNames());
    engineTried() = theEngine() != nullptr;
  }
  return theEngine().get();
}

class SystemChannel final : public SpeechChannel {
 public:
  SystemChannel(std::shared_ptr<Engine> engine, quint64 reading, VoiceEntry voice)
      : m_Engine(std::move(engine)), m_Owner(m_Engine->newOwner()), m_Reading(reading), m_Voice(std::move(voice)) {}
  ~SystemChannel() override { m_Engine->drop(m_Owner); }
  SystemChannel(const SystemChannel&) = delete;
  SystemChannel& operator=(const SystemChannel&) = delete;

  bool Speak(const QString& text) override {
    if (blank(text)) m_Engine->drop(m_Owner);
    else m_Engine->follow({m_Owner, m_Reading, m_Voice, text});
    return !m_Engine->failed();
  }
  bool SpeechBusy() const override { return m_Engine->busy(m_Owner); }

 private:
  std::shared_ptr<Engine> m_Engine;
  quint64 m_Owner;
  quint64 m_Reading;
  VoiceEntry m_Voice;
};

class SystemVoices final : public SpeechVoices {
 public:
  // No engine, or one without voices: an empty list.
  explicit SystemVoices(std::shared_ptr<Engine> engine)
      : m_Engine(engine && !engine->voices().empty() ? std::move(engine) : nullptr),
        m_Reading(m_Engine ? m_Engine->newReading() : 0) {}

  qint64 VoiceCount() const override { return m_Engine ? qint64(m_Engine->voices().size()) : 0; }
  QString VoiceName(qint64 i) const override { return has(i) ? entry(i).name : QString(); }
  QString DefaultVoiceName() const override { return m_Engine ? m_Engine->defaultVoice().name : QString(); }
  std::unique_ptr<SpeechChannel> NewChannel(qint64 i) override {
    if (!has(i)) return nullptr;
    return std::make_unique<SystemChannel>(m_Engine, m_Reading, entry(i));
  }

 private:
  bool has(qint64 i) const { return i >= 1 && i <= VoiceCount(); }
  const VoiceEntry& entry(qint64 i) const { return m_Engine->voices().at(std::size_t(i - 1)); }

  std::shared_ptr<Engine> m_Engine;
  quint64 m_Reading;
};

class SystemSpeech final : public Speech {
 public:
  std::unique_ptr<SpeechVoices> Voices() override {
    runEngine(true);
    return std::make_unique<SystemVoices>(theEngine());
  }

  void speak(const QString& text, bool interrupt) override {
    // Silence before anything was said needs no engine.
    Engine* e = runEngine(!blank(text));
    if (!e) return;
    if (interrupt) e->cutOffAll();
    if (blank(text) || e->voices().empty()) return;
    Utterance u{0, 0, e->defaultVoice(), text};
    if (interrupt) e->say(std::move(u));
    else e->follow(std::move(u));
  }

  bool isSpeaking() const override {
    const Engine* e = theEngine().get();
    return e && e->busy(0);
  }
};

Speech* installed = nullptr;

Speech& systemSpeech() {
  static SystemSpeech system;
  return system;
}

}  // namespace

Speech& speech() { return installed ? *installed : systemSpeech(); }
void setSpeech(Speech* s) { installed = s; }

SpeechEngineReport speechEngineReport() { return report; }

void restartSpeechEngine(const QStringList& engines) {
  if (theEngine()) theEngine()->shutDown();
  theEngine().reset();
  engineTried() = false;
  engineNames() = engines;
  report = SpeechEngineReport();
}

bool NoVoiceChosen(const QString& name) { return name.isEmpty() || sameName(name, QStringLiteral("Available Voices")); }

int SpeakInVoice(HeldSpeech& held, const QString& name, const QString& text, VoiceChoice choice, StopRule stop,
              bool keepVoices, const ReadAloudSteps& steps) {
  std::unique_ptr<SpeechVoices> list = speech().Voices();
  if (!list) return 0;
  SpeechVoices& voices = *list;
  if (keepVoices) held.s = std::move(list);
  const qint64 n = voices.VoiceCount();

  auto installedName = [&](const QString& wanted) {
    for (qint64 i = 1; i <= n; ++i)
      if (sameName(voices.VoiceName(i), wanted)) return true;
    return false;
  };
  QString wanted;
  switch (choice) {
    case VoiceChoice::NameOrDefault:
      wanted = NoVoiceChosen(name) || !installedName(name) ? voices.DefaultVoiceName() : name;
      break;
    case VoiceChoice::DefaultVoice:
      wanted = voices.DefaultVoiceName();
      break;
    case VoiceChoice::ExactName:
      wanted = name;
      break;
  }
  if (wanted.isEmpty()) return 0;

  int started = 0;
  for (qint64 i = 1; i <= n; ++i) {
    if (!sameName(voices.VoiceName(i), wanted)) continue;
    if (steps.beforeChannel) steps.beforeChannel();
    std::unique_ptr<SpeechChannel> channel = voices.NewChannel(i);
    if (!channel) continue;
    // The channel before this one goes on speaking only when it is one of
    // this reading's; a new reading releases the last one's channels.
    if (started > 0 && stop == StopRule::EveryMatch && held.c) held.earlier.push_back(std::move(held.c));
    else if (started == 0) held.earlier.clear();
    held.c = std::move(channel);
    ++started;
    if (steps.beforeSpeak) steps.beforeSpeak();
    const bool accepted = held.c->Speak(text);
    if (stop == StopRule::FirstAccepted && accepted) break;
  }
  return started;
}

void CutOffSpeech(bool speechOn) {
  if (speechOn) speech().speak(QStringLiteral(" "), true);
}

}  // namespace platform
