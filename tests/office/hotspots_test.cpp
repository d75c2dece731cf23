// The office's hot spots: their captions in the pointer strip, the values
// they carry, and the windows they open, centred over the office.

#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <QLabel>

#include "advisers/StaffDialogWindow.h"
#include "model/DataFiles.h"
#include "model/StaffDialogClass.h"
#include "model/rules/Advisers.h"
#include "office/HotSpotClass.h"
#include "OfficeFixture.h"
#include "platform/widgets/WindowKit.h"
#include "records/NewsWindow.h"

using namespace office_tests;

namespace {

const QString kEmployment = QStringLiteral(
    "State Employment Agency\n\nWe can assist with training advice and keep you informed of employment "
    "shortages. Sometimes it is difficulty to get the staff you require so check with us regularly, we "
    "normally have the projections 2 weeks in advance.");
const QString kBank = QStringLiteral(
    "Local Bank Advice\n\nI am glad we are doing business together. Our bank can provide finance at "
    "competitive rates. Before expanding your business, check with me so that I might provide you with the "
    "latest money trends.");
const QString kMarket = QStringLiteral(
    "Independant Market Analyst Advice\n\nI will provide you with independant advice on market trends.Before "
    "making large production runs it is a good idea to pay me a visit, my rates are very reasonable.");

// Builds on OfficeTest, gives the three staff members known two-week remarks, and records through
// the fake modal runner where each modal window stood and what a staff meeting showed.
class HotSpotTest : public OfficeTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the company, the resources folder and the screen area are in
    // place before the staff remarks are replaced.
    OfficeTest::SetUp();
    Globals::StaffDialogs.clear();
    // Pushing personnel, production and accounts in this order gives them StaffDialogs indices 0,
    // 1 and 2, which the meetings later report as StaffID; for example, the production manager
    // reports 1 and the accountant 2.
    for (const char* who : {"personnel", "production", "accounts"}) {
      auto holder = std::make_shared<StaffDialogClass>();
      // Each holder carries one remark per week turn, so with GameState::CurrentStaffDialog = 1
      // the production manager's meeting should contain "Second week, production.".
      holder->Dialogs = {QStringLiteral("First week, %1.").arg(QLatin1String(who)),
                         QStringLiteral("Second week, %1.").arg(QLatin1String(who))};
      Globals::StaffDialogs.push_back(holder);
    }
    // Records where each modal window stood and what a meeting showed.
    runner.always = [this](QWidget* w) {
      // Collects the left edge of every modal window in the order they ran; tests compare it with
      // platform::CentredLeft for the office's position.
      lefts << w->x();
      // Only staff meetings overwrite the text, picture flag and kind; other windows leave the
      // last meeting's values, so a test that reads them clicks a meeting just before or clears
      // them itself.
      if (auto* meeting = qobject_cast<StaffDialogWindow*>(w)) {
        meetingText = meeting->DescriptionStaticText()->Text();
        // A null pixmap means the meeting opened without a portrait, as when the picture file is
        // absent from the resources folder.
        meetingHasPicture = !meeting->StaffPictureCanvas()->pixmap().isNull();
        meetingKind = meeting->StaffID;
      }
    };
  }

  // Looks a hot spot up by object name among the surface's direct children only, and returns null
  // when there is none, which the caption test asserts against.
  HotSpotClass* Spot(const char* name) const {
    return office->Surface()->findChild<HotSpotClass*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  }
  // Clicks the widget itself at (5, 5) in its own coordinates, so an overlapping control cannot
  // take the click; ClickAt, by contrast, goes through the control on top at a design point.
  void Click(HotSpotClass* spot) { QTest::mouseClick(spot, Qt::LeftButton, {}, QPoint(5, 5)); }

  QList<int> lefts;
  QString meetingText;
  bool meetingHasPicture = false;
  // Stays -1 until a meeting is recorded, so no meeting can be told apart from kind 0.
  qint64 meetingKind = -1;
};

