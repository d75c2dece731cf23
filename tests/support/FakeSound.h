#pragma once
// Sound doubles: a sound that counts its plays, and a loader that stands in
// for the real one while it lives, recording every file asked for.

#include <memory>
#include <vector>

#include <QFileInfo>
#include <QStringList>

#include "platform/Sound.h"

namespace testing_support {

class FakeSound final : public platform::Sound {
 public:
  explicit FakeSound(QString from = {}) : path(std::move(from)) {}
  void Play() override {
    ++plays;
    playing = true;
  }
  void Stop() override {
    ++stops;
    playing = false;
  }
  bool IsPlaying() const override { return playing; }

  QString path;  // the file it was loaded from, if any
  int plays = 0;
  int stops = 0;
  bool playing = false;
};

// Installs itself as the sound loader. Each load of an existing file yields a
// new FakeSound (every path, with yieldMissing); all loads are recorded.
class FakeSoundLoader {
 public:
  FakeSoundLoader() {
    platform::setSoundLoader([this](const QString& path) -> std::shared_ptr<platform::Sound> {
      requested << path;
      if (!yieldMissing && !QFileInfo(path).isFile()) return nullptr;
      auto s = std::make_shared<FakeSound>(path);
      made.push_back(s);
      return s;
    });
  }
  ~FakeSoundLoader() { platform::setSoundLoader({}); }
  FakeSoundLoader(const FakeSoundLoader&) = delete;
  FakeSoundLoader& operator=(const FakeSoundLoader&) = delete;

  bool yieldMissing = false;
  QStringList requested;                         // every path asked for, in order
  std::vector<std::shared_ptr<FakeSound>> made;  // every sound handed out
};

}  // namespace testing_support
