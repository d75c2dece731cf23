// The marketing department: the demand page on the flip chart for the week
// of the opening, the room behind it, and the advice read aloud.

#include <QImage>
#include <QTest>

#include "AdvisersFixture.h"
#include "advisers/GraphClass.h"
#include "advisers/MarketingWindow.h"
#include "model/GameState.h"
#include "platform/widgets/SpeakerIcon.h"

using namespace advisers_tests;

namespace {

class MarketingTest : public AdvisersTest {
 protected:
  void SetUp() override {
    AdvisersTest::SetUp();
    // Entry k holds k / 100, so each point tells which entry it shows.
    for (qint64 k = 0; k < GameState::kWeeks; ++k) GameState::MarketTrends[k] = double(k) / 100.0;
  }
};

TEST_F(MarketingTest, TheGraphShowsThePageOfTheWeekWithItsCursor) {
  struct Case {
    qint64 week, first, cursor;
  };
  // The last page ends on entry 50 from point 10 on, never on 51.
  const Case cases[] = {{0, 0, 0}, {19, 0, 19}, {20, 20, 0}, {51, 40, 11}, {52, 40, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    GameState::CurrentWeek = c.week;
    MarketingWindow* w = open<MarketingWindow>();
    GraphClass* graph = w->MarketTrendGraph();
    ASSERT_EQ(graph->GetPointCount(), 20);
    for (qint64 i = 0; i <= 20; ++i) {
      EXPECT_EQ(graph->GetPoint(i)->X, double(i));
      EXPECT_DOUBLE_EQ(graph->GetPoint(i)->Y, double(std::min<qint64>(c.first + i, 50)) * 1000.0) << i;
    }
    EXPECT_EQ(graph->GetVerticalCursor(), c.cursor);
    w->close();
    flush();
  }
}

TEST_F(MarketingTest, TheRoomStandsBehindTheChartAndItsWhiteStrip) {
  MarketingWindow* w = open<MarketingWindow>();
  const QImage room = Resources::ConferenceRoom640x480();
  ASSERT_EQ(room.size(), QSize(640, 480));
  const QImage shown = w->grab().toImage();
  const QPoint corner(5, 470);
  EXPECT_EQ(shown.pixelColor(corner), room.pixelColor(corner));
  EXPECT_EQ(shown.pixelColor(300, 318), QColor(0xFF, 0xFF, 0xFF)) << "the strip below the graph";
  EXPECT_EQ(shown.pixelColor(198, 61), QColor(0x00, 0x00, 0x00)) << "the graph's frame";
}

// The speaker comes only from the icon: with speech off the room shows plain,
// light wall where the icon stands (no speaker box); with speech on, the icon.
TEST_F(MarketingTest, WithSpeechOffNoSpeakerShowsWhereTheIconWouldStand) {
  const QRect icon(29, 43, 50, 50);
  // The share of the icon's square drawn darker than the wall.
  auto darkShare = [&](bool speech) {
    Preferences::SpeechOn = speech;
    MarketingWindow* w = open<MarketingWindow>();
    const QImage shown = w->grab().toImage();
    int dark = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
      for (int x = icon.left(); x <= icon.right(); ++x) dark += shown.pixelColor(x, y).lightness() < 200;
    w->close();
    flush();
    return double(dark) / double(icon.width() * icon.height());
  };
  EXPECT_EQ(darkShare(false), 0.0) << "a speaker painted on the wall";
  EXPECT_GT(darkShare(true), 0.3) << "the speaker icon";
}

TEST_F(MarketingTest, TheIconReadsTheAdviceInTheAccountantsVoiceWhileSpeechIsOn) {
  speech.voices = {QStringLiteral("Alba"), QStringLiteral("Kal"), QStringLiteral("Slt")};
  VoiceGlobals::voices[2] = QStringLiteral("SLT");
  MarketingWindow* w = open<MarketingWindow>();
  ASSERT_TRUE(w->Canvas1()->isVisible());
  EXPECT_EQ(w->Canvas1()->size(), QSize(50, 50));
  QTest::mouseClick(w->Canvas1(), Qt::LeftButton);
  ASSERT_EQ(speech.channels.size(), 1u);
  EXPECT_EQ(speech.channels[0]->voice, QStringLiteral("Slt"));
  ASSERT_EQ(speech.channels[0]->texts.size(), 1);
  const QString advice = speech.channels[0]->texts[0];
  EXPECT_EQ(advice.size(), 203);
  EXPECT_TRUE(advice.contains(QStringLiteral("personal computers.   You can sell more")));
  EXPECT_NE(w->Speech().s, nullptr) << "the window keeps its voice list";

  // Speech switched off while the room is open: the click says nothing.
  Preferences::SpeechOn = false;
  QTest::mouseClick(w->Canvas1(), Qt::LeftButton);
  EXPECT_EQ(speech.channels.size(), 1u);
}

}  // namespace
