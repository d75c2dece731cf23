#pragma once
// Rules of the staff: hiring and dismissing staff of the three grades, and
// raising or cutting each grade's weekly wage by a percentage. The personnel
// pages read the player's texts with ReadStaffRequest / ReadWagePercent and
// call these for their checks, previews and Submits.
//
// Every figure is worked out in floating point and kept within the bounds of
// a figure (Figures::Whole): staff levels, wages, previews and the bill alike,
// so none wraps or outgrows what a saved game holds, however large the
// entries or how often they repeat; a figure that would pass a bound stops
// at it.

#include <array>
#include <optional>

#include <QString>
#include <QtGlobal>

namespace Rules {

// The grades, always in this order.
enum class Grade { Apprentice = 0, ProductionLine = 1, Manager = 2 };
inline constexpr std::array<Grade, 3> kAllGrades{Grade::Apprentice, Grade::ProductionLine, Grade::Manager};

// A figure for one grade each, in the grades' order.
using PerGrade = std::array<double, 3>;
using WholePerGrade = std::array<qint64, 3>;

// The grade's staff level and weekly wage in the game state.
qint64& StaffLevel(Grade grade);
qint64& WeeklyWage(Grade grade);
// What one member of the grade adds to the staff capability: 2, 5 and 8.
qint64 CapabilityWeight(Grade grade);

// ---- hiring --------------------------------------------------------------------

// A request of the hiring page: the typed amount (commas group digits,
// "1,000" asks for 1000), truncated toward zero, since only whole staff are
// hired ("2.9" asks for 2, "0.5" and "-0.5" for none, "" and "-" for none).
qint64 ReadStaffRequest(const QString& text);

// Whether a request leaves the grade some staff (its level plus the request
// is 0 or more).
bool RequestLeavesStaff(qint64 level, qint64 request);
// The refusal of a request that would take the grade below 0: "You only have
// 3 Apprentice Staff."
QString TooFewStaffMessage(Grade grade, qint64 level);

// What the hiring page previews for three requests: the wage bill with the
// requested staff at their wages, and the staff capability with them.
struct HiringPreview {
  qint64 wageCost = 0;
  qint64 capability = 0;
};
HiringPreview PreviewHiring(const WholePerGrade& requests);

// The log entry of a Submit: the requests as applied, then for the four
// currency codes the game knows the weekly wage bill after it ("Additional
// staff were hired: 2 apprentice, 1 production line and 0 managerial
// positions. The weekly wage cost is now £2,668", no final full stop).
// Empty when no grade changes: no entry is written then.
QString HiringEntry(const WholePerGrade& requests);

// Submit of the hiring page: each grade's level takes its request (never
// below 0), then the staff capability, the wage bill and the morale are
// worked out again, the entry is logged, and the game has unsaved changes.
void HireStaff(const WholePerGrade& requests);

// ---- wages ---------------------------------------------------------------------

// The annual minimum wage of the grade: 10000, 16000, 23000.
qint64 AnnualMinimumWage(Grade grade);
// The weekly minimum: the annual minimum / 52, unrounded.
double WeeklyMinimumWage(Grade grade);

// Characters a percentage field of the wage page takes.
inline constexpr int kWagePercentLength = 3;

// A percentage of the wage page: the typed amount (fractions kept, a comma
// groups digits so "1,5" is 15; "" and "-" read 0), never more than three
// characters hold as digits: from -99 to 999, "1e9" included.
double ReadWagePercent(const QString& text);

// The change of one weekly wage by a percentage, in currency units:
// percent x wage x 0.01.
double WageChange(qint64 wage, double percent);
// The weekly wage Submit stores: wage + change, truncated.
qint64 ChangedWage(qint64 wage, double change);

// Whether a percentage may be applied to the grade: 0 % always; any other
// when the wage Submit would store is at least the weekly minimum (equality
// passes: -16 % on 230 stores 193 and passes, -11 % on 346 stores 307 and
// is refused).
bool WageChangeAllowed(Grade grade, qint64 wage, double percent);
// The refusal: "This is below the minimum wage of 10,000.00 for the
// Apprentice position." (no currency symbol under any code).
QString BelowMinimumWageMessage(Grade grade);

// A weekly wage as the personnel pages show it: the annual wage in
// thousands, wage x 52 / 1000, with one decimal, behind the currency's
// symbol and followed by "k" ("£12.0k", "kr.12.0k"). None under a currency
// code the game does not know: the pages then leave the label as it is.
std::optional<QString> AnnualWageText(qint64 weeklyWage);

// The wage bill the wage page previews for pending changes (currency units
// per worker, per grade): the bill plus, for each grade, its staff times
// the difference Submit will make to one wage.
qint64 PreviewWageBill(const PerGrade& changes);

// The log entry of a wage Submit: the percentages as applied (the typed
// number for an ordinary entry), then the bill after it ("The following wage
// adjustments were made: 3% apprentice, 3% production line and 3% managerial
// positions. The weekly wage cost is now £1,914"). Empty when every
// percentage is 0: no entry is written then.
QString WageEntry(const PerGrade& percents);

// Submit of the wage page: each grade's wage changes by its percentage
// (ChangedWage), the wage bill, the morale and the staff capability are
// worked out again, the entry is logged, and the game has unsaved changes.
// The percentages were checked as they were typed; no minimum is tested here.
void ChangeWages(const PerGrade& percents);

// Whether the capital falls short of the weekly wage bill (strictly).
bool WagesBeyondCapital();
// The warning then.
QString WagesBeyondCapitalMessage();

}  // namespace Rules
