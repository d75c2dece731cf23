// Rules of the company as a whole: its worth, its staff and the capital bonus.

#include <gtest/gtest.h>

#include <limits>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/rules/Company.h"
#include "support/StartCompany.h"

namespace {

// The two extremes check that results past the qint64 range stop at the bound instead of wrapping.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

}  // namespace

TEST(CompanyRules, WorthIsCapitalLessTheLoan) {
  struct Case { qint64 capital, loan, worth; };
  // Worth is capital minus loan: 28000 less 8000 gives 20000, and 5000 less 8000 gives -3000,
  // while kMin less 1 and kMax less -1 stay at their bound.
  const Case cases[] = {{20000, 0, 20000}, {28000, 8000, 20000}, {5000, 8000, -3000}, {kMin, 1, kMin}, {kMax, -1, kMax}};
  for (const Case& c : cases) {
    GameState::CurrentCapital = c.capital;
    GameState::LoanBalance = c.loan;
    EXPECT_EQ(Rules::CompanyWorth(), c.worth) << c.capital << " less " << c.loan;
  }
}

TEST(CompanyRules, StaffOfAllThreeGrades) {
  struct Case { qint64 apprentices, line, managers, staff; };
  // The three grades add up, so 3 + 2 + 1 gives 6, and any sum past kMax stays at kMax.
  const Case cases[] = {{3, 2, 1, 6}, {0, 0, 0, 0}, {kMax, 1, 1, kMax}, {kMax, kMax, kMax, kMax}};
  for (const Case& c : cases) {
    GameState::ApprenticeStaffLevel = c.apprentices;
    GameState::ProductionLineStaffLevel = c.line;
    GameState::ManagerStaffLevel = c.managers;
    EXPECT_EQ(Rules::StaffCount(), c.staff) << c.apprentices << " " << c.line << " " << c.managers;
  }
}

// 50000 more capital lifts the position and lowers the morale that the
// wage bill on the new capital gives.
TEST(CompanyRules, CapitalBonus) {
  // Each bonus adds 50000, so the expected 70000 and then 120000 rest on the new company's opening
  // capital of 20000.
  testing_support::StartNewCompany();
  struct Step { qint64 capital, position; double morale; const char* words; };
  // Expected morale is 1862 over the new capital times 7, about 0.186 at 70000 and 0.109 at
  // 120000, and both read Very Low.
  const Step steps[] = {
      {70000, 3, 1862.0 / 70000.0 * 7.0, "Very Low"},
      {120000, 1, 1862.0 / 120000.0 * 7.0, "Very Low"},
  };
  for (const Step& s : steps) {
    Rules::AddCapitalBonus();
    EXPECT_EQ(GameState::CurrentCapital, s.capital);
    EXPECT_EQ(GameState::CurrentCompanyPosition, s.position);
    EXPECT_NEAR(GameState::CurrentMorale, s.morale, 1e-12);
    EXPECT_EQ(GameState::CurrentMoraleDescription, s.words);
  }
  // A bonus of 50000 on a capital ten below Figures::kLimit would pass the limit, so the capital
  // must stop at kLimit.
  GameState::CurrentCapital = Figures::kLimit - 10;
  Rules::AddCapitalBonus();
  EXPECT_EQ(GameState::CurrentCapital, Figures::kLimit);
}
