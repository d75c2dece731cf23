// Checks the figures that the shipped texts state against the game's own.
//   marlet-figures RESOURCES [--all]
// Reads every text of the resources folder (the worksheets, the newspaper, the
// staff and marketing advice, the parts catalogue, the secretary's answers and
// the handbook's source), finds each amount that one of the claims below
// knows, and prints it beside the game's figure, which it works out from the
// game's own start values and rules. In the texts whose "$" the game turns
// into the player's currency, an amount of money must carry the "$".
//
// The exit status is 1 when a figure differs, when a claim finds nothing any
// more (its text was rewritten: mend the claim with it), or when the texts
// cannot be read. With --all it also lists the numbers no claim covers (the
// sums of the exercises, sizes of discs...), for a writer looking for a
// figure of the game that needs a claim.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/OfficeServices.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/StaffDialogClass.h"
#include "model/rules/Accounts.h"
#include "model/rules/Advertising.h"
#include "model/rules/Advisers.h"
#include "model/rules/AuditorsAssessment.h"
#include "model/rules/Company.h"
#include "model/rules/Loans.h"
#include "model/rules/Production.h"
#include "model/rules/RandomEvents.h"
#include "model/rules/Sales.h"
#include "model/rules/SalesHistory.h"
#include "model/rules/Staff.h"
#include "platform/Random.h"

namespace {

// Every report line goes to standard output through this one stream; main flushes it just before
// returning its exit status.
QTextStream out(stdout);

// ---- searching the rules ----------------------------------------------------------

// The largest whole number from lo to hi for which holds is true, where holds
// is true up to some point and false after it; lo - 1 when it holds nowhere.
qint64 largestWhere(qint64 lo, qint64 hi, const std::function<bool(qint64)>& holds) {
  // When holds already fails at lo there is nothing to search, so the result is lo - 1. Callers
  // add 1 to this to get the first number where holds fails.
  if (!holds(lo)) return lo - 1;
  // Binary search that keeps lo on a number where holds is true. mid rounds up, so lo = mid always
  // moves and the loop ends. Example with lo 0, hi 10 and holds meaning n <= 6: mid 5 is true, so
  // lo is 5; mid 8 is false, so hi is 7; mid 6 is true, so lo is 6; mid 7 is false, so hi is 6;
  // the result is 6.
  while (lo < hi) {
    const qint64 mid = lo + (hi - lo + 1) / 2;
    if (holds(mid)) lo = mid;
    else hi = mid - 1;
  }
  // lo and hi have met, and lo is the last number where holds was seen true.
  return lo;
}

// The point from 0 to 1 where below turns from true to false.
double edgeBetween(const std::function<bool(double)>& below, double lo = 0.0, double hi = 1.0) {
  // Eighty halvings shrink the span below 2^-80 of its first width, finer than a double can tell
  // apart near 1. The loop therefore always runs its full count and never tests for closeness.
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2;
    if (below(mid)) lo = mid;
    else hi = mid;
  }
  // lo is the last point where below held. If below is false everywhere the result stays at the
  // starting lo; if it is true everywhere the result ends just under hi.
  return lo;
}

// Draws every whole number as the same value v, and every real one as 0.9.
class FixedDraws final : public platform::RandomSource {
 public:
  // A negative v asks for the top of every range the game draws from.
  explicit FixedDraws(qint64 v) : v_(v) {}
  // lessThan(n) returns v clamped to n - 1, and any negative v gives n - 1, the highest draw.
  // Examples: v 4 with n 3 gives 2; v 0 gives 0 for any n; v -1 with n 10 gives 9.
  qint64 lessThan(qint64 n) override { return std::min(v_ < 0 ? n - 1 : v_, n - 1); }
  // Every real-valued draw returns the same 0.9, so the rules that draw reals behave the same on
  // each call.
  double number() override { return 0.9; }

 private:
  // The whole-number answer, or a negative value for the top of each range.
  qint64 v_;
};

// ---- the game's figures -----------------------------------------------------------

using Rules::Grade;

// The five words the office can show for morale, worst to best. A word's index is its rank, which
// the edge searches in work() compare against.
const std::array<QString, 5> kMoraleWords = {"Very Low", "Low", "Okay", "High", "Very High"};

// Sets the game's morale and has the game build its description, so the word returned is the one
// the office would show. CurrentMorale and the description stay changed afterwards for whatever
// reads them next.
QString moraleWordAt(double morale) {
  GameState::CurrentMorale = morale;
  GameState::CreateMoraleDescription();
  return GameState::CurrentMoraleDescription;
}

// Ranks a word 0 for Very Low up to 4 for Very High. Any other text gives -1, which ranks below
// all five.
qint64 moraleRank(const QString& word) {
  const auto at = std::find(kMoraleWords.begin(), kMoraleWords.end(), word);
  return at == kMoraleWords.end() ? -1 : qint64(at - kMoraleWords.begin());
}

// The auditor's points for a company of the given capital, position, staff
// and morale word.
qint64 auditPoints(qint64 capital, qint64 position, qint64 staff, const QString& morale) {
  // Runs the game's own auditor on global state. Capital, position, apprentices and the morale
  // word are written in. The production-line and manager levels are zeroed, so only the apprentice
  // count stands for staff.
  GameState::CurrentCapital = capital;
  GameState::CurrentCompanyPosition = position;
  GameState::ApprenticeStaffLevel = staff;
  GameState::ProductionLineStaffLevel = 0;
  GameState::ManagerStaffLevel = 0;
  GameState::CurrentMoraleDescription = morale;
  // PrintAuditorComment works the points out, and the total is read back from Globals::finalrating
  // rather than returned.
  Globals::PrintAuditorComment();
  return Globals::finalrating;
}
// Each of these helpers varies one input and holds the others fixed: position 7, no staff, no
// morale word, and capital 0 or 1. Each reads the auditor's total.
qint64 capitalPoints(qint64 capital) { return auditPoints(capital, 7, 0, QString()); }
// Position has no call of its own. The total at capital 1 and the given position, less the total
// at capital 1 and position 7, leaves what the position earns beyond 7th place.
qint64 positionPoints(qint64 position) { return auditPoints(1, position, 0, QString()) - capitalPoints(1); }
qint64 staffPoints(qint64 staff) { return auditPoints(0, 7, staff, QString()); }
qint64 moralePoints(const QString& word) { return auditPoints(0, 7, 0, word); }
// Stars are counted as the asterisks in the rating text for those points, at a capital of 1000.
qint64 starsOf(qint64 points) { return Globals::StarRating(points, 1000).count(QLatin1Char('*')); }

// The position the game gives a company whose capital is the worth. The loan balance is set to 0
// first so that only the capital counts.
qint64 positionOfWorth(qint64 worth) {
  GameState::CurrentCapital = worth;
  GameState::LoanBalance = 0;
  GameState::CalculateCompanyPosition();
  return GameState::CurrentCompanyPosition;
}

// Week is set to 0 and the demand is written into MarketTrends[0], so the game's calculation reads
// that demand. MarketTrends[0] stays overwritten, which is why later helpers call InitMarketTrends
// before reading the year.
double marketingFactor(qint64 spending, double demand) {
  GameState::CurrentWeek = 0;
  GameState::MarketTrends[0] = demand;
  GameState::CurrentAdvertisingCost = spending;
  GameState::CalculateMarketingFactor();
  return GameState::CurrentMarketingFactor;
}

// The ratio of capability to order is passed as millionths over a million, so it is exact to six
// places; a ratio of 0.9 becomes 900000 / 1000000.
double penaltyAt(double ratio) { return Rules::MoralePenaltyFactor(qint64(std::llround(ratio * 1e6)), 1000000); }

// Every figure the claims compare with. work() fills it once before any claim is checked, and the
// checks read it through the pointer game. The first group holds a new game's values; the second
// holds thresholds found by searching the rules.
struct Figures {
  // A new game.
  qint64 capital = 0, hardware = 0, rent = 0, wageBill = 0, staff = 0, capability = 0, partsFor = 0,
         position = 0, worth = 0, loanCeiling = 0, startPrice = 0;
  // Per grade, indexed by the Grade's numeric value: staff at the start, weekly wage, capability
  // added, and yearly minimum wage.
  std::array<qint64, 3> levels{}, wages{}, weights{}, minimumWages{};
  // The starting loan rate, the starting morale, and the sales tax rate from the default
  // preferences.
  double rate = 0, morale = 0, tax = 0;
  // The word the office shows for the starting morale.
  QString moraleWord;
  // Per part: how many a computer needs, and its price when every draw is the lowest and when
  // every draw is the highest.
  std::array<qint64, GameState::kParts> required{}, lowest{}, highest{};
  // One computer's parts cost at the lowest draws and at the highest draws, each rounded to whole
  // money.
  qint64 cheapestComputer = 0, dearestComputer = 0;
  // The year's length, taken from the game's constant.
  qint64 weeks = GameState::kWeeks;

  // The rules.
  double warningTimes = 0;  // orders above this times the capability bring the warning
  // moraleTimes is the factor that wage bill over capital is multiplied by to give morale.
  // moraleCap is the morale reached when that ratio is very large.
  double moraleTimes = 0, moraleCap = 0;
  std::array<double, 5> moraleAbove{};  // by rank: the morale above which the word (or a better) shows
  double penaltyFrom = 0, penaltyUpTo = 0;  // capability over the order: 0.8 from, 0.4 up to
  // saleCap is the largest share of stock a week sells. saleDivisor divides the sale's three
  // figures. priceFactorFloor is the price factor where prices start to sell. tooHighTimes and
  // tooLowShare are the prices, over the parts cost, that bring the price warnings.
  double saleCap = 0, saleDivisor = 0, priceFactorFloor = 0, tooHighTimes = 0, tooLowShare = 0;
  // Each distinct demand level of the year, kept sorted, so begin() is the weakest and rbegin()
  // the strongest.
  std::set<double> trends;
  // The market graph's value for week 0 divided by that week's demand.
  double graphScale = 0;
  // The three parts of the advertising rule written out in work()'s comment.
  double advertDivisor = 0, advertOne = 0, advertDemandFrom = 0;
  // What one piece of the market analyst's advice adds to the week's other costs.
  qint64 analyst = 0;
  // What each of the ten random events adds to sales or other costs, measured with everything else
  // at zero.
  std::array<qint64, 10> eventAmount{};
  // The dearest event's cost, and the earliest and latest weeks, counted from 1, in which an event
  // can come.
  qint64 eventMaxCost = 0, firstEventWeek = 0, lastEventWeek = 0;
  // The efficiency below which event 5, the temporary staff, can take place.
  double temporaryStaffBelow = 0;
  // The number of weeks a year's interest is divided over.
  qint64 interestWeeks = 0;
  std::array<qint64, 3> historyFirst{};  // index of the first week of each span of the history graph
  // The first week of the graph's page at week kHistorySpan less the first week of its page at
  // week 0.
  qint64 trendPageSpan = 0;
  // All loaded worksheets, and those whose title starts with "The Game".
  qint64 worksheets = 0, gameWorksheets = 0;
};

// Works out every figure from the game's own code on its global state. Each step first sets the
// globals it reads and leaves them changed, so later steps set theirs again, and a new game is
// made wherever a step needs one.
Figures work(const QString& resources) {
  Figures f;
  // The folder, the default preferences and a currency setting of 0 are in place before anything
  // loads texts or worksheets.
  Resources::SetFolder(resources);
  Preferences::PreferenceDefaults();
  Globals::ccurrency = 0;

  // The game's eight parts at their lowest and highest drawn prices.
  for (qint64 v : {qint64(0), qint64(-1)}) {
    // A fixed source is installed only while a new game is made, so every part price is drawn
    // lowest (v 0) or highest (v -1). It is removed before the draws object leaves scope, since
    // setRandom was given its address.
    FixedDraws draws(v);
    platform::setRandom(&draws);
    GameState::GameStateDefaults();
    platform::setRandom(nullptr);
    // The same loop fills lowest on the first pass and highest on the second.
    for (qint64 i = 0; i < GameState::kParts; ++i) {
      (v == 0 ? f.lowest : f.highest)[std::size_t(i)] = GameState::PartCost[i];
      // required is written on both passes.
      f.required[std::size_t(i)] = GameState::RequiredParts[i];
    }
    (v == 0 ? f.cheapestComputer : f.dearestComputer) = qint64(std::llround(GameState::CalculatePartsCost()));
  }

  using namespace GameState;
  // A new game with the ordinary random source. Its values are the ones the texts call "at the
  // start".
  GameStateDefaults();
  f.capital = CurrentCapital;
  f.hardware = CurrentProductionCost;
  f.rent = CurrentRentCost;
  f.wageBill = CurrentWageCost;
  // Staff count and worth come from rules that read the state just made.
  f.staff = Rules::StaffCount();
  f.capability = CurrentStaffCapability;
  f.partsFor = CurrentProductionPotential;
  f.position = CurrentCompanyPosition;
  f.worth = Rules::CompanyWorth();
  f.startPrice = CurrentUnitPrice;
  f.loanCeiling = Rules::kLoanCeiling;
  f.rate = LoanInterestRate;
  f.morale = CurrentMorale;
  f.moraleWord = CurrentMoraleDescription;
  f.tax = Globals::gstrate;
  f.levels = {ApprenticeStaffLevel, ProductionLineStaffLevel, ManagerStaffLevel};
  // Each grade indexes the arrays by its numeric value.
  for (Grade g : Rules::kAllGrades) {
    const auto i = std::size_t(g);
    f.wages[i] = Rules::WeeklyWage(g);
    f.weights[i] = Rules::CapabilityWeight(g);
    f.minimumWages[i] = Rules::AnnualMinimumWage(g);
  }
  // The set keeps each demand level once, however many weeks share it.
  for (double t : MarketTrends) f.trends.insert(t);
  // The scale the graph draws demand at: the page value for week 0 over week 0's demand.
  f.graphScale = Rules::MarketTrendPageAt(0).values.at(0) / MarketTrends[0];
  f.trendPageSpan = Rules::MarketTrendPageAt(Rules::kHistorySpan).first - Rules::MarketTrendPageAt(0).first;
  // The first week index of the history graph's spans at weeks 0, kHistorySpan and twice
  // kHistorySpan.
  f.historyFirst = {Rules::HistorySpanStart(0), Rules::HistorySpanStart(Rules::kHistorySpan),
                    Rules::HistorySpanStart(2 * Rules::kHistorySpan)};

  // The market analyst's charge.
  CurrentMiscCosts = 0;
  // CurrentMiscCosts is zeroed just before this call, so everything GetAdviceDialog adds to it is
  // the analyst's charge.
  Globals::MarketingAdvice->GetAdviceDialog();
  f.analyst = CurrentMiscCosts;

  // Production.
  f.warningTimes = double(largestWhere(0, 100000, [](qint64 n) { return !Rules::ExceedsCapability(n, 1000); })) / 1000.0;
  // warningTimes is the largest order that does not exceed a capability of 1000, divided by 1000;
  // if 1100 is the last order allowed, the factor is 1.1. penaltyFrom is the first
  // capability-over-order ratio, in millionths, where the cut is no longer below 0.8: the last
  // ratio below 0.8 plus one millionth. Both searches assume the answer changes only once over the
  // range, as largestWhere needs.
  f.penaltyFrom = double(largestWhere(0, 1000000, [](qint64 c) { return penaltyAt(c / 1e6) < 0.8; }) + 1) / 1e6;
  // The last ratio, in millionths, at which the cut is 0.4 or less.
  f.penaltyUpTo = double(largestWhere(0, 1000000, [](qint64 c) { return penaltyAt(c / 1e6) <= 0.4; })) / 1e6;

  // Morale.
  CurrentWageCost = 1000;
  // With a wage bill of 1000 and a capital of 1,000,000 the ratio is 0.001, so morale over 0.001
  // is the factor. Morale times 1,000,000, rounded and then divided by 1000, rounds the factor to
  // three decimals: a morale of 0.25 gives 250.
  CurrentCapital = 1000000;
  CalculateMorale();
  f.moraleTimes = std::round(CurrentMorale * 1000.0 * 1000.0) / 1000.0;
  // A capital of 1 makes the ratio 1000, far above any ordinary one, so the morale found is the
  // ceiling it is held to.
  CurrentCapital = 1;
  CalculateMorale();
  f.moraleCap = CurrentMorale;
  // For each rank 1 to 4, finds the morale where the office's word stops being below that rank.
  // Rank 0 has no lower edge and stays 0.
  for (qint64 r = 1; r < 5; ++r)
    f.moraleAbove[std::size_t(r)] = edgeBetween([r](double m) { return moraleRank(moraleWordAt(m)) < r; });

  // Sales.
  f.saleCap = Rules::RateOfSale(100, 100, 100);
  // saleCap uses inputs of 100, far beyond any real sale, so the rate comes out at its ceiling.
  // For saleDivisor, 0.5 + 0.0 + 0.4 is 0.9, so when the rate is the sum of its three inputs over
  // a divisor, 0.9 over the rate is that divisor.
  f.saleDivisor = 0.9 / Rules::RateOfSale(0.5, 0.0, 0.4);
  // The price factor where prices stop failing to sell; at or below it nothing sells.
  f.priceFactorFloor = edgeBetween([](double pf) { return !Rules::PriceSells(pf); });
  // Prices are tried in millionths over a parts cost of 1,000,000, so the largest price that is
  // not too high, divided by a million, is the factor; 1,500,000 would give 1.5.
  f.tooHighTimes = double(largestWhere(0, 100000000, [](qint64 p) { return !Rules::PriceTooHigh(p, 1000000.0); })) / 1e6;
  // The price factor, searched from 0 to 100, where the price stops being too low. Its inverse is
  // the share of the parts cost below which the warning comes.
  f.tooLowShare = 1.0 / edgeBetween([](double pf) { return !Rules::PriceTooLow(pf); }, 0.0, 100.0);

  // Advertising: (spending / divisor + one) x (from - demand).
  f.advertDemandFrom = marketingFactor(0, 0.0);
  f.advertOne = marketingFactor(0, 0.0) / f.advertDemandFrom;
  // Spending 1000 at demand 0 makes the effect over from, less one, equal to 1000 over the
  // divisor. Solving for the divisor gives this line.
  f.advertDivisor = 1000.0 / (marketingFactor(1000, 0.0) / f.advertDemandFrom - f.advertOne);

  // The random events: what each adds to the week's sales or its other costs.
  for (qint64 e = 0; e < 10; ++e) {
    // Each event is applied with efficiency, morale, other costs and sales at zero, so what it
    // leaves in other costs plus sales is its own amount. The largest other cost found is the
    // dearest event.
    CurrentEfficiency = 0;
    CurrentMorale = 0;
    CurrentMiscCosts = 0;
    CurrentSales = 0;
    Rules::ApplyRandomEvent(e);
    f.eventAmount[std::size_t(e)] = CurrentMiscCosts + CurrentSales;
    f.eventMaxCost = std::max(f.eventMaxCost, CurrentMiscCosts);
  }
  // The efficiency, searched from 0 to 1, where event 5 stops taking place; below it the event can
  // happen.
  f.temporaryStaffBelow = edgeBetween([](double e) {
    CurrentEfficiency = e;
    return Rules::RandomEventTakesPlace(5);
  });
  // Events are laid out once with every draw 1 and once with every draw 4. The earliest week is
  // taken from the first layout and the latest from the second. Negative entries of RandomEvents
  // are skipped as slots without a week.
  for (qint64 v : {qint64(1), qint64(4)}) {
    FixedDraws draws(v);
    platform::setRandom(&draws);
    InitRandomEvents();
    platform::setRandom(nullptr);
    qint64 first = kWeeks, last = 0;
    for (qint64 w : RandomEvents) {
      if (w < 0) continue;
      first = std::min(first, w);
      last = std::max(last, w);
    }
    // An event comes at the close of the week after those completed: the log's week.
    if (v == 1) f.firstEventWeek = first + 1;
    else f.lastEventWeek = last + 1;
  }

  // The weeks a year's interest is shared over.
  f.interestWeeks = qint64(std::llround(5200000.0 / double(Rules::WeeklyInterest(5200000, 100.0))));

  // The worksheets.
  Preferences::WorksheetType = 1;
  // WorksheetType is set to 1 before LoadWorksheets, so that set of worksheets is loaded and
  // counted.
  Globals::LoadWorksheets();
  f.worksheets = qint64(Globals::WorksheetTitle.size());
  for (const QString& t : Globals::WorksheetTitle)
    if (t.startsWith(QStringLiteral("The Game"))) ++f.gameWorksheets;
  return f;
}

