#include "platform/Speech.h"

#include <deque>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QVoice>

namespace platform {

namespace {

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An installed voice and the language it belongs to: an engine must be set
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

// Something that can be cut off by the interrupt.
class CutOff {
 public:
  virtual ~CutOff() = default;
  virtual void cutOff() = 0;
};

// The live channels, shared by the speech and its channels, so that either
// may go first.
using Registry = std::set<CutOff*>;

class SystemChannel final : public SpeechChannel, public CutOff {
 public:
  SystemChannel(QTextToSpeech* engine, std::shared_ptr<Registry> live) : m_Engine(engine), m_Live(std::move(live)) {
    m_Live->insert(this);
    // The engine reports its states later than say() returns: the channel is
    // busy from say() on, until the engine has been heard speaking and is
    // ready again, or fails.
    QObject::connect(engine, &QTextToSpeech::stateChanged, engine, [this](QTextToSpeech::State s) {
      if (s == QTextToSpeech::Speaking) m_HeardSpeaking = true;
      else if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && m_HeardSpeaking)) m_Busy = false;
    });
  }
  ~SystemChannel() override {
    m_Live->erase(this);
    try {
      if (m_Engine) {
        m_Engine->disconnect();
        m_Engine->stop(QTextToSpeech::BoundaryHint::Immediate);
        delete m_Engine.data();
      }
    } catch (...) {
    }
  }

  bool Speak(const QString& text) override {
    try {
      if (!m_Engine || m_Engine->state() == QTextToSpeech::Error) return false;
      m_Engine->stop(QTextToSpeech::BoundaryHint::Immediate);
      m_Busy = false;
      m_HeardSpeaking = false;
      if (!blank(text)) {
        m_Busy = true;
        m_Engine->say(text);
      }
      return m_Engine->state() != QTextToSpeech::Error;
    } catch (...) {
      return false;
    }
  }

  bool SpeechBusy() const override { return m_Busy && m_Engine && m_Engine->state() != QTextToSpeech::Error; }

  void cutOff() override {
    m_Busy = false;
    try {
      if (m_Engine) m_Engine->stop(QTextToSpeech::BoundaryHint::Immediate);
    } catch (...) {
    }
  }

 private:
  QPointer<QTextToSpeech> m_Engine;
  std::shared_ptr<Registry> m_Live;
  bool m_Busy = false;
  bool m_HeardSpeaking = false;
};

using ChannelMaker = std::function<std::unique_ptr<SpeechChannel>(const VoiceEntry&)>;

class SystemVoices final : public SpeechVoices {
 public:
  SystemVoices(std::vector<VoiceEntry> voices, QString defaultName, ChannelMaker make)
      : m_Voices(std::move(voices)), m_Default(std::move(defaultName)), m_Make(std::move(make)) {}

  qint64 VoiceCount() const override { return qint64(m_Voices.size()); }
  QString VoiceName(qint64 i) const override { return has(i) ? m_Voices[std::size_t(i - 1)].name : QString(); }
  QString DefaultVoiceName() const override { return m_Default; }
  std::unique_ptr<SpeechChannel> NewChannel(qint64 i) override {
    if (!has(i) || !m_Make) return nullptr;
    return m_Make(m_Voices[std::size_t(i - 1)]);
  }

 private:
  bool has(qint64 i) const { return i >= 1 && i <= VoiceCount(); }

  std::vector<VoiceEntry> m_Voices;
  QString m_Default;
  ChannelMaker m_Make;
};

class SystemSpeech final : public Speech {
 public:
  explicit SystemSpeech(SpeechEngineFactory factory) : m_Factory(std::move(factory)) {}
  ~SystemSpeech() override {
    if (m_Engine) delete m_Engine.data();
  }

  std::unique_ptr<SpeechVoices> Voices() override {
    // The engine's voices were listed once, when it was chosen: listing
    // them walks the engine through every language it has.
    std::vector<VoiceEntry> list;
    if (engine()) list = m_VoiceList;
    if (list.empty()) return std::make_unique<SystemVoices>(std::move(list), QString(), ChannelMaker());
    return std::make_unique<SystemVoices>(std::move(list), m_DefaultVoice,
                                          [factory = m_Factory, name = m_EngineName, live = m_Live](const VoiceEntry& v) {
                                            return newChannel(factory, name, live, v);
                                          });
  }

