// Rules of the staff: requests and their check, the hiring previews and
// Submit; percentages against the minimum wage, the wage previews and
// Submit; the annual-wage texts; the log entries.

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Staff.h"
#include "support/StartCompany.h"

namespace {

using Rules::Grade;

// Each test starts from a newly started company with currency code 1, which puts a £ in log
// entries and wage texts. Tests that loop over cases call SetUp again inside the loop, so every
// case starts from the same 3, 2 and 1 staff and an empty log instead of from the previous case's
// result.
class StaffRules : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();  // 3, 2 and 1 staff on 230, 346 and 480: a bill of 1862
    Globals::ccurrency = 1;
  }
  // Returns the current staff levels in grade order (apprentice, production line, manager). The
  // requests and the expected levels in the cases use the same order.
  static Rules::WholePerGrade Levels() {
    return {GameState::ApprenticeStaffLevel, GameState::ProductionLineStaffLevel, GameState::ManagerStaffLevel};
  }
  // Returns the current weekly wages in the same grade order as Levels, for comparison with the
  // wages a case expects after Submit.
  static Rules::WholePerGrade Wages() {
    return {GameState::CurrentApprenticeWage, GameState::CurrentProductionLineWage, GameState::CurrentManagerWage};
  }
};

}  // namespace

// ReadStaffRequest reads a leading whole number. A fraction is dropped, so "2.9" gives 2 and
// "-0.5" gives 0. Trailing letters are ignored, so "3x" gives 3, but leading ones give 0. Commas
// are dropped rather than read as a decimal point, so "1,5" gives 15. A huge value such as "1e99"
// stops at 1'000'000'000'000.
TEST_F(StaffRules, RequestsAreWholeStaff) {
  struct Case { const char* text; qint64 request; };
  const Case cases[] = {{"2", 2},   {"-12", -12}, {"2.9", 2}, {"0.5", 0},   {"-0.5", 0},
                        {"", 0},    {"-", 0},     {"x3", 0},  {"3x", 3},    {"1e99", 1'000'000'000'000},
                        {"1,000", 1000},          {"-1,000", -1000},      {"1,5", 15}};
  for (const Case& c : cases) EXPECT_EQ(Rules::ReadStaffRequest(QString::fromUtf8(c.text)), c.request) << c.text;
}

// A request passes when level plus request stays at zero or above: level 3 and request -3 leave 0
// and pass, while 3 and -4 would leave -1 and are refused. There is no upper bound on a request.
TEST_F(StaffRules, ARequestMayTakeAGradeToNoneButNotBelow) {
  struct Case { qint64 level, request; bool allowed; };
  const Case cases[] = {{3, -3, true}, {3, -4, false}, {0, -1, false}, {0, 0, true}, {3, 1'000'000'000'000, true}};
  for (const Case& c : cases)
    EXPECT_EQ(Rules::RequestLeavesStaff(c.level, c.request), c.allowed) << c.level << " " << c.request;
  // Managers are named "Management Staff" here but "Manager position" in BelowMinimumWageMessage.
  EXPECT_EQ(Rules::TooFewStaffMessage(Grade::Apprentice, 3), "You only have 3 Apprentice Staff.");
  EXPECT_EQ(Rules::TooFewStaffMessage(Grade::ProductionLine, 1234), "You only have 1234 Production Line Staff.");
  EXPECT_EQ(Rules::TooFewStaffMessage(Grade::Manager, 0), "You only have 0 Management Staff.");
}

