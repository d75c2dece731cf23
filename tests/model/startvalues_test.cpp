/*
 * These tests check `GameState::GameStateDefaults`. It must set every game figure back to its
 * start value, keep settings and saving bookkeeping as they were, and rebuild the advice holders
 * from the resource folder. The start-up helpers for market trends, parts, part prices and random
 * events are checked against fixed or bounded results. Each test begins with `GameState` and
 * `Globals` at launch values, a price point of 1000 and the fixture data folder. `ScriptedRandom`
 * stands in for the platform source where exact draws matter. Seeded runs over thousands of games
 * check that drawn values cover their ranges and nothing outside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <set>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Random.h"
#include "support/Fakes.h"

namespace {

const QString kFixtures = QStringLiteral(MARLET_FIXTURES_DIR "/data");

class StartValues : public ::testing::Test {
 protected:
  void SetUp() override {
    // Earlier tests change these globals, so both are reset before `kPricePoint` is set; resetting
    // afterwards could overwrite the 1000 that `expectStartValues` compares `CurrentUnitPrice`
    // against.
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Globals::kPricePoint = 1000;
    Resources::SetFolder(kFixtures);
  }
  void TearDown() override {
    // Dropping the random source matters because a test's `ScriptedRandom` lives on its stack, and
    // a later draw must not reach it after it is destroyed.
    Resources::SetFolder(QString());
    platform::setRandom(nullptr);
  }
  // The fake collects every message a start-up step would show, so tests can read them through
  // `shown` and `messages()`.
  testing_support::FakePrompts prompts;
};

// Answers from scripts; an empty script answers 0.
class ScriptedRandom final : public platform::RandomSource {
 public:
  // Every requested range is recorded in `asked`, even when the script is empty. Scripted values
  // are returned unchecked, so a script can hand out values outside the range.
  qint64 lessThan(qint64 n) override {
    asked.push_back(n);
    if (whole.empty()) return 0;
    const qint64 v = whole.front();
    whole.pop_front();
    return v;
  }
  double number() override {
    if (real.empty()) return 0.0;
    const double v = real.front();
    real.pop_front();
    return v;
  }
  std::deque<qint64> whole;
  std::deque<double> real;
  std::vector<qint64> asked;
};

// Copying the array into a vector lets `EXPECT_EQ` compare it with a braced list and print each
// element on failure.
std::vector<qint64> values(const GameState::PartArray& a) { return {a.begin(), a.end()}; }

// `CurrentEfficiency` is left out of this list because a second new game keeps it; each test
// checks it on its own.
void expectStartValues() {
  using namespace GameState;
  EXPECT_EQ(CurrentWeek, 0);
  EXPECT_FALSE(GameDone);
  EXPECT_EQ(ResultText, "");
  EXPECT_EQ(CurrentCapital, 20000);
  EXPECT_EQ(CurrentSales, 0);
  EXPECT_EQ(CurrentUnitSales, 0);
  EXPECT_EQ(CurrentProductionCost, 15000);
  EXPECT_EQ(CurrentInterestCost, 0);
  EXPECT_EQ(CurrentRentCost, 100);
  EXPECT_EQ(CurrentMiscCosts, 0);
  EXPECT_EQ(LoanBalance, 0);
  EXPECT_EQ(LoanMax, 20000);
  EXPECT_EQ(LoanInterestRate, 10.0);
  EXPECT_EQ(LoanWeek, 0);
  EXPECT_FALSE(LoanTaken);
  EXPECT_EQ(CurrentCompanyPosition, 6);
  EXPECT_EQ(CurrentStaffDialog, 0);
  EXPECT_EQ(ApprenticeStaffLevel, 3);
  EXPECT_EQ(ProductionLineStaffLevel, 2);
  EXPECT_EQ(ManagerStaffLevel, 1);
  EXPECT_EQ(CurrentApprenticeWage, 230);
  EXPECT_EQ(CurrentProductionLineWage, 346);
  EXPECT_EQ(CurrentManagerWage, 480);
  // The wage cost is the staff levels times their wages: 3 × 230 + 2 × 346 + 1 × 480 = 690 + 692 +
  // 480 = 1862.
  EXPECT_EQ(CurrentWageCost, 1862);
  EXPECT_EQ(CurrentStaffCapability, 24);
  EXPECT_NEAR(CurrentMorale, 0.6517, 1e-9);
  EXPECT_EQ(CurrentMoraleDescription, "Okay");
  EXPECT_EQ(CurrentUnitPrice, Globals::kPricePoint);
  EXPECT_EQ(CurrentPriceFactor, 1.0);
  EXPECT_EQ(CurrentMarketingFactor, 0.0);
  EXPECT_EQ(CurrentAdvertisingCost, 0);
  EXPECT_EQ(CurrentNewsStory, 0);
  EXPECT_EQ(EventLog, "");
  EXPECT_EQ(values(RequiredParts), (std::vector<qint64>{1, 1, 4, 3, 1, 1, 1, 3}));
  EXPECT_EQ(CurrentProductionPotential, 20);
  // Start stock is 20 computers' worth of each part, that is 20 × `RequiredParts`: for example 20
  // × 4 = 80 and 20 × 3 = 60.
  EXPECT_EQ(values(PartsInventory), (std::vector<qint64>{20, 20, 80, 60, 20, 20, 20, 60}));
  EXPECT_EQ(CurrentStock, 0);
  // A single element left nonzero in any of these nine weekly arrays fails the check.
  for (const WeekArray* a : {&WeeklySales, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyInterestCost,
                             &WeeklyWageCost, &WeeklyAdvertisingCost, &WeeklyMiscCosts, &ProductionPassed,
                             &ProductionFailed})
    for (qint64 v : *a) EXPECT_EQ(v, 0);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
  EXPECT_FALSE(Globals::gsavegame);
}

// Puts something other than its start value into every figure.
void playSomeWeeks() {
  using namespace GameState;
  // Each figure gets a value that differs from its start value (rent 1 instead of 100, for
  // example), so a figure the reset skips shows up as a failure.
  CurrentWeek = 17;
  GameDone = true;
  ResultText = QStringLiteral("Result");
  EventLog = QStringLiteral("Week 1\nBought parts\n\n");
  CurrentCapital = 3;
  CurrentSales = CurrentUnitSales = CurrentProductionCost = CurrentInterestCost = CurrentMiscCosts = 9;
  CurrentRentCost = 1;
  LoanBalance = LoanMax = LoanWeek = 5;
  LoanInterestRate = 20.0;
  LoanTaken = true;
  CurrentStaffDialog = 2;
  ApprenticeStaffLevel = ProductionLineStaffLevel = ManagerStaffLevel = 7;
  CurrentApprenticeWage = CurrentProductionLineWage = CurrentManagerWage = 1;
  CurrentUnitPrice = 1;
  CurrentPriceFactor = CurrentMarketingFactor = 0.5;
  CurrentAdvertisingCost = 8;
  CurrentNewsStory = 4;
  CurrentProductionPotential = CurrentStock = 2;
  // 0.75 differs from the 0.0 a fresh game has, so the next test can tell that efficiency is kept.
  CurrentEfficiency = 0.75;
  for (WeekArray* a : {&WeeklySales, &WeeklyProductionCost, &WeeklyRentCost, &WeeklyInterestCost,
                       &WeeklyWageCost, &WeeklyAdvertisingCost, &WeeklyMiscCosts, &ProductionPassed,
                       &ProductionFailed})
    a->fill(6);
  PartsInventory.fill(1);
  RequiredParts.fill(9);
  MarketTrends.fill(1.0);
  Globals::ppcumulativeweeklytotal = 12;
  Globals::gsavegame = true;
}

}  // namespace

TEST_F(StartValues, NewGameGivesEveryStartValue) {
  GameState::GameStateDefaults();
  expectStartValues();
  EXPECT_EQ(GameState::CurrentEfficiency, 0.0);
  // All fixture files are present, so a full reset shows no message.
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(StartValues, SecondNewGameStartsAgainButKeepsEfficiency) {
  GameState::GameStateDefaults();
  // The old pointer is kept to show the reset makes a new holder rather than reusing the old one.
  const auto firstAdvice = Globals::MarketingAdvice;
  // Asking once moves the first holder past its first text; a reused holder would then not start
  // from the beginning.
  Globals::MarketingAdvice->GetAdviceDialog();
  playSomeWeeks();

  GameState::GameStateDefaults();
  expectStartValues();
  EXPECT_EQ(GameState::CurrentEfficiency, 0.75);
  // The advice holders are new: the paid advice starts from its first text.
  EXPECT_NE(Globals::MarketingAdvice, firstAdvice);
  EXPECT_EQ(Globals::MarketingAdvice->CurrentDialog, 0);
  EXPECT_EQ(Globals::MarketingAdvice->GetAdviceDialog(), "Price to the market.\n\n");
}

TEST_F(StartValues, NewGameKeepsTheSettingsAndTheSavingBookkeeping) {
  // Settings, the texts read at start-up and what the player chose stay as they were.
  Globals::savedir = QStringLiteral("/home/student/Games");
  Globals::savefile = QStringLiteral("/home/student/Games/Week 9");
  Globals::ccurrency = 3;
  Globals::currencysymbol = QStringLiteral("Kr");
  Globals::gstrate = 17.5f;
  Globals::kPricePoint = 1200;
  Globals::PageSetup = QStringLiteral("A4 portrait");
  Globals::worksheet = 14;
  Globals::gamenum = 2;
  Globals::finalrating = 11;
  Globals::NewsHeadlines = {QStringLiteral("Chip Prices Fall")};
  Globals::PartName = {QStringLiteral("Monitor")};
  Preferences::CompanyName = QStringLiteral("Byte Builders");
  Preferences::ProductionSpeed = 60;
  GameState::GameStateDefaults();
  EXPECT_EQ(Globals::savedir, "/home/student/Games");
  EXPECT_EQ(Globals::savefile, "/home/student/Games/Week 9");
  EXPECT_EQ(Globals::ccurrency, 3);
  EXPECT_EQ(Globals::currencysymbol, "Kr");
  EXPECT_EQ(Globals::gstrate, 17.5f);
  EXPECT_EQ(Globals::kPricePoint, 1200);
  // The unit price is taken from the price point at reset, so the 1200 set above becomes the new
  // game's price.
  EXPECT_EQ(GameState::CurrentUnitPrice, 1200);
  EXPECT_EQ(Globals::PageSetup, "A4 portrait");
  EXPECT_EQ(Globals::worksheet, 14);
  EXPECT_EQ(Globals::gamenum, 2);
  EXPECT_EQ(Globals::finalrating, 11);
  EXPECT_EQ(Globals::NewsHeadlines.size(), 1u);
  EXPECT_EQ(Globals::PartName.size(), 1u);
  EXPECT_EQ(Preferences::CompanyName, "Byte Builders");
  EXPECT_EQ(Preferences::ProductionSpeed, 60);
  // `SetUp` resets only `GameState` and `Globals`, so the test sets these `Preferences` back
  // itself.
  Preferences::CompanyName.clear();
  Preferences::ProductionSpeed = 0;
}

TEST_F(StartValues, AdviceHoldersAreMadeAndFilled) {
  // Five null holders stand in for whatever an earlier game left; the reset must leave exactly
  // three filled ones.
  Globals::StaffDialogs.assign(5, nullptr);  // whatever the last game left
  GameState::GameStateDefaults();
  ASSERT_EQ(Globals::StaffDialogs.size(), 3u);
  const char* firstRemarks[] = {"Hire before you are busy.\n\n", "Check the parts.\n\n", "Watch the cash.\n\n"};
  for (qint64 n = 0; n < 3; ++n) {
    ASSERT_TRUE(Globals::StaffDialogs[n]);
    EXPECT_EQ(Globals::StaffDialogs[n]->Dialogs.size(), 3u);
    EXPECT_EQ(Globals::GetStaffDialog(n), QString::fromUtf8(firstRemarks[n]));
  }
  ASSERT_TRUE(Globals::MarketingAdvice);
  EXPECT_EQ(Globals::MarketingAdvice->Dialogs.size(), 2u);
}

TEST_F(StartValues, MissingAdviceFilesAreToldAndLeaveEmptyHolders) {
  QTemporaryDir dir;
  // Only the first and third staff files are copied, so `staffdialog_1.txt` and
  // `MarketingAdvice.txt` are missing and reported in that order.
  for (const char* name : {"staffdialog_0.txt", "staffdialog_2.txt"})
    QFile::copy(kFixtures + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
  Resources::SetFolder(dir.path());
  GameState::GameStateDefaults();
  EXPECT_EQ(prompts.messages(),
            (QStringList{QStringLiteral("staffdialog_1.txt file missing."),
                         QStringLiteral("MarketingAdvice.txt file missing.")}));
  EXPECT_EQ(Globals::StaffDialogs.at(0)->Dialogs.size(), 3u);
  EXPECT_TRUE(Globals::StaffDialogs.at(1)->Dialogs.empty());
  EXPECT_EQ(Globals::StaffDialogs.at(2)->Dialogs.size(), 3u);
  EXPECT_EQ(Globals::GetStaffDialog(1), QString());
  // An advice holder with no texts gives its closing remark instead of failing.
  EXPECT_EQ(Globals::MarketingAdvice->GetAdviceDialog(),
            "I believe that's all the advice I can give you for now.");
  expectStartValues();  // the reset went on
}

TEST_F(StartValues, PriceFactorIsOneWhateverThePricePoint) {
  // Zero is included so the check covers a price point of nothing as well as ordinary ones.
  for (qint64 price : {0LL, 750LL, 5000LL}) {
    Globals::kPricePoint = price;
    GameState::GameStateDefaults();
    EXPECT_EQ(GameState::CurrentPriceFactor, 1.0) << price;
    EXPECT_EQ(GameState::CurrentUnitPrice, price);
  }
}

TEST_F(StartValues, MarketTrendsHaveTheirSlumpWeeks) {
  GameState::InitMarketTrends();
  std::vector<qint64> slumps;
  for (qint64 i = 0; i < 52; ++i) {
    const double t = GameState::MarketTrends[i];
    EXPECT_TRUE(t == 0.2 || t == 0.4 || t == 0.6 || t == 0.8) << i;
    // Indices are 0-based, so index 4 is recorded as week 5.
    if (t == 0.2) slumps.push_back(i + 1);
  }
  EXPECT_EQ(slumps, (std::vector<qint64>{5, 18, 31, 44, 48}));
  EXPECT_EQ(GameState::MarketTrends[0], 0.6);
  EXPECT_EQ(GameState::MarketTrends[13], 0.6);
  EXPECT_EQ(GameState::MarketTrends[51], 0.8);
}

TEST_F(StartValues, PartsInStoreAreReplacedNotAdded) {
  // Inventory is built from the required counts `{1,1,4,3,1,1,1,3}`, so these must be set first.
  GameState::InitRequiredParts();
  struct Case { qint64 computers; std::vector<qint64> parts; };
  const Case cases[] = {{0, {0, 0, 0, 0, 0, 0, 0, 0}},
                        {7, {7, 7, 28, 21, 7, 7, 7, 21}},
                        {20, {20, 20, 80, 60, 20, 20, 20, 60}}};
  // Filling with 1000 first shows the old stock is replaced: 7 computers give 7 × 4 = 28 of part
  // 2, not 1028.
  GameState::PartsInventory.fill(1000);
  for (const auto& c : cases) {
    GameState::InitPartsInventory(c.computers);
    EXPECT_EQ(values(GameState::PartsInventory), c.parts) << c.computers;
  }
  // A count from a damaged file stops at the bound of a figure instead of overflowing.
  GameState::InitPartsInventory(std::numeric_limits<qint64>::max() / 2);
  // Part 2 needs 4 per computer, so (max / 2) × 4 would exceed `qint64`; the count is expected to
  // stop at `Figures::kLimit`.
  EXPECT_EQ(GameState::PartsInventory[2], Figures::kLimit);
}

TEST_F(StartValues, PartPricesCoverTheirRangesOverManyGames) {
  // Inclusive bounds per part; with seed 7 and 3000 games each range is expected to be hit at both
  // ends.
  const qint64 low[] = {100, 21, 21, 81, 121, 21, 100, 6};
  const qint64 high[] = {139, 40, 40, 110, 160, 30, 139, 10};
  std::vector<std::set<qint64>> seen(8);
  platform::seedRandom(7);
  for (int game = 0; game < 3000; ++game) {
    GameState::InitPartCosts();
    for (qint64 i = 0; i < 8; ++i) seen[i].insert(GameState::PartCost[i]);
  }
  for (qint64 i = 0; i < 8; ++i) {
    EXPECT_EQ(*seen[i].begin(), low[i]) << i;
    EXPECT_EQ(*seen[i].rbegin(), high[i]) << i;
    EXPECT_EQ(qint64(seen[i].size()), high[i] - low[i] + 1) << i;  // every value, nothing outside
  }
}

// Event e falls in weeks 4e+1 to 4e+4 when events run forward, or in window 9−e when they run
// backward, or it is −1 for not happening. For example, event 2 lands in weeks 9–12 forward or
// 29–32 backward.
TEST_F(StartValues, EventsKeepToTheirWindowsOverManyGames) {
  // For every event: the weeks it was scheduled in, forward and backward.
  std::map<std::pair<qint64, bool>, std::set<qint64>> seen;
  int notHappening = 0, games = 4000, forwardGames = 0;
  platform::seedRandom(11);
  for (int game = 0; game < games; ++game) {
    GameState::InitRandomEvents();
    // The direction shows in any two events that both happen.
    std::set<qint64> weeks;
    bool forward = true, known = false;
    for (qint64 e = 0; e < 10; ++e) {
      const qint64 w = GameState::RandomEvents[e];
      if (w == -1) continue;
      EXPECT_TRUE(weeks.insert(w).second) << "two events in week index " << w;
      const bool inForward = w >= 4 * e + 1 && w <= 4 * e + 4;
      const bool inBackward = w >= 4 * (9 - e) + 1 && w <= 4 * (9 - e) + 4;
      ASSERT_TRUE(inForward || inBackward) << "event " << e << " at " << w;
      if (inForward != inBackward) {
        if (known) {
          ASSERT_EQ(forward, inForward) << "events go one way in a game";
        }
        forward = inForward;
        known = true;
      }
    }
    // A game in which all ten events are −1 shows no direction and is left out of the counts.
    if (!known) continue;
    forwardGames += forward;
    for (qint64 e = 0; e < 10; ++e) {
      seen[std::make_pair(e, forward)].insert(GameState::RandomEvents[e]);
      notHappening += GameState::RandomEvents[e] == -1;
    }
    // The windows cover weeks 1 to 40 only, so week 0 and weeks 41 to 51 find no event.
    EXPECT_EQ(GameState::FindRandomEvent(0), -1);
    for (qint64 w = 41; w <= 51; ++w) EXPECT_EQ(GameState::FindRandomEvent(w), -1);
    for (qint64 e = 0; e < 10; ++e) {
      if (GameState::RandomEvents[e] != -1) {
        EXPECT_EQ(GameState::FindRandomEvent(GameState::RandomEvents[e]), e);
      }
    }
  }
  // Every slot of every event occurs in both orders, and nothing else.
  for (qint64 e = 0; e < 10; ++e) {
    for (bool forward : {true, false}) {
      const qint64 k = forward ? e : 9 - e;
      const std::set<qint64> windowSlots = {-1, 4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4};
      EXPECT_EQ(seen[std::make_pair(e, forward)], windowSlots) << "event " << e << (forward ? " forward" : " backward");
    }
  }
  // About half of all games run forward, and about a fifth of all events do not happen.
  EXPECT_NEAR(double(forwardGames) / games, 0.5, 0.05);
  EXPECT_NEAR(double(notHappening) / (10.0 * games), 0.2, 0.02);
}

TEST_F(StartValues, EventOrderFollowsTheFirstDraw) {
  struct Case { double x; bool forward; };
  // The first real draw picks the order: above 0.5 is forward, and exactly 0.5 or below is
  // backward.
  const Case cases[] = {{0.75, true}, {0.5000001, true}, {0.5, false}, {0.0, false}};
  for (const auto& c : cases) {
    ScriptedRandom chance;
    chance.real = {c.x};
    // Each draw d in 1..4 lands on slot d of the event's window, and 0 means the event does not
    // happen. For example, event 1 forward with draw 2 gives 4 × 1 + 2 = 6.
    chance.whole = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
    platform::setRandom(&chance);
    GameState::InitRandomEvents();
    std::vector<qint64> expected = {1, 6, 11, 16, -1, 21, 26, 31, 36, -1};  // window k, draw k
    // Backward, event e takes the value event 9−e has forward, which reverses the whole list.
    if (!c.forward) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<qint64>(GameState::RandomEvents.begin(), GameState::RandomEvents.end()), expected)
        << c.x;
    // Each of the ten events asks for one draw below 5: four week slots plus not happening.
    EXPECT_EQ(chance.asked, std::vector<qint64>(10, 5));
    platform::setRandom(nullptr);
  }
}

TEST_F(StartValues, FindRandomEventTakesTheFirstMatchAndNeverMatchesAMissingEvent) {
  // Filling with −1 checks that a search for −1 does not return an event that is not happening.
  GameState::RandomEvents.fill(-1);
  GameState::RandomEvents[3] = 14;
  GameState::RandomEvents[8] = 14;  // cannot be drawn, but the scan is from event 0
  // The scan runs from event 0 and stops at the first match, so event 3 wins over event 8.
  EXPECT_EQ(GameState::FindRandomEvent(14), 3);
  EXPECT_EQ(GameState::FindRandomEvent(15), -1);
  EXPECT_EQ(GameState::FindRandomEvent(-1), -1);
}
