/*
 * Keeps the staff rules for three grades in one table of rows. Each row points at that grade's
 * level and wage in GameState, so StaffLevel and WeeklyWage return references that the callers
 * write to directly. Hiring and wage Submits change those figures and then recompute the
 * capability, the wage bill and the morale. They log an entry when anything changed and set the
 * save flag. The previews work the same arithmetic on copies in double, without writing to the
 * state.
 */
#include "model/rules/Staff.h"

#include <algorithm>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

namespace {

// One grade's row. The two pointers let writes through StaffLevel and WeeklyWage land in GameState
// itself.
struct GradeRow {
  qint64* level;
  qint64* wage;
  qint64 weight;
  const char* staffWords;   // the end of the refusal of a request
  qint64 annualMinimum;
  const char* position;     // the end of the minimum-wage refusal
};

const GradeRow& RowOf(Grade grade) {
  static const GradeRow rows[] = {
      {&GameState::ApprenticeStaffLevel, &GameState::CurrentApprenticeWage, 2, " Apprentice Staff.", 10000,
       " for the Apprentice position."},
      {&GameState::ProductionLineStaffLevel, &GameState::CurrentProductionLineWage, 5, " Production Line Staff.",
       16000, " for the Production Line position."},
      {&GameState::ManagerStaffLevel, &GameState::CurrentManagerWage, 8, " Management Staff.", 23000,
       " for the Manager position."},
  };
  // A grade value outside 0 to 2 is clamped onto the nearest row, so a cast value of 5 reads the
  // manager row.
  return rows[std::clamp<int>(int(grade), 0, 2)];
}

// A percentage as the log quotes it: the whole number as typed ("3", "-16"),
// or every decimal of a fraction that is needed to tell it apart ("1.5").
QString PercentText(double percent) { return platform::decimalText(percent); }

}  // namespace

qint64& StaffLevel(Grade grade) { return *RowOf(grade).level; }
qint64& WeeklyWage(Grade grade) { return *RowOf(grade).wage; }
qint64 CapabilityWeight(Grade grade) { return RowOf(grade).weight; }

// ---- hiring --------------------------------------------------------------------

qint64 ReadStaffRequest(const QString& text) { return Figures::Whole(platform::readAmount(text)); }

// The sum is taken in double, so a huge request cannot overflow qint64. A level of 3 with a
// request of -4 gives -1 and is refused.
bool RequestLeavesStaff(qint64 level, qint64 request) { return double(level) + double(request) >= 0.0; }

QString TooFewStaffMessage(Grade grade, qint64 level) {
  return QStringLiteral("You only have ") + platform::formatNumber(double(level), QStringLiteral("##0")) +
         QString::fromUtf8(RowOf(grade).staffWords);
}

// The preview starts from the current bill and capability. For example, a bill of 1000 plus 2
// apprentices at a wage of 200 gives 1400.
HiringPreview PreviewHiring(const WholePerGrade& requests) {
  double wages = double(GameState::CurrentWageCost);
  double capability = double(GameState::CurrentStaffCapability);
  for (Grade g : kAllGrades) {
    const double r = double(requests.at(qint64(g)));
    wages += r * double(WeeklyWage(g));
    capability += r * double(CapabilityWeight(g));
  }
  // What Submit makes of the bill and the capability: no more than a figure may be.
  return {Figures::Whole(wages), Figures::Whole(capability)};
}

QString HiringEntry(const WholePerGrade& requests) {
  // A request of all zeros gives no entry, which is how HireStaff knows to skip the log.
  if (std::all_of(requests.begin(), requests.end(), [](qint64 r) { return r == 0; })) return QString();
  using platform::integerText;
  QString entry = QStringLiteral("Additional staff were hired: ") + integerText(requests.at(0)) +
                  QStringLiteral(" apprentice, ") + integerText(requests.at(1)) +
                  QStringLiteral(" production line and ") + integerText(requests.at(2)) +
                  QStringLiteral(" managerial positions. ");
  // Under a currency code the game does not know, the entry ends after the positions, with no
  // bill.
  if (Globals::KnownCurrency())
    entry += QStringLiteral("The weekly wage cost is now ") + Globals::CurrencySymbol() +
             platform::formatNumber(double(GameState::CurrentWageCost), QStringLiteral("###,##0"));
  return entry;
}

