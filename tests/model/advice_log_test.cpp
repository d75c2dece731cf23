/*
 * Checks the week-headed event log, the paid advice handed out by StaffDialogClass with its
 * charges and currency symbols, the staff remarks read at the week's cursor, the one-button note
 * box and the office window's accessor. Each test starts from the launch values of GameState and
 * Globals, so the week, the costs, the log and the currency begin at their defaults. Each piece of
 * advice costs 50 and is logged under the week after CurrentWeek. Once the pieces run out, a fixed
 * closing sentence comes back with no charge.
 */
#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Guard.h"
#include "support/Fakes.h"

namespace {

class AdviceAndLog : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
  }
};

// Returned once a StaffDialogClass has no piece left, and also when it never had any.
const QString kAllDone = QStringLiteral("I believe that's all the advice I can give you for now.");

}  // namespace

TEST_F(AdviceAndLog, LogEntriesAreHeadedByTheWeek) {
  // With empty text the entry is only its heading and a blank line: "Week 1\n" + "" + "\n\n".
  GameState::UpdateLog(QString());
  EXPECT_EQ(GameState::EventLog, "Week 1\n\n\n");
  // The heading shows CurrentWeek + 1, so week 52 reads "Week 53", and each new entry is appended
  // to the log.
  GameState::CurrentWeek = 52;
  GameState::UpdateLog(QStringLiteral("Line one\nLine two"));
  EXPECT_EQ(GameState::EventLog, "Week 1\n\n\nWeek 53\nLine one\nLine two\n\n");
}

TEST_F(AdviceAndLog, MarketingAdviceIsChargedAndLoggedUntilUsedUp) {
  StaffDialogClass advice;
  advice.Dialogs = {QStringLiteral("Price low in slow weeks.\n"), QStringLiteral("Advertise early."),
                    QStringLiteral("Watch the trend.")};
  Globals::ccurrency = 1;
  GameState::CurrentWeek = 4;
  // Each piece costs 50 and is logged with £ (code 1) under week 4 + 1 = 5, so the first two calls
  // make 100.
  EXPECT_EQ(advice.GetAdviceDialog(), "Price low in slow weeks.\n");  // record text unchanged
  EXPECT_EQ(advice.GetAdviceDialog(), "Advertise early.");
  EXPECT_EQ(GameState::CurrentMiscCosts, 100);
  EXPECT_EQ(GameState::EventLog,
            QStringLiteral("Week 5\nSolicited independent marketing advice for a cost of £50\n\n"
                           "Week 5\nSolicited independent marketing advice for a cost of £50\n\n"));
  EXPECT_EQ(advice.GetAdviceDialog(), "Watch the trend.");
  const QString log = GameState::EventLog;
  // After all three pieces (150 in costs), further calls return kAllDone with no cost and no log
  // entry, and the cursor stays at 3, the number of pieces.
  EXPECT_EQ(advice.GetAdviceDialog(), kAllDone);
  EXPECT_EQ(advice.GetAdviceDialog(), kAllDone);
  EXPECT_EQ(GameState::CurrentMiscCosts, 150);
  EXPECT_EQ(GameState::EventLog, log);
  EXPECT_EQ(advice.CurrentDialog, 3);
}

TEST_F(AdviceAndLog, AdviceSymbolFollowsTheCurrencyCode) {
  struct Case { qint64 code; const char* symbol; };
  // Code 3 takes Globals::currencysymbol as it is set, and an unknown code such as 7 logs the
  // amount with no symbol.
  const Case cases[] = {{0, "$"}, {2, "€"}, {3, "Kr"}, {7, ""}};
  Globals::currencysymbol = QStringLiteral("Kr");
  for (const auto& c : cases) {
    GameState::EventLog.clear();
    Globals::ccurrency = c.code;
    StaffDialogClass advice;
    advice.Dialogs = {QStringLiteral("x")};
    advice.GetAdviceDialog();
    EXPECT_EQ(GameState::EventLog, QStringLiteral("Week 1\nSolicited independent marketing advice for a cost of ") +
                                       QString::fromUtf8(c.symbol) + QStringLiteral("50\n\n"));
  }
}

TEST_F(AdviceAndLog, EmptyAdviceIsFree) {
  StaffDialogClass advice;
  // With no pieces at all, nothing is charged or logged.
  EXPECT_EQ(advice.GetAdviceDialog(), kAllDone);
  EXPECT_EQ(GameState::CurrentMiscCosts, 0);
  EXPECT_TRUE(GameState::EventLog.isEmpty());
}

TEST_F(AdviceAndLog, StaffRemarksFollowTheWeekCursorWithCheckedBounds) {
  for (int i = 0; i < 3; ++i) Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
  Globals::StaffDialogs[1]->Dialogs = {QStringLiteral("a"), QStringLiteral("b")};
  GameState::CurrentStaffDialog = 1;
  // The remark is chosen by GameState::CurrentStaffDialog and not by the number of calls: staff 1
  // at cursor 1 gives "b" each time, with no charge.
  EXPECT_EQ(Globals::GetStaffDialog(1), "b");
  EXPECT_EQ(Globals::GetStaffDialog(1), "b");  // same all week, free
  EXPECT_EQ(GameState::CurrentMiscCosts, 0);
  // A week whose remark the file does not hold has none.
  GameState::CurrentStaffDialog = 2;
  // Cursor 2 lies past "a" and "b", and staff 0 holds no remarks, so both give an empty string.
  EXPECT_EQ(Globals::GetStaffDialog(1), QString());
  EXPECT_EQ(Globals::GetStaffDialog(0), QString());
  // Only the three senior staff have remarks.
  EXPECT_THROW(Globals::GetStaffDialog(3), std::out_of_range);
  // Indexes are checked, so an index outside the three staff rows throws instead of reading past
  // the list.
  EXPECT_THROW(Globals::GetStaffDialog(-1), std::out_of_range);
}

TEST_F(AdviceAndLog, MessageOkIsANoteWithOneButton) {
  testing_support::FakePrompts prompts;
  // The third argument has no effect on the box, and the FakePrompts made just above receives it.
  Globals::MessageOK(QStringLiteral("Hello"), QString(), QStringLiteral("ignored"));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].message, "Hello");
  EXPECT_EQ(prompts.shown[0].explanation, "");
  EXPECT_EQ(prompts.shown[0].actionCaption, "OK");
  EXPECT_TRUE(prompts.shown[0].cancelCaption.isEmpty());
  EXPECT_TRUE(prompts.shown[0].alternateCaption.isEmpty());
  EXPECT_EQ(prompts.shown[0].icon, platform::MessageIcon::Note);
}

TEST_F(AdviceAndLog, OfficeWindowIsReachedThroughItsAccessor) {
  // Before any office window exists the accessor throws platform::NilObject. The FakeOffice built
  // next is the one it returns, and SetOfficeWindow shows it exactly once.
  EXPECT_THROW(Globals::GetOfficeWindow(), platform::NilObject);
  testing_support::FakeOffice office;
  EXPECT_EQ(&Globals::GetOfficeWindow(), &office);
  Globals::SetOfficeWindow();
  EXPECT_EQ(office.shows, 1);
}
