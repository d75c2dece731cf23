#pragma once
// Short sound effects. A sound that cannot be loaded is none (nullptr); a
// machine without an audio device plays silence; nothing here ever throws.

#include <functional>
#include <memory>

#include <QString>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Whether the sound is still being read in the background (its file is
  // read after loadSound returns); a sound of a test's own never is.
  virtual bool IsLoading() const { return false; }
};

// Loads a WAV file; nullptr when the file does not exist or is not a sound.
std::shared_ptr<Sound> loadSound(const QString& path);

// Tests replace the loader to count plays; an empty function restores the real one.
void setSoundLoader(std::function<std::shared_ptr<Sound>(const QString& path)> loader);

}  // namespace platform
