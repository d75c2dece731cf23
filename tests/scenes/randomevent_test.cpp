// The random-event window: the ten events word for word, what each does to
// the company and the business log, the two that depend on the staff, the
// speaker icon, and the window as the weekly close shows it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "endgame/EndOfGame.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "scenes/RandomEventWindow.h"
#include "scenes/SceneServices.h"
#include "support/FakeScreen.h"
#include "support/FakeSpeech.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"

namespace {

using testing_support::FakeModalRunner;
using testing_support::FakeOffice;
using testing_support::FakePrompts;
using testing_support::FakeSpeech;

// Every test starts at week 11 with full efficiency and morale, a 10% loan rate, known misc costs,
// interest and sales, and speech on. No event is scheduled in any week, so only the event a test
// sets can change these figures.
class RandomEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    // -1 in every slot means no week has a random event, so WeekUpdate shows none unless a test
    // schedules one.
    GameState::RandomEvents.fill(-1);
    GameState::CurrentWeek = 11;
    GameState::CurrentEfficiency = 1.0;
    GameState::CurrentMorale = 1.0;
    GameState::LoanInterestRate = 10.0;
    GameState::CurrentInterestCost = 25;
    GameState::CurrentMiscCosts = 40;
    GameState::CurrentSales = 900;
    Preferences::SpeechOn = true;
    Resources::SetFolder(QStringLiteral(MARLET_BUILD_DIR "/resources"));
    InstallSceneServices();
  }
  void TearDown() override {
    discardWindow();
    // Both globals are cleared so no later test reaches them.
    Globals::InstallRandomEventWindow(nullptr);
    Globals::InstallEndOfGame(nullptr);
    Resources::SetFolder(QString());
  }
  // A window left hidden (no event shown) is thrown away between tests.
  static void discardWindow() {
    // instance() returns whatever window is current, so deleting it and flushing deferred deletes
    // leaves none for the next case.
    delete RandomEventWindow::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QString shownText(RandomEventWindow* w) { return w->EventDescriptionStaticText()->text(); }

  FakeOffice office;
  FakePrompts prompts;
  FakeSpeech speech;
};

