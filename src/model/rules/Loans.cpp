/*
 * Bank-loan rules over GameState. GrantLoan and MakeRepayment move the loan balance and the
 * capital together, then work out the weekly interest charge and the credit left again from the
 * new balance. They log the change when the currency is known and mark the game as having changes
 * to save.
 */
#include "model/rules/Loans.h"

#include <cmath>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

namespace {

// The charge and the credit left after the balance has changed.
void SetChargeAndCredit() {
  using namespace GameState;
  // This must run after the balance changes, since both figures are worked from the new balance.
  CurrentInterestCost = Figures::Bounded(WeeklyInterest(LoanBalance, LoanInterestRate));
  LoanMax = Figures::Bounded(CreditLeft(LoanBalance));
}

}  // namespace

qint64 LoanAmountOfText(const QString& text) {
  return platform::truncToInteger(std::fabs(platform::readAmountOfLength(text, kLoanAmountLength)));
}

qint64 CreditLeft(qint64 balance) { return platform::subClamped(kLoanCeiling, balance); }

// For example, a balance of 10000 at 10% gives 10000 x 10 / 100 / 52 = 19.23, charged as 19.
qint64 WeeklyInterest(qint64 balance, double rate) {
  return platform::truncToInteger(double(balance) * rate / 100.0 / 52.0);
}

// With 5000 owed the credit left is 15000, so a request of 15000 is granted and one of 15001 is
// not.
bool LoanWithinCredit(qint64 request, qint64 balance) { return request <= CreditLeft(balance); }

bool RepaymentAllowed(qint64 amount, qint64 balance, qint64 capital) { return amount <= balance && amount <= capital; }

QString LoanEntry(qint64 request, qint64 balance) {
  // An empty entry tells the callers to write no log line.
  if (!Globals::KnownCurrency()) return QString();
  const QString s = Globals::CurrencySymbol();
  return QStringLiteral("A bank loan was approved for ") + s + platform::integerText(request) +
         QStringLiteral(" creating a total loan balance of ") + s + platform::integerText(balance) + u'.';
}

QString RepaymentEntry(qint64 amount, qint64 balance) {
  if (!Globals::KnownCurrency()) return QString();
  const QString s = Globals::CurrencySymbol();
  return QStringLiteral("A payment of ") + s + platform::integerText(amount) +
         QStringLiteral(" was made on the bank loan leaving a balance of ") + s + platform::integerText(balance) + u'.';
}

void GrantLoan(qint64 request) {
  using namespace GameState;
  LoanTaken = true;
  LoanBalance = Figures::Add(LoanBalance, request);
  CurrentCapital = Figures::Add(CurrentCapital, request);
  SetChargeAndCredit();
  // The entry is built after the update, so the line shows the new balance.
  const QString entry = LoanEntry(request, LoanBalance);
  if (!entry.isEmpty()) UpdateLog(entry);
  Globals::gsavegame = true;
}

void MakeRepayment(qint64 amount) {
  using namespace GameState;
  LoanBalance = Figures::Sub(LoanBalance, amount);
  CurrentCapital = Figures::Sub(CurrentCapital, amount);
  SetChargeAndCredit();
  const QString entry = RepaymentEntry(amount, LoanBalance);
  if (!entry.isEmpty()) UpdateLog(entry);
  Globals::gsavegame = true;
}

QString InterestRateText(double rate) { return platform::decimalText(rate); }

}  // namespace Rules
