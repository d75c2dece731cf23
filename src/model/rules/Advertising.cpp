/*
 * Prices advertising orders and applies them to the game state. PlaceAdvertisingOrder checks the
 * capital, moves the cost from capital to the week's advertising and recomputes the marketing
 * factor. It then logs the entry built by AdvertisingOrderEntry, whose quotedCount shortens
 * overlong typed counts.
 */
#include "model/rules/Advertising.h"

#include <cmath>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

qint64 AdvertisingSpotCost(double radio, double newspaper, double tv) {
  using platform::truncToInteger;
  // Worked example: radio 1.5, newspaper 0.333, tv 0 gives trunc(75) = 75, then trunc(75 + 33.3) =
  // 108, then trunc(108 + 0) = 108.
  const qint64 afterRadio = truncToInteger(std::fabs(radio) * double(kRadioSpotPrice));
  const qint64 afterNewspaper = truncToInteger(double(afterRadio) + std::fabs(newspaper) * double(kNewspaperSpotPrice));
  return truncToInteger(double(afterNewspaper) + std::fabs(tv) * double(kTVSpotPrice));
}

namespace {

// A count as the player typed it, cut after kQuotedCountLength characters
// (between two characters, never inside one) with "..." to show the cut.
QString quotedCount(const QString& typed) {
  if (typed.size() <= kQuotedCountLength) return typed;
  qsizetype length = kQuotedCountLength;
  // If the cut would split a surrogate pair, it moves back one: a text whose 32nd unit is a high
  // surrogate keeps 31 units before "...".
  if (typed[length - 1].isHighSurrogate()) --length;
  return typed.left(length) + QStringLiteral("...");
}

}  // namespace

QString AdvertisingOrderEntry(const QString& radio, const QString& newspaper, const QString& tv, qint64 cost) {
  if (!Globals::KnownCurrency()) return QString();
  return QStringLiteral("Advertising Order for ") + quotedCount(radio) + QStringLiteral(" radio, ") +
         quotedCount(newspaper) + QStringLiteral(" newspaper and ") + quotedCount(tv) + QStringLiteral(" TV spots were placed at a cost of ") +
         Globals::CurrencySymbol() + platform::integerText(cost) + QStringLiteral(".");
}

bool PlaceAdvertisingOrder(qint64 cost, const QString& radio, const QString& newspaper, const QString& tv) {
  using namespace GameState;
  // The check comes before any change, so a refused order leaves every figure as it was.
  if (CurrentCapital < cost) return false;
  CurrentCapital = Figures::Sub(CurrentCapital, cost);
  CurrentAdvertisingCost = Figures::Add(CurrentAdvertisingCost, cost);
  CalculateMarketingFactor();
  const QString entry = AdvertisingOrderEntry(radio, newspaper, tv, cost);
  // With an unknown currency the order still goes through; only the log entry is skipped.
  if (!entry.isEmpty()) UpdateLog(entry);
  Globals::gsavegame = true;
  return true;
}

}  // namespace Rules
