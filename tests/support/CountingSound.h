#pragma once
// A sound double that counts how often it was played and stopped.

#include <memory>

#include "platform/Sound.h"

namespace testing_support {

class CountingSound final : public platform::Sound {
 public:
  void Play() override { ++plays; }
  void Stop() override { ++stops; }
  bool IsPlaying() const override { return false; }
  int plays = 0;
  int stops = 0;
};

inline std::shared_ptr<CountingSound> countingSound() { return std::make_shared<CountingSound>(); }

}  // namespace testing_support
