/*
 * Shows the parts catalogue held in the Globals lists one part at a time, filling the picture
 * canvas and fields through ShowPart. The constructor lays the window out and builds the controls
 * before the speaker icon's visibility is set and the first part is shown, because those later
 * steps use the widgets CreateControls makes. CurrentPart is the only paging state: Prev and Next
 * move it with wraparound and redraw through ShowPart. Every way of leaving the window passes
 * through done, which cuts the speech off before the base class closes it.
 */
#include "advisers/FileWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "model/CheckedArray.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/SpeakerIcon.h"

namespace {

using platform::place;

QLineEdit* readOnlyField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  return field;
}

// Field i (from 1) of a text split at its line ends; "" beyond the text.
QString field(const QStringList& fields, qint64 i) { return i >= 1 && i <= fields.size() ? fields.at(i - 1) : QString(); }

}  // namespace

FileWindow::FileWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  Canvas1_Open();
  Event_Open();
}

QString FileWindow::SpokenIntroduction() {
  return QStringLiteral(
      "This database contains a description of some of the computer components needed to make a computer system "
      "and their price range for the production.");
}

void FileWindow::Layout() {
  // Closing frees the window, so CurrentPart and the widgets do not outlive a visit.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Parts Database"));
  platform::SetTitleBar(this, Qt::Dialog, platform::TitleBar::Close);
  setModal(true);
  setMinimumSize(64, 64);
  resize(700, 326);
  platform::CentreOnScreen(this);
}

void FileWindow::CreateControls() {
  m_PrevPushButton = place(new QPushButton(QStringLiteral("Prev"), this), "PrevPushButton", {137, 288, 55, 20});
  m_NextPushButton = place(new QPushButton(QStringLiteral("Next"), this), "NextPushButton", {456, 288, 55, 20});
  m_Rectangle1 = place(platform::whiteBox(this), "Rectangle1", {201, 287, 247, 24});
  m_PartNameStaticText = place(platform::caption(this, QStringLiteral("Untitled"), Qt::AlignLeft, false),
                               "PartNameStaticText", {209, 288, 232, 20});
  m_Rectangle2 = place(platform::whiteBox(this), "Rectangle2", {20, 14, 299, 260});
  m_PartPictureCanvas = place(new QLabel(this), "PartPictureCanvas", {25, 19, 289, 250});
  m_PartPictureCanvas->setFocusPolicy(Qt::NoFocus);
  m_Rectangle3 = place(platform::whiteBox(this), "Rectangle3", {331, 14, 349, 260});
  m_PartDescEditField = place(new QPlainTextEdit(this), "PartDescEditField", {334, 123, 344, 148});
  m_PartDescEditField->setReadOnly(true);
  m_PartDescEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_Separator1 = place(new QFrame(this), "Separator1", {332, 114, 347, 10});
  m_Separator1->setFrameShape(QFrame::HLine);
  m_Separator1->setFrameShadow(QFrame::Sunken);
  place(platform::caption(this, QStringLiteral("Description"), Qt::AlignLeft, true), "StaticText1", {338, 100, 100, 20});
  place(platform::caption(this, QStringLiteral("Part"), Qt::AlignLeft, true), "StaticText2", {338, 17, 100, 20});
  m_PartNameEditField = place(readOnlyField(this), "PartNameEditField", {338, 34, 334, 22});
  place(platform::caption(this, QStringLiteral("Price Range"), Qt::AlignLeft, true), "StaticText3", {338, 57, 100, 20});
  place(platform::caption(this, QStringLiteral("Quantity"), Qt::AlignLeft, true), "StaticText4", {498, 57, 100, 20});
  m_PartPriceEditField = place(readOnlyField(this), "PartPriceEditField", {338, 74, 140, 22});
  m_PartQuanEditField = place(readOnlyField(this), "PartQuanEditField", {498, 74, 174, 22});
  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton", {580, 288, 100, 20});
  m_ContinuePushButton->setDefault(true);
  m_ContinuePushButton->setAutoDefault(true);
  m_Canvas1 = place(new platform::SpeakerIcon(this, &Resources::speakericon, [this] { Canvas1_MouseDown(0, 0); }),
                    "Canvas1", {20, 283, 30, 30});
  // With Prev and Next not auto-default, Return keeps going to Continue even after one of them has
  // had focus.
  m_PrevPushButton->setAutoDefault(false);
  m_NextPushButton->setAutoDefault(false);
  m_ContinuePushButton->setFocus();

  connect(m_PrevPushButton, &QPushButton::clicked, this, [this] { platform::guard([this] { PrevPushButton_Action(); }); });
  connect(m_NextPushButton, &QPushButton::clicked, this, [this] { platform::guard([this] { NextPushButton_Action(); }); });
  connect(m_ContinuePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ContinuePushButton_Action(); }); });
}