void HireStaff(const WholePerGrade& requests) {
  for (Grade g : kAllGrades)
    StaffLevel(g) = std::max<qint64>(0, Figures::Whole(double(StaffLevel(g)) + double(requests.at(qint64(g)))));
  // These recalculations run before the entry is built, so the logged bill reads the new
  // CurrentWageCost.
  GameState::CalculateStaffCapability();
  GameState::CalculateWageCost();
  GameState::CalculateMorale();
  const QString entry = HiringEntry(requests);
  if (!entry.isEmpty()) GameState::UpdateLog(entry);
  Globals::gsavegame = true;
}

// ---- wages ---------------------------------------------------------------------

qint64 AnnualMinimumWage(Grade grade) { return RowOf(grade).annualMinimum; }

// 10000 / 52 is about 192.31, which is the floor for an apprentice's weekly wage.
double WeeklyMinimumWage(Grade grade) { return double(AnnualMinimumWage(grade)) / 52.0; }

double ReadWagePercent(const QString& text) { return platform::readAmountOfLength(text, kWagePercentLength); }

// For example, 3 % of a wage of 200 is a change of 6.
double WageChange(qint64 wage, double percent) { return percent * double(wage) * 0.01; }

qint64 ChangedWage(qint64 wage, double change) { return Figures::Whole(double(wage) + change); }

bool WageChangeAllowed(Grade grade, qint64 wage, double percent) {
  // A 0 % change passes even when the current wage is already below the minimum.
  if (percent == 0.0) return true;
  return double(ChangedWage(wage, WageChange(wage, percent))) >= WeeklyMinimumWage(grade);
}

QString BelowMinimumWageMessage(Grade grade) {
  return QStringLiteral("This is below the minimum wage of ") +
         platform::formatNumber(double(AnnualMinimumWage(grade)), QStringLiteral("##,##0.00")) +
         QString::fromUtf8(RowOf(grade).position);
}

std::optional<QString> AnnualWageText(qint64 weeklyWage) {
  if (!Globals::KnownCurrency()) return std::nullopt;
  // The symbol stands in front as it is, whatever characters it holds.
  const double thousands = double(platform::mulClamped(weeklyWage, 52)) / 1000.0;
  return Globals::CurrencySymbol() + platform::formatNumber(thousands, QStringLiteral("###.0\\k"));
}

qint64 PreviewWageBill(const PerGrade& changes) {
  double bill = double(GameState::CurrentWageCost);
  for (Grade g : kAllGrades) {
    const qint64 wage = WeeklyWage(g);
    // Each grade adds its staff times the change one wage would make. For example, 4 staff whose
    // wage goes from 200 to 206 add 24.
    bill += double(StaffLevel(g)) * (double(ChangedWage(wage, changes.at(qint64(g)))) - double(wage));
  }
  return Figures::Whole(bill);
}

QString WageEntry(const PerGrade& percents) {
  if (std::all_of(percents.begin(), percents.end(), [](double p) { return p == 0.0; })) return QString();
  // With an unknown currency the bill still appears, but with no symbol.
  const QString symbol = Globals::KnownCurrency() ? Globals::CurrencySymbol() : QString();
  return QStringLiteral("The following wage adjustments were made: ") + PercentText(percents.at(0)) +
         QStringLiteral("% apprentice, ") + PercentText(percents.at(1)) + QStringLiteral("% production line and ") +
         PercentText(percents.at(2)) + QStringLiteral("% managerial positions. ") +
         QStringLiteral("The weekly wage cost is now ") + symbol +
         platform::formatNumber(double(GameState::CurrentWageCost), QStringLiteral("##,##0"));
}

void ChangeWages(const PerGrade& percents) {
  for (Grade g : kAllGrades) {
    qint64& wage = WeeklyWage(g);
    wage = ChangedWage(wage, WageChange(wage, percents.at(qint64(g))));
  }
  // The wage bill is recomputed before the entry is built, so the log quotes the bill after the
  // change.
  GameState::CalculateWageCost();
  GameState::CalculateMorale();
  GameState::CalculateStaffCapability();
  const QString entry = WageEntry(percents);
  if (!entry.isEmpty()) GameState::UpdateLog(entry);
  Globals::gsavegame = true;
}

// Only a capital strictly below the bill counts as short, so a capital equal to the bill raises no
// warning.
bool WagesBeyondCapital() { return GameState::CurrentCapital < GameState::CurrentWageCost; }

QString WagesBeyondCapitalMessage() {
  return QStringLiteral(
      "You don't have sufficient funds for that many staff, if you continue you will send the company bankrupt!!");
}

}  // namespace Rules
