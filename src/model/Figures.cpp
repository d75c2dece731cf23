/*
 * Keeps each figure between minus and plus kLimit: sums, differences and products pass through the
 * platform's clamped operations and then Bounded.
 */
#include "model/Figures.h"

#include <algorithm>
#include <cmath>

namespace Figures {

qint64 Bounded(qint64 value) { return std::clamp(value, -kLimit, kLimit); }

// Real runs first, so truncation only ever sees a finite value already within the bounds.
qint64 Whole(double value) { return platform::truncToInteger(Real(value)); }

double Real(double value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, -double(kLimit), double(kLimit));
}

qint64 Add(qint64 a, qint64 b) { return Bounded(platform::addClamped(a, b)); }
qint64 Sub(qint64 a, qint64 b) { return Bounded(platform::subClamped(a, b)); }
qint64 Mul(qint64 a, qint64 b) { return Bounded(platform::mulClamped(a, b)); }

}  // namespace Figures