void FileWindow::Event_Open() {
  CurrentPart = 0;
  // An empty catalogue (its file was missing at start-up) shows empty fields
  // and has nothing to page through.
  if (Globals::PartName.empty()) {
    // BlankCanvas takes the size of the label that CreateControls placed. Disabling both buttons
    // keeps the wraparound in Prev and Next from running with no parts, where Prev would set
    // CurrentPart to -1.
    m_PartPictureCanvas->setPixmap(QPixmap::fromImage(BlankCanvas()));
    m_PrevPushButton->setEnabled(false);
    m_NextPushButton->setEnabled(false);
    return;
  }
  ShowPart(CurrentPart);
}

QImage FileWindow::BlankCanvas() const {
  // If the image cannot be allocated, for example because the label has zero size, it stays null
  // and unfilled; ShowPart tests for this.
  QImage blank(m_PartPictureCanvas->size(), QImage::Format_ARGB32_Premultiplied);
  if (!blank.isNull()) blank.fill(QColor(0xFF, 0xFF, 0xFF));
  return blank;
}

void FileWindow::ShowPart(qint64 n) {
  // The picture is fitted to the canvas's height, 250 as placed, and is looked up before any
  // widget changes.
  const QImage scaled = ConstrainPicture(checkedAt(Globals::PartPict, n), m_PartPictureCanvas->height());
  QImage canvas = BlankCanvas();
  // A null result can come from a failed allocation, a part with no picture or a picture too thin
  // to draw. In every one of these cases the message is shown and the canvas stays blank.
  if (scaled.isNull() || canvas.isNull()) {
    platform::prompts().ok(QStringLiteral("Not enough memory to draw part picture."));
  } else {
    QPainter g(&canvas);
    // A 125 x 250 picture on the 289 x 250 canvas is drawn at (82, 0).
    g.drawImage(PictureCorner(scaled.size(), canvas.size()), scaled);
  }
  // A part without a picture shows a blank canvas, never the part before's.
  m_PartPictureCanvas->setPixmap(QPixmap::fromImage(canvas));

  const QString& name = checkedAt(Globals::PartName, n);
  m_PartNameStaticText->setText(name);
  // The stored description is normalised in place, so later visits find it already in this form.
  // CRLF must be replaced before lone CR, otherwise each CRLF would become two line ends.
  QString& stored = checkedAt(Globals::PartDesc, n);
  stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QString text = stored;
  m_PartNameEditField->setText(name);
  const QStringList fields = text.split(QLatin1Char('\n'));
  m_PartPriceEditField->setText(field(fields, 1));
  m_PartQuanEditField->setText(field(fields, 2));
  QString description = text;
  // The first case-insensitive occurrence of the price and quantity lines is cut from the
  // description. "$50-$90\n1\nFast memory" shows price "$50-$90", quantity "1" and description
  // "Fast memory". A single line "Fast memory" gives the head "Fast memory\n\n", which is not
  // found, so the whole text is shown as the description and also as the price.
  const QString head = field(fields, 1) + QLatin1Char('\n') + field(fields, 2) + QLatin1Char('\n');
  const qsizetype at = description.indexOf(head, 0, Qt::CaseInsensitive);
  if (at >= 0) description.remove(at, head.size());
  m_PartDescEditField->setPlainText(description);
}