// main sets this to the finished figures before any claim's check runs. Checks built by of()
// dereference it, so no check may run while it is null.
const Figures* game = nullptr;

// ---- the claims -----------------------------------------------------------------

// A number as the texts write it: digits (grouped with commas, maybe with
// decimals) or a word.
const QString kWords = QStringLiteral(
    "half|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|thirty|forty|fifty|sixty|"
    "seventy|eighty|ninety|first|second|third|fourth|fifth|sixth|seventh|tenth");
// A number is either digits (grouped in threes by commas, or plain) with optional decimals, or a
// word from kWords. The lookahead refuses to stop before another digit or before a separator
// followed by a digit, so "1,8620" yields no number at its start. A word matches in any case,
// alone or joined to a second word by a hyphen or space.
const QString kNumber =
    QStringLiteral("(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?(?!\\d|[.,]\\d)|(?i:(?:%1)(?:[- ](?:%1))?\\b)").arg(kWords);

std::optional<double> wordValue(const QString& w) {
  // Every word a number may be written as. Ordinals count as their number, "half" is 0.5 and
  // "tenth" is 0.1.
  static const std::map<QString, double> values = {
      {"half", 0.5},  {"one", 1},     {"two", 2},      {"three", 3},   {"four", 4},    {"five", 5},
      {"six", 6},     {"seven", 7},   {"eight", 8},    {"nine", 9},    {"ten", 10},    {"eleven", 11},
      {"twelve", 12}, {"twenty", 20}, {"thirty", 30},  {"forty", 40},  {"fifty", 50},  {"sixty", 60},
      {"seventy", 70}, {"eighty", 80}, {"ninety", 90}, {"first", 1},   {"second", 2},  {"third", 3},
      {"fourth", 4},  {"fifth", 5},   {"sixth", 6},    {"seventh", 7},  {"tenth", 0.1}};
  // The lookup lowercases the word first, so "Twelve" reads 12; an unknown word gives no value.
  const auto at = values.find(w.toLower());
  if (at == values.end()) return std::nullopt;
  return at->second;
}

std::optional<double> numberValue(const QString& text) {
  // An empty capture is no number.
  if (text.isEmpty()) return std::nullopt;
  // Commas are removed before conversion, so "5,200" reads 5200 and "0.8" reads 0.8.
  if (text.front().isDigit()) return QString(text).remove(QLatin1Char(',')).toDouble();
  // "seventy nine", "fifty-second": tens and units, or a whole and its part.
  const QStringList parts = text.split(QRegularExpression(QStringLiteral("[- ]")));
  // Two words are added together: "seventy nine" gives 79 and "fifty-second" gives 52. If either
  // word is unknown there is no value.
  if (parts.size() == 2) {
    const auto a = wordValue(parts.at(0)), b = wordValue(parts.at(1));
    if (!a || !b) return std::nullopt;
    return *a + *b;
  }
  // A single word, or a split into more than two pieces, is looked up whole.
  return wordValue(text);
}

// The numbers a match captured, in the order of their {N} in the claim.
struct Match {
  // The match of a claim's pattern against one line, or against the whole text for claims across
  // lines.
  QRegularExpressionMatch m;
  // n(i) reads the group n<i> that expand() named for the i-th {N}. A group that took no part in
  // the match is empty and gives no value.
  std::optional<double> n(int i) const { return numberValue(m.captured(QStringLiteral("n%1").arg(i))); }
  // v(i) is n(i) or NaN, so a figure built from an absent number comes out NaN and is reported as
  // differing.
  double v(int i) const { return n(i).value_or(NAN); }
  // The text of a named group such as word, part or high.
  QString text(const char* name) const { return m.captured(QString::fromLatin1(name)); }
};

// One amount of a claim: which {N} it is, what it stands for, whether it is
// money, and the game's figure for it (none: nothing to check).
struct Check {
  // Which {N} of the pattern, counting from 0, this check compares.
  int index;
  const char* label;
  // When true, the amount must carry "$" in the texts whose "$" the game replaces.
  bool money;
  // The game's figure for a match. No value skips the check, NaN makes it differ, and any other
  // value is compared with the written number at its written decimals.
  std::function<std::optional<double>(const Match&)> figure;
};

struct Claim {
  const char* pattern;  // {N} a number, {$} the currency placeholder where one may stand
  // A claim may check only some of its numbers; the others, such as the steps of a worked sum, are
  // left unchecked.
  std::vector<Check> checks;
  bool acrossLines = false;  // matched against the whole text, not line by line
};

using F = const Figures&;
// Wraps a double in an optional so that lambdas returning both nullopt and a figure share one
// return type. NaN passes through as a value.
std::optional<double> fig(double v) { return v; }

// Checks built from a figure of the new game, a rule, or several of them.
Check of(int i, const char* label, std::function<double(F)> v, bool money = false) {
  // The figure is computed from game when the check runs, not when the claim list is built.
  return {i, label, money, [v](const Match&) { return fig(v(*game)); }};
}
Check money(int i, const char* label, std::function<double(F)> v) { return of(i, label, std::move(v), true); }
Check rule(int i, const char* label, std::function<std::optional<double>(const Match&)> v, bool isMoney = false) {
  // For figures that depend on the numbers matched, such as a loan amount named in the sentence.
  return {i, label, isMoney, std::move(v)};
}
// The same figure written as a plain number, in a sum or a spreadsheet's cell.
Check plain(Check c) {
  // Spreadsheet rows and sums write money without "$", so the currency rule is turned off for this
  // one check.
  c.money = false;
  return c;
}

// Labels are indexed by the grade's number, the same index the arrays of Figures use.
Check wage(int i, Grade g) {
  static const char* labels[] = {"an apprentice's weekly wage at the start", "a production-line worker's weekly wage at the start",
                                 "a manager's weekly wage at the start"};
  return money(i, labels[int(g)], [g](F f) { return double(f.wages[std::size_t(g)]); });
}
Check weight(int i, Grade g) {
  static const char* labels[] = {"the capability an apprentice adds", "the capability a production-line worker adds",
                                 "the capability a manager adds"};
  return of(i, labels[int(g)], [g](F f) { return double(f.weights[std::size_t(g)]); });
}
Check level(int i, Grade g) {
  static const char* labels[] = {"apprentices at the start", "production-line workers at the start",
                                 "managers at the start"};
  return of(i, labels[int(g)], [g](F f) { return double(f.levels[std::size_t(g)]); });
}
Check minimumWage(int i, Grade g) {
  static const char* labels[] = {"an apprentice's minimum yearly wage", "a production-line worker's minimum yearly wage",
                                 "a manager's minimum yearly wage"};
  return money(i, labels[int(g)], [g](F f) { return double(f.minimumWages[std::size_t(g)]); });
}
// A check on part p. what selects the count needed, the lowest price or, for any other text, the
// highest price; only the count is not money.
Check part(int i, int p, const char* what) {
  const QString w = QString::fromLatin1(what);
  return of(i, what, [p, w](F f) {
    const auto k = std::size_t(p);
    return double(w == "parts per computer" ? f.required[k] : w == "lowest price" ? f.lowest[k] : f.highest[k]);
  }, w != "parts per computer");
}
Check capital(int i) { return money(i, "capital at the start", [](F f) { return double(f.capital); }); }
Check capability(int i) { return of(i, "staff capability at the start", [](F f) { return double(f.capability); }); }
Check wageBill(int i) { return money(i, "weekly wage bill at the start", [](F f) { return double(f.wageBill); }); }
Check rent(int i) { return money(i, "weekly rent", [](F f) { return double(f.rent); }); }
Check rate(int i) { return of(i, "yearly interest rate at the start", [](F f) { return f.rate; }); }
Check ceiling(int i) { return money(i, "the most the bank lends", [](F f) { return double(f.loanCeiling); }); }
Check analyst(int i) { return money(i, "the market analyst's charge", [](F f) { return double(f.analyst); }); }
Check staff(int i) { return of(i, "staff at the start", [](F f) { return double(f.staff); }); }
Check partsFor(int i) { return of(i, "computers the parts at the start allow", [](F f) { return double(f.partsFor); }); }
Check weeks(int i) { return of(i, "weeks of the contract", [](F f) { return double(f.weeks); }); }
Check warning(int i) { return of(i, "orders above this times the capability bring the warning", [](F f) { return f.warningTimes; }); }
// A spot's price is a constant of the rules, not a figure of the new game.
Check spot(int i, qint64 price, const char* label) { return money(i, label, [price](F) { return double(price); }); }
Check radio(int i) { return spot(i, Rules::kRadioSpotPrice, "a radio spot"); }
Check paper(int i) { return spot(i, Rules::kNewspaperSpotPrice, "a newspaper spot"); }
Check tv(int i) { return spot(i, Rules::kTVSpotPrice, "a television spot"); }
// Labels by rank. Rank 0 has no edge, so its label is empty.
Check moraleAbove(int i, int rank) {
  static const char* labels[] = {"", "morale above this is Low", "morale above this is Okay", "morale above this is High",
                                 "morale above this is Very High"};
  return of(i, labels[rank], [rank](F f) { return f.moraleAbove[std::size_t(rank)]; });
}
Check startMorale(int i) { return of(i, "morale at the start", [](F f) { return f.morale; }); }
Check saleCap(int i) { return of(i, "the largest share of the stock a week sells", [](F f) { return f.saleCap; }); }
Check positionAbove(int i, qint64 p) {
  static const char* labels[] = {"", "worth above this is 1st", "worth above this is 2nd", "worth above this is 3rd",
                                 "worth above this is 4th", "worth above this is 5th", "worth above this is 6th"};
  // Searches worths from -1e9 to 1e9 for the largest one whose position number is still above p,
  // that is, worse than p; more worth than that gives p or better. The search assumes the position
  // number falls as worth rises.
  return money(i, labels[p], [p](F) { return double(largestWhere(-1000000000, 1000000000, [p](qint64 w) { return positionOfWorth(w) > p; })); });
}
// Finds the part by the title in the match's group part and checks the chosen figure of it. If no
// part has that title the figure is nullopt, so this check is skipped.
Check partNamed(int i, const char* what) {
  const QString w = QString::fromLatin1(what);
  return {i, what, w != "parts per computer", [w](const Match& m) -> std::optional<double> {
            for (qint64 p = 0; p < GameState::kParts; ++p) {
              // Titles must be equal exactly, case and spaces included.
              if (GameState::PartTitle(p) != m.text("part")) continue;
              const auto k = std::size_t(p);
              return double(w == "parts per computer" ? game->required[k]
                            : w == "lowest price"      ? game->lowest[k]
                                                       : game->highest[k]);
            }
            return std::nullopt;  // reported as an unknown part
          }};
}

// The top of a band of the auditor's capital points.
double capitalBandTop(double points) {
  // The largest capital from 1 to 1e9 whose points do not go past the given points, which is the
  // top of that band. If capitals up to 50,000 earn 2 points, capitalBandTop(2) is 50,000. The
  // search needs points that never fall as capital rises.
  return double(largestWhere(1, 1000000000, [points](qint64 c) { return double(capitalPoints(c)) <= points; }));
}
double starsBandTop(double stars) {
  // The most points, from 0 to 1000, that give no more than the given number of stars.
  return double(largestWhere(0, 1000, [stars](qint64 t) { return double(starsOf(t)) <= stars; }));
}

// The week shown at the left edge of the market graph's n-th page (from 0),
// counted from 1 as the office counts weeks; none when there is no such page.
double marketPageStart(std::size_t n) {
  // Collects the start of every week's page, counted from 1, without repeats and in order; n then
  // picks the n-th.
  std::set<qint64> starts;
  for (qint64 w = 0; w < GameState::kWeeks; ++w) starts.insert(Rules::MarketTrendPageAt(w).first + 1);
  // When there are fewer than n + 1 pages the result is NaN, which reports as differing.
  if (n >= starts.size()) return NAN;
  return double(*std::next(starts.begin(), qint64(n)));
}

// ---- the newspaper's weeks

// The week (index from 0) in which the newspaper shows the story that holds
// the passage: the weekly close moves the paper on one story a week, so the
// story of index i is read in week i + 1. None when no story holds it.
std::optional<qint64> storyWeekOf(const QString& passage) {
  // Built on first use only. The news globals are cleared first so the list holds just what
  // LoadHeadlines reads.
  static const std::vector<QString> stories = [] {
    Globals::NewsHeadlines.clear();
    Globals::NewsStories.clear();
    Globals::LoadHeadlines();
    return Globals::NewsStories;
  }();
  // Only the first kWeeks stories can be read in a game, and the first story holding the passage
  // is the one used.
  for (std::size_t i = 0; i < stories.size() && qint64(i) < GameState::kWeeks; ++i)
    if (stories[i].contains(passage)) return qint64(i);
  return std::nullopt;
}

// A sale in a week of the year (index from 0) played as the game plays it: an
// order on the Advertising page of the given spending (none: no order that
// week), the price set at the sales meeting at the given times the parts
// cost, then the week's sale from the stock, in the week's own demand or the
// one given. The computers sold.
qint64 soldInWeekOfYear(qint64 week, qint64 stock, double priceTimes, std::optional<qint64> spending,
                        std::optional<double> demand = std::nullopt) {
  using namespace GameState;
  // A new game for each call, so an earlier sale or order leaves nothing behind.
  GameStateDefaults();
  CurrentWeek = week;
  // MarketTrends.at checks that the week is in range before the demand is written.
  if (demand) MarketTrends.at(week) = *demand;
  // A large capital is set before the order so that its cost can be met.
  CurrentCapital = 1000000000;
  if (spending) Rules::PlaceAdvertisingOrder(*spending, QString(), QString(), QString());
  const double cost = CalculatePartsCost();
  // The price is rounded to whole money, as at the sales meeting, then turned into the price
  // factor that the sale reads.
  CurrentUnitPrice = std::llround(priceTimes * cost);
  CurrentPriceFactor = Rules::PriceFactor(cost, CurrentUnitPrice);
  CurrentStock = stock;
  // SellTheWeek sells from CurrentStock. The units sold are read before the new game below
  // replaces them.
  Rules::SellTheWeek();
  const qint64 sold = CurrentUnitSales;
  // A new game again, so the next caller does not inherit this sale.
  GameStateDefaults();
  return sold;
}

