#pragma once
// Period of an animation timer from the chosen speed: speed x factor
// milliseconds, computed without overflow and kept within 1 ms to 60 s, so a
// damaged preference value can neither stall nor freeze a scene.

#include <QtGlobal>

namespace platform {

inline int timerPeriod(qint64 speed, qint64 factor = 1) {
  constexpr qint64 kMin = 1, kMax = 60000;
  if (speed <= 0 || factor <= 0) return int(kMin);
  if (speed > kMax / factor) return int(kMax);
  const qint64 p = speed * factor;
  return int(p < kMin ? kMin : (p > kMax ? kMax : p));
}

}  // namespace platform
