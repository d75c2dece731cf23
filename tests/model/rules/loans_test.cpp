// Rules of the bank loan: the amount read from the player's text, the credit
// left, the weekly interest, the tests of a request and a repayment, and what
// a grant and a repayment do to the company.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Loans.h"
#include "support/StartCompany.h"

namespace {

// Extremes and non-finite rates check that results outside the qint64 range stop at a bound.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A new game's company with the bank's opening terms, in pounds.
void StartWithTheBank() {
  // The terms set here are a credit ceiling of 20000, a rate of 10 and currency code 1 (£), and
  // they are the figures the later steps start from.
  testing_support::StartNewCompany();
  GameState::LoanMax = 20000;
  GameState::LoanInterestRate = 10.0;
  Globals::ccurrency = 1;
}

}  // namespace

TEST(LoanRules, AmountIsTheLeadingNumberMadePositiveAndWhole) {
  struct Case { const char* text; qint64 amount; };
  const Case cases[] = {
      {"7800", 7800},   {"-3000", 3000},  {"2500.9", 2500}, {"-2600.5", 2600}, {"0.99", 0},
      {"", 0},          {"abc", 0},       {"12ab", 12},     {" 45", 45},       {"1,500", 1500},
      // Six characters hold 999999 as digits, and -99999.
      {"1e3", 1000},    {"9e99", 999999}, {"-9e99", 99999}, {"1e9", 999999},   {"999999", 999999},
      {"1,000", 1000},  {"20,000", 20000},  {"-3,000", 3000}, {"2,500.9", 2500}, {"1,5", 15},
  };
  // The sign is dropped and any fraction truncated, so "-2600.5" gives 2600; commas are removed
  // first, so "1,5" reads as 15, and "12ab" keeps only its leading 12.
  for (const Case& c : cases) EXPECT_EQ(Rules::LoanAmountOfText(QString::fromLatin1(c.text)), c.amount) << c.text;
}

