#pragma once
// The game's source of chance. Tests fix it with seed() or replace it.

#include <QtGlobal>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 0 to n - 1, each equally likely; 0 when n <= 0.
  virtual qint64 lessThan(qint64 n) = 0;
  // A real number from 0 up to but not including 1.
  virtual double number() = 0;
  // A whole number from low to high inclusive.
  qint64 inRange(qint64 low, qint64 high) { return high < low ? low : low + lessThan(high - low + 1); }
};

// The source in force: a seeded generator unless one was installed.
RandomSource& random();
// Installs a source (not owned); nullptr goes back to the built-in generator.
void setRandom(RandomSource* source);
// Restarts the built-in generator from a fixed seed.
void seedRandom(quint64 seed);

}  // namespace platform
