#pragma once
// Rules of the bank loan: how much the bank lends, what the loan costs each
// week, what a repayment may be, and what a loan or a repayment does to the
// company. The loan application and repayment pages read the player's
// amount with LoanAmountOfText and call these.

#include <QString>
#include <QtGlobal>

namespace Rules {

// The most the company may owe the bank.
inline constexpr qint64 kLoanCeiling = 20000;

// Characters the amount fields of the loan and repayment pages take.
inline constexpr int kLoanAmountLength = 6;

// The whole amount of a typed text: the typed amount (commas group digits,
// "1,000" is 1000; 0 for no number) taken as positive and truncated toward
// zero ("-2600.5" is 2600), never more than six characters hold as digits
// (999999, "1e9" included).
qint64 LoanAmountOfText(const QString& text);

// The credit still available with a balance owed: the ceiling less the
// balance (more than the ceiling for an odd negative balance, never beyond
// the 64-bit range).
qint64 CreditLeft(qint64 balance);

// The interest charged each week on a balance at a yearly rate in percent:
// trunc(balance x rate / 100 / 52), worked in that order in floating point.
// A rate or balance that gives no number, or a figure beyond the 64-bit
// range, gives a bounded charge (0, or the range's end).
qint64 WeeklyInterest(qint64 balance, double rate);

// A loan request is granted when it is at most the credit left under the
// ceiling for the balance owed now (whatever LoanMax holds).
bool LoanWithinCredit(qint64 request, qint64 balance);

// A repayment is accepted when it is at most the balance owed and at most
// the capital.
bool RepaymentAllowed(qint64 amount, qint64 balance, qint64 capital);

// The business log's lines; empty under a currency code other than 0 to 3
// (no line is written then).
QString LoanEntry(qint64 request, qint64 balance);
QString RepaymentEntry(qint64 amount, qint64 balance);

// Grants a request that passed LoanWithinCredit: the week's loan is taken;
// the balance and the capital grow by the request; the weekly charge is
// worked out from the whole new balance at the rate in force, and the credit
// left from the ceiling; the loan is logged and the game has changes to save.
// A request of 0 is a grant like any other.
void GrantLoan(qint64 request);

// Makes a repayment that passed RepaymentAllowed: the balance and the
// capital fall by it, the credit left and the weekly charge are worked out
// again from the new balance at the rate in force, the payment is logged and
// the game has changes to save. The week's loan stays as it is.
void MakeRepayment(qint64 amount);

// The yearly rate as the loan pages show it: plain decimal notation with
// ".", no exponent, no trailing zeros ("10", "20", "12.5"); "0" for a rate
// that is no number, the largest figure a file may hold for an infinite one.
QString InterestRateText(double rate);

}  // namespace Rules
