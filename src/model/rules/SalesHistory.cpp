/*
 * Picks the 20-week span of the history graph that holds a given week. It reads that span's bars
 * from one of three GameState week records. Positions past the end of the records read as 0, so
 * the graph always gets 21 bars.
 */
#include "model/rules/SalesHistory.h"

#include "model/GameState.h"
#include "platform/Numbers.h"

namespace Rules {

// Week 47 gives 47 / 20 = 2.35, which truncates to 2 and makes a start of 40.
qint64 HistorySpanStart(qint64 week) {
  return platform::mulClamped(platform::truncToInteger(static_cast<double>(week) / static_cast<double>(kHistorySpan)),
                              kHistorySpan);
}

std::vector<double> HistoryValues(HistorySeries series, qint64 start) {
  // Any series other than Sales or Passed reads the failed-production record.
  const GameState::WeekArray& records = series == HistorySeries::Sales    ? GameState::WeeklySales
                                        : series == HistorySeries::Passed ? GameState::ProductionPassed
                                                                          : GameState::ProductionFailed;
  std::vector<double> values;
  values.reserve(kHistoryBars);
  for (qint64 i = 0; i < kHistoryBars; ++i) {
    const qint64 index = platform::addClamped(start, i);
    // From a start of 40, entries 40 to 51 come from the record and positions 52 to 60 read 0.
    values.push_back(GameState::WeekArray::contains(index) ? static_cast<double>(records.at(index)) : 0.0);
  }
  return values;
}

}  // namespace Rules