// The market graph's page in a week of the year (index from 0): the last
// week it shows, and the week its page turns, both counted from 1.
double lastWeekOnGraphPage(qint64 week) {
  // page.first is a week index from 0, so first plus the number of values is the last week shown,
  // counted from 1. A page starting at index 10 with 12 values shows weeks 11 to 22 and returns
  // 22.
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(week);
  return double(page.first + qint64(page.values.size()));
}
double weekGraphPageTurns(qint64 week) {
  // The first later week whose page starts elsewhere, counted from 1. The result is NaN when the
  // page does not turn before the year ends.
  const qint64 first = Rules::MarketTrendPageAt(week).first;
  for (qint64 w = week + 1; w < GameState::kWeeks; ++w)
    if (Rules::MarketTrendPageAt(w).first != first) return double(w + 1);
  return NAN;
}

// The graph's page of the last week: the week (from 1) from which its curve
// runs flat to the right edge, and the last week's demand when the page draws
// it at another height (none when the page draws it as it is).
double graphFlatFrom() {
  // The trends are made again so the page reads the year's demand, not a value marketingFactor
  // wrote into week 0.
  GameState::InitMarketTrends();
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(GameState::kWeeks - 1);
  // x walks back from the last value while the value before it is the same, stopping at the first
  // value of the flat run. A page from index 40 with 10 values ending 0.6, 0.9, 0.9, 0.9 stops at
  // x 7 and gives week 48.
  qint64 x = qint64(page.values.size()) - 1;
  while (x > 0 && page.values[std::size_t(x - 1)] == page.values.back()) --x;
  return double(page.first + x + 1);
}
double lastWeekDemandNotDrawn() {
  GameState::InitMarketTrends();
  const qint64 last = GameState::kWeeks - 1;
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(last);
  const double demand = GameState::MarketTrends[last];
  // The page holds demand times 100000, so the last week counts as drawn as it is when its value
  // is exactly that; the result is then NaN, and otherwise the demand.
  return page.values[std::size_t(last - page.first)] == demand * 100000.0 ? NAN : demand;
}

// A loan of owed taken at the starting rate, the bank's doubling of its rate
// (the first random event), then a repayment of repaid: the weekly charge at
// each step and the rate after the doubling.
struct RepaymentAfterDoubling {
  // The weekly interest after the loan, after the doubling, and after the repayment.
  qint64 charged = 0, stillCharged = 0, chargedAfter = 0;
  double rate = 0;
};
RepaymentAfterDoubling repayAfterDoubling(qint64 owed, qint64 repaid) {
  using namespace GameState;
  // A new game, so the loan granted below is the only one.
  GameStateDefaults();
  CurrentCapital = 1000000000;
  Rules::GrantLoan(owed);
  RepaymentAfterDoubling r;
  r.charged = CurrentInterestCost;
  // Random event 0 is applied directly; the claims take it to be the bank's doubling of the rate.
  // The charge is read again before any repayment, to see whether it changes at once.
  Rules::ApplyRandomEvent(0);
  r.stillCharged = CurrentInterestCost;
  r.rate = LoanInterestRate;
  // After the repayment the charge is read a third time, at the doubled rate on what is left.
  Rules::MakeRepayment(repaid);
  r.chargedAfter = CurrentInterestCost;
  return r;
}

// The largest run the starting team builds at full efficiency.
double largestFullRun(const Figures& f) {
  // The largest run from 1 to 100,000 still built at full efficiency by the starting capability.
  // The search assumes efficiency falls as the run grows.
  return double(largestWhere(1, 100000, [&f](qint64 n) { return Rules::StaffEfficiency(f.capability, n) >= 1.0; }));
}

// A production run played as the office plays an order: the order joins the
// week's running total (orderedBefore: what the week has ordered already),
// the warning comes when that total is over 1.1 x the capability, and its cut
// in morale (by the capability over this order alone) comes before the run,
// which then builds at the efficiency of this order and the morale after the
// cut. The morale after is what the next run meets, in this week or a later
// one, until a Submit on New Hires or Wages works morale out again.
struct OrderedRun {
  bool warned = false;
  qint64 passed = 0, failed = 0;
  double morale = 0;  // after the order
};
OrderedRun orderedRun(qint64 units, qint64 capability, double morale, qint64 orderedBefore = 0) {
  using namespace GameState;
  // Capability, morale and what the week has already ordered are set directly, so the run starts
  // from the given state and not from a new game.
  CurrentStaffCapability = capability;
  CurrentMorale = morale;
  Globals::ppcumulativeweeklytotal = orderedBefore;
  OrderedRun r;
  // The order joins the week's running total first, so the warning is judged on that total rather
  // than on this order alone.
  Rules::TakeOrderIntoWeek(units);
  if (Rules::ExceedsCapability(Globals::ppcumulativeweeklytotal, CurrentStaffCapability)) {
    r.warned = true;
    // The cut depends on this order's units, and it is applied before the run, so the run is built
    // at the lowered morale.
    Rules::ApplyMoralePenalty(units);
  }
  // Efficiency comes from this order alone against the capability.
  const Rules::ProductionRun run =
      Rules::RunOutcome(units, Rules::StaffEfficiency(CurrentStaffCapability, units), CurrentMorale);
  r.passed = run.passed;
  r.failed = run.failed;
  r.morale = CurrentMorale;
  // The running total goes back to 0 so the next call starts a fresh week. CurrentMorale keeps the
  // cut.
  Globals::ppcumulativeweeklytotal = 0;
  return r;
}
// A run of the number a claim's group unitsAt holds, ordered as the first of
// a week by the starting team at the starting morale.
OrderedRun startRun(const Match& m, int unitsAt) { return orderedRun(qint64(m.v(unitsAt)), game->capability, game->morale); }
// The figure is the written run itself when the run brings the warning, and NaN when it does not,
// so the check passes only if the text names a run that warns. Several yes-or-no checks below use
// the same pattern.
Check startRunWarned(int i, int unitsAt) {
  return rule(i, "a run that brings the warning at the start",
              [unitsAt](const Match& m) { return fig(startRun(m, unitsAt).warned ? m.v(unitsAt) : NAN); });
}
Check startRunPassed(int i, int unitsAt) {
  return rule(i, "computers of that run that pass at the start, the order played through the office",
              [unitsAt](const Match& m) { return fig(double(startRun(m, unitsAt).passed)); });
}
Check startRunFailed(int i, int unitsAt) {
  return rule(i, "computers of that run that fail at the start, the order played through the office",
              [unitsAt](const Match& m) { return fig(double(startRun(m, unitsAt).failed)); });
}
// The morale after the run's cut, where the text names it by the word the
// office shows for it (the claim's group "word").
Check startRunMorale(int i, int unitsAt) {
  // Passes when the word the office would show for the morale after the cut equals the text's
  // word. The written number is then compared with that morale.
  return rule(i, "morale after that run's cut, if the office names it by that word", [unitsAt](const Match& m) {
    const OrderedRun r = startRun(m, unitsAt);
    return fig(moraleWordAt(r.morale) == m.text("word") ? r.morale : NAN);
  });
}

// The run of a text that gives its efficiency rather than the capability:
// the staff whose capability over the run makes that efficiency.
OrderedRun orderedRunAtEfficiency(qint64 units, double efficiency, double morale) {
  // The capability is efficiency times the run, rounded: 0.8 with a run of 100 gives a capability
  // of 80.
  return orderedRun(units, qint64(std::llround(efficiency * double(units))), morale);
}

// How many spots of the given price lift a week's sales as one television
// spot does, at every level of demand; none when no number of them does.
double spotsLike(qint64 price) {
  // Tries 1 to 100 spots. The first count whose spending gives the same effect as one television
  // spot at every demand level, within 1e-12, is the answer.
  for (qint64 n = 1; n <= 100; ++n) {
    const bool alike = std::all_of(game->trends.begin(), game->trends.end(), [&](double demand) {
      return std::abs(marketingFactor(n * price, demand) - marketingFactor(Rules::kTVSpotPrice, demand)) < 1e-12;
    });
    if (alike) return double(n);
  }
  return NAN;
}

// The morale at or below which the staff's strike can happen.
double strikeMorale() {
  // Morale is saved and restored around the search because RandomEventTakesPlace reads it from the
  // global state.
  const double was = GameState::CurrentMorale;
  // The morale, searched from 0 to 1, where event 7 stops taking place.
  const double edge = edgeBetween([](double m) {
    GameState::CurrentMorale = m;
    return Rules::RandomEventTakesPlace(7);
  });
  GameState::CurrentMorale = was;
  return edge;
}

// The share of the loan below which a repayment after the doubling raises
// the weekly charge.
double raisingShare() {
  // A loan of 1,000,000, so a thousandth of it is a whole 1000.
  const qint64 owed = 1000000;
  // The largest repayment, in thousandths of the loan, that still leaves the weekly charge above
  // the charge before the doubling. The search assumes small repayments raise the charge and large
  // ones do not.
  const qint64 below = largestWhere(0, 1000, [](qint64 thousandths) {
    const RepaymentAfterDoubling r = repayAfterDoubling(owed, owed / 1000 * thousandths);
    return r.chargedAfter > r.charged;
  });
  // One thousandth past that is the first share that no longer raises the charge: 499 gives 0.5.
  return double(below + 1) / 1000.0;
}

// How far above the staff capability a run may go, as a share of the
// capability, before the Employment Agency's advice says that production
// staff are short (at High morale, so that only the run speaks).
double agencyShortAbove() {
  // The morale word and the efficiency are saved here and restored below.
  const QString morale = GameState::CurrentMoraleDescription;
  const double efficiency = GameState::CurrentEfficiency;
  // High morale is set so that the agency's advice turns only on the run's efficiency, which is
  // set for each run tried.
  GameState::CurrentMoraleDescription = QStringLiteral("High");
  const qint64 capability = 3000;
  // Tries runs from the capability up to 100 times it, and finds the largest whose advice does not
  // mention too few production personnel.
  const qint64 quiet = largestWhere(capability, 100 * capability, [capability](qint64 units) {
    GameState::CurrentEfficiency = Rules::StaffEfficiency(capability, units);
    return !Rules::AgencyAdvice().contains(QStringLiteral("not have enough production personnel"));
  });
  GameState::CurrentMoraleDescription = morale;
  GameState::CurrentEfficiency = efficiency;
  // How far the run goes over the capability, as a share of it: a last quiet run of 3300 gives
  // 0.1.
  return double(quiet - capability) / double(capability);
}

// The morale that Submit on the hiring page works out when one apprentice
// joins the starting team at the given capital, and its word.
std::pair<double, QString> moraleAfterHiring(qint64 capital) {
  // A new game at the given capital, with one apprentice hired through the rule. The state is left
  // as the hiring made it.
  GameState::GameStateDefaults();
  GameState::CurrentCapital = capital;
  Rules::HireStaff({1, 0, 0});
  return {GameState::CurrentMorale, GameState::CurrentMoraleDescription};
}

// The price over the parts cost, when a large stock sold at it brings in at
// least 97 per cent of the most that any price brings, in every week's demand,
// without advertising and with one radio spot; none otherwise.
double nearlyBestPrice(double times) {
  // Income at a price of k times a parts cost of 1000, at the given effect and demand. The stock
  // of 100,000 is large enough not to limit the sale.
  const double cost = 1000.0;
  const qint64 stock = 100000;
  auto income = [&](double k, double factor, double trend) {
    const qint64 price = std::llround(k * cost);
    const double rate = Rules::RateOfSale(Rules::PriceFactor(cost, price), factor, trend);
    return double(Rules::SaleOfTheWeek(stock, rate, price).income);
  };
  // For every demand level, and both with no advertising and with one radio spot, the best income
  // is found over prices from 1.00 to 4.00 times the cost in hundredths. The price fails if it
  // brings less than 97 per cent of that best income in any case.
  for (double trend : game->trends) {
    for (const double factor : {0.0, marketingFactor(Rules::kRadioSpotPrice, trend)}) {
      double most = 0;
      for (int k = 100; k <= 400; ++k) most = std::max(most, income(k / 100.0, factor, trend));
      if (income(times, factor, trend) < 0.97 * most) return NAN;
    }
  }
  return times;
}

// A price over the parts cost that is safe to aim at: it earns nearly the
// most (nearlyBestPrice), and in every game, whatever its parts cost and
// whichever way the price is rounded to a whole amount, it still sells; none
// otherwise.
double safePrice(double times) {
  // Every whole parts cost a game can have, from the cheapest computer to the dearest, is tried
  // with the price rounded both down and up. At 2.5 times 1001 the price is 2502.5, so both 2502
  // and 2503 must sell.
  if (std::isnan(nearlyBestPrice(times))) return NAN;
  for (qint64 cost = game->cheapestComputer; cost <= game->dearestComputer; ++cost) {
    const double exact = times * double(cost);
    for (const double price : {std::floor(exact), std::ceil(exact)})
      if (!Rules::PriceSells(Rules::PriceFactor(double(cost), qint64(price)))) return NAN;
  }
  return times;
}

// The same sale in a week of the given demand.
qint64 soldInWeek(qint64 stock, double priceTimes, double demand, std::optional<qint64> spending) {
  // Week 0 with the given demand written into it, so any demand level can be tried.
  return soldInWeekOfYear(0, stock, priceTimes, spending, demand);
}

// Whether an advertising order, even one of no spots, sells more computers
// in every week's demand but for three cases, in which it sells none more: a
// price at which nothing sells, a share of the stock already at the most a
// week sells, and a stock too small for the lift to reach a whole computer.
bool orderLiftsBarringThree() {
  // A stock of 10,000 makes small lifts show in whole computers. noSale is just past the price,
  // over the parts cost, at which nothing sells.
  const qint64 big = 10000;
  const double noSale = 1.0 / game->priceFactorFloor + 0.01;
  // At each price and every demand, an order with no spending must sell strictly more than no
  // order at all.
  for (double d : game->trends) {
    for (double times : {1.2, 1.5, 2.0, 2.5, 2.7})
      if (!(soldInWeek(big, times, d, 0) > soldInWeek(big, times, d, std::nullopt))) return false;
    // At the no-sale price, even an order of 2000 sells nothing.
    if (soldInWeek(big, noSale, d, 2000) != 0) return false;
    // A stock of one sells the same with or without the order.
    if (soldInWeek(1, 1.2, d, 2000) != soldInWeek(1, 1.2, d, std::nullopt)) return false;
  }
  // Half the parts cost in the strongest week already sells the most a week sells.
  const double strongest = *game->trends.rbegin();
  // In the strongest week, half the parts cost must sell exactly the capped share, the floor of
  // 10,000 times saleCap, both with and without the order.
  const auto most = qint64(std::floor(double(big) * game->saleCap));
  return soldInWeek(big, 0.5, strongest, std::nullopt) == most && soldInWeek(big, 0.5, strongest, 2000) == most;
}
// The figure is the capped share of the written stock (a cap of 0.4 with "out of 10" gives 4), and
// NaN unless orderLiftsBarringThree holds.
Check stockShareSoldAnyway(int i, int outOfAt) {
  return rule(i, "computers out of that many in stock that the most a week sells, when an order lifts sales but for the three cases",
              [outOfAt](const Match& m) { return fig(orderLiftsBarringThree() ? game->saleCap * m.v(outOfAt) : NAN); });
}

// The weekly close asks the office to redraw; the tool has no office.
class NoOffice final : public OfficeServices {
 public:
  // Each member returns a fixed value or does nothing. Left 0 and Width 1024 give the close a size
  // to read.
  qint64 Left() const override { return 0; }
  qint64 Width() const override { return 1024; }
  void Show() override {}
  void Refresh() override {}
  QString Title() const override { return QString(); }
  void SetTitle(const QString&) override {}
  void RefreshNewBtn() override {}
};

// Week 1 played with nothing bought, built or sold and closed: its accounts'
// Hardware figure and Profit / Loss, and what the close did to the capital.
struct QuietWeek {
  // hardware is the first of the week's costs; capitalChange is the capital after the close less
  // the capital before it.
  qint64 hardware = 0, profit = 0, capitalChange = 0;
};
QuietWeek quietFirstWeek() {
  // Static, so its address stays valid for as long as the installer returns it. It is installed
  // for this close and removed afterwards.
  static NoOffice office;
  Globals::InstallOfficeWindow([] { return &office; });
  GameState::GameStateDefaults();
  const qint64 before = GameState::CurrentCapital;
  // WeekUpdate closes week 1. That week's accounts are then read back at the preferences' tax
  // rate.
  GameState::WeekUpdate();
  const Rules::WeekAccounts a = Rules::AccountsOfWeek(0, double(Globals::gstrate));
  QuietWeek q{a.costs[0], a.profit, GameState::CurrentCapital - before};
  Globals::InstallOfficeWindow(nullptr);
  // A new game again, so later checks do not see the closed week.
  GameState::GameStateDefaults();
  return q;
}

// The Purchasing page's Item Costs added up, over the parts cost of one
// computer: the least and the most this comes to in any game (each part at
// the lowest or highest price of its range).
std::pair<double, double> itemCostsShare(const Figures& f) {
  // least starts at 1 and most at 0, so the first corner sets both; this assumes every share lies
  // between them.
  double least = 1, most = 0;
  // Four corners: bit 0 sets high or low all the parts a computer needs more than once, and bit 1
  // all the parts it needs once. Within each group every part moves together.
  for (int corner = 0; corner < 4; ++corner) {
    double items = 0, computer = 0;
    for (std::size_t i = 0; i < f.required.size(); ++i) {
      const bool several = f.required[i] > 1;
      const bool high = several ? (corner & 1) : (corner & 2);
      const double price = double(high ? f.highest[i] : f.lowest[i]);
      // The Item Costs add one price per part, while the computer's cost counts each price as many
      // times as the computer needs it.
      items += price;
      computer += price * double(f.required[i]);
    }
    least = std::min(least, items / computer);
    most = std::max(most, items / computer);
  }
  return {least, most};
}

