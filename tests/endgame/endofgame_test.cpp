// The end of the game as the weekly close reaches it: the bankruptcy box with
// its report offer and the rating's result sentence.

#include <gtest/gtest.h>

#include "endgame/EndOfGame.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Services.h"
#include "support/Fakes.h"

namespace {

using testing_support::FakePrompts;

// Counts the reports printed, passing everything else to the real services.
class CountingReports final : public EndOfGameServices {
 public:
  // Forwarding to the real singleton shows the box exactly as the player sees it. Only PrintReport
  // is replaced, so a print is counted instead of made.
  void MessagePrintCancel(const QString& m, const QString& e, const QString& t) override {
    EndOfGame::instance().MessagePrintCancel(m, e, t);
  }
  void PrintReport() override { ++printed; }
  void RateCompany(const QString& name, qint64 capital) override { EndOfGame::instance().RateCompany(name, capital); }
  int printed = 0;
};

class EndOfGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    // With this installed, the Print Report choice in the real MessagePrintCancel lands in
    // CountingReports::PrintReport. TearDown uninstalls it so the object does not outlive the
    // test.
    Globals::InstallEndOfGame(&reports);
  }
  void TearDown() override { Globals::InstallEndOfGame(nullptr); }
  CountingReports reports;
  FakePrompts prompts;
};

TEST_F(EndOfGameTest, BankruptcyBoxOffersTheReportAndPrintsItOnlyWhenAskedTo) {
  const QString message = QStringLiteral("You Are Now Bankrupt!!!");
  const QString explanation = QStringLiteral("Unfortunately you have not managed the company very well.");
  struct Case {
    platform::Choice answer;
    int printed;
  };
  // Print Report must print exactly once and Cancel never. The count and the shown boxes are
  // cleared on each pass so one case cannot carry into the next.
  for (const Case c : {Case{platform::Choice::Action, 1}, Case{platform::Choice::Cancel, 0}}) {
    reports.printed = 0;
    prompts.shown.clear();
    prompts.answers = {c.answer};
    Globals::MessagePrintCancel(message, explanation, QString());
    ASSERT_EQ(prompts.shown.size(), 1u);
    const platform::Message& box = prompts.shown[0];
    EXPECT_EQ(box.message, message);
    EXPECT_EQ(box.explanation, explanation);
    EXPECT_EQ(box.icon, platform::MessageIcon::Note);
    EXPECT_EQ(box.actionCaption, QStringLiteral("Print Report"));
    EXPECT_EQ(box.cancelCaption, QStringLiteral("Cancel"));
    // The box has just two buttons.
    EXPECT_TRUE(box.alternateCaption.isEmpty());
    EXPECT_EQ(reports.printed, c.printed);
  }
}

TEST_F(EndOfGameTest, RatingWritesTheCapitalInTheCurrencyInForceAndNothingElse) {
  Globals::currencysymbol = QStringLiteral("kr ");
  // The last row holds a capital of 1, so every case above 1 would outrank it. The copy on the
  // next line lets the test show the table still unchanged at the end.
  Preferences::TopTen[9][0] = QStringLiteral("Last Place Ltd");
  Preferences::TopTen[9][1] = QStringLiteral("1");
  const auto table = Preferences::TopTen;
  struct Case {
    qint64 currency;
    qint64 capital;
    const char* expected;
  };
  const Case cases[] = {
      {0, 123456, "With Capital of $123456, Bright Sparks."},
      {1, 0, "With Capital of £0, Bright Sparks."},
      {2, 7000, "With Capital of €7000, Bright Sparks."},
      {3, 42, "With Capital of kr 42, Bright Sparks."},
      {9, 42, "With Capital of 42, Bright Sparks."},
  };
  // Code 3 uses Globals::currencysymbol exactly as set, trailing space included. An unknown code
  // such as 9 writes the number bare.
  for (const Case& c : cases) {
    Globals::ccurrency = c.currency;
    GameState::RateCompany(QStringLiteral("Bright Sparks"), c.capital);
    EXPECT_EQ(GameState::ResultText, QString::fromUtf8(c.expected));
  }
  // No top-ten name is asked for and the table stays as it was, even for a
  // capital that beats a row.
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(Globals::TopTenName.isEmpty());
  EXPECT_EQ(Preferences::TopTen, table);
}

}  // namespace
