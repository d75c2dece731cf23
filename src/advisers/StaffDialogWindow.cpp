/*
 * Shows a staff meeting in a fixed modal window: a portrait, a wrapped plain-text description and
 * a speaker icon. LoadParameters fills the portrait, the text and StaffID. StaffID then decides
 * whether Ask Advice is shown, which answer that button puts in the text, and which voice the icon
 * reads with. MeetingTextLabel keeps the text exactly as given, so speech reads what was passed
 * while the label shows normalised line breaks. done stops speech on every way out.
 */
#include "advisers/StaffDialogWindow.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/Advisers.h"
#include "platform/Guard.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/SpeakerIcon.h"

namespace {

using platform::place;

// Matches the 100 by 120 box of StaffPictureCanvas, so a picture is drawn into exactly the area it
// is shown in.
constexpr QSize kPortrait(100, 120);

}  // namespace

MeetingTextLabel::MeetingTextLabel(QWidget* parent) : QLabel(parent) {
  // Plain text, so markup-like characters in meeting text show literally.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextInteractionFlags(Qt::NoTextInteraction);
  platform::setColour(this, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
}

void MeetingTextLabel::SetText(const QString& text) {
  m_Text = text;
  // Each carriage return, alone or before a line feed, is one line break.
  QString shown = text;
  // CR LF must be replaced before a lone CR; otherwise "a\r\nb" would become "a\n\nb", two breaks.
  // With this order "a\r\nb\rc" shows as three lines a, b and c.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  setText(shown);
}

QSize StaffDialogWindow::PortraitSize() { return kPortrait; }

StaffDialogWindow::StaffDialogWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  Canvas1_Open();
}

void StaffDialogWindow::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Meeting"), 442, 300);
  platform::CentreOnScreen(this);
}

void StaffDialogWindow::CreateControls() {
  m_Rectangle1 = place(platform::whiteBox(this), "Rectangle1", {20, 14, 402, 233});
  m_Canvas1 = place(new platform::SpeakerIcon(this, &Resources::speakericon, [this] { Canvas1_MouseDown(0, 0); }),
                    "Canvas1", {341, 165, 30, 30});
  m_StaffPictureCanvas = place(new QLabel(this), "StaffPictureCanvas", {306, 27, 100, 120});
  m_StaffPictureCanvas->setFocusPolicy(Qt::NoFocus);
  m_DescriptionStaticText = place(new MeetingTextLabel(this), "DescriptionStaticText", {30, 27, 260, 202});
  m_DescriptionStaticText->SetText(QStringLiteral("x"));

  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton", {322, 260, 100, 20});
  m_ContinuePushButton->setDefault(true);
  m_ContinuePushButton->setAutoDefault(true);
  m_AskPushButton = place(new QPushButton(QStringLiteral("Ask Advice"), this), "AskPushButton", {20, 260, 100, 20});
  // Ask never becomes the default button, so Return still presses Continue while Ask has focus.
  m_AskPushButton->setAutoDefault(false);
  m_ContinuePushButton->setFocus();

  connect(m_ContinuePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ContinuePushButton_Action(); }); });
  connect(m_AskPushButton, &QPushButton::clicked, this, [this] { platform::guard([this] { AskPushButton_Action(); }); });
}

void StaffDialogWindow::LoadParameters(const QString& text, const QImage& picture, qint64 kind) {
  // The portrait fills its box, stretched; a portrait that did not load
  // leaves the box blank.
  QImage portrait(kPortrait, QImage::Format_ARGB32_Premultiplied);
  // If the image cannot be allocated, the player is told and the label keeps whatever picture it
  // showed before.
  if (portrait.isNull()) {
    platform::prompts().ok(QStringLiteral("Not enough memory to draw staff picture."));
  } else if (picture.isNull()) {
    m_StaffPictureCanvas->clear();
  } else {
    portrait.fill(Qt::transparent);
    QPainter g(&portrait);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole picture is scaled into the box, whatever its aspect ratio.
    g.drawImage(QRect(QPoint(0, 0), kPortrait), picture, picture.rect());
    g.end();
    m_StaffPictureCanvas->setPixmap(QPixmap::fromImage(portrait));
  }
  m_DescriptionStaticText->SetText(Rules::MeetingText(text, kind));
  // StaffID is set before the Ask button's visibility is decided, because that decision reads it.
  StaffID = kind;
  m_AskPushButton->setVisible(Rules::GivesAdvice(StaffID));
}

void StaffDialogWindow::AskPushButton_Action() {
  // When the rules have no answer for this character, the text stays as it is.
  if (const std::optional<QString> answer = Rules::AdviserAnswer(StaffID)) m_DescriptionStaticText->SetText(*answer);
}

bool StaffDialogWindow::Canvas1_MouseDown(int, int) {
  // The senior staff and the agency (in the secretary's voice) speak in their
  // chosen voices, the bank and the analyst in the default voice.
  if (StaffID >= 0 && StaffID < 4)
    platform::SpeakInVoice(m_Speech, VoiceGlobals::voices.at(StaffID), m_DescriptionStaticText->Text(),
                           platform::VoiceChoice::NameOrDefault);
  else
    platform::SpeakInVoice(m_Speech, QString(), m_DescriptionStaticText->Text(), platform::VoiceChoice::DefaultVoice);
  return false;
}

void StaffDialogWindow::Canvas1_Open() { m_Canvas1->setVisible(Preferences::SpeechOn); }

// Continue closes the meeting; closing cuts the speech off (done).
void StaffDialogWindow::ContinuePushButton_Action() { accept(); }

void StaffDialogWindow::done(int result) {
  platform::guard([] {
    platform::CutOffSpeech(Preferences::SpeechOn);
  });
  OneWindow::done(result);
}