// The market graph's page that holds the last week: the week (counted from
// 1) from which its curve runs flat to the right edge, and whether the last
// week's own demand is drawn at its point.
qint64 lastPageFlatFrom() {
  // The same walk back as graphFlatFrom, returning a whole week counted from 1.
  GameState::InitMarketTrends();
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(GameState::kWeeks - 1);
  qint64 x = qint64(page.values.size()) - 1;
  while (x > 0 && page.values[std::size_t(x - 1)] == page.values.back()) --x;
  return page.first + x + 1;
}
bool lastWeekDrawn() {
  GameState::InitMarketTrends();
  const qint64 last = GameState::kWeeks - 1;
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(last);
  // True when the last week's value is exactly its demand times 100000, the scale the page draws
  // demand at.
  return page.values[std::size_t(last - page.first)] == GameState::MarketTrends[last] * 100000.0;
}

const std::vector<Claim>& claims() {
  using G = Grade;
  // Built on the first call and returned unchanged after that. expand() turns each pattern's {N}
  // into the groups n0, n1 and so on, in order, and {$} into an optional dollar sign; each check
  // names its {N} by that index.
  static const std::vector<Claim> list = {
      // ---- the company at the start
      {"start(?:s| again)? with {$}{N} of capital", {capital(0)}},
      {"[Cc]apital is the money your company has, and it starts at {$}{N}", {capital(0)}},
      {"wage bill is {$}{N} and capital is {$}{N}", {wageBill(0), capital(1)}},
      {"while capital is {$}{N}", {capital(0)}},
      {"\\| Capital \\(money in the bank\\) \\| {N} \\|", {capital(0)}},
      {"worth (?:is|of) exactly {$}{N}", {money(0, "company worth at the start", [](F f) { return double(f.worth); })}},
      {"(?:^|\\(|, )\\$?{N} [÷/] \\$?{N} [×x] {N}(?: = {N})?",
       {plain(wageBill(0)), plain(capital(1)), of(2, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; }),
        rule(3, "morale at the start", [](const Match& m) -> std::optional<double> {
          // The total after "=" is optional, so when the text leaves it out this check is skipped
          // rather than failed.
          if (!m.n(3)) return std::nullopt;
          return game->morale;
        })}},
      {"[Mm]orale is {N} \\(", {startMorale(0)}},
      {"capability {N} and morale {N}", {capability(0), startMorale(1)}},
      {"= {N}, which is \"(?<word>[A-Za-z ]+)\"",
       {startMorale(0), rule(0, "morale at the start, if the office names it by that word", [](const Match& m) {
          // The starting morale is the figure only if the quoted word is the office's word for it;
          // otherwise the result is NaN and it differs.
          return fig(m.text("word") == game->moraleWord ? game->morale : NAN);
        })}},
      {"Hardware figure starts at {$}{N}",
       {money(0, "week 1's Hardware figure before any purchase", [](F f) { return double(f.hardware); })}},
      {"\\b[Rr]ent (?:is|of) {$}(?=\\d){N}", {rent(0)}},
      {"\\b[Rr]ent \\(\\$?{N}", {rent(0)}},
      {"\\| Rent \\| {N} a week \\|", {rent(0)}},
      {"a fixed cost: {$}{N} every week", {rent(0)}},
      {"wage bill (?:is (?:still )?)?\\(?{$}{N}", {wageBill(0)}},
      {"\\| Weekly wage bill \\| {N} \\|", {wageBill(0)}},
      {"{$}{N}, {$}{N} and {$}{N} a week", {wage(0, G::Apprentice), wage(1, G::ProductionLine), wage(2, G::Manager)}},
      {"apprentices earn {$}{N} a week and add {N} to capability, production-line workers {$}{N} and {N}, managers "
       "{$}{N} and {N}",
       {wage(0, G::Apprentice), weight(1, G::Apprentice), wage(2, G::ProductionLine), weight(3, G::ProductionLine),
        wage(4, G::Manager), weight(5, G::Manager)}},
      {"{N} apprentices at {$}{N} a week, {N} production-line workers at {$}{N} a week and {N} manager at {$}{N} a week",
       {level(0, G::Apprentice), wage(1, G::Apprentice), level(2, G::ProductionLine), wage(3, G::ProductionLine),
        level(4, G::Manager), wage(5, G::Manager)}},
      // Rows typed into a spreadsheet, and sums, hold plain numbers.
      {"Row 2: Apprentice, {N}, {N}", {level(0, G::Apprentice), plain(wage(1, G::Apprentice))}},
      {"Row 3: Production line, {N}, {N}", {level(0, G::ProductionLine), plain(wage(1, G::ProductionLine))}},
      {"Row 4: Manager, {N}, {N}", {level(0, G::Manager), plain(wage(1, G::Manager))}},
      {"apprentice(?: in Marlet)? earns {$}{N} a week, a production-line worker {$}{N} and a manager {$}{N}",
       {wage(0, G::Apprentice), wage(1, G::ProductionLine), wage(2, G::Manager)}},
      {"apprentice earns {$}{N} a week at the start and adds {N} to the capability, a production line worker earns "
       "{$}{N} and adds {N}, and a manager earns {$}{N} and adds {N}",
       {wage(0, G::Apprentice), weight(1, G::Apprentice), wage(2, G::ProductionLine), weight(3, G::ProductionLine),
        wage(4, G::Manager), weight(5, G::Manager)}},
      {"\\| Apprentice \\| {N} \\| {N} \\|", {wage(0, G::Apprentice), weight(1, G::Apprentice)}},
      {"\\| Production line \\| {N} \\| {N} \\|", {wage(0, G::ProductionLine), weight(1, G::ProductionLine)}},
      {"\\| Manager \\| {N} \\| {N} \\|", {wage(0, G::Manager), weight(1, G::Manager)}},
      {"apprentice costs {N} a week for {N} points of capability, which is {N} a point; a line worker costs {N} for {N}, "
       "about {N} a point; a manager costs {N} for {N}, only {N} a point",
       {wage(0, G::Apprentice), weight(1, G::Apprentice),
        of(2, "an apprentice's wage for a point of capability", [](F f) { return double(f.wages[0]) / double(f.weights[0]); }),
        wage(3, G::ProductionLine), weight(4, G::ProductionLine),
        of(5, "a line worker's wage for a point of capability", [](F f) { return double(f.wages[1]) / double(f.weights[1]); }),
        wage(6, G::Manager), weight(7, G::Manager),
        of(8, "a manager's wage for a point of capability", [](F f) { return double(f.wages[2]) / double(f.weights[2]); })}},
      {"{N} for each apprentice, {N} for each production[- ]line worker and {N} for each manager",
       {weight(0, G::Apprentice), weight(1, G::ProductionLine), weight(2, G::Manager)}},
      {"apprentice counts {N}, a production-line worker {N} and a manager {N}",
       {weight(0, G::Apprentice), weight(1, G::ProductionLine), weight(2, G::Manager)}},
      {"manager adds {N} to the capability, a production line worker {N} and an apprentice {N}",
       {weight(0, G::Manager), weight(1, G::ProductionLine), weight(2, G::Apprentice)}},
      {"{N} x {N} \\+ {N} x {N} \\+ {N} x {N} = {N}",
       {level(0, G::Apprentice), weight(1, G::Apprentice), level(2, G::ProductionLine), weight(3, G::ProductionLine),
        level(4, G::Manager), weight(5, G::Manager), capability(6)}},
      {"(?:capability|Your staff capability) (?:is|of) {N}(?! x)", {capability(0)}},
      {"capability from {N}", {capability(0)}},
      {"[Ww]ith {N} capability, {N} times is {N}, so {N} computers a week pass without a warning and {N} bring it",
       {capability(0), warning(1), of(2, "the starting capability times the warning's factor", [](F f) { return f.capability * f.warningTimes; }),
        of(3, "the largest week's orders without the warning at the start",
           [](F f) { return double(largestWhere(0, 100000, [&f](qint64 n) { return !Rules::ExceedsCapability(n, f.capability); })); }),
        of(4, "the smallest week's orders that bring the warning at the start",
           [](F f) { return double(largestWhere(0, 100000, [&f](qint64 n) { return !Rules::ExceedsCapability(n, f.capability); }) + 1); })}},
      {"starting capability of {N}, a run of up to {N} computers",
       {capability(0), of(1, "the largest run without extra failures at the start", [](F f) { return largestFullRun(f); })}},
      {"about {N} computers a week without rushing", {capability(0)}},
      {"adds up to {N}, so it can take an order of about {N} computers", {capability(0), capability(1)}},
      {"team of {N} has a capability of {N}", {staff(0), capability(1)}},
      {"{N} staff whose capability is {N} computers a week", {staff(0), capability(1)}},
      {"starts with {N} staff: {N} apprentices, {N} production-line workers and {N} manager",
       {staff(0), level(1, G::Apprentice), level(2, G::ProductionLine), level(3, G::Manager)}},
      {"we started with, {N} apprentices, {N} line workers and {N} manager",
       {level(0, G::Apprentice), level(1, G::ProductionLine), level(2, G::Manager)}},
      {"\\| Staff \\| {N}: {N} apprentices, {N} production-line workers, {N} manager \\|",
       {staff(0), level(1, G::Apprentice), level(2, G::ProductionLine), level(3, G::Manager)}},
      {"{N} staff,? and (?:enough )?parts (?:for|to build) {N} computers", {staff(0), partsFor(1)}},
      {"enough parts for {N} computers", {partsFor(0)}},
      {", and parts for {N} computers", {partsFor(0)}},
      {"\\| Parts in store \\| enough for {N} computers \\|", {partsFor(0)}},
      {"\"Can build: {N}\"", {partsFor(0)}},
      {"puts you {N}th", {of(0, "position at the start", [](F f) { return double(f.position); })}},
      {"ranked against the competition by what it is worth, from {N}st to {N}th",
       {of(0, "the best position", [](F) { return double(positionOfWorth(1000000000)); }),
        of(1, "the worst position", [](F) { return double(positionOfWorth(-1000000000)); })}},
      {"\\| Position against the competition \\| {N}th \\|", {of(0, "position at the start", [](F f) { return double(f.position); })}},
      {"You start {N}, with a worth of exactly {$}{N}",
       {of(0, "position at the start", [](F f) { return double(f.position); }),
        money(1, "company worth at the start", [](F f) { return double(f.worth); })}},

      // ---- the bank
      {"(?:lends|lend) up to {$}{N}", {ceiling(0)}},
      {"maximum loan of {$}{N}", {ceiling(0)}},
      {"no more than {$}{N} minus the current balance", {ceiling(0)}},
      {"starting rate of {N} per cent", {rate(0)}},
      {"[Rr]ate starts at {N}(?:%| per cent)", {rate(0)}},
      {"the rate is {N}% a year", {rate(0)}},
      {"one fifty-second of {N}%", {rate(0)}},
      {"loan of {$}{N} costs {$}{N} a week",
       {rule(1, "the weekly interest on that loan at the starting rate", [](const Match& m) {
          // The weekly interest on the loan the text names, at the starting rate.
          return fig(double(Rules::WeeklyInterest(qint64(m.v(0)), game->rate)));
        }, true)}},
      {"yearly rate ÷ {N} ÷ \\d",
       {of(0, "the rate is a percentage: the divisor of balance times rate", [](F) {
          // At a rate of 1 on a balance of 52,000,000, the balance over 52 over the weekly
          // interest is the number that balance times rate is divided by. For example, 1,000,000
          // over an interest of 10,000 gives 100.
          const qint64 balance = 52000000;
          return double(balance) / 52.0 / double(Rules::WeeklyInterest(balance, 1.0));
        })}},
      {"at {N}% and at {N}%",
       {rate(0), of(1, "the rate after the bank doubles it", [](F) {
          // A new game, then event 0; the rate read afterwards is the doubled rate.
          GameState::GameStateDefaults();
          Rules::ApplyRandomEvent(0);
          return GameState::LoanInterestRate;
        })}},
      {"owe {$}{N} at {N}%, a charge of {$}{N} a week",
       {rate(1), rule(2, "the weekly interest on that balance at the starting rate", [](const Match& m) {
          return fig(double(Rules::WeeklyInterest(qint64(m.v(0)), game->rate)));
        }, true)}},
      {"rate ÷ 100 ÷ {N}", {of(0, "the weeks a year's interest is shared over", [](F f) { return double(f.interestWeeks); })}},
      {"rate, divided by 100 and then by {N}", {of(0, "the weeks a year's interest is shared over", [](F f) { return double(f.interestWeeks); })}},
      {"owe {$}{N} and pay {$}{N} a week, and the rate doubles to {N}%, repaying {$}{N} raises your charge to {$}{N} a week",
       {rule(1, "the weekly interest on that loan at the starting rate", [](const Match& m) {
          // Each check here replays the loan of {N} 0, the doubling and the repayment of {N} 3
          // from a new game.
          return fig(double(repayAfterDoubling(qint64(m.v(0)), qint64(m.v(3))).charged));
        }, true),
        rule(2, "the rate after the bank doubles it, while the weekly charge stays as it was", [](const Match& m) {
          const RepaymentAfterDoubling r = repayAfterDoubling(qint64(m.v(0)), qint64(m.v(3)));
          // The doubled rate counts only if the weekly charge has not yet changed with it.
          return fig(r.stillCharged == r.charged ? r.rate : NAN);
        }),
        rule(4, "the weekly interest on what is left after that repayment at the doubled rate", [](const Match& m) {
          return fig(double(repayAfterDoubling(qint64(m.v(0)), qint64(m.v(3))).chargedAfter));
        }, true)}},
      {"rate has doubled to {N}%(?: while you owe {$}{N}, and you still pay {$}{N} a week)?",
       {of(0, "the rate after the bank doubles it", [](F) { return repayAfterDoubling(0, 0).rate; }),
        rule(2, "the weekly interest on that loan, still at the starting rate after the doubling", [](const Match& m) {
          // No repayment; only the charge still standing after the doubling is read.
          return fig(double(repayAfterDoubling(qint64(m.v(1)), 0).stillCharged));
        }, true)}},
      {"(?:loan of {$}[\\d,]+ at|rate stays at) {N}%", {rate(0)}},

      // ---- staff and wages
      {"{$}{N} for an apprentice, {$}{N} for (?:a )?production[- ]line (?:worker|staff) and {$}{N} for a manager",
       {minimumWage(0, G::Apprentice), minimumWage(1, G::ProductionLine), minimumWage(2, G::Manager)}},
      {"a number no higher than {N}", {of(0, "the highest morale", [](F f) { return f.moraleCap; })}},
      {"and multiply by {N}; afterwards, check the Morale box", {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; })}},
      {"(?:[Ww]age (?:bill|Costs) ÷ (?:your )?capital × {N}|Wage Costs × {N} ÷ your capital)",
       {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; }),
        of(1, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; })}},
      {"Submit New Hires or Wages: wage bill ÷ capital × {N}", {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; })}},
      {"(?:times|multiplied by) {N}, and (?:it is )?never more than {N}",
       {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; }),
        of(1, "the highest morale", [](F f) { return f.moraleCap; })}},
      {"above {N} Very High, above {N} High, above {N} Okay, above {N} Low",
       {moraleAbove(0, 4), moraleAbove(1, 3), moraleAbove(2, 2), moraleAbove(3, 1)}},
      {"Above {N} it is Very High, above {N} High, above {N} Okay, above {N} Low, and {N} or less is Very Low",
       {moraleAbove(0, 4), moraleAbove(1, 3), moraleAbove(2, 2), moraleAbove(3, 1), moraleAbove(4, 1)}},
      {"\\| above {N} \\| Very High \\|", {moraleAbove(0, 4)}},
      {"\\| above {N} \\| High \\|", {moraleAbove(0, 3)}},
      {"\\| above {N} \\| Okay \\|", {moraleAbove(0, 2)}},
      {"\\| above {N} \\| Low \\|", {moraleAbove(0, 1)}},
      {"\\| {N} or less \\| Very Low \\|", {moraleAbove(0, 1)}},
      {"morale > {N} THEN word = \"Very High\"", {moraleAbove(0, 4)}},
      {"morale > {N} THEN word = \"High\"", {moraleAbove(0, 3)}},
      {"morale > {N} THEN word = \"Okay\"", {moraleAbove(0, 2)}},
      {"morale > {N} THEN word = \"Low\"", {moraleAbove(0, 1)}},
      {"multiplies morale by {N}, {N} or {N}: by {N} when capability ÷ the order is {N} or more, by {N} when it is "
       "between {N} and {N}, and by {N} when it is {N} or less",
       {of(0, "the cut in morale of an order within 0.8", [](F) { return penaltyAt(0.9); }),
        of(1, "the cut in morale of a larger order", [](F) { return penaltyAt(0.7); }),
        of(2, "the cut in morale of the largest orders", [](F) { return penaltyAt(0.5); }),
        of(3, "the cut in morale of an order within 0.8", [](F) { return penaltyAt(0.9); }),
        of(4, "capability over the order from which the cut is 0.8", [](F f) { return f.penaltyFrom; }),
        of(5, "the cut in morale of a larger order", [](F) { return penaltyAt(0.7); }),
        of(6, "capability over the order up to which the cut is 0.4", [](F f) { return f.penaltyUpTo; }),
        of(7, "capability over the order from which the cut is 0.8", [](F f) { return f.penaltyFrom; }),
        of(8, "the cut in morale of the largest orders", [](F) { return penaltyAt(0.5); }),
        of(9, "capability over the order up to which the cut is 0.4", [](F f) { return f.penaltyUpTo; })}},
      {"strike for higher wages and cost you {$}{N} in lost production",
       {money(0, "the strike's cost", [](F f) { return double(f.eventAmount[7]); })}},
      {"capital above {$}{N}, first position, at least {N} staff",
       {money(0, "the largest capital short of the auditor's top capital points", [](F) { return capitalBandTop(5); }),
        of(1, "the fewest staff for the auditor's top staff points",
           [](F) { return double(largestWhere(0, 1000, [](qint64 n) { return staffPoints(n) < 4; }) + 1); })}},

      // ---- the warning
      {"more than {N} times (?:your |the )?(?:staff )?capability", {warning(0)}},
      {"above {N} times (?:the |their )?(?:staff )?capability", {warning(0)}},
      {"more than {N} × capability", {warning(0)}},
      {"more than (?:about )?(?:a |one ){N} above", {of(0, "the share above the capability the week's orders may reach", [](F f) { return f.warningTimes - 1.0; })}},

      // ---- production
      {"[Ww]ith efficiency {N} and morale {N}, {N} out of {N} pass",
       {rule(2, "computers that pass out of that many, the order played through the office", [](const Match& m) {
          // The text's efficiency, morale and run are played through orderedRun at the capability
          // that efficiency implies.
          return fig(double(orderedRunAtEfficiency(qint64(m.v(3)), m.v(0), m.v(1)).passed));
        })}},
      {"\\(efficiency \\+ morale\\) [÷/] {N}",
       {of(0, "efficiency and morale are averaged over this many", [](F) {
          // At efficiency 1 and morale 0 the share that passes is 1 over the divisor, so its
          // inverse is the divisor.
          return 1.0 / Rules::RunOutcome(1000000, 1.0, 0.0).percentage;
        })}},
      {"(?:units|units ordered), but no more than {N}",
       {of(0, "the highest efficiency", [](F) { return Rules::StaffEfficiency(1000, 1); })}},
      {"never more than {N}\\. An order within the capability has efficiency {N}",
       {of(0, "the highest efficiency", [](F) { return Rules::StaffEfficiency(1000, 1); }),
        of(1, "the efficiency of an order within the capability", [](F) { return Rules::StaffEfficiency(24, 20); })}},
      {"in the run, never more than {N}|and {N} when the run is within their capability",
       {of(0, "the highest efficiency", [](F) { return Rules::StaffEfficiency(1000, 1); }),
        of(1, "the efficiency of an order within the capability", [](F) { return Rules::StaffEfficiency(24, 20); })}},
      {"two runs of {N} in the same week bring the warning on the second",
       {rule(0, "a run that alone brings no warning at the start and twice over does", [](const Match& m) {
          // The run must bring no warning as the week's first order, and must bring it when the
          // week already holds one such run.
          const auto run = qint64(m.v(0));
          const qint64 c = game->capability;
          return fig(!orderedRun(run, c, game->morale).warned && orderedRun(run, c, game->morale, run).warned ? m.v(0) : NAN);
        })}},
      {"no bigger than the capability, the efficiency is {N}",
       {of(0, "the efficiency of an order within the capability", [](F) { return Rules::StaffEfficiency(24, 20); })}},
      {"twice the capability has efficiency {N}",
       {of(0, "the efficiency of an order of twice the capability", [](F) { return Rules::StaffEfficiency(10, 20); })}},
      {"efficiency falls below {N}, a big order may even need temporary staff, which costs you {$}{N}",
       {of(0, "the efficiency below which temporary staff may be needed", [](F f) { return f.temporaryStaffBelow; }),
        money(1, "the temporary staff's bill", [](F f) { return double(f.eventAmount[5]); })}},
      {"{N} SIMMS,? (?:for example, )?are enough for only {N} computers",
       {rule(1, "computers that many SIMMS allow", [](const Match& m) {
          // The computers a number of SIMMs allows, rounded down; 10 SIMMs at 4 a computer allow
          // 2.
          return fig(std::floor(m.v(0) / double(game->required[2])));
        })}},
      {"because (?:each|every) computer needs {N}", {part(0, 2, "parts per computer")}},

      // ---- parts
      {"each computer needs {N} monitor, {N} power supply, {N} SIMMS, {N} printed circuit boards, {N} hard disk, {N} "
       "floppy disk, {N} CDROM drive and {N} I/O components",
       {part(0, 0, "parts per computer"), part(1, 1, "parts per computer"), part(2, 2, "parts per computer"),
        part(3, 3, "parts per computer"), part(4, 4, "parts per computer"), part(5, 5, "parts per computer"),
        part(6, 6, "parts per computer"), part(7, 7, "parts per computer")}},
      {"{N} SIMMS, {N} printed circuit boards, (?:one|a) hard disk, (?:one|a) floppy disk, (?:one|a) CDROM drive and "
       "{N} (?:I/O|input and output) components",
       {part(0, 2, "parts per computer"), part(1, 3, "parts per computer"), part(2, 7, "parts per computer")}},
      {"needs {N} SIMMs, {N} circuit boards and {N} sets of I/O components",
       {part(0, 2, "parts per computer"), part(1, 3, "parts per computer"), part(2, 7, "parts per computer")}},
      {"takes {N} SIMMs", {part(0, 2, "parts per computer")}},
      {"counts {N} times in our cost", {part(0, 2, "parts per computer")}},
      {"uses {N}: the main board", {part(0, 3, "parts per computer")}},
      {"At {N} per computer, circuit boards", {part(0, 3, "parts per computer")}},
      {"needs {N} sets\\.", {part(0, 7, "parts per computer")}},
      {"\\b{N} kinds of parts?\\b", {of(0, "kinds of parts", [](F) { return double(GameState::kParts); })}},
      {"(?:Marlet's|the) {N} parts\\b", {of(0, "kinds of parts", [](F) { return double(GameState::kParts); })}},
      {"(?m)^(?<part>[^\\n]+)\\n\\${N} to \\${N}\\n{N} per computer$",
       {partNamed(0, "lowest price"), partNamed(1, "highest price"), partNamed(2, "parts per computer")},
       true},
      {"\\| (?<part>[A-Za-z/ ]+?)(?: \\(memory\\))? \\| {N} \\| {N} to {N} \\|",
       {partNamed(0, "parts per computer"), partNamed(1, "lowest price"), partNamed(2, "highest price")}},
      {"cost between {$}{N} and {$}{N}",
       {money(0, "the parts of one computer at the lowest prices", [](F f) { return double(f.cheapestComputer); }),
        money(1, "the parts of one computer at the highest prices", [](F f) { return double(f.dearestComputer); })}},
      {"parts cost of one computer in Marlet is {$}{N} and the highest {$}{N}",
       {money(0, "the parts of one computer at the lowest prices", [](F f) { return double(f.cheapestComputer); }),
        money(1, "the parts of one computer at the highest prices", [](F f) { return double(f.dearestComputer); })}},

      // ---- sales and prices
      {"\\) ÷ {N}, but never more than {N}",
       {of(0, "the figures of the sale are averaged over this many", [](F f) { return f.saleDivisor; }), saleCap(1)}},
      {"[Aa]t most {N} out of (?:every )?{N} (?:of the )?computers in stock",
       {rule(0, "computers sold at most out of that many in stock", [](const Match& m) { return fig(game->saleCap * m.v(1)); })}},
      {"more than {N} per cent of your stock", {of(0, "the largest share of the stock a week sells, in per cent", [](F f) { return f.saleCap * 100; })}},
      {"the {N} ceiling", {saleCap(0)}},
      {"price factor is {N} or less, nothing sells", {of(0, "the price factor at or below which nothing sells", [](F f) { return f.priceFactorFloor; })}},
      {"(?:about|roughly) {N} times the parts cost,? (?:nobody buys|sells nothing)",
       {of(0, "the price over the parts cost above which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; })}},
      {"ask about {N} times what the parts of a computer cost, or more, nobody buys",
       {of(0, "the price over the parts cost from which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; })}},
      {"more than {N} times the (?:parts cost|cost of the parts),? or (?:less than|below) {N} of it",
       {of(0, "a price over this times the parts cost brings a warning", [](F f) { return f.tooHighTimes; }),
        of(1, "a price under this share of the parts cost brings a warning", [](F f) { return f.tooLowShare; })}},
      {"warning at {N} times the parts cost", {of(0, "a price over this times the parts cost brings a warning", [](F f) { return f.tooHighTimes; })}},
      {"[Dd]emand is {N}, {N}, {N} or {N} \\(the {N} heights of the curve on the Market Trends graph",
       {of(0, "the weakest demand", [](F f) { return *f.trends.begin(); }),
        of(1, "the second demand", [](F f) { return *std::next(f.trends.begin(), 1); }),
        of(2, "the third demand", [](F f) { return *std::next(f.trends.begin(), 2); }),
        of(3, "the strongest demand", [](F f) { return *f.trends.rbegin(); }),
        of(4, "levels of demand", [](F f) { return double(f.trends.size()); })}},
      {"each week it is {N}, {N}, {N} or {N}",
       {of(0, "the weakest demand", [](F f) { return *f.trends.begin(); }),
        of(1, "the second demand", [](F f) { return *std::next(f.trends.begin(), 1); }),
        of(2, "the third demand", [](F f) { return *std::next(f.trends.begin(), 2); }),
        of(3, "the strongest demand", [](F f) { return *f.trends.rbegin(); })}},
      {"as a red curve, {N} weeks at a time",
       {of(0, "weeks on a page of the market graph", [](F) { return double(Rules::MarketTrendPageAt(0).values.size()); })}},
      {"its {N} levels, from lowest to highest, are demand {N}, {N}, {N} and {N}, and all {N} appear on every page",
       {of(0, "levels of demand", [](F f) { return double(f.trends.size()); }),
        of(1, "the weakest demand", [](F f) { return *f.trends.begin(); }),
        of(2, "the second demand", [](F f) { return *std::next(f.trends.begin(), 1); }),
        of(3, "the third demand", [](F f) { return *std::next(f.trends.begin(), 2); }),
        of(4, "the strongest demand", [](F f) { return *f.trends.rbegin(); }),
        of(5, "the fewest levels of demand a page of the market graph shows", [](F) {
          // The fewest distinct heights found on any week's page; the text claims all levels
          // appear on every page.
          std::size_t fewest = SIZE_MAX;
          for (qint64 w = 0; w < GameState::kWeeks; ++w) {
            const auto values = Rules::MarketTrendPageAt(w).values;
            fewest = std::min(fewest, std::set<double>(values.begin(), values.end()).size());
          }
          return double(fewest);
        })}},
      {"high \\({N} and {N}\\) and low \\({N} and {N}\\) demand",
       {of(0, "the third demand", [](F f) { return *std::next(f.trends.begin(), 2); }),
        of(1, "the strongest demand", [](F f) { return *f.trends.rbegin(); }),
        of(2, "the weakest demand", [](F f) { return *f.trends.begin(); }),
        of(3, "the second demand", [](F f) { return *std::next(f.trends.begin(), 1); })}},
      {"weak (?:at |\\(){N}\\)? to strong (?:at |\\(){N}",
       {of(0, "the weakest demand", [](F f) { return *f.trends.begin(); }),
        of(1, "the strongest demand", [](F f) { return *f.trends.rbegin(); })}},
      {"{N} weeks to a page", {of(0, "weeks from one page of the market graph to the next", [](F f) { return double(f.trendPageSpan); })}},
      {"the left edge is week {N} \\(week {N} or {N} later in the year\\)",
       {of(0, "the week at the left edge of the market graph's first page", [](F) { return marketPageStart(0); }),
        of(1, "the week at the left edge of the market graph's second page", [](F) { return marketPageStart(1); }),
        of(2, "the week at the left edge of the market graph's third page", [](F) { return marketPageStart(2); })}},
      // ---- the newspaper: figures of the week in which the story is read
      {"{N} computers priced at twice their parts cost sell {N} in a week like this with no order on the Advertising "
       "page, and {N} after an order of one radio spot",
       {rule(1, "sold in the story's week with no advertising order", [](const Match& m) -> std::optional<double> {
          // The whole matched sentence is the passage looked for in the newspaper. If no story
          // holds it the figure is NaN.
          const auto week = storyWeekOf(m.m.captured(0));
          if (!week) return fig(NAN);
          // Sold in that week of the year, at its own demand, at twice the parts cost.
          return fig(double(soldInWeekOfYear(*week, qint64(m.v(0)), 2.0, std::nullopt)));
        }),
        rule(2, "sold in the story's week after an order of one radio spot", [](const Match& m) -> std::optional<double> {
          const auto week = storyWeekOf(m.m.captured(0));
          if (!week) return fig(NAN);
          return fig(double(soldInWeekOfYear(*week, qint64(m.v(0)), 2.0, Rules::kRadioSpotPrice)));
        })}},
      {"Until week {N} the Predicted Demand graph on the Market Trends board shows the weeks up to {N}",
       {rule(0, "the week the market graph turns its page after the story's week", [](const Match& m) {
          // The story's week is found from the matched sentence, as in the newspaper claim above.
          const auto week = storyWeekOf(m.m.captured(0));
          return fig(week ? weekGraphPageTurns(*week) : NAN);
        }),
        rule(1, "the last week the market graph shows in the story's week", [](const Match& m) {
          const auto week = storyWeekOf(m.m.captured(0));
          return fig(week ? lastWeekOnGraphPage(*week) : NAN);
        })}},
      {"draws the weeks from {N} on at week {N}'s height, so it hides that week {N}'s demand is among the strongest",
       {of(0, "the week from which the market graph's last page is flat", [](F) { return graphFlatFrom(); }),
        of(1, "the week from which the market graph's last page is flat", [](F) { return graphFlatFrom(); }),
        of(2, "the last week, when the graph draws it at another height and its demand is the strongest", [](F f) {
          // The last week, counted from 1, only when the graph draws it at another height and its
          // demand is the strongest level.
          return lastWeekDemandNotDrawn() == *f.trends.rbegin() ? double(GameState::kWeeks) : NAN;
        })}},
      {"weeks {N} to {N}, {N} to {N}, or {N} to the end",
       {of(0, "the first week of the history's first span", [](F f) { return double(f.historyFirst[0] + 1); }),
        of(1, "the last week of the history's first span", [](F f) { return double(f.historyFirst[1]); }),
        of(2, "the first week of the history's second span", [](F f) { return double(f.historyFirst[1] + 1); }),
        of(3, "the last week of the history's second span", [](F f) { return double(f.historyFirst[2]); }),
        of(4, "the first week of the history's last span", [](F f) { return double(f.historyFirst[2] + 1); })}},
      {"With a {N}% rate the tax contained in sales of {$}{N} is {$}{N} ÷ {N} × {N} = {$}{N}",
       {rule(5, "the tax contained in those sales", [](const Match& m) {
          // The tax the rule finds in those sales at that rate.
          return fig(double(Rules::SalesTax(qint64(m.v(1)), m.v(0))));
        }, true)}},
      {"which is {N} per cent unless you change it", {of(0, "the sales tax rate at first", [](F f) { return f.tax; })}},
      {"shows sales × rate ÷ \\({N} \\+ rate\\), rounded down to a whole amount: at {N} per cent, Stock Sales of {N} show GST {N}, "
       "one eleventh of them, and the Total row under Income shows {N}",
       {of(0, "the number the rate is added to, to divide sales × rate by, in the accounts' tax", [](F) {
          // If tax is sales times rate over (k + rate), then k is sales times rate over tax, less
          // the rate. With a billion in sales, the rounding down of the tax moves k far less than
          // any written decimal. For a k of 100 at 10 per cent, 1e10 over 90,909,090 less 10 gives
          // 100.0000011.
          const qint64 sales = 1000000000;
          return double(sales) * 10.0 / double(Rules::SalesTax(sales, 10.0)) - 10.0;
        }),
        rule(3, "the accounts' tax in those sales, when it is one eleventh of them", [](const Match& m) {
          // Checked only when the sales are exactly eleven times the tax, as the text says.
          const auto tax = double(Rules::SalesTax(qint64(m.v(2)), m.v(1)));
          return fig(m.v(2) == 11.0 * tax ? tax : NAN);
        }),
        rule(4, "the accounts' income from those sales, the tax taken out", [](const Match& m) {
          // Income is the sales less the tax the rule takes from them.
          return fig(m.v(2) - double(Rules::SalesTax(qint64(m.v(2)), m.v(1))));
        })}},

      // ---- advertising
      {"{$}{N} on radio, {$}{N} in the newspaper and {$}{N} on television", {radio(0), paper(1), tv(2)}},
      {"Radio \\({$}{N}\\), Newspaper \\({$}{N}\\) and Television \\({$}{N}\\)", {radio(0), paper(1), tv(2)}},
      {"radio spot costs {$}{N}, a newspaper spot {$}{N} and a television spot {$}{N}", {radio(0), paper(1), tv(2)}},
      {"[Rr]adio spots (?:at|cost) {$}{N}, newspaper spots (?:at )?{$}{N} and television spots (?:at )?{$}{N}",
       {radio(0), paper(1), tv(2)}},
      {"listeners, {$}{N} a spot", {radio(0)}},
      {"readers, {$}{N} a spot", {paper(0)}},
      {"viewers, {$}{N} a spot", {tv(0)}},
      {"\\((?:the week's )?spending ÷ {N} \\+ {N}\\) × \\({N} − demand\\)",
       {of(0, "the advertising spending that doubles its effect's first part", [](F f) { return f.advertDivisor; }),
        of(1, "the first part of the advertising effect without spending", [](F f) { return f.advertOne; }),
        of(2, "the demand at which advertising stops working", [](F f) { return f.advertDemandFrom; })}},
      {"[Tt]he (?:week's )?advertising effect is {N} (?:until an order is accepted|in a week in which no order was placed "
       "on the Advertising page)",
       {of(0, "the advertising effect of a week without an order", [](F) {
          // The effect a new game starts with, before any order.
          GameState::GameStateDefaults();
          return GameState::CurrentMarketingFactor;
        })}},
      {"effect is {N} only in a week in which no order was placed on the Advertising page",
       {of(0, "the advertising effect of a week without an order, when an order of no spots lifts it in every week",
           [](F f) {
             // The starting effect counts only if an order of no spots gives more at every demand
             // level.
             GameState::GameStateDefaults();
             const double none = GameState::CurrentMarketingFactor;
             for (double d : f.trends)
               if (!(marketingFactor(0, d) > none)) return double(NAN);
             return none;
           })}},
      {"An order of no spots is accepted too, at a cost of {$}{N}, and sets the effect like any other",
       {rule(0, "the cost of an order of no spots, when the page accepts it and it sets the effect by the rule", [](const Match&) {
          using namespace GameState;
          // With capital 0, the order of no spots must still be accepted at its cost. The effect
          // it sets must then match (cost / 2000 + 1) × (1.2 − demand) within 1e-12 before the
          // cost counts.
          GameStateDefaults();
          CurrentCapital = 0;
          const qint64 cost = Rules::AdvertisingSpotCost(0, 0, 0);
          const bool accepted = Rules::PlaceAdvertisingOrder(cost, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
          const double rule = (double(cost) / 2000.0 + 1.0) * (1.2 - MarketTrends[CurrentWeek]);
          return fig(accepted && std::abs(CurrentMarketingFactor - rule) < 1e-12 ? double(cost) : NAN);
        }, true)}},
      {"an order of no spots, which costs nothing, lifts a week's sales almost as much as the first {$}{N} of spots",
       {rule(0, "spending whose lift an order of no spots nearly matches, in every week, at any price that sells", [](const Match& m) {
          // For every demand and each price, with 10,000 in stock, the empty order must sell more
          // than no order. Its lift must also be at least 90 per cent of the lift from the text's
          // spending.
          const auto spending = qint64(m.v(0));
          for (double d : game->trends) {
            for (double times : {1.2, 1.5, 2.0, 2.5}) {
              const qint64 without = soldInWeek(10000, times, d, std::nullopt);
              const qint64 nothing = soldInWeek(10000, times, d, 0);
              const qint64 spent = soldInWeek(10000, times, d, spending);
              if (!(nothing > without) || double(nothing - without) < 0.9 * double(spent - without)) return fig(NAN);
            }
          }
          return fig(m.v(0));
        }, true)}},
      {"no order was placed on the Advertising page, the advertising effect is {N}",
       {of(0, "the advertising effect of a week without an order", [](F) {
          // The effect a new game starts with, before any order.
          GameState::GameStateDefaults();
          return GameState::CurrentMarketingFactor;
        })}},
      {"An order of no spots is accepted too, at a cost of {N}, and sets the effect",
       {of(0, "the cost of an order of no spots, when the page accepts it and it sets the effect", [](F) {
          // An order of no spots with empty fields, on a new game. Its cost counts if the order is
          // accepted and leaves a positive effect.
          GameState::GameStateDefaults();
          const qint64 cost = Rules::AdvertisingSpotCost(0, 0, 0);
          const bool accepted = Rules::PlaceAdvertisingOrder(cost, QString(), QString(), QString());
          return accepted && GameState::CurrentMarketingFactor > 0 ? double(cost) : NAN;
        })}},
      {"each {$}{N} spent adds as much again as the order alone gives, so one radio spot adds only one part in {N}",
       {money(0, "the advertising spending that doubles its effect's first part", [](F f) { return f.advertDivisor; }),
        of(1, "the advertising spending that doubles the effect, over a radio spot's price",
           [](F f) { return f.advertDivisor / double(Rules::kRadioSpotPrice); })}},
      {"price factor \\+ {N} \\+ spending ÷ {N} × \\({N} − demand\\)",
       {of(0, "the advertising effect of an order of no spots with the demand added, in every week",
           [](F f) {
             // The empty order's effect plus the demand, rounded to nine places to absorb floating
             // error, must be a single value across all weeks; otherwise the figure is NaN.
             std::set<double> sums;
             for (double d : f.trends) sums.insert(std::round((marketingFactor(0, d) + d) * 1e9) / 1e9);
             return sums.size() == 1 ? *sums.begin() : NAN;
           }),
        of(1, "the advertising spending that doubles its effect's first part", [](F f) { return f.advertDivisor; }),
        of(2, "the demand at which advertising stops working", [](F f) { return f.advertDemandFrom; })}},
      {"At a price of twice the parts cost, with {N} computers in stock, a week of demand {N} sells {N} without an order "
       "and {N} with one radio spot; a week of demand {N} sells {N} without an order and {N} with it",
       {rule(2, "computers that week sells at twice the parts cost without an advertising order", [](const Match& m) {
          // Stock and demand come from the text; no order.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(1), std::nullopt)));
        }),
        rule(3, "computers that week sells at twice the parts cost after an order of one radio spot", [](const Match& m) {
          // The same week after an order of one radio spot.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(1), Rules::kRadioSpotPrice)));
        }),
        rule(5, "computers that week sells at twice the parts cost without an advertising order", [](const Match& m) {
          // The second demand of the sentence, no order.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(4), std::nullopt)));
        }),
        rule(6, "computers that week sells at twice the parts cost after an order of one radio spot", [](const Match& m) {
          // The second demand, after one radio spot.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(4), Rules::kRadioSpotPrice)));
        })}},
      {"a price of about {N} times the parts cost earns nearly the most from every computer you build, and still sells\\. "
       "Do not creep closer, since at {N} times nothing sells at all",
       {rule(0, "a price over the parts cost that earns nearly the most from a stock", [](const Match& m) { return fig(nearlyBestPrice(m.v(0))); }),
        of(1, "the price over the parts cost from which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; })}},
      {"sum of the Item Costs comes to only about {N} thirds of the real cost",
       {of(0, "thirds of a computer's parts cost that the Item Costs add up to, in any game", [](F f) {
          // The Item Costs share must lie within 0.1 of two thirds at every corner tried; the
          // figure is then 2, the number of thirds.
          const auto [least, most] = itemCostsShare(f);
          return least > 2.0 / 3.0 - 0.1 && most < 2.0 / 3.0 + 0.1 ? 2.0 : NAN;
        })}},

      {"lifts the week's sales unless your price sells nothing, {N} in {N} computers in stock would sell anyway, or the "
       "stock is too small for the lift to make a whole computer",
       {stockShareSoldAnyway(0, 1)}},
      {"[Ee]ach {$}{N} you spend then adds as much lift again",
       {money(0, "the advertising spending that doubles its effect's first part", [](F f) { return f.advertDivisor; })}},
      {"at about {N} times the parts cost, every computer you sell earns nearly the most",
       {rule(0, "a price over the parts cost that earns nearly the most from a stock", [](const Match& m) { return fig(nearlyBestPrice(m.v(0))); })}},
      {"Once the week's orders pass {N} times it, going on past the warning cuts morale before the run", {warning(0)}},

      // ---- the accounts of the first week
      {"parts for {N} computers that the company starts with", {partsFor(0)}},
      {"in a week 1 with nothing bought or sold, the \\*\\*Profit / Loss\\*\\* row shows a loss of {N} while your capital "
       "falls by only {N}",
       {of(0, "week 1's loss in the accounts with nothing bought or sold", [](F) { return double(-quietFirstWeek().profit); }),
        of(1, "what week 1's close takes from the capital with nothing bought or sold",
           [](F) { return double(-quietFirstWeek().capitalChange); })}},

      {"week 1's also holds the {$}{N} of parts we started with",
       {money(0, "week 1's Hardware figure before any purchase", [](F f) { return double(f.hardware); })}},

      // ---- the end of the market graph
      {"curve runs flat from week {N} to the right edge at week {N}'s height: week {N}'s own demand is never drawn, and "
       "it is strong, {N}",
       {of(0, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(1, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(2, "the last week, when its demand is not drawn", [](F) { return lastWeekDrawn() ? NAN : double(GameState::kWeeks); }),
        of(3, "the last week's demand", [](F) {
          // The year's demand is made again, so the last week holds its own value.
          GameState::InitMarketTrends();
          return GameState::MarketTrends[GameState::kWeeks - 1];
        })}},
      {"week {N} is drawn at week {N}'s height, but its demand is strong",
       {of(0, "the last week, when its demand is not drawn", [](F) { return lastWeekDrawn() ? NAN : double(GameState::kWeeks); }),
        of(1, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); })}},
      {"the board draws week {N} at week {N}'s height, but week {N}'s demand is strong \\({N}\\)",
       {of(0, "the last week, when its demand is not drawn", [](F) { return lastWeekDrawn() ? NAN : double(GameState::kWeeks); }),
        of(1, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(2, "the last week, when its demand is not drawn", [](F) { return lastWeekDrawn() ? NAN : double(GameState::kWeeks); }),
        of(3, "the last week's demand", [](F) {
          // The year's demand is made again, as above.
          GameState::InitMarketTrends();
          return GameState::MarketTrends[GameState::kWeeks - 1];
        })}},
      {"advice (?:costs|for) {$}{N}", {analyst(0)}},
      {"at {N} a piece", {analyst(0)}},
      {"charges {$}{N} for (?:each|every) piece", {analyst(0)}},
      {"{$}{N} for each piece of advice", {analyst(0)}},
      {"paying {$}{N} for the Market Analyst", {analyst(0)}},
      {"advice about the market for {$}{N}", {analyst(0)}},
      {"piece of advice costs {$}{N}", {analyst(0)}},

      // ---- the year, the events and the auditor
      {"(?:contract (?:runs for|lasts|of)|year of|the company well for) {N} weeks", {weeks(0)}},
      {"yearly wage \\({N} weeks\\)", {weeks(0)}},
      {"(?:close|end) of week {N}(?!, (?:review|compare))", {weeks(0)}},
      {"from week 1 to week {N}", {weeks(0)}},
      {"\\({N} is best\\)", {of(0, "the best position", [](F) { return double(positionOfWorth(1000000000)); })}},
      {"auditor \\({N} to {N}\\)",
       {of(0, "the fewest stars", [](F) { return double(starsOf(0)); }), of(1, "the most stars", [](F) { return double(starsOf(1000)); })}},
      {"each of the {N} weeks", {weeks(0)}},
      {"between week {N} and week {N}",
       {of(0, "the first week a surprise event can come", [](F f) { return double(f.firstEventWeek); }),
        of(1, "the last week a surprise event can come", [](F f) { return double(f.lastEventWeek); })}},
      {"cost up to {$}{N}", {money(0, "the dearest surprise event", [](F f) { return double(f.eventMaxCost); })}},
      {"Above {$}{N} you are first, above {$}{N} second, above {$}{N} third, above {$}{N} fourth, above {$}{N} fifth "
       "and above {$}{N} sixth",
       {positionAbove(0, 1), positionAbove(1, 2), positionAbove(2, 3), positionAbove(3, 4), positionAbove(4, 5),
        positionAbove(5, 6)}},
      {"above {$}{N} is 1st, above {$}{N} 2nd, above {$}{N} 3rd, above {$}{N} 4th, above {$}{N} 5th, above {$}{N} 6th",
       {positionAbove(0, 1), positionAbove(1, 2), positionAbove(2, 3), positionAbove(3, 4), positionAbove(4, 5),
        positionAbove(5, 6)}},
      {"\\| more than {N} \\| {N} \\|",
       {rule(0, "worth above this is that position", [](const Match& m) {
          // The position is the table's second number. The figure is the largest worth still worse
          // than that position.
          const qint64 p = qint64(m.v(1));
          return fig(double(largestWhere(-1000000000, 1000000000, [p](qint64 w) { return positionOfWorth(w) > p; })));
        })}},
      {"\\| {N} or less \\| {N} \\|",
       {rule(0, "worth at or below this is that position", [](const Match& m) {
          // "or less" makes the written worth the top of that position: the largest worth whose
          // position is that one or worse.
          const qint64 p = qint64(m.v(1)) - 1;
          return fig(double(largestWhere(-1000000000, 1000000000, [p](qint64 w) { return positionOfWorth(w) > p; })));
        })}},
      {"Capital: {N} if below {N}",
       {of(0, "the auditor's capital points of a capital of 0", [](F) { return double(capitalPoints(0)); }),
        of(1, "the smallest capital that earns the auditor's capital points", [](F) {
          // The last capital with no capital points, plus one, is the first capital that earns
          // some.
          return double(largestWhere(-1000000, 1000000, [](qint64 c) { return capitalPoints(c) == 0; }) + 1);
        })}},
      {"[:;] {N} up to {$}{N}",
       {rule(1, "the largest capital that earns those capital points", [](const Match& m) { return fig(capitalBandTop(m.v(0))); }, true)}},
      {"; {N} above {$}{N}\\.",
       {rule(1, "the largest capital short of those capital points", [](const Match& m) { return fig(capitalBandTop(m.v(0) - 1)); }, true)}},
      {"[:;] {N} for {N}(?:st|nd|rd|th)(?: or {N}th)?",
       {rule(0, "the auditor's points for that position", [](const Match& m) { return fig(double(positionPoints(qint64(m.v(1))))); }),
        rule(0, "the auditor's points for the other position", [](const Match& m) -> std::optional<double> {
          // The second position is optional, and without it this check is skipped.
          if (!m.n(2)) return std::nullopt;
          return double(positionPoints(qint64(m.v(2))));
        })}},
      {"[:;] {N} for fewer than {N}",
       {rule(0, "the auditor's staff points below that many", [](const Match& m) { return fig(double(staffPoints(qint64(m.v(1)) - 1))); })}},
      {"[:;] {N} for {N} staff",
       {rule(0, "the auditor's staff points for that many", [](const Match& m) { return fig(double(staffPoints(qint64(m.v(1))))); })}},
      {"; {N} for {N} to {N}",
       {rule(0, "the auditor's staff points for the first of them", [](const Match& m) { return fig(double(staffPoints(qint64(m.v(1))))); }),
        rule(0, "the auditor's staff points for the last of them", [](const Match& m) { return fig(double(staffPoints(qint64(m.v(2))))); }),
        rule(1, "the fewest staff for those points", [](const Match& m) {
          // The fewest staff that reach those points: the last count below them, plus one.
          const double points = m.v(0);
          return fig(double(largestWhere(0, 1000, [points](qint64 n) { return double(staffPoints(n)) < points; }) + 1));
        }),
        rule(2, "the most staff for those points", [](const Match& m) {
          // The most staff whose points are still no more than those.
          const double points = m.v(0);
          return fig(double(largestWhere(0, 1000, [points](qint64 n) { return double(staffPoints(n)) <= points; })));
        })}},
      {"; {N} for {N} or more",
       {rule(0, "the auditor's staff points from that many", [](const Match& m) { return fig(double(staffPoints(qint64(m.v(1))))); }),
        rule(1, "the fewest staff for those points", [](const Match& m) {
          // The fewest staff that reach those points, as above.
          const double points = m.v(0);
          return fig(double(largestWhere(0, 1000, [points](qint64 n) { return double(staffPoints(n)) < points; }) + 1));
        })}},
      {"[:;] {N} (?<word>Very Low|Low|Okay|High|Very High)(?=[;.])",
       {rule(0, "the auditor's points for that morale", [](const Match& m) { return fig(double(moralePoints(m.text("word")))); })}},
      {"[:;] {N} to {N} {N}(?: star)?(?=;)",
       {rule(0, "the fewest points for those stars", [](const Match& m) { return fig(starsBandTop(m.v(2) - 1) + 1); }),
        rule(1, "the most points for those stars", [](const Match& m) { return fig(starsBandTop(m.v(2))); })}},
      {"; {N} {N}\\.(?= |$)",
       {rule(0, "the fewest points for those stars", [](const Match& m) { return fig(starsBandTop(m.v(1) - 1) + 1); }),
        of(1, "the most stars", [](F) { return double(starsOf(1000)); })}},
      {"capital below {N} gets {N} star",
       {of(0, "the smallest capital rated by its points", [](F) {
          // The last capital, between -1e6 and 1e6, at which 20 points still give exactly one
          // star, plus one.
          return double(largestWhere(-1000000, 1000000, [](qint64 c) { return Globals::StarRating(20, c).count('*') == 1; }) + 1);
        }),
        of(1, "the stars of a bankrupt company", [](F) { return double(Globals::StarRating(20, -1).count('*')); })}},
      {"always (?:gets|receives) {N} star", {of(0, "the stars of a bankrupt company", [](F) { return double(Globals::StarRating(20, -1).count('*')); })}},
      {"from {N} to {N} stars",
       {of(0, "the fewest stars", [](F) { return double(starsOf(0)); }), of(1, "the most stars", [](F) { return double(starsOf(1000)); })}},
      {"\\| Capital \\| [^|]*\\(up to {N}\\)", {of(0, "the auditor's most capital points", [](F) { return double(capitalPoints(1000000000)); })}},
      {"\\| Position \\| [^|]*\\(up to {N}\\)", {of(0, "the auditor's most position points", [](F) { return double(positionPoints(1)); })}},
      {"\\| Staff growth \\| [^|]*\\(up to {N}\\)", {of(0, "the auditor's most staff points", [](F) { return double(staffPoints(1000)); })}},
      {"\\| Morale \\| [^|]*\\(up to {N}\\)", {of(0, "the auditor's most morale points", [](F) { return double(moralePoints("Very High")); })}},
      {"the auditor gives up to {N} points for it", {of(0, "the auditor's most position points", [](F) { return double(positionPoints(1)); })}},

      // ---- morale worked out at Submit, overwork, runs, prices and the doubled rate (handbook, staff)
      {"capital(?: then| at that moment)?,? (?:times|and multiply by) {N}",
       {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; })}},
      {"times {N}: above {N} is Okay",
       {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; }), moraleAbove(1, 2)}},
      {"capital has grown to {$}{N} and nobody has been hired: morale is still {N}, \"(?<w1>[A-Za-z ]+)\"\\. Hire one "
       "apprentice and the wage bill becomes {$}{N} \\+ {$}{N} = {$}{N}, and morale is worked out again: {$}{N} / "
       "{$}{N} x {N} comes to {N}, \"(?<w2>[A-Za-z ]+)\"",
       {rule(1, "morale at the start, if the office names it by that word", [](const Match& m) {
          // The first quoted word must be the office's word for the starting morale.
          return fig(m.text("w1") == game->moraleWord ? game->morale : NAN);
        }),
        wageBill(2), wage(3, G::Apprentice),
        money(4, "the wage bill after one apprentice more", [](F f) { return double(f.wageBill + f.wages[0]); }),
        money(5, "the wage bill after one apprentice more", [](F f) { return double(f.wageBill + f.wages[0]); }),
        rule(6, "the capital the apprentice is hired at", [](const Match& m) { return fig(m.v(0)); }, true),
        of(7, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; }),
        rule(8, "morale after hiring one apprentice at that capital, if the office names it by that word", [](const Match& m) {
          // Morale and word after hiring one apprentice at the written capital. The written morale
          // counts only if the second quoted word is that word.
          const auto [morale, word] = moraleAfterHiring(qint64(m.v(0)));
          return fig(m.text("w2") == word ? morale : NAN);
        })}},
      {"morale falls to {N}, {N} or {N} times what it was",
       {of(0, "the cut in morale of an order within 0.8", [](F) { return penaltyAt(0.9); }),
        of(1, "the cut in morale of a larger order", [](F) { return penaltyAt(0.7); }),
        of(2, "the cut in morale of the largest orders", [](F) { return penaltyAt(0.5); })}},
      {"orders pass {N} times the capability", {warning(0)}},
      {"starting team \\(capability {N}\\) and morale {N}, a run of {N} computers passes {N} of them and a run of {N} passes "
       "{N}\\. A run of {N} brings the warning, and its cut comes first: morale falls to {N}, \"(?<word>[A-Za-z ]+)\", and "
       "the run passes only {N} and fails {N}, fewer passed than the run of {N}\\. The low morale stays until your next "
       "\\*\\*Submit\\*\\* on New Hires or Wages, so every later run fails more too: a run of {N} in the next week passes "
       "only {N} \\(in the same week it would bring the warning again",
       {capability(0), startMorale(1),
        startRunPassed(3, 2),
        startRunPassed(5, 4),
        startRunWarned(6, 6),
        startRunMorale(7, 6),
        startRunPassed(8, 6),
        startRunFailed(9, 6),
        rule(10, "a run at the start that passes more than the warned run", [](const Match& m) {
          // The run of {N} 10 must pass more computers than the warned run of {N} 6.
          const qint64 warned = startRun(m, 6).passed;
          return fig(startRun(m, 10).passed > warned ? m.v(10) : NAN);
        }),
        rule(11, "a run that, ordered in the same week after the warned run, brings the warning again", [](const Match& m) {
          // The run of {N} 11 ordered in the same week after the warned run, at the morale that
          // run left.
          const OrderedRun first = startRun(m, 6);
          return fig(orderedRun(qint64(m.v(11)), game->capability, first.morale, qint64(m.v(6))).warned ? m.v(11) : NAN);
        }),
        rule(12, "computers of that run that pass in the next week, at the morale the warned run left", [](const Match& m) {
          // The same run in a new week, starting from a total of 0, still at the lowered morale.
          const OrderedRun first = startRun(m, 6);
          return fig(double(orderedRun(qint64(m.v(11)), game->capability, first.morale).passed));
        })}},
      {"with the starting team a run of {N} passes fewer computers than a run of {N}",
       {rule(0, "a run at the start that passes fewer than the other, the orders played through the office", [](const Match& m) {
          // The first run named must pass fewer computers than the second.
          const qint64 big = startRun(m, 0).passed;
          return fig(big < startRun(m, 1).passed ? m.v(0) : NAN);
        })}},
      {"(?:about )?{N} times(?: the parts cost)? or more,? (?:sells nothing|nothing sells)|at about {N} times nobody buys",
       {of(0, "the price over the parts cost from which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; }),
        of(1, "the price over the parts cost from which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; })}},
      {"about {N} times (?:the parts cost|that cost),? earns the most|up to about {N} times that cost",
       {rule(0, "a price over the parts cost that earns nearly the most from a stock", [](const Match& m) { return fig(nearlyBestPrice(m.v(0))); }),
        rule(1, "a price over the parts cost that earns nearly the most from a stock", [](const Match& m) { return fig(nearlyBestPrice(m.v(1))); })}},
      {"with {$}{N} owed at {$}{N} a week, repaying {$}{N} makes it {$}{N} a week",
       {rule(1, "the weekly interest on that loan at the starting rate", [](const Match& m) {
          // Replays the loan of {N} 0 with the repayment of {N} 2.
          return fig(double(repayAfterDoubling(qint64(m.v(0)), qint64(m.v(2))).charged));
        }, true),
        rule(3, "the weekly interest on what is left after that repayment at the doubled rate", [](const Match& m) {
          return fig(double(repayAfterDoubling(qint64(m.v(0)), qint64(m.v(2))).chargedAfter));
        }, true)}},
      {"\\(even one of {$}{N}\\), which charges the new rate",
       {rule(0, "a repayment after the doubling that still sets the doubled rate's charge", [](const Match& m) {
          // A loan of 5200. The written repayment counts if, after the doubling, it leaves a
          // higher charge than before.
          const RepaymentAfterDoubling r = repayAfterDoubling(5200, qint64(m.v(0)));
          return fig(r.chargedAfter > r.charged ? m.v(0) : NAN);
        }, true)}},
      {"repayment of less than {N} of what you owe therefore raises|repay more than {N}(?: of what you owe)?,? or leave the loan alone",
       {of(0, "the share of the loan below which a repayment after the doubling raises the charge", [](F) { return raisingShare(); }),
        of(1, "the share of the loan below which a repayment after the doubling raises the charge", [](F) { return raisingShare(); })}},
      {"after the sales of week {N}", {weeks(0)}},

      // ---- the worksheets
      {"holds {N} worksheets(?:: {N} about the game itself under The Game, from Strategy to Evaluation, and {N} about)?",
       {of(0, "worksheets", [](F f) { return double(f.worksheets); }),
        rule(1, "worksheets about the game", [](const Match& m) -> std::optional<double> {
          // Both counts are optional in the pattern, and each is skipped when the text leaves it
          // out.
          if (!m.n(1)) return std::nullopt;
          return double(game->gameWorksheets);
        }),
        rule(2, "worksheets about computers and business", [](const Match& m) -> std::optional<double> {
          if (!m.n(2)) return std::nullopt;
          return double(game->worksheets - game->gameWorksheets);
        })}},
      {"{N} worksheets about playing Marlet", {of(0, "worksheets about the game", [](F f) { return double(f.gameWorksheets); })}},
      {"{N} worksheets about computers and business",
       {of(0, "worksheets from Simulations to Web Design", [](F f) { return double(f.worksheets - f.gameWorksheets - 1); })}},
      {"stays flat from week {N} on, at week {N}'s height, so week {N}'s (?:demand (?:\\(|of ){N}\\)?|(?<high>high) demand) is "
       "never drawn",
       {of(0, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(1, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        rule(2, "the last week, when its demand is not drawn (and is the strongest, where the text says high)", [](const Match& m) {
          // The written week counts if the last week is not drawn as it is and, where the text
          // says high, its demand is the strongest level.
          GameState::InitMarketTrends();
          const bool strongest = GameState::MarketTrends[GameState::kWeeks - 1] == *game->trends.rbegin();
          if (lastWeekDrawn() || (!m.text("high").isEmpty() && !strongest)) return fig(NAN);
          return fig(double(GameState::kWeeks));
        }),
        of(3, "the last week's demand", [](F) {
          GameState::InitMarketTrends();
          return GameState::MarketTrends[GameState::kWeeks - 1];
        })}},
      {"not weeks {N} and {N}: the board draws them alike, but week {N}'s demand is higher",
       {of(0, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(1, "the last week, when the board draws it at the height of the week before", [](F) {
          // The last week counts only when it is not drawn as it is and the flat run starts at the
          // week before it.
          return lastWeekDrawn() || lastPageFlatFrom() != GameState::kWeeks - 1 ? double(NAN) : double(GameState::kWeeks);
        }),
        of(2, "the last week, when its demand is above the week's before", [](F) {
          // The year's demand is made again before the last two weeks are compared.
          GameState::InitMarketTrends();
          const qint64 last = GameState::kWeeks - 1;
          return GameState::MarketTrends[last] > GameState::MarketTrends[last - 1] ? double(GameState::kWeeks) : double(NAN);
        })}},
      {"Your capability is {N} and morale is {N}\\. Work out how many computers pass in a run of {N}\\. An order of {N} "
       "brings the warning: if you go on, morale is multiplied by {N} before the {N} are built\\. Work out the new morale "
       "and how many of the {N} pass\\. Did the {N} extra computers give you more good ones\\?",
       {rule(3, "an order that brings the warning at that capability", [](const Match& m) {
          // The order of {N} 3 must bring the warning at the text's capability and morale.
          return fig(orderedRun(qint64(m.v(3)), qint64(m.v(0)), m.v(1)).warned ? m.v(3) : NAN);
        }),
        rule(4, "the cut in morale of that order, before its run is built", [](const Match& m) {
          // Morale after the order, divided by morale before it, is the factor of the cut.
          return fig(orderedRun(qint64(m.v(3)), qint64(m.v(0)), m.v(1)).morale / m.v(1));
        }),
        rule(5, "the order", [](const Match& m) { return fig(m.v(3)); }),
        rule(6, "the order", [](const Match& m) { return fig(m.v(3)); }),
        rule(7, "the computers the larger order adds, when its run passes no more than the smaller one", [](const Match& m) {
          // The difference between the two orders counts only if the larger one passes no more
          // computers than the smaller.
          const auto cap = qint64(m.v(0));
          const bool noMore = orderedRun(qint64(m.v(3)), cap, m.v(1)).passed <= orderedRun(qint64(m.v(2)), cap, m.v(1)).passed;
          return fig(noMore ? m.v(3) - m.v(2) : NAN);
        })}},
      {"Compare your answers for {N} and {N}\\. Explain why the larger order produces no more good computers",
       {rule(1, "a larger order that passes no more than the smaller with the starting team and morale", [](const Match& m) {
          // The second run must be larger than the first and pass no more computers.
          const bool noMore = startRun(m, 1).passed <= startRun(m, 0).passed;
          return fig(noMore && m.v(1) > m.v(0) ? m.v(1) : NAN);
        })}},
      {"lifts that week's sales, even a very small one, unless your price sells nothing \\(about {N} times the parts cost or "
       "more\\), {N} out of every {N} computers in stock would sell anyway \\(no week sells more\\), or your stock is too "
       "small for the lift to add up to a whole computer\\. Each {$}{N} spent adds as much again\\. The lift is biggest in "
       "weeks of low demand",
       {of(0, "the price over the parts cost from which nothing sells", [](F f) { return 1.0 / f.priceFactorFloor; }),
        stockShareSoldAnyway(1, 2),
        money(3, "the advertising spending that doubles its effect's first part, when the weakest week gains most", [](F f) {
          // The set runs from the weakest demand upward, so the empty order's lift must be
          // positive and fall strictly as demand rises before the divisor is checked.
          double before = INFINITY;
          for (double d : f.trends) {  // from the weakest demand up
            const double lift = marketingFactor(0, d);
            if (!(lift > 0.0 && lift < before)) return double(NAN);
            before = lift;
          }
          return f.advertDivisor;
        })}},
      {"charge no more than about {N} times the parts cost",
       {of(0, "the price over the parts cost, in tenths, that still sells whatever the game's part prices", [](F f) {
          // Tries prices from 1.0 to 4.0 times the parts cost in tenths, and keeps the last one
          // that sells at every whole parts cost a game can have, with the price rounded to the
          // nearest whole amount.
          double safe = NAN;
          for (int tenths = 10; tenths <= 40; ++tenths) {
            bool sells = true;
            for (qint64 cost = f.cheapestComputer; cost <= f.dearestComputer; ++cost)
              sells = sells && Rules::PriceSells(Rules::PriceFactor(double(cost), std::llround(tenths / 10.0 * double(cost))));
            if (sells) safe = tenths / 10.0;
          }
          return safe;
        })}},
      {"(?:starts at|also holds) {$}{N} for the parts (?:the|your) company starts with, which (?:its capital|your money) "
       "never paid for",
       {money(0, "week 1's Hardware figure, which week 1's close does not take from capital", [](F) {
          // The Hardware figure counts only if the close takes less from capital than that figure.
          const QuietWeek q = quietFirstWeek();
          return -q.capitalChange < q.hardware ? double(q.hardware) : NAN;
        })}},
      {"at {N}%, a computer sold for {$}{N} brings in {$}{N} of income",
       {of(0, "the sales tax rate at first", [](F f) { return f.tax; }),
        rule(2, "the accounts' income from that sale, the tax taken out", [](const Match& m) {
          // Income is the written price less the tax the rule finds in it.
          return fig(m.v(1) - double(Rules::SalesTax(qint64(m.v(1)), m.v(0))));
        }, true)}},
      {"a run of {N} passes the whole part of {N} × \\({N} \\+ {N}\\) ÷ {N}, which is {N}, so the share is {N} ÷ {N}",
       {rule(1, "the run the sentence names first", [](const Match& m) { return fig(m.v(0)); }),
        rule(2, "the efficiency of that run with the starting team", [](const Match& m) {
          // The efficiency of the run of {N} 0 with the starting team.
          return fig(Rules::StaffEfficiency(game->capability, qint64(m.v(0))));
        }),
        startMorale(3),
        of(4, "efficiency and morale are averaged over this many", [](F) {
          // At efficiency 1 and morale 0 the share that passes is 1 over the divisor.
          return 1.0 / Rules::RunOutcome(1000000, 1.0, 0.0).percentage;
        }),
        startRunPassed(5, 0), startRunPassed(6, 0),
        rule(7, "the run the sentence names first", [](const Match& m) { return fig(m.v(0)); })}},

      // ---- what the pass count makes of the parts cost
      {"with the starting team and morale a run of {N} passes only {N}, so a Unit Cost of {N} puts about {N} of parts behind "
       "each computer you can sell, and wages and rent come on top\\. Would a price of {N} cover all of that",
       {startRunPassed(1, 0),
        rule(2, "a parts cost of one computer that a game can have", [](const Match& m) {
          // The written cost counts if a game can have it, between the cheapest and the dearest
          // computer.
          return fig(m.v(2) >= double(game->cheapestComputer) && m.v(2) <= double(game->dearestComputer) ? m.v(2) : NAN);
        }),
        rule(3, "the parts of that run over the computers of it that pass", [](const Match& m) {
          // The parts of the whole run spread over the computers that pass. At 1000 a computer, 30
          // built and 24 passed, that is 1250.
          return fig(m.v(2) * m.v(0) / double(startRun(m, 0).passed));
        }),
        rule(4, "the price a new game starts with, when it is below the parts behind each computer that passes", [](const Match& m) {
          // The starting price counts only if it is below the parts standing behind each computer
          // that passes.
          const double behind = m.v(2) * m.v(0) / double(startRun(m, 0).passed);
          return fig(double(game->startPrice) < behind ? double(game->startPrice) : NAN);
        })}},
      {"with an order equal to capability, how many of the {N} computers pass", {capability(0)}},
      {"With a parts cost of {$}{N} a computer and {N} computers ordered each week, the computers that fail at the starting "
       "morale cost the company {$}{N} a week",
       {rule(2, "the parts of the computers that fail in that run at the start, the order played through the office", [](const Match& m) {
          // The failed computers of the run of {N} 1, times the written parts cost.
          return fig(double(startRun(m, 1).failed) * m.v(0));
        }, true)}},
      {"wage bill in that box as soon as it opens \\({$}{N} at the start\\)", {wageBill(0)}},

      // ---- the secretary's answers
      {"[Aa] run above {N} fails more", {of(0, "the largest run without extra failures at the start", [](F f) { return largestFullRun(f); })}},
      {"you start with parts for {N} computers", {partsFor(0)}},
      {"[Yy]ou start with {N}: ", {staff(0)}},
      {"{N} grades of staff", {of(0, "grades of staff", [](F) { return double(Rules::kAllGrades.size()); })}},
      {"plus this week's demand, divided by {N}", {of(0, "the figures of the sale are averaged over this many", [](F f) { return f.saleDivisor; })}},
      {"the demand's part then becomes {N} or more, whatever the week",
       {of(0, "the least an advertising order makes of the advertising effect and the demand together, in any week", [](F f) {
          // The least value, over every demand, of the empty order's effect plus the demand.
          double least = HUGE_VAL;
          for (double d : f.trends) least = std::min(least, marketingFactor(0, d) + d);
          return least;
        })}},
      {"needs {N} monitor, {N} power supply, {N} SIMMS, {N} printed circuit boards, {N} hard disk, {N} floppy disk, {N} CDROM "
       "drive and {N} input and output components",
       {part(0, 0, "parts per computer"), part(1, 1, "parts per computer"), part(2, 2, "parts per computer"),
        part(3, 3, "parts per computer"), part(4, 4, "parts per computer"), part(5, 5, "parts per computer"),
        part(6, 6, "parts per computer"), part(7, 7, "parts per computer")}},
      {"orders above {N} times it bring a warning|orders within {N} times it so that morale is not cut", {warning(0), warning(1)}},
      {"bring the warning from {N} on, as {N} times {N} is {N}",
       {of(0, "the smallest week's orders that bring the warning at the start",
           [](F f) { return double(largestWhere(0, 100000, [&f](qint64 n) { return !Rules::ExceedsCapability(n, f.capability); }) + 1); }),
        warning(1), capability(2),
        of(3, "the starting capability times the warning's factor", [](F f) { return f.capability * f.warningTimes; })}},
      {"stay at about {N} times or below|[Pp]rice at about {N} times the parts cost at the sales meeting, which earns "
       "nearly the most|up to about {N} times the parts cost",
       {rule(0, "a price over the parts cost that earns nearly the most and sells in every game", [](const Match& m) { return fig(safePrice(m.v(0))); }),
        rule(1, "a price over the parts cost that earns nearly the most and sells in every game", [](const Match& m) { return fig(safePrice(m.v(1))); }),
        rule(2, "a price over the parts cost that earns nearly the most and sells in every game", [](const Match& m) { return fig(safePrice(m.v(2))); })}},
      {"at twice the parts cost with {N} in stock and demand {N}, one {$}{N} radio spot sells {N} instead of {N}",
       {radio(2),
        rule(3, "computers that week sells at twice the parts cost after an order of one radio spot", [](const Match& m) {
          // Stock and demand come from the text, after one radio spot.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(1), Rules::kRadioSpotPrice)));
        }),
        rule(4, "computers that week sells at twice the parts cost without an advertising order", [](const Match& m) {
          // The same week with no order.
          return fig(double(soldInWeek(qint64(m.v(0)), 2.0, m.v(1), std::nullopt)));
        })}},
      {"[Oo]ne {$}{N} radio spot", {radio(0)}},
      {"television spot does (?:what|no more than) {N} radio spots",
       {of(0, "radio spots whose advertising does what a television spot's does", [](F) { return spotsLike(Rules::kRadioSpotPrice); })}},
      {"every week from {N} on is drawn at week {N}'s height, so the graph never shows that week {N}'s demand is strong, {N}",
       {of(0, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(1, "the week from which the last page of the market graph is flat", [](F) { return double(lastPageFlatFrom()); }),
        of(2, "the last week, when its demand is not drawn", [](F) { return lastWeekDrawn() ? NAN : double(GameState::kWeeks); }),
        of(3, "the last week's demand, when it is the strongest", [](F f) {
          // The last week's demand counts only when it is the strongest level.
          GameState::InitMarketTrends();
          const double last = GameState::MarketTrends[GameState::kWeeks - 1];
          return last == *f.trends.rbegin() ? last : NAN;
        })}},
      {"capability {N} and morale {N}, a run of {N} is above {N} times the capability, so the warning's cut takes morale to {N} "
       "before the run is built: {N} pass and {N} fail, one fewer than a run of {N} passes\\. Morale then stays "
       "(?<word>Very Low|Low|Okay|High|Very High) until your next Submit on New Hires or Wages",
       {capability(0), startMorale(1),
        startRunWarned(2, 2),
        warning(3),
        startRunMorale(4, 2),
        startRunPassed(5, 2),
        startRunFailed(6, 2),
        rule(7, "a run at the start that passes exactly one more than the warned run", [](const Match& m) {
          // The run of {N} 7 must pass exactly one computer more than the warned run.
          const qint64 warned = startRun(m, 2).passed;
          return fig(startRun(m, 7).passed == warned + 1 ? m.v(7) : NAN);
        })}},
      {"holds the {$}{N} of parts (?:you start with|the company starts with)|shows a loss at least {$}{N} bigger than what really "
       "left your capital",
       {money(0, "week 1's Hardware figure before any purchase", [](F f) { return double(f.hardware); }),
        money(1, "how much bigger week 1's loss is than what its close takes from the capital, with nothing bought or sold",
              [](F) { return double(-quietFirstWeek().profit + quietFirstWeek().capitalChange); })}},
      {"a week 1 with nothing bought or sold shows a loss of {$}{N}, while your capital falls by only {$}{N}",
       {money(0, "week 1's loss in the accounts with nothing bought or sold", [](F) { return double(-quietFirstWeek().profit); }),
        money(1, "what week 1's close takes from the capital with nothing bought or sold",
              [](F) { return double(-quietFirstWeek().capitalChange); })}},
      {"each {N} of morale passes one more computer in every {N} built",
       {rule(1, "computers built for each one more that passes with that much more morale", [](const Match& m) {
          // The share that passes per unit of morale, from two runs at morale 0.7 and 0.6. One
          // more passed per N built then needs N = 1 / (morale step × that slope). A slope of 0.5
          // with a step of 0.1 gives 20.
          const double perMorale = (Rules::RunOutcome(1000000, 1.0, 0.7).percentage - Rules::RunOutcome(1000000, 1.0, 0.6).percentage) / 0.1;
          return fig(1.0 / (m.v(0) * perMorale));
        })}},
      {"may strike, which costs {$}{N}", {money(0, "the strike's cost", [](F f) { return double(f.eventAmount[7]); })}},
      {"a {$}{N} television spot does what {N} {$}{N} newspaper spots or {N} {$}{N} radio spots do",
       {tv(0), of(1, "newspaper spots whose advertising does what a television spot's does", [](F) { return spotsLike(Rules::kNewspaperSpotPrice); }),
        paper(2), of(3, "radio spots whose advertising does what a television spot's does", [](F) { return spotsLike(Rules::kRadioSpotPrice); }),
        radio(4)}},
      {"each further {$}{N} adds about as much again",
       {money(0, "the advertising spending that doubles its effect's first part", [](F f) { return f.advertDivisor; })}},
      {"times {N}, divided by (?:today's|your) capital",
       {of(0, "wage bill over capital times this is morale", [](F f) { return f.moraleTimes; })}},
      {"wage bill must be more than a {N} of your capital",
       {of(0, "the share of the capital a wage bill passes for High morale", [](F f) { return f.moraleAbove[3] / f.moraleTimes; })}},
      {"At {N} or less your staff may strike", {of(0, "the morale at or below which the staff may strike", [](F) { return strikeMorale(); })}},
      {"(?:repay|repayment of) more than {N}(?: of (?:what you owe|the loan))? (?:or the charge goes up|lowers it|or leave it alone)",
       {of(0, "the share of the loan below which a repayment after the doubling raises the charge", [](F) { return raisingShare(); })}},
      {"[Ll]oan of up to {$}{N}|[Bb]orrow up to {$}{N}", {ceiling(0), ceiling(1)}},
      {"manager costs {$}{N} a week for {N} capability, a production line worker {$}{N} for {N} and an apprentice {$}{N} for {N}",
       {wage(0, G::Manager), weight(1, G::Manager), wage(2, G::ProductionLine), weight(3, G::ProductionLine),
        wage(4, G::Apprentice), weight(5, G::Apprentice)}},
      {"{N} apprentices, {N} production line workers and a manager",
       {level(0, G::Apprentice), level(1, G::ProductionLine)}},
      {"takes {N} SIMMS, and {N} each of the circuit boards and the input and output components",
       {part(0, 2, "parts per computer"), part(1, 3, "parts per computer"), part(1, 7, "parts per computer")}},
      {"[Nn]ewspaper adverts are spots of {$}{N}", {paper(0)}},
      {"efficiency falls below {N}, a big order may need temporary staff at the weekly close, which costs you {$}{N}",
       {of(0, "the efficiency below which temporary staff may be needed", [](F f) { return f.temporaryStaffBelow; }),
        money(1, "the temporary staff's bill", [](F f) { return double(f.eventAmount[5]); })}},
      {"your last run was more than a {N} bigger than your staff capability",
       {of(0, "a run more than one Nth of the capability above it makes the Employment Agency say production staff are short",
           [](F) { return 1.0 / agencyShortAbove(); })}},
  };
  return list;
}

// ---- reading the texts -------------------------------------------------------------

// The texts whose "$" the game shows as the player's currency.
bool substitutesCurrency(const QString& name) {
  // In any other text, money is checked without the "$" rule.
  return name == "Responses.txt" || name == "Parts_Info.txt" || name.startsWith("Worksheets");
}

QString expand(const char* pattern) {
  QString p = QString::fromUtf8(pattern);
  // {$} becomes an optional literal dollar sign so an amount matches with or without one. main
  // checks for the sign separately on money.
  p.replace(QStringLiteral("{$}"), QStringLiteral("\\$?"));
  int n = 0;
  // Searches from the start each time, because each replacement removes the {N} it found. n
  // numbers the groups n0, n1 and so on in the order they appear.
  for (qsizetype at = p.indexOf(QStringLiteral("{N}")); at >= 0; at = p.indexOf(QStringLiteral("{N}"))) {
    // A number starts a word: no "862" inside "1,862", no "ten" inside "often".
    p.replace(at, 3, QStringLiteral("(?<![\\w.,])(?<n%1>%2)").arg(n++).arg(kNumber));
  }
  return p;
}

bool same(double written, const QString& text, double figure) {
  // A NaN figure never agrees with what is written.
  if (std::isnan(figure)) return false;
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  // Decimals are counted from the written digits: "1.10" has two, so the figure is rounded to
  // hundredths before comparing.
  const int decimals = text.front().isDigit() && point >= 0 ? int(text.size() - point - 1) : 0;
  const double scale = std::pow(10.0, decimals);
  // Written figures are rounded; a figure written as a word is whole or a half.
  if (!text.front().isDigit()) return std::abs(written - figure) < 1e-9;
  // A figure of 1.1049 against a written "1.10" rounds to 1.10 and agrees; against "1.1" it rounds
  // to 1.1 and agrees as well.
  return std::abs(std::round(figure * scale) / scale - written) < 1e-9;
}

QString figureText(double v) {
  if (std::isnan(v)) return QStringLiteral("(none)");
  // Twelve significant digits, enough for whole money and the rules' fractions.
  return QString::number(v, 'g', 12);
}

struct Text {
  QString name;
  // The whole text, for claims across lines, and the same text split at newlines for all other
  // claims.
  QString content;
  QStringList lines;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // With no folder given, prints the usage and exits with status 2, apart from the 1 of a failed
  // check.
  if (args.size() < 2) {
    QTextStream(stderr) << "usage: marlet-figures RESOURCES [--all]\n";
    return 2;
  }
  const QDir folder(args.at(1));
  // --all may appear anywhere after the folder.
  const bool all = args.contains(QStringLiteral("--all"));

  std::vector<Text> texts;
  // Every .txt file of the folder sorted by name, followed by the handbook's source in its
  // subfolder.
  QStringList names = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  names << QStringLiteral("manual/MarletManual.md");
  for (const QString& name : names) {
    QFile f(folder.filePath(name));
    // A text that cannot be read ends the run with status 1.
    if (!f.open(QIODevice::ReadOnly)) {
      QTextStream(stderr) << "cannot read " << f.fileName() << "\n";
      return 1;
    }
    // Carriage returns are dropped so that lines split on newline alone and no pattern meets a
    // stray character.
    Text t{name, QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')), {}};
    t.lines = t.content.split(QLatin1Char('\n'));
    texts.push_back(std::move(t));
  }
  // Fewer than nine texts is treated as a wrong folder.
  if (texts.size() < 9) {
    QTextStream(stderr) << "too few texts in " << folder.path() << "\n";
    return 1;
  }

  // Figures are worked out after the texts are read, and game is set before any claim's check
  // runs.
  const Figures figures = work(folder.path());
  game = &figures;

  int checked = 0, differ = 0, stale = 0;
  // What the claims covered, by text and line: spans of characters.
  std::map<std::pair<QString, int>, std::vector<std::pair<qsizetype, qsizetype>>> covered;
  for (const Claim& claim : claims()) {
    // Each pattern is expanded and compiled once, then run over every text.
    const QRegularExpression re(expand(claim.pattern));
    // A pattern that does not compile is reported and counted among the claims that found nothing.
    if (!re.isValid()) {
      out << "BAD CLAIM " << claim.pattern << ": " << re.errorString() << "\n";
      ++stale;
      continue;
    }
    int found = 0;
    for (const Text& t : texts) {
      // Called for each match: counts it as found, then checks each of the claim's numbers.
      auto visit = [&](const QRegularExpressionMatch& m, int line) {
        ++found;
        const Match match{m};
        for (const Check& c : claim.checks) {
          const QString group = QStringLiteral("n%1").arg(c.index);
          const QString written = m.captured(group);
          // An optional part of the pattern that did not match leaves its group empty, so there is
          // nothing to check.
          if (written.isEmpty()) continue;
          const std::optional<double> figure = c.figure(match);
          // No figure means this check does not apply to this match.
          if (!figure) continue;
          const qsizetype at = m.capturedStart(group);
          int l = line;
          qsizetype start = at;
          // For a match across lines, the line is the count of newlines before the number and the
          // start is its offset after the last newline before it; at 25, with a newline at 19, the
          // start is 5.
          if (claim.acrossLines) {
            l = int(t.content.left(at).count(QLatin1Char('\n')));
            start = at - (at > 0 ? t.content.lastIndexOf(QLatin1Char('\n'), at - 1) + 1 : 0);
          }
          // Spans are recorded even for figures that differ, so --all lists only the numbers no
          // claim reached.
          covered[{t.name, l}].push_back({start, start + written.size()});
          const QString& subject = claim.acrossLines ? t.content : t.lines.at(line);
          // The character just before the number shows whether the amount carries "$".
          const bool withSymbol = at > 0 && subject.at(at - 1) == u'$';
          bool ok = same(match.v(c.index), written, *figure);
          QString note;
          // Money in a text whose "$" the game replaces must carry the sign, whatever its value.
          if (c.money && substitutesCurrency(t.name) && !withSymbol) {
            ok = false;
            note = QStringLiteral("  (an amount of money without \"$\")");
          }
          ++checked;
          if (!ok) ++differ;
          out << (ok ? "ok       " : "DIFFERS  ") << t.name << ":" << (l + 1) << "  " << written << "  | " << c.label
              << ": " << figureText(*figure) << note << "\n";
        }
      };
      if (claim.acrossLines) {
        auto it = re.globalMatch(t.content);
        while (it.hasNext()) visit(it.next(), 0);
      } else {
        // All other claims run line by line, so a match never spans a newline.
        for (int l = 0; l < t.lines.size(); ++l) {
          auto it = re.globalMatch(t.lines.at(l));
          while (it.hasNext()) visit(it.next(), l);
        }
      }
    }
    // A claim with no match in any text is stale, because its text has been rewritten.
    if (found == 0) {
      out << "STALE    no text says: " << claim.pattern << "\n";
      ++stale;
    }
  }

  if (all) {
    out << "\nNumbers no claim covers:\n";
    // Any run of digits and commas, with optional decimals.
    const QRegularExpression number(QStringLiteral("\\d[\\d,]*(?:\\.\\d+)?"));
    for (const Text& t : texts) {
      for (int l = 0; l < t.lines.size(); ++l) {
        const QString& line = t.lines.at(l);
        // Lines starting with underscores are skipped.
        if (line.startsWith(QStringLiteral("____"))) continue;
        auto it = number.globalMatch(line);
        while (it.hasNext()) {
          const auto m = it.next();
          // A number at the start of a line followed by ". " numbers a question, so it is skipped.
          if (m.capturedStart() == 0 && line.mid(m.capturedEnd(), 2) == QStringLiteral(". ")) continue;  // a question's number
          bool inside = false;
          // A number is covered when it starts inside any span a check recorded on that line.
          for (const auto& [a, b] : covered[{t.name, l}]) inside = inside || (m.capturedStart() >= a && m.capturedStart() < b);
          if (inside) continue;
          // Prints up to fifty characters either side of the number, with whitespace simplified,
          // for context.
          out << "         " << t.name << ":" << (l + 1) << "  " << m.captured() << "  | "
              << line.mid(std::max<qsizetype>(0, m.capturedStart() - 50), 100).simplified() << "\n";
        }
      }
    }
  }

  out << "\n" << checked << " figures checked, " << differ << " differ, " << stale << " claims found nothing\n";
  out.flush();
  // Status 0 only when no figure differs and every claim found its text.
  return differ == 0 && stale == 0 ? 0 : 1;
}
