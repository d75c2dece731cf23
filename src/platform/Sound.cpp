/*
 * Loads sounds through a test's loader or the real one. The real one accepts only a readable file
 * that starts with RIFF, then wraps it in a QSoundEffect. loadSound turns any exception into
 * nullptr.
 */
#include "platform/Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

class EffectSound final : public Sound {
 public:
  explicit EffectSound(const QString& path) { m_Effect.setSource(QUrl::fromLocalFile(path)); }
  void Play() override { m_Effect.play(); }
  void Stop() override { m_Effect.stop(); }
  bool IsPlaying() const override { return m_Effect.isPlaying(); }
  bool IsLoading() const override { return m_Effect.status() == QSoundEffect::Loading; }

 private:
  QSoundEffect m_Effect;
};

std::shared_ptr<Sound> realLoader(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return nullptr;
  QFile f(path);
  // Only the four-byte header is checked here; anything past it is left to QSoundEffect.
  if (!f.open(QIODevice::ReadOnly) || f.read(4) != "RIFF") return nullptr;
  return std::make_shared<EffectSound>(path);
}

std::function<std::shared_ptr<Sound>(const QString&)> loader;

}  // namespace

std::shared_ptr<Sound> loadSound(const QString& path) {
  try {
    return loader ? loader(path) : realLoader(path);
  } catch (...) {
    return nullptr;
  }
}

void setSoundLoader(std::function<std::shared_ptr<Sound>(const QString&)> l) { loader = std::move(l); }

}  // namespace platform
