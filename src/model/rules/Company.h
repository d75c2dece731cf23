#pragma once
// Rules of the company as a whole: its worth, its staff, and the capital
// bonus a teacher can give from the office.

#include <QtGlobal>

namespace Rules {

// The company's worth: its capital less the bank loan.
qint64 CompanyWorth();

// Staff of the three grades together.
qint64 StaffCount();

// The bonus: 50000 more capital, then the position and the morale that go
// with it.
void AddCapitalBonus();

}  // namespace Rules