TEST_F(RandomEventTest, EachEventIsDescribedAppliedAndLoggedUnderTheClosingWeek) {
  struct Case {
    qint64 event;
    const char* text;
    qint64 misc, sales;
    double rate;
  };
  // Each amount lands in misc costs or sales on top of the base 40 and 900. For example, event 1's
  // $1000 levy makes misc 1040, and event 9's $7000 makes sales 7900. Event 0 alone changes the
  // rate, from 10 to 20.
  const Case cases[] = {
      {0,
       "Bank interest has doubled due to poor bank management. You would change banks if you could but they are "
       "the only bank that will lend a new business money.",
       40, 900, 20.0},
      {1,
       "Council has applied an Environmental Levy to all industries in the area. Your one off cost is $1000.",
       1040, 900, 10.0},
      {2, "You have underestimated your packaging costs. Pay an additional $750.", 790, 900, 10.0},
      {3, "A clever advertising campaign yields a bonus contract. You receive an additional $3000.", 40, 3900, 10.0},
      {4,
       "Due to poor Occupational Health and Safety conditions the staff have had a series of accidents. Your one "
       "off workers compensation bill is $1500.",
       1540, 900, 10.0},
      {5, "You have insufficient staff for shipping a large order. Your temporary staff bill is $750.", 790, 900,
       10.0},
      {6, "A rival company has production problems. You receive additional sales this week and profit $500.", 40,
       1400, 10.0},
      {7, "Your staff go on strike for higher wages. You loose $3000 in lost production.", 3040, 900, 10.0},
      {8, "Your machinery requires unexpected maintenance. Pay an additional $1200.", 1240, 900, 10.0},
      {9, "A Government contract allows you to make additional profit of $7000.", 40, 7900, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // SetUp is rerun by hand for each case to restore the figures and the log; TearDown runs only
    // once at the end, hence the discardWindow call in each case.
    SetUp();
    // The two staff events take place here.
    GameState::CurrentEfficiency = 0.2;
    GameState::CurrentMorale = 0.2;
    RandomEventWindow* w = RandomEventWindow::instance();
    ASSERT_TRUE(w->Update(c.event));
    EXPECT_EQ(shownText(w), QString::fromUtf8(c.text));
    EXPECT_EQ(GameState::CurrentMiscCosts, c.misc);
    EXPECT_EQ(GameState::CurrentSales, c.sales);
    EXPECT_DOUBLE_EQ(GameState::LoanInterestRate, c.rate);
    // The rate alone changes: the weekly charge stays until the loan pages work it out.
    EXPECT_EQ(GameState::CurrentInterestCost, 25);
    // The log entry is headed with CurrentWeek + 1, "Week 12" for week 11, followed by the text
    // and a blank line.
    EXPECT_EQ(GameState::EventLog, QStringLiteral("Week 12\n") + QString::fromUtf8(c.text) + QStringLiteral("\n\n"));
    // Update sets the text and the figures without showing the window.
    EXPECT_FALSE(w->isVisible());
    discardWindow();
  }
}

TEST_F(RandomEventTest, StaffEventsTakePlaceOnlyBelowHalfEfficiencyOrAtMostHalfMorale) {
  struct Case {
    qint64 event;
    double efficiency, morale;
    bool happens;
  };
  // Event 5 depends on efficiency alone and takes place only below 0.5. Event 7 depends on morale
  // alone and takes place at 0.5 and below, negative morale included.
  const Case cases[] = {
      {5, 0.5, 1.0, false}, {5, 0.4999, 1.0, true}, {5, 0.0, 1.0, true},  {5, 0.9, 0.0, false},
      {7, 1.0, 0.5, true},  {7, 1.0, 0.5001, false}, {7, 1.0, -2.0, true}, {7, 0.0, 0.9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.event << " efficiency " << c.efficiency << " morale "
                                    << c.morale);
    SetUp();
    RandomEventWindow* w = RandomEventWindow::instance();
    // The window already holds an earlier week's text; a staff event that
    // does not take place leaves it, the figures and the log alone.
    ASSERT_TRUE(w->Update(8));
    const QString earlier = shownText(w);
    const QString log = GameState::EventLog;
    const qint64 misc = GameState::CurrentMiscCosts;
    GameState::CurrentEfficiency = c.efficiency;
    GameState::CurrentMorale = c.morale;
    // Update reports whether the event took place.
    EXPECT_EQ(w->Update(c.event), c.happens);
    if (c.happens) {
      EXPECT_NE(shownText(w), earlier);
      EXPECT_GT(GameState::CurrentMiscCosts, misc);
      EXPECT_GT(GameState::EventLog.size(), log.size());
    } else {
      EXPECT_EQ(shownText(w), earlier);
      EXPECT_EQ(GameState::CurrentMiscCosts, misc);
      EXPECT_EQ(GameState::EventLog, log);
    }
    discardWindow();
  }
}

TEST_F(RandomEventTest, NumbersThatAreNoEventChangeNothing) {
  RandomEventWindow* w = RandomEventWindow::instance();
  // Numbers outside 0–9, including the lowest qint64, return false. The text and log stay empty
  // and sales stay 900.
  for (const qint64 n : {qint64(-1), qint64(10), std::numeric_limits<qint64>::min()}) {
    EXPECT_FALSE(w->Update(n));
  }
  EXPECT_TRUE(shownText(w).isEmpty());
  EXPECT_TRUE(GameState::EventLog.isEmpty());
  EXPECT_EQ(GameState::CurrentSales, 900);
}

TEST_F(RandomEventTest, TheSymbolFollowsTheCurrencyButTheAmountDoesNot) {
  struct Case {
    qint64 currency;
    const char* own;
    const char* ending;
  };
  // Currencies 0, 1 and 2 use fixed symbols and ignore the game's own symbol. Currency 3 uses
  // Globals::currencysymbol, which may be empty, and 7 gives no symbol. In every case the amount
  // stays 1000 and misc costs rise by that same 1000.
  const Case cases[] = {
      {0, "", "is $1000."},   {1, "", "is £1000."},      {2, "", "is €1000."},
      {3, "NZ$", "is NZ$1000."}, {3, "", "is 1000."}, {7, "NZ$", "is 1000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    SetUp();
    Globals::ccurrency = c.currency;
    Globals::currencysymbol = QString::fromUtf8(c.own);
    RandomEventWindow* w = RandomEventWindow::instance();
    ASSERT_TRUE(w->Update(1));
    EXPECT_TRUE(shownText(w).endsWith(QString::fromUtf8(c.ending))) << shownText(w).toStdString();
    EXPECT_EQ(GameState::CurrentMiscCosts, 1040);
    discardWindow();
  }
}

TEST_F(RandomEventTest, GovernmentContractInEurosCountsInTheClosingWeek) {
  Globals::ccurrency = 2;
  // Event 9 is scheduled for week 11, the week WeekUpdate is about to close.
  GameState::RandomEvents[9] = 11;
  GameState::CurrentCapital = 5000;
  GameState::CurrentSales = 0;
  GameState::CurrentMiscCosts = 0;
  // Sales, misc and interest are zeroed so the capital check below reads 5000 + 7000 = 12000.
  GameState::CurrentInterestCost = 0;
  FakeModalRunner runner;
  QString seen, loggedBeforeShowing;
  // The runner stands in for the modal loop: it reads the shown text and the log while the window
  // is up, then presses Continue.
  runner.always = [&](QWidget* w) {
    seen = w->findChild<QLabel*>(QStringLiteral("EventDescriptionStaticText"))->text();
    loggedBeforeShowing = GameState::EventLog;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ContinuePushButton")), Qt::LeftButton);
  };
  EXPECT_FALSE(GameState::WeekUpdate());
  const QString text = QStringLiteral("A Government contract allows you to make additional profit of €7000.");
  EXPECT_EQ(seen, text);
  ASSERT_EQ(runner.titles.size(), 1);
  // Exactly one modal window ran, and it has an empty title.
  EXPECT_EQ(runner.titles[0], QString());
  // Logged before the window showed, under the week being closed.
  EXPECT_EQ(loggedBeforeShowing, QStringLiteral("Week 12\n") + text + QStringLiteral("\n\n"));
  EXPECT_EQ(GameState::EventLog, loggedBeforeShowing);
  // The contract is recorded as week 11's sales, the week just closed, and CurrentWeek moves on to
  // 12.
  EXPECT_EQ(GameState::WeeklySales[11], 7000);
  EXPECT_EQ(GameState::CurrentCapital, 12000);
  EXPECT_EQ(GameState::CurrentWeek, 12);
}

TEST_F(RandomEventTest, AStaffEventThatDoesNotApplyShowsNoWindow) {
  // Event 5 needs efficiency below half, so at exactly 0.5 no modal window runs, nothing is logged
  // and misc costs stay 40.
  GameState::RandomEvents[5] = 11;
  GameState::CurrentEfficiency = 0.5;
  GameState::CurrentCapital = 5000;
  FakeModalRunner runner;
  EXPECT_FALSE(GameState::WeekUpdate());
  EXPECT_TRUE(runner.titles.isEmpty());
  EXPECT_TRUE(GameState::EventLog.isEmpty());
  EXPECT_EQ(GameState::WeeklyMiscCosts[11], 40);
}

TEST_F(RandomEventTest, TheIconReadsAloudAndEveryCloseSilencesWhenSpeechIsOn) {
  struct Case {
    const char* name;
    bool speechOn;
    std::function<void(RandomEventWindow*)> close;
  };
  const Case cases[] = {
      {"Continue, speech on", true,
       [](RandomEventWindow* w) { QTest::mouseClick(w->ContinuePushButton(), Qt::LeftButton); }},
      {"close box, speech on", true, [](RandomEventWindow* w) { w->close(); }},
      {"Escape, speech on", true, [](RandomEventWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"Continue, speech off", false,
       [](RandomEventWindow* w) { QTest::mouseClick(w->ContinuePushButton(), Qt::LeftButton); }},
      {"close box, speech off", false, [](RandomEventWindow* w) { w->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Preferences::SpeechOn = c.speechOn;
    speech.spoken.clear();
    speech.interrupts.clear();
    speech.channels.clear();
    RandomEventWindow* w = RandomEventWindow::instance();
    ASSERT_TRUE(w->Update(4));
    w->show();
    // The icon is shown only when speech was on as the window was made.
    EXPECT_EQ(w->Canvas1()->isVisible(), c.speechOn);
    // A click on the icon reads in the default voice; a second one starts
    // the reading again on a new channel and lets the first go.
    EXPECT_FALSE(w->Canvas1_MouseDown(5, 5));
    QTest::mouseClick(w->Canvas1(), Qt::LeftButton, {}, QPoint(10, 10));
    c.close(w);
    EXPECT_FALSE(w->isVisible());
    if (c.speechOn) {
      // Each reading goes to its own channel as the default voice, a colon, and the description.
      const QString said = speech.defaultVoice + QStringLiteral(": ") + shownText(w);
      EXPECT_EQ(speech.channelTexts(), QStringList({said, said}));
      // On close, the first channel is released and the second is cut off. Silencing speaks a
      // single space and never passes interrupt as false.
      EXPECT_TRUE(speech.channels[0]->released);
      EXPECT_TRUE(speech.channels[1]->cutOff);
      ASSERT_GE(speech.spoken.size(), 1);
      for (const QString& text : speech.spoken) EXPECT_EQ(text, QStringLiteral(" "));
      EXPECT_FALSE(speech.interrupts.contains(false));
    } else {
      EXPECT_TRUE(speech.spoken.isEmpty());
      EXPECT_TRUE(speech.channels.empty());
    }
    // A closed window is not used again: the next event gets a new one.
    EXPECT_NE(RandomEventWindow::instance(), w);
    discardWindow();
  }
}

// SetUp turned speech on, so the icon shows even after the setting is switched off.
TEST_F(RandomEventTest, TheIconFollowsTheSpeechSettingOfItsCreation) {
  RandomEventWindow* w = RandomEventWindow::instance();
  Preferences::SpeechOn = false;
  w->show();
  EXPECT_TRUE(w->Canvas1()->isVisible());
  // A window left hidden by an event that did not apply is used again as it was.
  w->hide();
  // A window that was only hidden, not closed, is returned again by instance().
  EXPECT_EQ(RandomEventWindow::instance(), w);
}

TEST_F(RandomEventTest, LayoutAndPlacementOverTheOffice) {
  testing_support::FakeScreen screen;
  office.left = 100;
  office.width = 1024;
  RandomEventWindow* w = RandomEventWindow::instance();
  EXPECT_EQ(w->size(), QSize(395, 165));
  EXPECT_EQ(w->windowTitle(), QString());
  EXPECT_EQ(w->x(), 414);  // trunc((1024 - 395) / 2 + 100)
  EXPECT_EQ(w->ContinuePushButton()->geometry(), QRect(285, 125, 90, 20));
  EXPECT_EQ(w->ContinuePushButton()->text(), QStringLiteral("Continue"));
  EXPECT_TRUE(w->ContinuePushButton()->isDefault());
  EXPECT_EQ(w->EventDescriptionStaticText()->geometry(), QRect(20, 14, 355, 99));
  EXPECT_EQ(w->Canvas1()->geometry(), QRect(20, 120, 30, 30));
  // NoFocus keeps a click on the icon from taking keyboard focus.
  EXPECT_EQ(w->Canvas1()->focusPolicy(), Qt::NoFocus);
  // A long description wraps inside the label.
  ASSERT_TRUE(w->Update(4));
  EXPECT_TRUE(w->EventDescriptionStaticText()->wordWrap());
  // The icon paints the speaker scaled to its size; without the picture it
  // paints nothing and raises nothing.
  w->show();
  const QColor withIcon = w->Canvas1()->grab().toImage().pixelColor(3, 15);
  // One pixel inside the 30×30 icon is sampled; the check asks only that blue clearly outweighs
  // red there.
  EXPECT_GT(withIcon.blue(), withIcon.red() + 60);
  // Pointing at a missing folder and clearing the caches removes the picture, so the grab must
  // differ and must raise no prompt.
  Resources::SetFolder(QStringLiteral("/nonexistent"));
  Resources::ResetCaches();
  const QColor without = w->Canvas1()->grab().toImage().pixelColor(3, 15);
  EXPECT_NE(without, withIcon);
  EXPECT_TRUE(prompts.shown.empty());
  // The caches are cleared again so the missing-folder state is not kept for the next test.
  Resources::ResetCaches();
}

}  // namespace