QImage FileWindow::ConstrainPicture(const QImage& pic, qint64 size) {
  if (pic.isNull()) return {};
  const qint64 w = pic.width();
  const qint64 h = pic.height();
  double ratio = 0.0;
  // The longer side sets the ratio; a square takes the width branch, which gives the same ratio.
  // For size 250: 500 x 374 gives 0.5 and 250 x 187, 200 x 400 gives 0.625 and 125 x 250, and 1000
  // x 1 gives 250 x 0.25, which truncates to 0 and so returns nothing.
  if (w < h) {
    if (size >= h) return pic;
    ratio = static_cast<double>(size) / static_cast<double>(h);
  } else {
    if (size >= w) return pic;
    ratio = static_cast<double>(size) / static_cast<double>(w);
  }
  const qint64 newWidth = platform::truncToInteger(static_cast<double>(w) * ratio);
  const qint64 newHeight = platform::truncToInteger(static_cast<double>(h) * ratio);
  // A picture so thin that a side would vanish has nothing to show.
  if (newWidth <= 0 || newHeight <= 0) return {};
  QImage scaled(static_cast<int>(newWidth), static_cast<int>(newHeight), QImage::Format_ARGB32_Premultiplied);
  if (scaled.isNull()) return {};
  // A new QImage's pixels are uninitialised, so it is cleared before the picture is smoothly
  // scaled onto it.
  scaled.fill(Qt::transparent);
  QPainter g(&scaled);
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(scaled.rect(), pic, pic.rect());
  return scaled;
}

QPointF FileWindow::PictureCorner(const QSize& picture, const QSize& canvas) {
  return {canvas.width() / 2.0 - picture.width() / 2.0, canvas.height() / 2.0 - picture.height() / 2.0};
}

void FileWindow::PrevPushButton_Action() {
  // Going back from part 0 wraps to the last part: with 3 parts, 0 becomes 2. The scroll bar is
  // then reset so each description starts at its top.
  CurrentPart = CurrentPart - 1;
  if (CurrentPart < 0) CurrentPart = static_cast<qint64>(Globals::PartName.size()) - 1;
  ShowPart(CurrentPart);
  m_PartDescEditField->verticalScrollBar()->setValue(0);
}

void FileWindow::NextPushButton_Action() {
  // Going past the last part wraps to part 0: with 3 parts, 2 becomes 0.
  const qint64 last = static_cast<qint64>(Globals::PartName.size()) - 1;
  CurrentPart = CurrentPart + 1;
  if (CurrentPart > last) CurrentPart = 0;
  ShowPart(CurrentPart);
  m_PartDescEditField->verticalScrollBar()->setValue(0);
}

bool FileWindow::Canvas1_MouseDown(int, int) {
  if (!Preferences::SpeechOn) return false;
  platform::SpeakInVoice(m_Speech, QString(), SpokenIntroduction(), platform::VoiceChoice::DefaultVoice,
                         platform::StopRule::EveryMatch, true);
  return false;
}

// The icon's visibility is set only when the window opens.
void FileWindow::Canvas1_Open() { m_Canvas1->setVisible(Preferences::SpeechOn); }

// Continue closes the window; closing cuts the speech off (done).
void FileWindow::ContinuePushButton_Action() { accept(); }

void FileWindow::done(int result) {
  // The speech is cut off inside platform::guard and before the base class's done runs. Continue
  // reaches this point through accept.
  platform::guard([] {
    platform::CutOffSpeech(Preferences::SpeechOn);
  });
  OneWindow::done(result);
}