TEST_F(HotSpotTest, EachSpotNamesItselfInTheStripAndLeavingEmptiesIt) {
  Office1024Window& o = MakeOffice();
  // Each pair is an object name and the exact caption that entering the spot writes into the
  // pointer strip; leaving must set the strip back to an empty string.
  const std::pair<const char*, const char*> captions[] = {
      {"SecretaryHotSpot", "Zovid Vivi, the Secretary"},
      {"PersonnelManagerHotSpot", "Dirura, the Personnel Manager"},
      {"ProductionManagerHotSpot", "Vazid, the Production Manager"},
      {"AccountantHotSpot", "Rizad, the Accountant"},
      {"EmploymentHotSpot", "The Employment Agency"},
      {"BankHotSpot", "Banking suggestions"},
      {"MarketAnalystHotSpot", "Speak to your Market Analyst"},
      {"SalesMeetingHotSpot", "Set pricing for this week's computer sales"},
      {"ProductionHotSpot", "Go to the Factory floor to produce this week's computer stock."},
      {"MarketAnalysisHotSpot", "Talk to your Marketing Analyst."},
      {"FileHotSpot", "Hardware descriptions"},
      {"NewspaperHotSpot", "Read the newspaper to get information on the Computer Market"},
      {"LaptopHotSpot", "Use the computer to order stock or communicate with others"},
      {"StaffDBHotSpot", "Staff database"},
  };
  for (const auto& [name, caption] : captions) {
    HotSpotClass* spot = Spot(name);
    ASSERT_NE(spot, nullptr) << name;
    Enter(spot);
    EXPECT_EQ(o.MouseOverStaticText()->text(), QString::fromUtf8(caption)) << name;
    // Hovering keeps the arrow cursor; the spots do not switch to another pointer shape.
    EXPECT_EQ(spot->cursor().shape(), Qt::ArrowCursor) << name;
    Leave(spot);
    EXPECT_EQ(o.MouseOverStaticText()->text(), QString()) << name;
  }
  // Only these three spots carry tooltips; the laptop's tooltip is checked to be empty.
  EXPECT_EQ(o.SalesMeetingHotSpot()->toolTip(), QStringLiteral("Click to Set Selling Price"));
  EXPECT_EQ(o.ProductionHotSpot()->toolTip(), QStringLiteral("Click here to start Production"));
  EXPECT_EQ(o.NewspaperHotSpot()->toolTip(), QStringLiteral("Weekly News"));
  EXPECT_EQ(o.LaptopHotSpot()->toolTip(), QString());
}

TEST_F(HotSpotTest, SpotsCarryTheirPortraitsAndAdvice) {
  Office1024Window& o = MakeOffice();
  // The count reads as the highest index present: employment reports 1 and holds advice at 0 and a
  // portrait at 1, while the newspaper's -1 means it holds none, so asking for index 0 throws.
  EXPECT_EQ(o.SecretaryHotSpot()->GetParameterCount(), 0);
  EXPECT_EQ(o.EmploymentHotSpot()->GetParameterCount(), 1);
  EXPECT_EQ(o.NewspaperHotSpot()->GetParameterCount(), -1);
  EXPECT_THROW(o.NewspaperHotSpot()->GetParameter(0), std::out_of_range);
  EXPECT_EQ(o.EmploymentHotSpot()->GetParameter(0).toString(), kEmployment);
  EXPECT_EQ(o.BankHotSpot()->GetParameter(0).toString(), kBank);
  EXPECT_EQ(o.MarketAnalystHotSpot()->GetParameter(0).toString(), kMarket);
}

TEST_F(HotSpotTest, PortraitsAreHeldAtTheSizeTheMeetingShowsThem) {
  // The fixture's folder starts empty, so two portrait files are copied in from the source tree;
  // MakeOffice must come after, since the office loads them when it is built.
  for (const char* name : {"Man 1 Pict.jpg", "JobsPict.jpg"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(MARLET_SOURCE_DIR "/resources/") + QLatin1String(name),
                            resources.filePath(QLatin1String(name))));
  Office1024Window& o = MakeOffice();
  // The images are held at StaffDialogWindow::PortraitSize() already, so a meeting can show them
  // without rescaling.
  EXPECT_EQ(o.PersonnelManagerHotSpot()->GetParameter(0).value<QImage>().size(), StaffDialogWindow::PortraitSize());
  EXPECT_EQ(o.EmploymentHotSpot()->GetParameter(1).value<QImage>().size(), StaffDialogWindow::PortraitSize());
}