TEST(LoanRules, WeeklyInterestIsTruncatedFromBalanceTimesRate) {
  struct Case { qint64 balance; double rate; qint64 charge; };
  // The charge is balance times rate over 5200, truncated: 7800 × 10 / 5200 = 15, 20000 × 10 /
  // 5200 = 38.46 gives 38, and 5199 gives 9. A NaN rate gives 0, results past the range stop at
  // the qint64 bound of their sign, and a balance of 0 gives 0 even at an infinite rate.
  const Case cases[] = {
      {1000, 10, 1},   {5200, 10, 10},  {7800, 10, 15},  {20000, 10, 38}, {5200, 20, 20},  {0, 10, 0},
      {5199, 10, 9},   {-5200, 10, -10},  // an odd balance from a file pays back
      {5200, 12.5, 12},  {1'000'000'000'000, 1'000'000'000'000, kMax},  {kMin, 10, -17'737'253'917'028'416},
      {5200, kNaN, 0},   {5200, kInf, kMax},  {-5200, kInf, kMin},  {0, kInf, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::WeeklyInterest(c.balance, c.rate), c.charge) << c.balance << " at " << c.rate;
}

TEST(LoanRules, RequestsUpToTheCreditLeftAreGranted) {
  struct Case { qint64 request, balance; bool granted; qint64 credit; };
  // Credit left is 20000 less the balance: 5200 owed leaves 14800, so 14800 is granted and 14801
  // is not. A negative credit refuses even 0, and 20000 less kMin stays at kMax.
  const Case cases[] = {
      {7800, 0, true, 20000},  {20000, 0, true, 20000}, {20001, 0, false, 20000}, {0, 20000, true, 0},
      {1, 20000, false, 0},    {14800, 5200, true, 14800}, {14801, 5200, false, 14800},
      {0, 25000, false, -5000},                         // more owed than the ceiling: nothing, not even 0
      {1'000'000'000'000, kMin, true, kMax},            // an odd file's balance never overflows the credit
      {1'000'000'000'000, 0, false, 20000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rules::LoanWithinCredit(c.request, c.balance), c.granted) << c.request << " on " << c.balance;
    EXPECT_EQ(Rules::CreditLeft(c.balance), c.credit) << c.balance;
  }
}

TEST(LoanRules, RepaymentsUpToBalanceAndCapital) {
  struct Case { qint64 amount, balance, capital; bool allowed; };
  // A repayment may be no larger than either the balance or the capital, so 5001 fails against a
  // capital of 5000 even though 7800 is owed.
  const Case cases[] = {
      {2600, 7800, 27800, true}, {7800, 7800, 27800, true}, {7801, 7800, 27800, false},
      {5000, 7800, 5000, true},  {5001, 7800, 5000, false}, {0, 0, 20000, true},
      {1, 0, 20000, false},      {0, 7800, -1, false},      // a negative capital refuses even 0
      {1'000'000'000'000, 7800, 27800, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rules::RepaymentAllowed(c.amount, c.balance, c.capital), c.allowed)
        << c.amount << " of " << c.balance << " from " << c.capital;
}

// A week of borrowing and repaying from a new game: each step's figures.
TEST(LoanRules, GrantsAndRepaymentsChangeTheCompanyAtOnce) {
  StartWithTheBank();
  struct Step { bool grant; qint64 amount, balance, capital, credit, charge; };
  // A grant of 7800 gives balance 7800, capital 20000 + 7800 = 27800, credit 12200 and a charge of
  // 7800 × 10 / 5200 = 15; each later step follows the same sums.
  const Step steps[] = {
      {true, 7800, 7800, 27800, 12200, 15},
      {false, 2600, 5200, 25200, 14800, 10},
      {false, 0, 5200, 25200, 14800, 10},
      {true, 14800, 20000, 40000, 0, 38},
      {false, 20000, 0, 20000, 20000, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.amount);
    // The flag is cleared before each step, so the check after it shows that every grant and
    // repayment sets it, a repayment of 0 included.
    Globals::gsavegame = false;
    s.grant ? Rules::GrantLoan(s.amount) : Rules::MakeRepayment(s.amount);
    EXPECT_EQ(GameState::LoanBalance, s.balance);
    EXPECT_EQ(GameState::CurrentCapital, s.capital);
    EXPECT_EQ(GameState::LoanMax, s.credit);
    EXPECT_EQ(GameState::CurrentInterestCost, s.charge);
    EXPECT_TRUE(GameState::LoanTaken);  // the first grant took the week's loan; repayments leave it
    EXPECT_TRUE(Globals::gsavegame);
  }
  // Each entry is "Week N", its line and a blank line; a repayment of 0 is logged too, and amounts
  // carry no grouping commas.
  EXPECT_EQ(GameState::EventLog,
            "Week 1\nA bank loan was approved for £7800 creating a total loan balance of £7800.\n\n"
            "Week 1\nA payment of £2600 was made on the bank loan leaving a balance of £5200.\n\n"
            "Week 1\nA payment of £0 was made on the bank loan leaving a balance of £5200.\n\n"
            "Week 1\nA bank loan was approved for £14800 creating a total loan balance of £20000.\n\n"
            "Week 1\nA payment of £20000 was made on the bank loan leaving a balance of £0.\n\n");
}

// The doubled rate waits for the next grant or repayment, even one of 0.
TEST(LoanRules, NewRateCountsFromTheNextGrantOrRepayment) {
  for (const bool grant : {true, false}) {
    SCOPED_TRACE(grant ? "grant" : "repayment");
    StartWithTheBank();
    GameState::LoanTaken = false;
    // The interest cost is worked out when a loan is granted or repaid, not when the rate changes:
    // 5200 at 10 gives 10, and only the zero-sized action after the doubling recomputes 5200 × 20
    // / 5200 = 20.
    Rules::GrantLoan(5200);
    EXPECT_EQ(GameState::CurrentInterestCost, 10);
    GameState::LoanInterestRate *= 2;
    EXPECT_EQ(GameState::CurrentInterestCost, 10);
    grant ? Rules::GrantLoan(0) : Rules::MakeRepayment(0);
    EXPECT_EQ(GameState::CurrentInterestCost, 20);
    EXPECT_EQ(GameState::LoanBalance, 5200);
    EXPECT_EQ(GameState::CurrentCapital, 25200);
  }
}

TEST(LoanRules, LogLinesTakeTheCurrencyInForceAndAnUnknownOneWritesNone) {
  struct Case { qint64 code; const char* own; const char* loan; const char* payment; };
  // Codes 0 and 2 ignore the own symbol, code 3 uses it as given, and codes 4 and -1 give an empty
  // line.
  const Case cases[] = {
      {0, "", "A bank loan was approved for $100 creating a total loan balance of $100.",
       "A payment of $40 was made on the bank loan leaving a balance of $60."},
      {2, "", "A bank loan was approved for €100 creating a total loan balance of €100.",
       "A payment of €40 was made on the bank loan leaving a balance of €60."},
      {3, "kr ", "A bank loan was approved for kr 100 creating a total loan balance of kr 100.",
       "A payment of kr 40 was made on the bank loan leaving a balance of kr 60."},
      {4, "kr", "", ""},
      {-1, "kr", "", ""},
  };
  for (const Case& c : cases) {
    StartWithTheBank();
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    EXPECT_EQ(Rules::LoanEntry(100, 100), QString::fromUtf8(c.loan)) << c.code;
    EXPECT_EQ(Rules::RepaymentEntry(40, 60), QString::fromUtf8(c.payment)) << c.code;
    // Without a line the grant and the repayment still stand.
    Rules::GrantLoan(100);
    Rules::MakeRepayment(40);
    EXPECT_EQ(GameState::LoanBalance, 60) << c.code;
    // The log stays empty exactly when the currency code gives no line.
    EXPECT_EQ(GameState::EventLog.isEmpty(), c.loan[0] == '\0') << c.code;
  }
}

// Figures of a damaged or hand-made game stay within the bounds of a figure.
TEST(LoanRules, OddFiguresStayInRange) {
  constexpr qint64 limit = Figures::kLimit;
  StartWithTheBank();
  GameState::LoanBalance = kMax - 5;
  GameState::CurrentCapital = limit - 5;
  // A grant on a balance near kMax stops both balance and capital at Figures::kLimit, and credit
  // becomes 20000 less kLimit.
  Rules::GrantLoan(1'000'000'000'000);
  EXPECT_EQ(GameState::LoanBalance, limit);
  EXPECT_EQ(GameState::CurrentCapital, limit);
  EXPECT_EQ(GameState::LoanMax, 20000 - limit);
  EXPECT_EQ(GameState::CurrentInterestCost, 1'923'076'923);  // limit / 520
  GameState::LoanBalance = kMin + 5;
  GameState::CurrentCapital = -limit + 5;
  // The repayment pulls both figures down to -kLimit; credit, 20000 plus kLimit, stops at kLimit.
  Rules::MakeRepayment(1'000'000'000'000);
  EXPECT_EQ(GameState::LoanBalance, -limit);
  EXPECT_EQ(GameState::CurrentCapital, -limit);
  EXPECT_EQ(GameState::LoanMax, limit);
}

TEST(LoanRules, RateIsShownInItsShortestDecimalForm) {
  struct Case { double rate; const char* text; };
  const Case cases[] = {
      {10.0, "10"}, {20.0, "20"}, {12.5, "12.5"}, {0.1, "0.1"}, {-3.25, "-3.25"}, {0.0, "0"}, {-0.0, "0"},
      {1e12, "1000000000000"}, {kInf, "1000000000000"}, {-kInf, "-1000000000000"}, {kNaN, "0"},
      {2e-7, "0.0000002"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::InterestRateText(c.rate), c.text) << c.rate;
}
