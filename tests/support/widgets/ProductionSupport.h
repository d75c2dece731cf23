#pragma once
// Shared set-up of the production tests: a company as a new game leaves it
// and staff of a given capability (StartNewCompany, SetCapability), a sound
// that can be told it is still playing, and a loop that runs a production
// scene to its end tick by tick.

#include <memory>

#include <QTimer>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Sound.h"
#include "scenes/ProductionWindow.h"
#include "support/StartCompany.h"

namespace testing_support {

// A sound that counts its plays. While busy is true it reports itself as
// still playing once it has been started.
class ProductionSound final : public platform::Sound {
 public:
  void Play() override {
    ++plays;
    started = true;
  }
  void Stop() override { started = false; }
  bool IsPlaying() const override { return busy && started; }
  int plays = 0;
  bool busy = false;
  bool started = false;
};

// Ticks the scene until its timer stops; the number of ticks taken, or -1
// when it did not stop within limit ticks.
inline int RunSceneToEnd(ProductionWindow& window, int limit = 1000) {
  for (int ticks = 1; ticks <= limit; ++ticks) {
    window.AnimationTimer_Action();
    if (!window.AnimationTimer()->isActive()) return ticks;
  }
  return -1;
}

}  // namespace testing_support