  void speak(const QString& text, bool interrupt) override {
    try {
      if (interrupt) {
        // Every channel is cut off, whatever engine it speaks through.
        const Registry channels = *m_Live;
        for (CutOff* c : channels)
          if (m_Live->count(c)) c->cutOff();
      }
      // Silence before anything was said needs no engine.
      if (blank(text) && !m_Tried) return;
      QTextToSpeech* e = engine();
      if (!e) return;
      if (interrupt) {
        m_Waiting.clear();
        e->stop(QTextToSpeech::BoundaryHint::Immediate);
      }
      if (blank(text)) return;
      if (!interrupt && e->state() == QTextToSpeech::Speaking) {
        m_Waiting.push_back(text);
        return;
      }
      e->say(text);
    } catch (...) {
    }
  }

  bool isSpeaking() const override { return m_Engine && m_Engine->state() == QTextToSpeech::Speaking; }

 private:
  // The engine, chosen on first use; nullptr once none could be had.
  QTextToSpeech* engine() {
    if (m_Tried) return m_Engine.data();
    m_Tried = true;
    for (const QString& name : {QString(), QStringLiteral("flite")}) {
      QTextToSpeech* e = make(m_Factory, name);
      if (!e) continue;
      const QString defaultName = e->voice().name();
      std::vector<VoiceEntry> voices;
      try {
        if (e->state() != QTextToSpeech::Error) voices = listVoices(*e);
      } catch (...) {
        voices.clear();
      }
      if (voices.empty()) {
        delete e;
        continue;
      }
      m_Engine = e;
      m_VoiceList = std::move(voices);
      m_EngineName = name;
      m_DefaultVoice = defaultName;
      QObject::connect(e, &QTextToSpeech::stateChanged, e, [this](QTextToSpeech::State s) {
        if (s == QTextToSpeech::Ready && !m_Waiting.empty() && m_Engine) {
          const QString next = m_Waiting.front();
          m_Waiting.pop_front();
          m_Engine->say(next);
        }
      });
      break;
    }
    return m_Engine.data();
  }

  // An engine by name, owned by the application as well so that it never
  // outlives it; nullptr when none can be made.
  static QTextToSpeech* make(const SpeechEngineFactory& factory, const QString& name) {
    QTextToSpeech* e = nullptr;
    try {
      if (factory) {
        e = factory(name);
      } else if (QCoreApplication::instance()) {
        if (name.isEmpty()) e = new QTextToSpeech();
        else if (QTextToSpeech::availableEngines().contains(name)) e = new QTextToSpeech(name);
      }
    } catch (...) {
      e = nullptr;
    }
    if (e && !e->parent() && QCoreApplication::instance()) e->setParent(QCoreApplication::instance());
    return e;
  }

  static std::unique_ptr<SpeechChannel> newChannel(const SpeechEngineFactory& factory, const QString& engineName,
                                                   const std::shared_ptr<Registry>& live, const VoiceEntry& voice) {
    QTextToSpeech* e = make(factory, engineName);
    if (!e) return nullptr;
    try {
      if (e->state() != QTextToSpeech::Error) {
        if (e->locale() != voice.locale) e->setLocale(voice.locale);
        e->setVoice(voice.voice);
        return std::make_unique<SystemChannel>(e, live);
      }
    } catch (...) {
    }
    delete e;
    return nullptr;
  }

  SpeechEngineFactory m_Factory;
  QPointer<QTextToSpeech> m_Engine;
  QString m_EngineName;
  QString m_DefaultVoice;
  std::vector<VoiceEntry> m_VoiceList;  // the chosen engine's voices, listed when it was chosen
  bool m_Tried = false;
  std::deque<QString> m_Waiting;
  std::shared_ptr<Registry> m_Live = std::make_shared<Registry>();
};

Speech* installed = nullptr;

Speech& systemSpeech() {
  static std::unique_ptr<Speech> system = makeSystemSpeech();
  return *system;
}

}  // namespace

Speech& speech() { return installed ? *installed : systemSpeech(); }
void setSpeech(Speech* s) { installed = s; }

std::unique_ptr<Speech> makeSystemSpeech(SpeechEngineFactory factory) {
  return std::make_unique<SystemSpeech>(std::move(factory));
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
