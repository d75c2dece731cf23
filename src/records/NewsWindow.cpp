#include "records/NewsWindow.h"

#include <array>

#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include "model/DataFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Clock.h"
#include "platform/Printing.h"
#include "platform/Random.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/SpeakerIcon.h"
#include "platform/widgets/WindowKit.h"
#include "records/NewsPrint.h"
#include "records/TextArea.h"

using platform::place;

const QStringList NewsWindow::kWeather{QStringLiteral("Sunny & Hot"), QStringLiteral("Partly Cloudy & Cold"),
                                       QStringLiteral("Cloudy & Mild"), QStringLiteral("Rain Likely")};

const QString NewsWindow::kNoStoryHeadline = QStringLiteral("No Story to Read");
const QString NewsWindow::kNoStory = QStringLiteral(
    "There is no story in this newspaper. The file of newspaper stories that comes with Marlet (Newspaper.txt) is "
    "missing or damaged, so there is nothing to read or print. Your teacher can put it back by installing Marlet "
    "again.");

const QString NewsWindow::kInstruction = QStringLiteral(
    "These are the headlines for today's computers and technology section. There is a question for you at the end "
    "of each article.");

namespace {

// The page's rules: the line under the title (broken by the masthead), the
// rules either side of the title, and those either side of the story.
struct Rule {
  int x1, y1, x2, y2;
};
constexpr std::array<Rule, 6> kRules{{
    {88, 62, 88, -1},
    {433, 60, 433, 0},
    {38, 92, 38, 371},
    {479, 92, 479, 371},
    {0, 62, 200, 62},
    {312, 62, 521, 62},
}};
constexpr QRect kMasthead(195, 55, 130, 41);

QFont times(int size, bool bold) { return FamilyFont(QStringLiteral("Times"), size, bold); }

QLabel* label(QWidget* parent, const char* name, const platform::Place& p, const QString& text, const QFont& font,
              Qt::Alignment align, bool wraps) {
  auto* l = place(new QLabel(text, parent), name, p);
  l->setFont(font);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align | Qt::AlignTop);
  l->setWordWrap(wraps);
  return l;
}

// Today in the long form the system's settings give.
QString longDate() { return QLocale::system().toString(platform::now().date(), QLocale::LongFormat); }

}  // namespace

NewsWindow::NewsWindow(QWidget* parent) : OneWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  platform::SetTitleBar(this, Qt::Dialog, platform::TitleBar::Close);
  setFixedSize(520, 442);
  setWindowTitle(QString());
  // The desktop's placement over the office gives the top; the hot spot
  // sets the left edge.
  platform::CentreOverParent(this);
  // White paper and black print; the labels take the print from the page.
  QPalette paper = palette();
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  setPalette(paper);
  setAutoFillBackground(true);

  const QString blank = QStringLiteral("Label:");
  m_ContinuePushButton = place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton",
                               {400, 402, 100, 20});
  m_ContinuePushButton->setDefault(true);
  m_PaperTitle = label(this, "PaperTitle", {98, 5, 324, 32}, QStringLiteral("Newspaper Name"), times(24, true),
                       Qt::AlignHCenter, false);
  m_TodaysDate = label(this, "TodaysDate", {9, 6, 70, 50}, blank, times(12, false), Qt::AlignLeft, true);
  m_HeadLine = label(this, "HeadLine", {74, 95, 372, 40}, blank, times(18, true), Qt::AlignHCenter, true);
  m_TodaysWeather = label(this, "TodaysWeather", {443, 5, 70, 51}, blank, times(12, false), Qt::AlignLeft, true);
  m_StaticText3 = label(this, "StaticText3", {160, 37, 200, 20}, QStringLiteral("SPECIAL EDITION"),
                        times(QFontInfo(font()).pixelSize(), false), Qt::AlignHCenter, false);
  m_Story = label(this, "Story", {63, 123, 383, 242}, blank, times(16, false), Qt::AlignLeft, true);
  m_PrintBtn = place(new QPushButton(QStringLiteral("Print"), this), "PrintBtn", {319, 402, 69, 20});
  m_PrintBtn->setAutoDefault(false);
  m_Canvas2 = place(new platform::SpeakerIcon(this, &Resources::speakericon, [this] { Canvas2_MouseDown(0, 0); }),
                    "Canvas2", {20, 392, 30, 30});

  connect(m_ContinuePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ContinuePushButton_Action(); }); });
  connect(m_PrintBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { PrintBtn_Action(); }); });

  // Filled in once: the name, the date and the weather; then the story and
  // the icon.
  m_PaperTitle->setText(Preferences::NewspaperName);
  m_TodaysDate->setText(longDate());
  m_TodaysWeather->setText(QStringLiteral("TODAY:\n") + kWeather.at(platform::random().lessThan(kWeather.size())));
  platform::guard([this] { Event_Open(); });
}

void NewsWindow::Event_Open() {
  // Without a story (the newspaper file was missing or damaged, and that was
  // told at start-up) the page says so, and there is nothing to read aloud
  // or print.
  const auto story = Globals::NewsStoryAt(GameState::CurrentNewsStory);
  m_HeadLine->setText(story ? story->head : kNoStoryHeadline);
  m_Story->setText(story ? story->text : kNoStory);
  m_HasStory = story.has_value();
  m_PrintBtn->setEnabled(m_HasStory);
  m_Canvas2->setVisible(Preferences::SpeechOn && m_HasStory);
}

void NewsWindow::ContinuePushButton_Action() { close(); }

void NewsWindow::PrintBtn_Action() {
  // The story is looked up before any dialog: a number without a story
  // prints nothing.
  const auto story = Globals::NewsStoryAt(GameState::CurrentNewsStory);
  if (!story) return;
  NewsSheet sheet;
  sheet.headline = story->head;
  sheet.story = story->text;
  sheet.date = longDate();
  const std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
  if (!page) return;
  setWindowTitle(Preferences::NewspaperName);
  sheet.name = windowTitle();
  sheet.masthead = Resources::newsroll2();
  PrintNewsSheet(*page, sheet);
}

bool NewsWindow::Canvas2_MouseDown(int, int) {
  if (!Preferences::SpeechOn || !m_HasStory) return false;
  QString text;
  if (Globals::intitialinstruction == 0) {
    Globals::intitialinstruction = 1;
    text = kInstruction;
  }
  text += m_HeadLine->text() + QStringLiteral(". ") + m_Story->text();
  platform::SpeakInVoice(m_C, QString(), text, platform::VoiceChoice::DefaultVoice, platform::StopRule::EveryMatch);
  return false;
}

void NewsWindow::Event_Close() {
  platform::CutOffSpeech(Preferences::SpeechOn);
}

void NewsWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  platform::guard([this] {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Rule& r : kRules) painter.drawLine(r.x1, r.y1, r.x2, r.y2);
    const QImage masthead = Resources::PictureDrawnAt("newsroll2", kMasthead.size(), devicePixelRatioF());
    if (!masthead.isNull()) painter.drawImage(kMasthead.topLeft(), masthead);
  });
}

void NewsWindow::keyPressEvent(QKeyEvent* event) {
  // No button cancels: Escape leaves the paper open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void NewsWindow::closeEvent(QCloseEvent* event) {
  platform::guard([this] { Event_Close(); });
  QDialog::closeEvent(event);
}
