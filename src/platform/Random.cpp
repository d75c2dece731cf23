/*
 * Hands out the installed RandomSource, else a built-in Mersenne Twister seeded from the random
 * device. seedRandom restarts only the built-in engine, so an installed source ignores it.
 */
#include "platform/Random.h"

#include <random>

namespace platform {

namespace {

class GeneratorSource final : public RandomSource {
 public:
  GeneratorSource() : m_Engine(std::random_device{}()) {}
  void seed(quint64 s) { m_Engine.seed(s); }
  qint64 lessThan(qint64 n) override {
    // Guards the distribution, whose bounds 0 to n - 1 would be inverted for n <= 0.
    if (n <= 0) return 0;
    std::uniform_int_distribution<qint64> d(0, n - 1);
    return d(m_Engine);
  }
  double number() override {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(m_Engine);
  }

 private:
  std::mt19937_64 m_Engine;
};

GeneratorSource& builtIn() {
  static GeneratorSource source;
  return source;
}

RandomSource* installed = nullptr;

}  // namespace

RandomSource& random() { return installed ? *installed : builtIn(); }
void setRandom(RandomSource* source) { installed = source; }
void seedRandom(quint64 seed) { builtIn().seed(seed); }

}  // namespace platform
