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
  SystemChannel(QTextToSpeech* engine, std::shared_ptr<Registry> live) : engine_(engine), live_(std::move(live)) {
    live_->insert(this);
    // The engine reports its states later than say() returns: the channel is
    // busy from say() on, until the engine has been heard speaking and is
    // ready again, or fails.
    QObject::connect(engine, &QTextToSpeech::stateChanged, engine, [this](QTextToSpeech::State s) {
      if (s == QTextToSpeech::Speaking) heardSpeaking_ = true;
      else if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && heardSpeaking_)) busy_ = false;
    });
  }
  ~SystemChannel() override {
    live_->erase(this);
    try {
      if (engine_) {
        engine_->disconnect();
        engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
        delete engine_.data();
      }
    } catch (...) {
    }
  }

  bool Speak(const QString& text) override {
    try {
      if (!engine_ || engine_->state() == QTextToSpeech::Error) return false;
      engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
      busy_ = false;
      heardSpeaking_ = false;
      if (!blank(text)) {
        busy_ = true;
        engine_->say(text);
      }
      return engine_->state() != QTextToSpeech::Error;
    } catch (...) {
      return false;
    }
  }

  bool SpeechBusy() const override { return busy_ && engine_ && engine_->state() != QTextToSpeech::Error; }

  void cutOff() override {
    busy_ = false;
    try {
      if (engine_) engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    } catch (...) {
    }
  }

 private:
  QPointer<QTextToSpeech> engine_;
  std::shared_ptr<Registry> live_;
  bool busy_ = false;
  bool heardSpeaking_ = false;
};

using ChannelMaker = std::function<std::unique_ptr<SpeechChannel>(const VoiceEntry&)>;

class SystemVoices final : public SpeechVoices {
 public:
  SystemVoices(std::vector<VoiceEntry> voices, QString defaultName, ChannelMaker make)
      : voices_(std::move(voices)), default_(std::move(defaultName)), make_(std::move(make)) {}

  qint64 VoiceCount() const override { return qint64(voices_.size()); }
  QString VoiceName(qint64 i) const override { return has(i) ? voices_[std::size_t(i - 1)].name : QString(); }
  QString DefaultVoiceName() const override { return default_; }
  std::unique_ptr<SpeechChannel> NewChannel(qint64 i) override {
    if (!has(i) || !make_) return nullptr;
    return make_(voices_[std::size_t(i - 1)]);
  }

 private:
  bool has(qint64 i) const { return i >= 1 && i <= VoiceCount(); }

  std::vector<VoiceEntry> voices_;
  QString default_;
  ChannelMaker make_;
};

class SystemSpeech final : public Speech {
 public:
  explicit SystemSpeech(SpeechEngineFactory factory) : factory_(std::move(factory)) {}
  ~SystemSpeech() override {
    if (engine_) delete engine_.data();
  }

  std::unique_ptr<SpeechVoices> Voices() override {
    std::vector<VoiceEntry> list;
    try {
      if (QTextToSpeech* e = engine()) list = listVoices(*e);
    } catch (...) {
      list.clear();
    }
    if (list.empty()) return std::make_unique<SystemVoices>(std::move(list), QString(), ChannelMaker());
    return std::make_unique<SystemVoices>(std::move(list), defaultVoice_,
                                          [factory = factory_, name = engineName_, live = live_](const VoiceEntry& v) {
                                            return newChannel(factory, name, live, v);
                                          });
  }

  void speak(const QString& text, bool interrupt) override {
    try {
      if (interrupt) {
        // Every channel is cut off, whatever engine it speaks through.
        const Registry channels = *live_;
        for (CutOff* c : channels)
          if (live_->count(c)) c->cutOff();
      }
      // Silence before anything was said needs no engine.
      if (blank(text) && !tried_) return;
      QTextToSpeech* e = engine();
      if (!e) return;
      if (interrupt) {
        waiting_.clear();
        e->stop(QTextToSpeech::BoundaryHint::Immediate);
      }
      if (blank(text)) return;
      if (!interrupt && e->state() == QTextToSpeech::Speaking) {
        waiting_.push_back(text);
        return;
      }
      e->say(text);
    } catch (...) {
    }
  }

  bool isSpeaking() const override { return engine_ && engine_->state() == QTextToSpeech::Speaking; }

 private:
  // The engine, chosen on first use; nullptr once none could be had.
  QTextToSpeech* engine() {
    if (tried_) return engine_.data();
    tried_ = true;
    for (const QString& name : {QString(), QStringLiteral("flite")}) {
      QTextToSpeech* e = make(factory_, name);
      if (!e) continue;
      const QString defaultName = e->voice().name();
      bool works = false;
      try {
        works = e->state() != QTextToSpeech::Error && !listVoices(*e).empty();
      } catch (...) {
        works = false;
      }
      if (!works) {
        delete e;
        continue;
      }
      engine_ = e;
      engineName_ = name;
      defaultVoice_ = defaultName;
      QObject::connect(e, &QTextToSpeech::stateChanged, e, [this](QTextToSpeech::State s) {
        if (s == QTextToSpeech::Ready && !waiting_.empty() && engine_) {
          const QString next = waiting_.front();
          waiting_.pop_front();
          engine_->say(next);
        }
      });
      break;
    }
    return engine_.data();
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

  SpeechEngineFactory factory_;
  QPointer<QTextToSpeech> engine_;
  QString engineName_;
  QString defaultVoice_;
  bool tried_ = false;
  std::deque<QString> waiting_;
  std::shared_ptr<Registry> live_ = std::make_shared<Registry>();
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
