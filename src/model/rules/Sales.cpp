/*
 * Turns the sales meeting's unit price into a price factor and then into the week's sales.
 * SellTheWeek chains PriceSells, RateOfSale and SaleOfTheWeek over the shared GameState. It writes
 * the units sold, the stock left and the sales income. It assigns CurrentSales rather than adding
 * to it.
 */
#include "model/rules/Sales.h"

#include <cmath>
#include <limits>

#include "model/Figures.h"
#include "model/GameState.h"
#include "platform/Numbers.h"

namespace Rules {

qint64 UnitPriceOfText(const QString& text) {
  return Figures::Whole(platform::readAmountOfLength(text, kUnitPriceLength));
}

double PriceFactor(double partsCost, qint64 unitPrice) {
  // For example, a parts cost of 500 at a price of 1000 gives a factor of 0.5.
  if (unitPrice != 0) return partsCost / double(unitPrice);
  return partsCost == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
}

// With a parts cost of 500, a price of 1501 is questioned and a price of 1500 is not.
bool PriceTooHigh(qint64 unitPrice, double partsCost) { return double(unitPrice) > 3.0 * partsCost; }

bool PriceTooLow(double priceFactor) { return priceFactor > 2.0; }

bool PriceSells(double priceFactor) { return priceFactor > 0.36; }

double RateOfSale(double priceFactor, double marketingFactor, double trend) {
  if (!PriceSells(priceFactor)) return 0.0;
  // For example, (0.5 + 0.4 + 0.3) / 3 gives a rate of 0.4. An infinite factor comes out infinite
  // here and is cut to 0.8 on the next line.
  double rate = (priceFactor + marketingFactor + trend) / 3.0;
  if (rate > 0.8) rate = 0.8;
  if (std::isnan(rate) || rate < 0.0) rate = 0.0;
  return rate;
}

WeekSale SaleOfTheWeek(qint64 stock, double rate, qint64 unitPrice) {
  // A stock of 10 at a rate of 0.45 gives 4.5, which truncates to 4 units.
  qint64 units = platform::truncToInteger(double(stock) * rate);
  if (units > stock) units = stock;
  if (units < 0) units = 0;
  return {units, stock - units, platform::mulClamped(units, unitPrice)};
}

void SellTheWeek() {
  using namespace GameState;
  // The check comes first, so MarketTrends.at is read only when the price sells.
  const double rate = PriceSells(CurrentPriceFactor)
                          ? RateOfSale(CurrentPriceFactor, CurrentMarketingFactor, MarketTrends.at(CurrentWeek))
                          : 0.0;
  const WeekSale sale = SaleOfTheWeek(CurrentStock, rate, CurrentUnitPrice);
  CurrentUnitSales = Figures::Bounded(sale.units);
  CurrentStock = Figures::Bounded(sale.stockLeft);
  // This assignment replaces any amount added to CurrentSales earlier this week.
  CurrentSales = Figures::Bounded(sale.income);
}

}  // namespace Rules
