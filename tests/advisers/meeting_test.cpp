// The meeting window: what it shows for each character, the portrait, the
// outside advisers' answers to "Ask Advice", the speaker icon's voices, and
// that every shipped staff text and piece of advice shows whole.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AdvisersFixture.h"
#include "advisers/StaffDialogWindow.h"
#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/StaffDialogClass.h"
#include "model/rules/Advisers.h"
#include "platform/widgets/SpeakerIcon.h"

using namespace advisers_tests;

namespace {

class MeetingTest : public AdvisersTest {
 protected:
  // The window is shown first and loaded after. The kinds 0 to 5 pick the character; the Ask test
  // shows that only 3 and above are outside advisers.
  StaffDialogWindow* meet(qint64 kind, const QString& text = QStringLiteral("Hello.\n"),
                          const QImage& picture = QImage()) {
    StaffDialogWindow* w = open<StaffDialogWindow>();
    w->LoadParameters(text, picture, kind);
    return w;
  }
  // ask presses Ask Advice; listen clicks the speaker icon, which opens one speech channel per
  // matching voice.
  static void ask(StaffDialogWindow* w) { QTest::mouseClick(w->AskPushButton(), Qt::LeftButton); }
  static void listen(StaffDialogWindow* w) { QTest::mouseClick(w->Canvas1(), Qt::LeftButton); }
};

// Text() keeps the carriage returns; text(), which is what the label shows, has each one turned
// into a newline.
TEST_F(MeetingTest, TheTextKeepsItsCarriageReturnsAndShowsThemAsLineBreaks) {
  struct Case {
    QTime time;
    qint64 currency, kind;
    const char* expected;
  };
  // 11:59 and 12:00 test the boundary between morning and afternoon. Kind 2 adds the company's
  // worth, with £ only for currency 1. Kind 4 adds nothing after the text.
  const Case cases[] = {
      {QTime(11, 59), 1, 2,
       "Good Morning\r\rHello.\nI can tell you that the company is currently worth £20,000. Will we meet our goals?"},
      // The accountant names no symbol for the player's own currency.
      {QTime(12, 0), 3, 2,
       "Good Afternoon\r\rHello.\nI can tell you that the company is currently worth 20,000. Will we meet our goals?"},
      {QTime(18, 0), 1, 4, "Good Evening\r\rHello.\n"},
  };
  // The fixed random answer holds any random choice steady, so the expected texts match on every
  // run.
  FixedRandom random(0.2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    platform::setClock([&] { return QDateTime(QDate(2026, 3, 2), c.time); });
    Globals::ccurrency = c.currency;
    StaffDialogWindow* w = meet(c.kind);
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(w->DescriptionStaticText()->Text(), expected);
    EXPECT_EQ(w->DescriptionStaticText()->text(), QString(expected).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_EQ(w->StaffID, c.kind);
    w->close();
    flush();
  }
}

TEST_F(MeetingTest, OnlyTheOutsideAdvisersOfferAdvice) {
  for (qint64 kind = 0; kind <= 5; ++kind) {
    StaffDialogWindow* w = meet(kind);
    EXPECT_EQ(w->AskPushButton()->isVisible(), kind >= 3) << kind;
    w->close();
    flush();
  }
}

// A 50 x 60 portrait is shown at 100 x 120. Its bottom-right pixel checks that the scaled image
// covers the whole box.
TEST_F(MeetingTest, ThePortraitFillsItsBoxAndOneThatDidNotLoadLeavesItBlank) {
  QImage portrait(50, 60, QImage::Format_RGB32);
  portrait.fill(QColor(90, 140, 200));
  StaffDialogWindow* w = meet(0, QStringLiteral("Hello.\n"), portrait);
  const QImage shown = w->StaffPictureCanvas()->pixmap().toImage();
  EXPECT_EQ(shown.size(), QSize(100, 120));
  EXPECT_EQ(shown.pixelColor(99, 119), QColor(90, 140, 200));
  w->close();
  flush();

  // A null portrait leaves the box blank, but the greeting still shows and no prompt is raised.
  w = meet(1, QStringLiteral("Hello.\n"), QImage());
  EXPECT_TRUE(w->StaffPictureCanvas()->pixmap().isNull());
  EXPECT_TRUE(w->DescriptionStaticText()->Text().startsWith(QStringLiteral("Good ")));
  EXPECT_TRUE(prompts.shown.empty());
}

// With only the first random event set, the cases show the forecast counting down to week 3. Week
// 0 reads "about 3 weeks", week 2 "one week", week 3 "very soon". From week 4 the answer is
// stable, whether or not the rate has risen.
TEST_F(MeetingTest, TheBankForecastsTheRiseUntilItHasHappened) {
  GameState::RandomEvents.fill(-1);
  GameState::RandomEvents[0] = 3;
  const QString forecast = QStringLiteral("We are forecasting an increase in interest rates for small business loans ");
  const QString loanNow = QStringLiteral(" Now is a good time to get a loan if you need one.");
  const QString stable = QStringLiteral("The current interest rate will remain stable for the rest of the year.");
  struct Case {
    qint64 week;
    double rate;
    QString expected;
  };
  const Case cases[] = {{0, 10.0, forecast + QStringLiteral("in about 3 weeks.")},
                        {2, 10.0, forecast + QStringLiteral("in about one week.") + loanNow},
                        {3, 10.0, forecast + QStringLiteral("very soon.") + loanNow},
                        {4, 20.0, stable},
                        {5, 10.0, stable}};  // a rise already past
  // One window serves every case, so each Ask works its answer out again from the current week and
  // rate.
  StaffDialogWindow* w = meet(Rules::kBank);
  for (const Case& c : cases) {
    GameState::CurrentWeek = c.week;
    GameState::LoanInterestRate = c.rate;
    ask(w);
    EXPECT_EQ(w->DescriptionStaticText()->Text(), c.expected) << c.week;
  }
  ask(w);
  EXPECT_EQ(w->DescriptionStaticText()->Text(), stable) << "asking again gives the same answer";
}

// Okay morale with 0.75 efficiency gets the plain "fine" answer. Unlike the analyst's advice,
// asking here does not set gsavegame.
TEST_F(MeetingTest, TheAgencyWeighsMoraleAndEfficiency) {
  GameState::CurrentMoraleDescription = QStringLiteral("Okay");
  GameState::CurrentEfficiency = 0.75;
  StaffDialogWindow* w = meet(Rules::kEmploymentAgency);
  ask(w);
  EXPECT_EQ(w->DescriptionStaticText()->Text(), QStringLiteral("Your current staff situation looks fine."));
  EXPECT_FALSE(Globals::gsavegame);
}

// Three presses each give one piece of advice in order and charge 50: 10 + 3 × 50 = 160. The
// fourth press gives the used-up message and charges nothing. Each paid piece logs one entry under
// Week 1 and marks the game for saving.
TEST_F(MeetingTest, TheAnalystChargesForEachPieceOfAdviceUntilItIsUsedUp) {
  Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  Globals::MarketingAdvice->Dialogs = {QStringLiteral("One."), QStringLiteral("Two."), QStringLiteral("Three.")};
  GameState::CurrentMiscCosts = 10;
  StaffDialogWindow* w = meet(Rules::kMarketAnalyst);
  QStringList answers;
  for (int press = 0; press < 4; ++press) {
    ask(w);
    answers << w->DescriptionStaticText()->Text();
  }
  EXPECT_EQ(answers, (QStringList{"One.", "Two.", "Three.",
                                  "I believe that's all the advice I can give you for now."}));
  EXPECT_EQ(GameState::CurrentMiscCosts, 160);
  EXPECT_EQ(GameState::EventLog,
            QStringLiteral("Week 1\nSolicited independent marketing advice for a cost of £50\n\n").repeated(3));
  EXPECT_TRUE(Globals::gsavegame);
}

// Entries 0 to 3 of the voice table are matched to installed voices ignoring case: "slt" becomes
// Slt and "RMS" becomes Rms. Names that match nothing fall back to the default, Kal. Kinds 4 and 5
// also use the default, since entry 4 is never read.
TEST_F(MeetingTest, EachCharacterReadsInTheirVoice) {
  speech.voices = {QStringLiteral("Alba"), QStringLiteral("Kal"), QStringLiteral("Slt"), QStringLiteral("Rms")};
  speech.defaultVoice = QStringLiteral("Kal");
  VoiceGlobals::voices[0] = QStringLiteral("slt");
  VoiceGlobals::voices[1] = QStringLiteral("Available Voices");
  VoiceGlobals::voices[2] = QStringLiteral("Voice of another machine");
  VoiceGlobals::voices[3] = QStringLiteral("RMS");  // the agency speaks in the secretary's voice
  VoiceGlobals::voices[4] = QStringLiteral("Alba");  // never read
  const char* const expected[] = {"Slt", "Kal", "Kal", "Rms", "Kal", "Kal"};
  for (qint64 kind = 0; kind <= 5; ++kind) {
    speech.channels.clear();
    StaffDialogWindow* w = meet(kind);
    listen(w);
    ASSERT_EQ(speech.channels.size(), 1u) << kind;
    EXPECT_EQ(speech.channels[0]->voice, expected[kind]) << kind;
    // The channel reads Text(), with its carriage returns, not the displayed label text.
    EXPECT_EQ(speech.channels[0]->texts, QStringList{w->DescriptionStaticText()->Text()});
    w->close();
    flush();
  }
}

// "KAL" matches both kal and Kal, so one click opens two channels. Each reads the agency's answer
// that the label showed at the click. Speech().c holds the second channel, which is not released.
// The meeting, unlike the marketing window, keeps no voice list s.
TEST_F(MeetingTest, TheIconReadsWhatTheLabelShowsAtTheClickOnEveryVoiceOfTheName) {
  speech.voices = {QStringLiteral("Alba"), QStringLiteral("kal"), QStringLiteral("Kal")};
  VoiceGlobals::voices[3] = QStringLiteral("KAL");
  StaffDialogWindow* w = meet(Rules::kEmploymentAgency);
  ask(w);
  listen(w);
  ASSERT_EQ(speech.channels.size(), 2u);
  EXPECT_EQ(speech.channelTexts(),
            (QStringList{"kal: " + w->DescriptionStaticText()->Text(), "Kal: " + w->DescriptionStaticText()->Text()}));
  ASSERT_NE(w->Speech().c, nullptr);
  EXPECT_FALSE(speech.channels[1]->released) << "c holds the second";
  EXPECT_EQ(w->Speech().s, nullptr) << "the meeting keeps no voice list";
}

TEST_F(MeetingTest, WithSpeechOffThereIsNoIcon) {
  Preferences::SpeechOn = false;
  StaffDialogWindow* w = meet(0);
  EXPECT_FALSE(w->Canvas1()->isVisible());
  EXPECT_TRUE(w->ContinuePushButton()->isVisible());
}

TEST_F(MeetingTest, EveryShippedStaffTextAndPieceOfAdviceShowsWhole) {
  // Shipped texts are read from the source tree's resources. No prompt after loading means every
  // file loaded.
  Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
  Globals::StaffDialogs.clear();
  for (qint64 n = 0; n < 3; ++n) {
    Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
    Globals::LoadStaffDialog(n);
  }
  Globals::MarketingAdvice = std::make_shared<StaffDialogClass>();
  Globals::LoadMarketingAdvice();
  ASSERT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" / ")).toStdString();
  // Figures that make the remarks as long as a game makes them.
  GameState::CurrentMoraleDescription = QStringLiteral("Very High");
  GameState::CurrentStock = 9999;
  GameState::CurrentProductionPotential = 9999;
  GameState::CurrentCapital = 9999999;
  GameState::CurrentCompanyPosition = 7;
  platform::setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(15, 0)); });  // the longest greeting

  StaffDialogWindow* w = meet(0);
  MeetingTextLabel* label = w->DescriptionStaticText();
  // A text fits when the label, laid out 260 wide, needs no more than 202 of height.
  const auto fits = [&](const QString& text) {
    label->SetText(text);
    return label->heightForWidth(260) <= 202;
  };
  int texts = 0;
  for (qint64 kind = 0; kind < 3; ++kind) {
    for (const QString& text : Globals::StaffDialogs.at(std::size_t(kind))->Dialogs) {
      ++texts;
      // Both remark variants, r = 1 and r = 2, are tried after each staff text, behind the
      // greeting for hour 15 that the clock gives.
      for (qint64 r = 1; r <= 2; ++r) {
        const QString whole = Rules::Greeting(15) + QStringLiteral("\r\r") + text + Rules::StaffRemark(kind, r);
        EXPECT_TRUE(fits(whole)) << whole.toStdString();
      }
    }
  }
  for (const QString& advice : Globals::MarketingAdvice->Dialogs) {
    ++texts;
    EXPECT_TRUE(fits(advice)) << advice.toStdString();
  }
  // More than three texts shows the files really gave content, so the fit checks above were not
  // run on an empty list.
  EXPECT_GT(texts, 3);
}

}  // namespace
