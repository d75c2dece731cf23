#pragma once
// Buying advertising spots: what the spots on the advertising request form
// cost, and what an order does to the company. The form reads the player's
// texts into numbers of spots (one checked reader) and calls these.

#include <QString>
#include <QtGlobal>

namespace Rules {

// The price of one spot, in whole currency units, whatever the currency.
inline constexpr qint64 kRadioSpotPrice = 50;
inline constexpr qint64 kNewspaperSpotPrice = 100;
inline constexpr qint64 kTVSpotPrice = 300;

// The cost of a number of radio, newspaper and television spots. Each count
// is taken as its size (-2 spots cost as 2), fractions are allowed, and the
// running sum is truncated toward zero after each medium:
// trunc(trunc(trunc(radio x 50) + newspaper x 100) + tv x 300).
qint64 AdvertisingSpotCost(double radio, double newspaper, double tv);

// The longest count the log quotes as typed. The fields take any length, and
// a pasted page of text must not fill the business log (and with it the
// saved game) in a few orders: a longer count is quoted up to this length.
inline constexpr qsizetype kQuotedCountLength = 32;

// The log entry of an order: the three counts as the player typed them (each
// cut after kQuotedCountLength characters) and the cost behind the symbol of
// the currency in force. Empty when the
// currency code is none of the four the game knows (no entry is written).
QString AdvertisingOrderEntry(const QString& radio, const QString& newspaper, const QString& tv, qint64 cost);

// Places an order of the given cost: refused (false, nothing changes) when
// the capital is below the cost; otherwise the capital pays it, the week's
// advertising takes it, the week's marketing factor is worked out again
// (after the last week it stays), the order is logged with the counts as
// typed, and the game has unsaved changes. A cost equal to the capital is
// accepted.
bool PlaceAdvertisingOrder(qint64 cost, const QString& radio, const QString& newspaper, const QString& tv);

}  // namespace Rules