TEST_F(HotSpotTest, EverySpotOpensItsWindowCentredOverTheOffice) {
  // The spot to click, the title the single modal window must have, and the width used to compute
  // its expected centred left edge.
  struct Case { const char* spot; const char* title; int width; };
  const Case cases[] = {
      {"SecretaryHotSpot", "Secretary Meeting", 431}, {"PersonnelManagerHotSpot", "Meeting", 442},
      {"ProductionManagerHotSpot", "Meeting", 442},   {"AccountantHotSpot", "Meeting", 442},
      {"EmploymentHotSpot", "Meeting", 442},          {"BankHotSpot", "Meeting", 442},
      {"MarketAnalystHotSpot", "Meeting", 442},       {"SalesMeetingHotSpot", "Conference Room", 640},
      {"MarketAnalysisHotSpot", "Marketing Department", 640}, {"FileHotSpot", "Parts Database", 700},
      {"LaptopHotSpot", "Home", 550},                 {"StaffDBHotSpot", "Staff Details", 516},
  };
  // The secretary meets only with her answers at hand.
  ASSERT_TRUE(QFile::copy(QStringLiteral(MARLET_SOURCE_DIR "/resources/Responses.txt"),
                          resources.filePath(QStringLiteral("Responses.txt"))));
  Office1024Window& o = MakeOffice();
  // With the office at x = 100 and 1024 wide, each window's expected left edge is CentredLeft(100,
  // 1024, width).
  o.move(100, 40);
  for (const Case& c : cases) {
    // Both records are cleared for each case, so every click must produce exactly one modal
    // window.
    runner.titles.clear();
    lefts.clear();
    Click(Spot(c.spot));
    EXPECT_EQ(runner.titles, QStringList{QString::fromUtf8(c.title)}) << c.spot;
    EXPECT_EQ(lefts, QList<int>{static_cast<int>(platform::CentredLeft(100, 1024, c.width))}) << c.spot;
    // Closes whatever the click left open, so the next case starts with only the office.
    closeStrayWindows(office);
  }
  // No click may raise a prompt; the messages are joined only to show what appeared if one does.
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(HotSpotTest, OverlapGoesToTheStaffCardsAndTheNewspaperReturnsAtOnce) {
  Office1024Window& o = MakeOffice();
  // At (880, 465) the staff database spot lies over the newspaper, and childAt returns the one on
  // top, so the click goes to the staff cards.
  EXPECT_EQ(ControlAt(QPoint(880, 465)), o.StaffDBHotSpot());
  ClickAt(QPoint(880, 465));
  EXPECT_EQ(runner.titles, QStringList{QStringLiteral("Staff Details")});

  runner.titles.clear();
  // At (800, 465) only the newspaper lies; it opens without the modal runner, so no title is
  // recorded.
  ClickAt(QPoint(800, 465));
  EXPECT_TRUE(runner.titles.isEmpty()) << "the newspaper is not modal";
  NewsWindow* news = NewsWindow::instance();
  EXPECT_TRUE(news->isVisible());
  EXPECT_EQ(news->windowTitle(), QString());
  // The newspaper has a fixed size of 520 x 442, and its left edge is centred on the office's own
  // Left and Width.
  EXPECT_EQ(news->size(), QSize(520, 442));
  EXPECT_EQ(news->x(), platform::CentredLeft(o.Left(), o.Width(), 520));
}

// The newspaper and the secretary take the desktop's placement over the
// office, in the middle of its height, before the hot spot sets their left edge.
TEST_F(HotSpotTest, TheNewspaperAndTheSecretaryStandInTheMiddleOfTheOfficesHeight) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(MARLET_SOURCE_DIR "/resources/Responses.txt"),
                          resources.filePath(QStringLiteral("Responses.txt"))));
  Office1024Window& o = MakeOffice();
  // Three office positions, including one at the top edge and one at the left edge, check that the
  // vertical centring follows the office.
  for (const QPoint at : {QPoint(100, 40), QPoint(300, 0), QPoint(0, 150)}) {
    o.move(at);
    // The office's middle in screen coordinates; the checks allow one pixel to absorb rounding
    // when a height is halved.
    const int middle = o.y() + o.height() / 2;
    QRect secretary;
    // Replaces the fixture's recorder for this test and captures the secretary's geometry by
    // reference while her window runs.
    runner.always = [&](QWidget* w) { secretary = w->geometry(); };
    Click(Spot("SecretaryHotSpot"));
    EXPECT_LE(std::abs(secretary.center().y() - middle), 1) << secretary.y() << " under an office at " << at.y();
    Click(Spot("NewspaperHotSpot"));
    const NewsWindow* news = NewsWindow::instance();
    EXPECT_LE(std::abs(news->geometry().center().y() - middle), 1) << news->y() << " under an office at " << at.y();
    EXPECT_EQ(news->x(), platform::CentredLeft(o.Left(), o.Width(), 520));
    closeStrayWindows(office);
  }
}

