#pragma once
// Rules of the sales and production history: which span of the year the
// graph shows and the values of its bars.

#include <vector>

#include <QtGlobal>

namespace Rules {

// The series the history graph can show.
enum class HistorySeries { Sales, Passed, Failed };

// The bars of one graph: the weeks of a span and one past it.
inline constexpr qint64 kHistorySpan = 20;
inline constexpr qint64 kHistoryBars = kHistorySpan + 1;

// The index of the first week of the span that holds the week in play:
// trunc(week / 20) x 20, so 0 for weeks 0 to 19, 20 for 20 to 39 and 40 from
// 40 on.
qint64 HistorySpanStart(qint64 week);

// The 21 values of the graph for the span starting at index start: entries
// start to start + 20 of the series' week records, in order, as doubles. A
// position past the 52 weeks of the records (or before the first) gives 0.
std::vector<double> HistoryValues(HistorySeries series, qint64 start);

}  // namespace Rules
