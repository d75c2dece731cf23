// Rules of the week's sales: the price factor and the sales meeting's price
// questions, the share of the stock a week sells, and the sale itself.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Sales.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

}  // namespace

// The price field takes five characters: 99999 at most, however the number
// is written.
TEST(SalesRules, TheTypedPriceIsWholeAndWithinTheFieldsDigits) {
  struct Case { const char* typed; qint64 price; };
  const Case cases[] = {{"1200", 1200},   {"1,200", 1200},   {"1199.9", 1199}, {"", 0},         {"abc", 0},
                        {"99999", 99999}, {"9e9", 99999},    {"1e99", 99999},  {"1E3", 1000},   {"-9e9", -9999}};
  for (const Case& c : cases) EXPECT_EQ(Rules::UnitPriceOfText(QString::fromUtf8(c.typed)), c.price) << c.typed;
}

TEST(SalesRules, PriceFactorIsThePartsCostOverThePrice) {
  struct Case { double cost; qint64 price; double factor; };
  const Case cases[] = {
      {800, 1000, 0.8},
      {708, 2124, 708.0 / 2124.0},
      {800, 0, kInf},   // a price of 0 sells at any cost
      {0, 0, 0.0},      // nothing to pay and nothing asked: nothing to weigh
      {0, 1000, 0.0},
      {800, -16, -50.0},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::PriceFactor(c.cost, c.price), c.factor) << c.cost << " / " << c.price;
}

TEST(SalesRules, TheMeetingQuestionsPricesOverThreeTimesOrUnderHalfTheCost) {
  struct High { qint64 price; double cost; bool asks; };
  const High high[] = {{3000, 1000, false}, {3001, 1000, true}, {1, 0, true}, {0, 0, false}, {kMax, 1028, true}};
  for (const High& c : high) EXPECT_EQ(Rules::PriceTooHigh(c.price, c.cost), c.asks) << c.price << " for " << c.cost;

  struct Low { double factor; bool asks; };
  const Low low[] = {{2.0, false}, {2.0000001, true}, {kInf, true}, {0.8, false}, {-50.0, false}, {kNaN, false}};
  for (const Low& c : low) EXPECT_EQ(Rules::PriceTooLow(c.factor), c.asks) << c.factor;
}

TEST(SalesRules, RateOfSaleAveragesPriceMarketingAndTrendUpTo80PerCent) {
  struct Case { double price, marketing, trend, rate; };
  const Case cases[] = {
      {0.5, 0.0, 0.6, 1.1 / 3.0},
      {0.5, 0.9, 0.6, 2.0 / 3.0},
      {1.0, 1.5, 0.8, 0.8},      // 3.3 / 3 is held at 0.8
      {0.36, 5.0, 0.8, 0.0},     // a factor of 0.36 or less sells nothing
      {0.37, 0.0, 0.2, 0.19},
      {kInf, 0.0, 0.2, 0.8},     // a price of 0
      {-16.0, 0.0, 0.6, 0.0},    // a negative price
      {kNaN, 0.0, 0.6, 0.0},
      {0.37, -5.0, 0.2, 0.0},    // never below nothing
      {kInf, -kInf, 0.2, 0.0},   // no number: nothing
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Rules::RateOfSale(c.price, c.marketing, c.trend), c.rate, 1e-15)
        << c.price << " " << c.marketing << " " << c.trend;
}

TEST(SalesRules, TheWeekSellsTheStockTimesTheRateTruncated) {
  struct Case { qint64 stock; double rate; qint64 price, units, left, income; };
  const Case cases[] = {
      {100, 1.1 / 3.0, 1250, 36, 64, 45000},
      {100, 0.19, 1000, 19, 81, 19000},
      {7, 0.8, 1000, 5, 2, 5000},
      {1, 0.8, 1000, 0, 1, 0},       // one computer never sells
      {4, 0.24, 1000, 0, 4, 0},
      {100, 0.8, 0, 80, 20, 0},      // a price of 0 earns nothing
      {0, 0.8, 1000, 0, 0, 0},
      {-5, 0.8, 1000, 0, -5, 0},     // no stock to sell from
      {100, 1.5, 1000, 100, 0, 100000},  // never more than the stock
      {1000000000000, 0.8, kMax, 800000000000, 200000000000, kMax},  // the income stops at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " at " << c.rate);
    const Rules::WeekSale sale = Rules::SaleOfTheWeek(c.stock, c.rate, c.price);
    EXPECT_EQ(sale.units, c.units);
    EXPECT_EQ(sale.stockLeft, c.left);
    EXPECT_EQ(sale.income, c.income);
  }
}

class SellTheWeek : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace GameState;
    ResetToLaunchValues();
    CurrentWeek = 5;
    MarketTrends.fill(0.6);
    CurrentStock = 100;
    CurrentUnitPrice = 1250;
    CurrentSales = 99999;
  }
};

// The sale is worked out from the game: stock, price factor, marketing
// factor and the current week's trend; the week's income is replaced.
TEST_F(SellTheWeek, FromTheGameState) {
  using namespace GameState;
  struct Case { qint64 stock; double price, marketing, trend; qint64 sold; };
  const Case cases[] = {
      {100, 0.5, 0.0, 0.6, 36}, {100, 0.5, 0.9, 0.6, 66}, {7, 1.0, 1.5, 0.8, 5},   {100, 0.36, 5.0, 0.8, 0},
      {100, 0.37, 0.0, 0.2, 19}, {1, 1.0, 1.5, 0.8, 0},  {4, 0.37, 0.0, 0.35, 0}, {100, kInf, 0.0, 0.2, 80},
      {100, -16.0, 0.0, 0.6, 0}, {100, 8e-10, 0.0, 0.6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " " << c.price << " " << c.marketing << " " << c.trend);
    SetUp();
    MarketTrends[5] = c.trend;
    MarketTrends[4] = MarketTrends[6] = 0.0;  // only the current week's trend counts
    CurrentStock = c.stock;
    CurrentPriceFactor = c.price;
    CurrentMarketingFactor = c.marketing;
    Rules::SellTheWeek();
    EXPECT_EQ(CurrentUnitSales, c.sold);
    EXPECT_EQ(CurrentStock, c.stock - c.sold);
    EXPECT_EQ(CurrentSales, c.sold * 1250);
  }
}

// After the last week there is no trend to read: a price that sells cannot
// be sold at, and nothing changes; a price that does not sell needs no trend.
TEST_F(SellTheWeek, AfterTheLastWeekOnlyAPriceThatDoesNotSellGoesThrough) {
  using namespace GameState;
  CurrentWeek = 52;
  CurrentPriceFactor = 0.5;
  EXPECT_THROW(Rules::SellTheWeek(), std::out_of_range);
  EXPECT_EQ(CurrentStock, 100);
  EXPECT_EQ(CurrentSales, 99999);

  CurrentPriceFactor = 0.3;
  Rules::SellTheWeek();
  EXPECT_EQ(CurrentUnitSales, 0);
  EXPECT_EQ(CurrentStock, 100);
  EXPECT_EQ(CurrentSales, 0);
}