// Requests → previews, then Submit → levels, bill, capability, morale and the log.
TEST_F(StaffRules, HiringPreviewsWhatSubmitMakes) {
  struct Case {
    Rules::WholePerGrade requests;
    qint64 wageCost, capability;
    Rules::WholePerGrade levels;
    const char* morale;
    const char* entry;
  };
  // Worked bill from 3, 2 and 1 staff: requests {2, 1, 0} give 5×230 + 3×346 + 1×480 = 1150 + 1038
  // + 480 = 2668. Requests {-1, -1, -1} give 2×230 + 1×346 + 0 = 806.
  const Case cases[] = {
      {{2, 1, 0}, 2668, 33, {5, 3, 1}, "Very High",
       "Additional staff were hired: 2 apprentice, 1 production line and 0 managerial positions. "
       "The weekly wage cost is now £2,668"},
      {{1, 1, 1}, 2918, 39, {4, 3, 2}, "Very High",
       "Additional staff were hired: 1 apprentice, 1 production line and 1 managerial positions. "
       "The weekly wage cost is now £2,918"},
      {{-1, -1, -1}, 806, 9, {2, 1, 0}, "Very Low",
       "Additional staff were hired: -1 apprentice, -1 production line and -1 managerial positions. "
       "The weekly wage cost is now £806"},
      {{0, 0, 0}, 1862, 24, {3, 2, 1}, "Okay", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    SetUp();
    // The preview is taken before HireStaff and must equal what HireStaff then stores in the
    // levels, bill and capability.
    const Rules::HiringPreview preview = Rules::PreviewHiring(c.requests);
    EXPECT_EQ(preview.wageCost, c.wageCost);
    EXPECT_EQ(preview.capability, c.capability);
    Rules::HireStaff(c.requests);
    EXPECT_EQ(Levels(), c.levels);
    EXPECT_EQ(GameState::CurrentWageCost, c.wageCost);
    EXPECT_EQ(GameState::CurrentStaffCapability, c.capability);
    EXPECT_EQ(GameState::CurrentMoraleDescription, c.morale);
    // An entry is logged as "Week 1", a line end, the entry and a blank line. The all-zero request
    // logs nothing, so the log stays empty.
    const QString logged = *c.entry ? QStringLiteral("Week 1\n") + QString::fromUtf8(c.entry) + "\n\n" : QString();
    EXPECT_EQ(GameState::EventLog, logged);
    EXPECT_TRUE(Globals::gsavegame);  // every Submit, an empty one too
  }
}

// HireStaff clamps instead of refusing: taking 5 from 3 apprentices leaves 0. Separately, huge
// requests stop each figure at 1'000'000'000'000 instead of wrapping.
TEST_F(StaffRules, HiringNeverLeavesAGradeBelowNoneNorWrapsTheBill) {
  Rules::HireStaff({-5, 0, 0});
  EXPECT_EQ(GameState::ApprenticeStaffLevel, 0);

  const qint64 huge = Rules::ReadStaffRequest(QStringLiteral("1e99"));
  // The previews show what Submit makes: figures that stop at their bound.
  EXPECT_EQ(Rules::PreviewHiring({huge, huge, huge}).wageCost, 1'000'000'000'000);
  EXPECT_EQ(Rules::PreviewHiring({huge, huge, huge}).capability, 1'000'000'000'000);
  EXPECT_EQ(Rules::PreviewHiring({1000, 0, 0}).wageCost, 1172 + 1000 * 230);
  // Each level, the bill and the capability stop at 1'000'000'000'000, and morale still reads as
  // the highest description.
  Rules::HireStaff({huge, huge, huge});
  EXPECT_EQ(Levels(), (Rules::WholePerGrade{1'000'000'000'000, 1'000'000'000'000, 1'000'000'000'000}));
  EXPECT_EQ(GameState::CurrentWageCost, 1'000'000'000'000);
  EXPECT_EQ(GameState::CurrentStaffCapability, 1'000'000'000'000);
  EXPECT_EQ(GameState::CurrentMoraleDescription, "Very High");
}

// Hiring one apprentice raises the bill from 1862 to 1862 + 230 = 2092. Code 0 writes $, and code
// 3 writes Globals::currencysymbol as it stands. Code 7 drops the wage-cost sentence but keeps the
// blank after "positions.".
TEST_F(StaffRules, HiringEntryUnderEachCurrency) {
  struct Case { qint64 code; const char* ending; };
  const Case cases[] = {{0, "The weekly wage cost is now $2,092"}, {3, "The weekly wage cost is now kr.2,092"}, {7, ""}};
  for (const Case& c : cases) {
    SetUp();
    Globals::ccurrency = c.code;
    // The symbol is set for every code, so only code 3 shows it.
    Globals::currencysymbol = QStringLiteral("kr.");
    Rules::HireStaff({1, 0, 0});
    EXPECT_EQ(GameState::EventLog,
              "Week 1\nAdditional staff were hired: 1 apprentice, 0 production line and 0 managerial positions. " +
                  QString::fromUtf8(c.ending) + "\n\n")
        << c.code;
  }
}

// Grade and percentage → refused, or the wage Submit stores.
TEST_F(StaffRules, MinimumWageTestsTheWageSubmitStores) {
  // Each case checks both whether the percentage is refused and the wage ChangedWage stores after
  // WageChange, with the fraction dropped.
  struct Case { Grade grade; qint64 wage; double percent; bool allowed; qint64 stored; };
  // Refusal is decided on the stored, truncated wage. For example, 346 less 11% is 307.94, stored
  // as 307, which is under the 16,000 / 52 ≈ 307.69 minimum and so refused even though 307.94 is
  // over it. Raising 230 by 999% gives 230 × 10.99 = 2527.7, stored as 2527. A raise on
  // 1'000'000'000'000 stays at that bound.
  const Case cases[] = {
      {Grade::Apprentice, 230, -16, true, 193},        // 193.2: over 192.31
      {Grade::Apprentice, 230, -17, false, 190},       // 190.9
      {Grade::ProductionLine, 346, -11, false, 307},   // 307.94 stores 307, under 307.69
      {Grade::ProductionLine, 346, -10, true, 311},
      {Grade::ProductionLine, 307, 0, true, 307},      // 0 % is never refused
      {Grade::Manager, 480, 10, true, 528},
      {Grade::Manager, 480, -7, true, 446},            // 446.4 over 442.31
      {Grade::Manager, 480, -8, false, 441},
      {Grade::Apprentice, 230, 3, true, 236},
      {Grade::Apprentice, 230, 999, true, 2527},
      {Grade::Apprentice, 1'000'000'000'000, 999, true, 1'000'000'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rules::WageChangeAllowed(c.grade, c.wage, c.percent), c.allowed) << c.wage << " " << c.percent;
    EXPECT_EQ(Rules::ChangedWage(c.wage, Rules::WageChange(c.wage, c.percent)), c.stored) << c.wage << " " << c.percent;
  }
  // The minimum wages are annual figures, shown with two decimals and a thousands comma but no
  // currency symbol.
  EXPECT_EQ(Rules::BelowMinimumWageMessage(Grade::Apprentice),
            "This is below the minimum wage of 10,000.00 for the Apprentice position.");
  EXPECT_EQ(Rules::BelowMinimumWageMessage(Grade::ProductionLine),
            "This is below the minimum wage of 16,000.00 for the Production Line position.");
  EXPECT_EQ(Rules::BelowMinimumWageMessage(Grade::Manager),
            "This is below the minimum wage of 23,000.00 for the Manager position.");
}

// ReadWagePercent reads a decimal point but drops commas, so "1,5" gives 15 and ",5" gives 5. Text
// that is not a number gives 0. The result is bounded to -99..999, so "1e9" stops at 999 and
// "-1e9" at -99.
TEST_F(StaffRules, PercentagesReadAsNumbers) {
  struct Case { const char* text; double percent; };
  const Case cases[] = {{"3", 3}, {"-16", -16}, {"1.5", 1.5}, {"", 0}, {"-", 0}, {"00", 0}, {"x", 0},
                        {"1,5", 15}, {"-1,", -1}, {",5", 5},
                        // Three characters hold 999 as digits, and -99.
                        {"1e9", 999}, {"9e9", 999}, {"1E2", 100}, {"-1e9", -99}, {"99", 99}, {"999", 999}};
  for (const Case& c : cases) EXPECT_EQ(Rules::ReadWagePercent(QString::fromUtf8(c.text)), c.percent) << c.text;
}

// The text is the weekly wage × 52 in thousands with one decimal. For example, 236 × 52 = 12272
// gives "12.3k" and 230 × 52 = 11960 gives "12.0k". Code 3 puts its own symbol in front verbatim,
// even "#0\\%", or nothing when that symbol is empty. No thousands separators appear, even in
// 52000000000.0k.
TEST_F(StaffRules, AnnualWageInThousandsBehindTheSymbol) {
  struct Case { qint64 code; const char* own; qint64 wage; const char* text; };
  const Case cases[] = {
      {0, "", 230, "$12.0k"},      {1, "", 346, "£18.0k"},         {2, "", 480, "€25.0k"},
      {1, "", 236, "£12.3k"},      {1, "", 356, "£18.5k"},         {1, "", 494, "£25.7k"},
      {3, "kr.", 230, "kr.12.0k"}, {3, "#0\\%", 230, "#0\\%12.0k"}, {3, "", 230, "12.0k"},
      {1, "", 1'000'000'000'000, "£52000000000.0k"},
  };
  for (const Case& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    EXPECT_EQ(Rules::AnnualWageText(c.wage), QString::fromUtf8(c.text)) << c.code << " " << c.wage;
  }
  // Code 7 has no annual-wage text at all, so the result is an empty optional rather than an empty
  // string.
  Globals::ccurrency = 7;
  EXPECT_FALSE(Rules::AnnualWageText(230).has_value());
}

// Percentages → the previewed bill, then Submit → wages, bill and the log.
TEST_F(StaffRules, WagePreviewIsTheBillSubmitMakes) {
  struct Case {
    Rules::PerGrade percents;
    qint64 bill;
    Rules::WholePerGrade wages;
    const char* entry;
  };
  const Case cases[] = {
      {{3, 3, 3}, 1914, {236, 356, 494},
       "The following wage adjustments were made: 3% apprentice, 3% production line and 3% managerial positions. "
       "The weekly wage cost is now £1,914"},
      {{5, 5, 5}, 1953, {241, 363, 504},
       "The following wage adjustments were made: 5% apprentice, 5% production line and 5% managerial positions. "
       "The weekly wage cost is now £1,953"},
      {{0, 0, 10}, 1910, {230, 346, 528},
       "The following wage adjustments were made: 0% apprentice, 0% production line and 10% managerial positions. "
       "The weekly wage cost is now £1,910"},
      {{1.5, -10, 0}, 1801, {233, 311, 480},
       "The following wage adjustments were made: 1.5% apprentice, -10% production line and 0% managerial "
       "positions. The weekly wage cost is now £1,801"},
      {{0, 0, 0}, 1862, {230, 346, 480}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    SetUp();
    // PreviewWageBill takes money changes per grade, not percentages: each change is WageChange
    // applied to the grade's current weekly wage. Trace for {1.5, -10, 0}: 233.45 becomes 233 and
    // 311.4 becomes 311, so the bill is 3×233 + 2×311 + 480 = 699 + 622 + 480 = 1801.
    Rules::PerGrade changes{};
    for (Grade g : Rules::kAllGrades)
      changes.at(qint64(g)) = Rules::WageChange(Rules::WeeklyWage(g), c.percents.at(qint64(g)));
    EXPECT_EQ(Rules::PreviewWageBill(changes), c.bill);
    // ChangeWages takes the percentages. The all-zero case leaves wages and bill as they were and
    // logs nothing, yet still sets gsavegame.
    Rules::ChangeWages(c.percents);
    EXPECT_EQ(Wages(), c.wages);
    EXPECT_EQ(GameState::CurrentWageCost, c.bill);
    const QString logged = *c.entry ? QStringLiteral("Week 1\n") + QString::fromUtf8(c.entry) + "\n\n" : QString();
    EXPECT_EQ(GameState::EventLog, logged);
    EXPECT_TRUE(Globals::gsavegame);
  }
}

TEST_F(StaffRules, WageSubmitRecomputesAndWarnsWhenCapitalIsShort) {
  GameState::ManagerStaffLevel = 0;  // a grade without staff changes its wage all the same
  // A 50% raise makes the manager wage 480 × 1.5 = 720 with no managers employed. The bill is
  // recomputed as 3×230 + 2×346 + 0 = 1382.
  Rules::ChangeWages({0, 0, 50});
  EXPECT_EQ(GameState::CurrentManagerWage, 720);
  EXPECT_EQ(GameState::CurrentWageCost, 1382);
  EXPECT_EQ(GameState::CurrentStaffCapability, 16);
  EXPECT_EQ(GameState::CurrentMoraleDescription, "Low");  // 1382 / 20000 x 7

  struct Case { qint64 capital; bool m_Short; };
  // Capital counts as short only below the bill: 1381 against 1382 is short, exactly 1382 is
  // enough, and negative capital is short.
  for (const Case& c : {Case{1381, true}, Case{1382, false}, Case{-1, true}}) {
    GameState::CurrentCapital = c.capital;
    EXPECT_EQ(Rules::WagesBeyondCapital(), c.m_Short) << c.capital;
  }
  EXPECT_EQ(Rules::WagesBeyondCapitalMessage(), "You don't have sufficient funds for that many staff, if you continue "
                                                "you will send the company bankrupt!!");
}

// Wages and the bill stop at the largest figure a saved game holds.
TEST_F(StaffRules, RepeatedRaisesNeverWrapTheBill) {
  // Twenty raises of 999% would multiply each wage by 10.99 twenty times. Instead every wage stops
  // at the bound, and the bill stops at 1'000'000'000'000 rather than being three bounded wages
  // summed.
  for (int n = 0; n < 20; ++n) Rules::ChangeWages({999, 999, 999});
  EXPECT_EQ(Wages(), (Rules::WholePerGrade{1'000'000'000'000, 1'000'000'000'000, 1'000'000'000'000}));
  EXPECT_EQ(GameState::CurrentWageCost, 1'000'000'000'000);
  // Preview changes of 1e15 per grade also give a bill that stops at 1'000'000'000'000.
  EXPECT_EQ(Rules::PreviewWageBill({1e15, 1e15, 1e15}), 1'000'000'000'000);
}

// The log quotes a typed percentage with every decimal it needs, however many.
TEST_F(StaffRules, TheLogQuotesEveryDecimalOfAPercentage) {
  struct Case { Rules::PerGrade percents; const char* quoted; };
  const Case cases[] = {
      {{1.23456789, 0, 0}, "1.23456789% apprentice, 0% production line and 0% managerial"},
      {{0, 1e-7, -2.5}, "0% apprentice, 0.0000001% production line and -2.5% managerial"},
  };
  // WageEntry writes each percentage in plain decimal, unrounded and without an exponent, so 1e-7
  // appears as 0.0000001.
  for (const Case& c : cases)
    EXPECT_TRUE(Rules::WageEntry(c.percents).contains(QString::fromUtf8(c.quoted))) << Rules::WageEntry(c.percents).toStdString();
}