TEST_F(HotSpotTest, ANewspaperLeftBehindTheOfficeComesToTheFrontAgain) {
  Office1024Window& o = MakeOffice();
  // The office must be shown for window activation to happen at all; qWaitForWindowActive then
  // waits on the window system.
  o.show();
  ClickAt(QPoint(800, 520));
  NewsWindow* news = NewsWindow::instance();
  ASSERT_TRUE(QTest::qWaitForWindowActive(news));
  // The player works in the office; the paper, still open, is now behind it.
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  // A second click on the newspaper spot must reuse the open instance and raise it rather than
  // build another.
  ClickAt(QPoint(800, 520));
  EXPECT_EQ(NewsWindow::instance(), news) << "the same paper, not a second one";
  EXPECT_TRUE(QTest::qWaitForWindowActive(news));
}

TEST_F(HotSpotTest, StaffMeetingsGetThisWeeksTextAndPortrait) {
  // Only the production manager's picture is put in, before the office is built; the accountant's
  // is left absent on purpose.
  PutPicture(QStringLiteral("Man 2 Pict.jpg"), QColor(90, 140, 200), QSize(50, 60));
  GameState::CurrentStaffDialog = 1;
  Office1024Window& o = MakeOffice();
  Click(o.ProductionManagerHotSpot());
  EXPECT_TRUE(meetingText.contains(QStringLiteral("Second week, production."))) << meetingText.toStdString();
  EXPECT_TRUE(meetingHasPicture);
  EXPECT_EQ(meetingKind, 1);

  // Without its picture the accountant's meeting still opens, with no portrait.
  Click(o.AccountantHotSpot());
  // Two meetings in total show that the accountant's opened even though its picture is missing.
  EXPECT_EQ(runner.titles.size(), 2);
  EXPECT_FALSE(meetingHasPicture);
  EXPECT_EQ(meetingKind, 2);
}

TEST_F(HotSpotTest, AdvisersGiveTheirAdviceWordForWord) {
  Office1024Window& o = MakeOffice();
  // Adviser kinds 3, 4 and 5 follow the three staff members' 0, 1 and 2.
  const std::tuple<HotSpotClass*, QString, qint64> advisers[] = {
      {o.EmploymentHotSpot(), kEmployment, 3}, {o.BankHotSpot(), kBank, 4}, {o.MarketAnalystHotSpot(), kMarket, 5}};
  for (const auto& [spot, advice, kind] : advisers) {
    Click(spot);
    EXPECT_TRUE(meetingText.contains(advice)) << meetingText.toStdString();
    EXPECT_EQ(meetingKind, kind);
  }
}

