/*
 * Shows the marketing room as a fixed modal window: the conference-room picture is painted as its
 * background, a graph is filled once from the current week's market-trend page, and a speaker icon
 * reads fixed advice aloud. The constructor's order matters, because Canvas1_Open and Event_Open
 * use controls that only exist after CreateControls. Every way of closing goes through done, which
 * stops speech before the base class closes the window.
 */
#include "advisers/MarketingWindow.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "advisers/GraphClass.h"
#include "model/GameState.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/Advisers.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/SpeakerIcon.h"

namespace {

using platform::place;

}  // namespace

MarketingWindow::MarketingWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  Canvas1_Open();
  Event_Open();
}

QString MarketingWindow::SpokenAdvice() {
  return QStringLiteral(
      "Look carefully, the chart shows the predicted market trend of consumer demand for personal computers.   "
      "You can sell more or raise prices when demand is high and should advertise more when demand is low.");
}

void MarketingWindow::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Marketing Department"), 640, 480);
  platform::CentreOnScreen(this);
}

void MarketingWindow::CreateControls() {
  m_MarketTrendGraph = place(new GraphClass(this), "MarketTrendGraph", {198, 61, 260, 245});
  m_Rectangle1 = place(platform::colourBox(this, QColor(0xFF, 0xFF, 0xFF)), "Rectangle1", {213, 312, 235, 13});
  m_OkBtn = place(new QPushButton(QStringLiteral("OK"), this), "OkBtn", {280, 415, 80, 20});
  m_OkBtn->setDefault(true);
  m_OkBtn->setAutoDefault(true);
  m_OkBtn->setFocus();
  m_Canvas1 = place(new platform::SpeakerIcon(this, &Resources::speakericon, [this] { Canvas1_MouseDown(0, 0); }),
                    "Canvas1", {29, 43, 50, 50});
  connect(m_OkBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { OkBtn_Action(); }); });
}

void MarketingWindow::paintEvent(QPaintEvent*) {
  platform::guard([this] {
    // The picture is fetched at every paint; when it is null nothing is drawn and the window keeps
    // its plain background.
    const QImage room = Resources::ConferenceRoom640x480();
    if (room.isNull()) return;
    QPainter g(this);
    g.drawImage(QPoint(0, 0), room);
  });
}

void MarketingWindow::Event_Open() {
  const Rules::MarketTrendPage page = Rules::MarketTrendPageAt(GameState::CurrentWeek);
  GraphClass& graph = *m_MarketTrendGraph;
  graph.SetGraphColor(QColor(0xDD, 0x00, 0x00));
  graph.SetMax(20, 100000);
  // Each value is plotted with its index as x, so a page of 21 values runs from x 0 to 20.
  for (std::size_t i = 0; i < page.values.size(); ++i) graph.AddPoint(static_cast<double>(i), page.values[i]);
  graph.SetMargin(10);
  graph.SetGrid(20, 10);
  graph.SetVerticalCursor(page.cursor);
  graph.SetDrawFrame(true);
}

bool MarketingWindow::Canvas1_MouseDown(int, int) {
  // With speech off nothing is read; Canvas1_Open also hides the icon in that case.
  if (!Preferences::SpeechOn) return false;
  // Index 2 is the voice StaffDialogWindow uses for kind 2; at() throws when fewer than three
  // voices are listed.
  platform::SpeakInVoice(m_Speech, VoiceGlobals::voices.at(2), SpokenAdvice(), platform::VoiceChoice::NameOrDefault,
                         platform::StopRule::EveryMatch, true);
  return false;
}

void MarketingWindow::Canvas1_Open() { m_Canvas1->setVisible(Preferences::SpeechOn); }

// OK closes the room; closing cuts the speech off (done).
void MarketingWindow::OkBtn_Action() { accept(); }

void MarketingWindow::done(int result) {
  // Cutting off runs inside guard so that a failure there still lets the window close below.
  platform::guard([] {
    platform::CutOffSpeech(Preferences::SpeechOn);
  });
  OneWindow::done(result);
}
