#pragma once
// The game's source of chance. Tests fix it with seed() or replace it.

#include <limits>

#include <QtGlobal>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 0 to n - 1, each equally likely; 0 when n <= 0.
  virtual qint64 lessThan(qint64 n) = 0;
  // A real number from 0 up to but not including 1.
  virtual double number() = 0;
  // A whole number from low to high inclusive (low when high is below it).
  // The span is taken without overflow; one wider than the 64-bit range is
  // narrowed to it, so the result always stays from low to high.
  qint64 inRange(qint64 low, qint64 high) {
    if (high < low) return low;
    const quint64 span = quint64(high) - quint64(low);
    constexpr quint64 kLargest = quint64(std::numeric_limits<qint64>::max());
    const qint64 count = span >= kLargest ? qint64(kLargest) : qint64(span) + 1;
    return qint64(quint64(low) + quint64(lessThan(count)));
  }
};

// The source in force: a seeded generator unless one was installed.
RandomSource& random();
// Installs a source (not owned); nullptr goes back to the built-in generator.
void setRandom(RandomSource* source);
// Restarts the built-in generator from a fixed seed.
void seedRandom(quint64 seed);

}  // namespace platform
