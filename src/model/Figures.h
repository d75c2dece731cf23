#pragma once
// The figures of the game (money, staff, stock, units, rates and factors)
// stay within the bounds that a saved game holds, FileLimits::kFigureLimit
// either way. A rule stores a worked-out figure through these: a figure that
// would pass a bound stops at it, as a typed number beyond the bounds does in
// the checked reader. So a million million apprentices make a wage bill of
// the largest figure, and the game saves and opens again as it was.

#include <QtGlobal>

#include "model/FileLimits.h"
#include "platform/Numbers.h"

namespace Figures {

inline constexpr qint64 kLimit = FileLimits::kFigureLimit;
// A typed or read number is never larger than a figure may be.
static_assert(double(kLimit) == platform::kNumberLimit);

// The value at the nearer bound when it lies beyond one.
qint64 Bounded(qint64 value);
// A real number as a whole figure: truncated toward zero, within the bounds;
// no number (NaN) gives 0.
qint64 Whole(double value);
// A real figure (a rate, a factor, the morale) within the bounds; NaN gives 0.
double Real(double value);

// Sum, difference and product of two figures, within the bounds.
qint64 Add(qint64 a, qint64 b);
qint64 Sub(qint64 a, qint64 b);
qint64 Mul(qint64 a, qint64 b);

}  // namespace Figures
