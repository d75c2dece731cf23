/*
 * A fixed-size dialog for one weekly random event. The constructor builds it, shows the speaker
 * only when speech is on, and places it. Update lets the model apply the event and, only if it
 * took place, shows and logs its text. Continue cuts off speech and closes. Every way of closing
 * runs Event_Close and MarkClosed once, so the next instance() call builds a new window.
 */
#include "scenes/RandomEventWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/RandomEvents.h"
#include "platform/Guard.h"
#include "platform/ScreenArea.h"
#include "platform/Speech.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/SpeakerIcon.h"
#include "platform/widgets/WindowKit.h"

namespace {

constexpr int kWidth = 395;
constexpr int kHeight = 165;

using platform::place;

}  // namespace

RandomEventWindow::RandomEventWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  Canvas1_Open();
  platform::guard([this] { Event_Open(); });
}

void RandomEventWindow::Layout() {
  platform::makeFixedModal(this, QString(), kWidth, kHeight);
}

void RandomEventWindow::CreateControls() {
  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton", {285, 125, 90, 20});
  m_ContinuePushButton->setDefault(true);
  m_ContinuePushButton->setAutoDefault(true);

  m_EventDescriptionStaticText =
      place(platform::textBlock(this, QString()), "EventDescriptionStaticText", {20, 14, 355, 99});
  platform::setColour(m_EventDescriptionStaticText, QPalette::WindowText, QColor(0x00, 0x00, 0x00));

  // The speaker's click handler takes no coordinates, so 0, 0 is passed.
  m_Canvas1 = place(new platform::SpeakerIcon(this, &Resources::speakericon, [this] { Canvas1_MouseDown(0, 0); }),
                    "Canvas1", {20, 120, 30, 30});

  m_ContinuePushButton->setFocus();
  connect(m_ContinuePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ContinuePushButton_Action(); }); });
}

QString RandomEventWindow::Description(qint64 n) { return Rules::RandomEventText(n); }

bool RandomEventWindow::Update(qint64 n) {
  // When the model declines the event, the label and the log are left as they were and the caller
  // gets false.
  if (!Rules::ApplyRandomEvent(n)) return false;
  m_EventDescriptionStaticText->setText(Description(n));
  // The log takes the label's text, so it records exactly what the player sees.
  GameState::UpdateLog(m_EventDescriptionStaticText->text());
  return true;
}

void RandomEventWindow::ShowModal() { platform::runModal(this); }

void RandomEventWindow::ContinuePushButton_Action() {
  platform::CutOffSpeech(Preferences::SpeechOn);
  close();
}

bool RandomEventWindow::Canvas1_MouseDown(int, int) {
  if (Preferences::SpeechOn)
    platform::SpeakInVoice(m_Speech, QString(), m_EventDescriptionStaticText->text(),
                           platform::VoiceChoice::DefaultVoice);
  return false;
}

void RandomEventWindow::Canvas1_Open() { m_Canvas1->setVisible(Preferences::SpeechOn); }

void RandomEventWindow::Event_Open() {
  // Over the window in front (the sales scene), else the middle of the screen;
  // then centred across the office.
  int top = 0;
  if (const QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : QApplication::activeWindow()) {
    // Centred vertically on the front window. Example: a window at y 100 and 480 high gives a top
    // of 100 + (480 - 165) / 2 = 257.
    top = front->y() + (front->height() - kHeight) / 2;
  } else {
    top = platform::availableScreenArea().center().y() - kHeight / 2;
  }
  // Only the top changes here; the current x is kept.
  move(x(), top);
  platform::CentreOverOffice(this);
}

void RandomEventWindow::Event_Close() {
  platform::CutOffSpeech(Preferences::SpeechOn);
}

void RandomEventWindow::closeEvent(QCloseEvent* event) {
  // A shown window closes through done(); a hidden one only passes here.
  const bool wasShown = isVisible();
  QDialog::closeEvent(event);
  // IsClosed keeps a later close from running Event_Close again once done() has marked the window
  // closed.
  if (!wasShown && event->isAccepted() && !IsClosed()) {
    platform::guard([this] { Event_Close(); });
    MarkClosed();
  }
}

void RandomEventWindow::done(int result) {
  // Speech is cut before the window is marked closed and hidden.
  platform::guard([this] { Event_Close(); });
  MarkClosed();
  QDialog::done(result);
}