// Staff files short of the week's remarks (none, one, two of the three the
// weeks take in turn) are told once as they are read; after that every
// staff member meets in every week, with the remark of the week where the
// file has one and always with the remark on the company's figures.
TEST_F(HotSpotTest, StaffShortOfRemarksMeetInEveryWeekWithWhatTheyHave) {
  // Three files with no remarks, one and two; each remark is closed by a "*" line, and each file
  // has fewer than the three the weeks take, so each load reports once.
  const QByteArray files[] = {"", "Hire early.\n*\n", "Watch the cash.\n*\nMind the loan.\n*\n"};
  for (qint64 n = 0; n < 3; ++n) {
    QFile f(resources.filePath(QStringLiteral("staffdialog_%1.txt").arg(n)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(files[n]);
  }
  Globals::StaffDialogs.clear();
  for (qint64 n = 0; n < 3; ++n) {
    Globals::StaffDialogs.push_back(std::make_shared<StaffDialogClass>());
    // LoadStaffDialog(n) reads staffdialog_n.txt into StaffDialogs[n], so the empty holders must
    // be pushed first.
    Globals::LoadStaffDialog(n);
  }
  EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("staffdialog_0.txt file corrupted."),
                                             QStringLiteral("staffdialog_1.txt file corrupted."),
                                             QStringLiteral("staffdialog_2.txt file corrupted.")}));
  // Drops the load messages, so the final check covers only the meetings.
  prompts.shown.clear();
  Office1024Window& o = MakeOffice();
  HotSpotClass* const staff[] = {o.PersonnelManagerHotSpot(), o.ProductionManagerHotSpot(), o.AccountantHotSpot()};
  // Remarks as the meetings show them, each file line followed by a blank line; a week turn beyond
  // what a file holds gives no remark.
  const QStringList remarks[] = {{}, {"Hire early.\n\n"}, {"Watch the cash.\n\n", "Mind the loan.\n\n"}};
  for (qint64 turn = 0; turn < 3; ++turn) {
    GameState::CurrentStaffDialog = turn;
    for (qint64 kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(testing::Message() << "week turn " << turn << ", staff member " << kind);
      const qsizetype before = runner.titles.size();
      meetingText.clear();
      Click(staff[kind]);
      ASSERT_EQ(runner.titles.size(), before + 1) << "the meeting opened";
      EXPECT_EQ(meetingKind, kind);
      const QString remark = turn < remarks[kind].size() ? remarks[kind].at(turn) : QString();
      // The meeting text is a greeting, a "\r\r" break, then the week's remark and the figures
      // remark; everything after the first break is compared.
      const QString afterGreeting = meetingText.mid(meetingText.indexOf(QStringLiteral("\r\r")) + 2);
      // The figures remark may come in either of two variants, so both are accepted.
      EXPECT_TRUE(afterGreeting == remark + Rules::StaffRemark(kind, 1) ||
                  afterGreeting == remark + Rules::StaffRemark(kind, 2))
          << meetingText.toStdString();
    }
  }
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" / ")).toStdString();
}

TEST_F(HotSpotTest, WithSpeechOffTheMarketAnalystHasNoCaptionButStillMeets) {
  Preferences::SpeechOn = false;
  Office1024Window& o = MakeOffice();
  Enter(o.SecretaryHotSpot());
  // The secretary's caption goes in first, so an empty strip proves that entering the analyst
  // writes an empty caption rather than leaving the strip untouched.
  Enter(o.MarketAnalystHotSpot());
  EXPECT_EQ(o.MouseOverStaticText()->text(), QString());
  Click(o.MarketAnalystHotSpot());
  EXPECT_EQ(runner.titles, QStringList{QStringLiteral("Meeting")});
  // Switching speech on later does not change a caption set at creation.
  Preferences::SpeechOn = true;
  // The caption was fixed when the office was built, so turning speech on now changes nothing.
  Enter(o.MarketAnalystHotSpot());
  EXPECT_EQ(o.MouseOverStaticText()->text(), QString());
}

TEST_F(HotSpotTest, AfterTheGameTheSalesMeetingOnlySaysSoEachTime) {
  GameState::GameDone = true;
  Office1024Window& o = MakeOffice();
  Click(o.SalesMeetingHotSpot());
  // Each click while the game is done repeats the message and opens no meeting.
  Click(o.SalesMeetingHotSpot());
  EXPECT_TRUE(runner.titles.isEmpty());
  const QString finished = QStringLiteral("The game has finished. Load a saved game or select NEW.");
  EXPECT_EQ(prompts.messages(), (QStringList{finished, finished}));
  GameState::GameDone = false;
  // Clearing GameDone makes the same office open the conference room again without being rebuilt.
  Click(o.SalesMeetingHotSpot());
  EXPECT_EQ(runner.titles, QStringList{QStringLiteral("Conference Room")});
}

TEST_F(HotSpotTest, ReleasingOutsideTheSpotStillOpensIt) {
  Office1024Window& o = MakeOffice();
  HotSpotClass* spot = o.FileHotSpot();
  QTest::mousePress(spot, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(runner.titles.isEmpty()) << "nothing opens at the press";
  // The release lands at (-200, 400), outside the spot, yet the window opens: the spot acts on the
  // release wherever it happens.
  QTest::mouseRelease(spot, Qt::LeftButton, {}, QPoint(-200, 400));
  EXPECT_EQ(runner.titles, QStringList{QStringLiteral("Parts Database")});
}

}  // namespace
