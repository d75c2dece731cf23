#include "secretary/SecretaryDialogWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/StringResponder.h"
#include "model/rules/Advisers.h"
#include "platform/Clock.h"
#include "platform/Guard.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"
#include "secretary/TalkingHead.h"
#include "shell/App.h"

namespace {

constexpr int kWidth = 431;
constexpr int kHeight = 321;
// The still talking head shows the clip at this moment: her resting face.
constexpr double kRestingFace = 0.1;

const char* const kIntroduction =
    "I'm Zovid Vivi your secretary. I will assist you with the day to day running of the company. "
    "You can also ask me questions to keep up to date with happenings around the factory.";

QFont PointFont(QWidget* w, int points) {
  QFont f = w->font();
  f.setPixelSize(points);
  return f;
}

}  // namespace

SecretaryDialogWindow::SecretaryDialogWindow(QWidget* parent) : OneWindow(parent) {
  platform::makeFixedModal(this, QStringLiteral("Secretary Meeting"), kWidth, kHeight);
  CreateControls();
  // The desktop's placement over the office gives the top; the hot spot
  // sets the left edge.
  platform::CentreOverParent(this);
  Event_Open();
}

SecretaryDialogWindow::~SecretaryDialogWindow() = default;

void SecretaryDialogWindow::CreateControls() {
  using platform::place;
  m_Discussion = place(new QTextEdit(this), "Discussion", {20, 24, 270, 193});
  m_Discussion->setReadOnly(true);
  m_Discussion->setAcceptRichText(false);
  m_Discussion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Discussion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Discussion->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  platform::setColour(m_Discussion, QPalette::Base, Qt::white);
  platform::setColour(m_Discussion, QPalette::Text, Qt::black);
  m_Discussion->viewport()->installEventFilter(this);

  m_Entry = place(new QTextEdit(this), "Entry", {20, 229, 270, 44});
  m_Entry->setAcceptRichText(false);
  m_Entry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Entry->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_Entry->setTabChangesFocus(true);
  m_Entry->setFont(PointFont(m_Entry, 12));
  m_Entry->installEventFilter(this);

  m_AskPushButton = place(new QPushButton(QStringLiteral("Ask"), this), "AskPushButton", {20, 287, 69, 20});
  m_AskPushButton->setFont(PointFont(m_AskPushButton, 12));
  m_AskPushButton->setAutoDefault(false);
  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton", {306, 286, 100, 20});
  m_ContinuePushButton->setAutoDefault(false);

  m_Timer1 = new QTimer(this);
  m_Timer1->setObjectName(QStringLiteral("Timer1"));
  m_Timer1->setInterval(500);
  m_Timer2 = new QTimer(this);
  m_Timer2->setObjectName(QStringLiteral("Timer2"));
  m_Timer2->setInterval(0);
  m_Timer2->setSingleShot(true);

  m_MoviePlayer1 = place(new TalkingHead(this), "MoviePlayer1", {311, 24, 100, 120});
  // Shown at once at her resting face: the clip is shared by every meeting
  // and stands there from the last one, so it is not decoded again.
  m_MoviePlayer1->SetMovie(Resources::ZovidTalk(), kRestingFace);

  auto bind = [this](auto* sender, auto signal, void (SecretaryDialogWindow::*handler)()) {
    connect(sender, signal, this, [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
  };
  bind(m_AskPushButton, &QPushButton::clicked, &SecretaryDialogWindow::AskPushButton_Action);
  bind(m_ContinuePushButton, &QPushButton::clicked, &SecretaryDialogWindow::ContinuePushButton_Action);
  bind(m_Timer1, &QTimer::timeout, &SecretaryDialogWindow::Timer1_Action);
  bind(m_Timer2, &QTimer::timeout, &SecretaryDialogWindow::Timer2_Action);
  MoviePlayer1_Open();
}

void SecretaryDialogWindow::LoadParameters(const QImage&) {}

void SecretaryDialogWindow::SetResponder(std::unique_ptr<StringResponder> responder) {
  m_Zovid = std::move(responder);
}

// ---- opening --------------------------------------------------------------------

void SecretaryDialogWindow::Event_Open() {
  const QString greeting = Rules::Greeting(platform::now().time().hour());
  const QString answers = Resources::Path(QStringLiteral("Responses.txt"));
  if (!QFileInfo(answers).isFile()) {
    // Without her answers there is no meeting: the program ends, through the
    // question about unsaved changes, with a status that tells of the fault.
    platform::prompts().ok(QStringLiteral("Error: Responses.txt not found."));
    m_CanMeet = false;
    MarkClosed();
    deleteLater();
    App::QuitWithStatus(1);
    return;
  }
  // The file is read at every opening, so a teacher's edit shows at the
  // next meeting; the same bytes as last time are not parsed again.
  const StringResponder::ReadAnswers read =
      StringResponder::ReadAnswerFile(answers, QStringLiteral("/"), QStringLiteral("\t"));
  auto responder = std::make_unique<StringResponder>(*read.answers);
  // A damaged answer file (too large, no text, or without an answer for a
  // question that holds no key, an empty one among them) is told once a run;
  // she answers with what could be read of it, and where that gives nothing,
  // says she cannot help.
  if ((!read.whole || responder->RandomResponse().isEmpty()) && !Globals::AnswerFileDamageTold) {
    Globals::AnswerFileDamageTold = true;
    platform::prompts().ok(QStringLiteral("Responses.txt file corrupted."));
  }
  SetResponder(std::move(responder));

  if (Globals::IntitialSecretaryInstruction == 0) {
    Globals::IntitialSecretaryInstruction = 1;
    m_Discussion->setPlainText(greeting + QStringLiteral("\n\n") + QString::fromUtf8(kIntroduction) +
                               QStringLiteral("\n"));
  } else {
    m_Discussion->setPlainText(greeting + QStringLiteral("\n\nHow can I help you?"));
  }
  m_MoviePlayer1->setVisible(true);
  m_Entry->setFocus();
}

// ---- asking ---------------------------------------------------------------------

void SecretaryDialogWindow::HandleEntry() {
  if (!m_Zovid) throw platform::NilObject("the secretary's answers");
  // Her answers write amounts with "$", shown (and spoken) in the player's currency.
  // An empty or damaged answers file was told as the meeting opened; a
  // question it gives nothing for gets her own word that she cannot help.
  m_Discussion->setPlainText(Globals::WithCurrencySymbol(Rules::SecretaryAnswer(*m_Zovid, m_Entry->toPlainText())));
  if (!Preferences::SpeechOn) return;
  m_Entry->clear();
  platform::ReadAloudSteps steps;
  steps.beforeSpeak = [this] {
    m_Timer2->start();
    m_Timer1->start();
  };
  platform::SpeakInVoice(m_Speech, VoiceGlobals::voices.at(3), m_Discussion->toPlainText(),
                         platform::VoiceChoice::NameOrDefault, platform::StopRule::FirstAccepted, true, steps);
}

bool SecretaryDialogWindow::Entry_KeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  HandleEntry();
  return true;
}

void SecretaryDialogWindow::AskPushButton_Action() { HandleEntry(); }

// ---- the talking head -----------------------------------------------------------

void SecretaryDialogWindow::MoviePlayer1_Open() { m_MoviePlayer1->SetPosition(kRestingFace); }

void SecretaryDialogWindow::Timer2_Action() { m_MoviePlayer1->Play(); }

void SecretaryDialogWindow::Timer1_Action() {
  // A window without a channel, or whose engine failed, is not speaking.
  if (m_Speech.c && m_Speech.c->SpeechBusy()) return;
  m_MoviePlayer1->Stop();
  m_MoviePlayer1->SetPosition(kRestingFace);
}

// ---- focus and leaving ----------------------------------------------------------

bool SecretaryDialogWindow::Discussion_MouseDown() {
  m_Entry->setFocus();
  return false;
}

bool SecretaryDialogWindow::Event_MouseDown() {
  m_Entry->setFocus();
  return false;
}

void SecretaryDialogWindow::ContinuePushButton_Action() {
  Leave();
  close();
}

void SecretaryDialogWindow::Leave() {
  if (m_Left) return;
  m_Left = true;
  // Her speech ends with the meeting, whether it is left by Continue or by
  // the close box.
  platform::CutOffSpeech(Preferences::SpeechOn);
  m_Timer1->stop();
  m_Timer2->stop();
}

bool SecretaryDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_Entry && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return platform::guardValue(true, [&] { return Entry_KeyDown(key); });
  }
  if (watched == m_Discussion->viewport() && event->type() == QEvent::MouseButtonPress)
    return platform::guardValue(false, [&] { return Discussion_MouseDown(); });
  return OneWindow::eventFilter(watched, event);
}

void SecretaryDialogWindow::mousePressEvent(QMouseEvent* event) {
  const bool consumed = platform::guardValue(false, [&] { return Event_MouseDown(); });
  if (consumed) event->accept();
  else OneWindow::mousePressEvent(event);
}

void SecretaryDialogWindow::done(int result) {
  platform::guard([this] { Leave(); });
  OneWindow::done(result);
}

void SecretaryDialogWindow::closeEvent(QCloseEvent* event) {
  // A shown window closes through done(); a hidden one only passes here.
  const bool wasShown = isVisible();
  OneWindow::closeEvent(event);
  if (!wasShown && event->isAccepted()) platform::guard([this] { Leave(); });
}
