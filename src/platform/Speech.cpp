#include "platform/Speech.h"

#include <deque>

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

namespace platform {

namespace {

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

class SystemSpeech final : public Speech {
 public:
  explicit SystemSpeech(SpeechEngineFactory factory) : factory_(std::move(factory)) {}
  ~SystemSpeech() override {
    if (engine_) delete engine_.data();
  }

  void speak(const QString& text, bool interrupt) override {
    try {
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

  void stop() override {
    try {
      waiting_.clear();
      if (engine_) engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    } catch (...) {
    }
  }

  bool isSpeaking() const override {
    return engine_ && engine_->state() == QTextToSpeech::Speaking;
  }

 private:
  // The engine, made on first use; nullptr once no engine could be made.
  QTextToSpeech* engine() {
    if (tried_) return engine_.data();
    tried_ = true;
    for (const QString& name : {QString(), QStringLiteral("flite")}) {
      QTextToSpeech* e = nullptr;
      try {
        e = factory_ ? factory_(name) : make(name);
      } catch (...) {
        e = nullptr;
      }
      if (!e) continue;
      if (e->state() == QTextToSpeech::Error) {
        delete e;
        continue;
      }
      // Owned by the application as well, so it never outlives it.
      if (!e->parent() && QCoreApplication::instance()) e->setParent(QCoreApplication::instance());
      engine_ = e;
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

  static QTextToSpeech* make(const QString& name) {
    if (!QCoreApplication::instance()) return nullptr;
    if (name.isEmpty()) return new QTextToSpeech();
    if (!QTextToSpeech::availableEngines().contains(name)) return nullptr;
    return new QTextToSpeech(name);
  }

  SpeechEngineFactory factory_;
  QPointer<QTextToSpeech> engine_;
  bool tried_ = false;
  std::deque<QString> waiting_;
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

}  // namespace platform
