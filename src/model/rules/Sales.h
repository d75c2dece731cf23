#pragma once
// Rules of the week's sales: what a unit price makes of the cost of the
// parts, when the sales meeting questions a price, and how many computers
// the week sells from stock.

#include <QString>
#include <QtGlobal>

namespace Rules {

// Characters the sales meeting's price field takes.
inline constexpr int kUnitPriceLength = 5;

// The unit price as typed at the sales meeting: the typed amount (commas
// group digits), truncated toward zero, never more than five characters
// hold as digits (99999, "9e9" included; -9999 the least).
qint64 UnitPriceOfText(const QString& text);

// The price factor: the parts cost of one computer over the unit price. A
// price of 0 sells at any cost, so its factor is infinite; with no parts
// cost either there is nothing to weigh and the factor is 0.
double PriceFactor(double partsCost, qint64 unitPrice);

// The sales meeting questions a price over three times the parts cost, and a
// price factor over 2 (a price under half the parts cost).
bool PriceTooHigh(qint64 unitPrice, double partsCost);
bool PriceTooLow(double priceFactor);

// Only a price factor above 0.36 sells anything.
bool PriceSells(double priceFactor);

// The share of the stock the week sells: the price factor, the marketing
// factor and the week's market trend, averaged, at most 0.8; 0 when the price
// does not sell (and for a sum that is no number or below 0).
double RateOfSale(double priceFactor, double marketingFactor, double trend);

// What a week sells: the computers sold (the stock times the rate, truncated,
// never more than the stock nor below 0), the stock left, and the income.
struct WeekSale {
  qint64 units = 0;
  qint64 stockLeft = 0;
  qint64 income = 0;
};
WeekSale SaleOfTheWeek(qint64 stock, double rate, qint64 unitPrice);

// Sells the week from stock at the price factor, marketing factor and trend
// of the current week: sets the unit sales, takes them from stock and
// replaces the week's sales income. The week's trend is read only when the
// price sells.
void SellTheWeek();

}  // namespace Rules
