/*
 * Lets the player pick the installed voice for each of four characters. The table kControls drives
 * CreateControls: each row makes a label, button, menu, canvas or field, and its slot ties it to
 * one character's entry in the per-character arrays. Event_Open loads the installed voices into
 * m_Speech, fills every menu with a placeholder followed by each voice, and selects either each
 * character's saved voice or the default voice. Choosing from a menu stores the name in
 * VoiceGlobals::voices. Test Voice speaks that stored name, and the default button sets all four
 * to the default voice.
 */
#include "secretary/SetVoiceWnd.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"

namespace {

constexpr int kWidth = 635;
constexpr int kHeight = 296;

// Row 0 of every menu, so voice i (counted from 1) sits at row i and rowOf's results serve as menu
// indexes.
const QString kNoVoice = QStringLiteral("Available Voices");

enum class Kind { Label, CentredLabel, Button, Menu, Canvas, Field };

// The controls in the order they are made (their tab order); slot is the
// character a menu, test button or portrait belongs to (0 to 3).
struct ControlRow {
  const char* name;
  Kind kind;
  const char* text;
  platform::Place place;
  // Slot -1 marks controls shared by all characters: StaticText3, StaticText4, DoneBtn, DFBtn and
  // the defaultvoice field.
  int slot;
};

// Each slot 0 to 3 has exactly one menu, test button, canvas and name label.
const ControlRow kControls[] = {
    {"StaticText3", Kind::Label, "Default Voice:", {35, 253, 92, 20}, -1},
    {"SpeakButton1", Kind::Button, "Test Voice", {43, 202, 100, 20}, 0},
    {"StaticText4", Kind::CentredLabel, "", {30, 6, 573, 20}, -1},
    {"PopupMenu1", Kind::Menu, "", {35, 170, 120, 20}, 0},
    {"DoneBtn", Kind::Button, "Continue", {496, 251, 100, 20}, -1},
    {"Canvas1", Kind::Canvas, "", {52, 56, 84, 100}, 0},
    {"PopupMenu2", Kind::Menu, "", {186, 170, 120, 20}, 1},
    {"Canvas2", Kind::Canvas, "", {202, 56, 84, 100}, 1},
    {"PopupMenu3", Kind::Menu, "", {337, 170, 120, 20}, 2},
    {"Canvas3", Kind::Canvas, "", {353, 56, 84, 100}, 2},
    {"PopupMenu4", Kind::Menu, "", {488, 170, 120, 20}, 3},
    {"StaticText2", Kind::CentredLabel, "Dirura", {43, 33, 100, 20}, 0},
    {"StaticText5", Kind::CentredLabel, "Vazid", {194, 33, 100, 20}, 1},
    {"StaticText6", Kind::CentredLabel, "Rizad", {345, 33, 100, 20}, 2},
    {"StaticText7", Kind::CentredLabel, "Zovid", {496, 33, 100, 20}, 3},
    {"defaultvoice", Kind::Field, "", {131, 251, 100, 22}, -1},
    {"SpeakButton2", Kind::Button, "Test Voice", {194, 202, 100, 20}, 1},
    {"SpeakButton3", Kind::Button, "Test Voice", {345, 202, 100, 20}, 2},
    {"SpeakButton4", Kind::Button, "Test Voice", {496, 202, 100, 20}, 3},
    {"DFBtn", Kind::Button, "Set All Voices To Default", {263, 251, 190, 20}, -1},
    {"Canvas4", Kind::Canvas, "", {504, 56, 84, 100}, 3},
};

// The portraits of the four characters, in slot order.
QImage (*const kPortraits[4])() = {&Resources::Man1Pict, &Resources::Man2Pict, &Resources::Girl2Pict,
                                   &Resources::Girl1Pict};

// Compares without regard to case, so "Alex" matches "alex".
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The row of the first voice (1 to n) that bears name, letters compared
// without regard to case; 0 when none does.
qint64 rowOf(const platform::SpeechVoices& voices, const QString& name) {
  // Voices are numbered 1 to VoiceCount inclusive.
  for (qint64 i = 1; i <= voices.VoiceCount(); ++i)
    if (sameName(voices.VoiceName(i), name)) return i;
  return 0;
}

// Selects row in menu; a row the menu does not have selects row 0.
void selectRow(QComboBox* menu, qint64 row) {
  // Negative or too-large rows fall to the placeholder; with two voices (count 3), row 5 selects
  // 0.
  menu->setCurrentIndex(row >= 0 && row < menu->count() ? int(row) : 0);
}

bool preferenceFileExists() {
  try {
    // True only when that path names a regular file; a NilObject thrown while getting it counts as
    // no file.
    return QFileInfo(Preferences::GetPreferenceFolder()).isFile();
  } catch (const platform::NilObject&) {
    return false;
  }
}

}  // namespace

SetVoiceWnd::SetVoiceWnd(QWidget* parent) : OneWindow(parent) {
  platform::makeFixedModal(this, QStringLiteral("Default Voices"), kWidth, kHeight);
  CreateControls();
  // Event_Open runs last, because it fills and disables controls made here.
  platform::CentreOnScreen(this);
  Event_Open();
}

void SetVoiceWnd::CreateControls() {
  for (const ControlRow& row : kControls) {
    const QString text = QString::fromUtf8(row.text);
    // For slot -1 this wraps to a huge value, so it is used only behind a slot test or for kinds
    // whose rows all carry a slot.
    const auto slot = std::size_t(row.slot);
    switch (row.kind) {
      case Kind::Label:
      case Kind::CentredLabel: {
        QLabel* label = platform::place(new QLabel(text, this), row.name, row.place);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((row.kind == Kind::Label ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        if (row.slot >= 0) m_NameLabel.at(slot) = label;
        else if (QLatin1String(row.name) == QLatin1String("StaticText3")) m_StaticText3 = label;
        else m_StaticText4 = label;
        break;
      }
      case Kind::Button: {
        QPushButton* button = platform::place(new QPushButton(text, this), row.name, row.place);
        button->setAutoDefault(false);
        if (row.slot >= 0) {
          m_SpeakButton.at(slot) = button;
          connect(button, &QPushButton::clicked, this,
                  [this, row] { platform::guard([this, row] { SpeakButton_Action(row.slot + 1); }); });
        } else if (QLatin1String(row.name) == QLatin1String("DoneBtn")) {
          m_DoneBtn = button;
          button->setDefault(true);
          connect(button, &QPushButton::clicked, this, [this] { platform::guard([this] { DoneBtn_Action(); }); });
        } else {
          m_DFBtn = button;
          connect(button, &QPushButton::clicked, this, [this] { platform::guard([this] { DFBtn_Action(); }); });
        }
        break;
      }
      case Kind::Menu: {
        QComboBox* menu = platform::place(new QComboBox(this), row.name, row.place);
        QFont font(platform::FontFamily(QStringLiteral("Arial")));
        font.setPixelSize(12);
        menu->setFont(font);
        menu->addItem(kNoVoice);
        menu->setCurrentIndex(0);
        // Only the player's own choice stores a voice.
        connect(menu, &QComboBox::activated, this,
                [this, row] { platform::guard([this, row] { PopupMenu_Change(row.slot + 1); }); });
        m_PopupMenu.at(slot) = menu;
        break;
      }
      case Kind::Canvas:
        m_Canvas.at(slot) = platform::place(new QLabel(this), row.name, row.place);
        break;
      case Kind::Field: {
        m_Defaultvoice = platform::place(new QLineEdit(this), row.name, row.place);
        m_Defaultvoice->setReadOnly(true);
        m_Defaultvoice->setAlignment(Qt::AlignHCenter);
        platform::setColour(m_Defaultvoice, QPalette::Base, Qt::white);
        break;
      }
    }
  }
}

// ---- opening --------------------------------------------------------------------

void SetVoiceWnd::Event_Open() {
  m_Speech.s = platform::speech().Voices();
  // With no voice list at all, opening stops here by throwing.
  if (!m_Speech.s) throw platform::NilObject("the installed voices");
  const platform::SpeechVoices& voices = *m_Speech.s;
  const qint64 n = voices.VoiceCount();
  // Only the menus, the test buttons and the default button are disabled; Continue still works and
  // the portraits are still drawn.
  if (n <= 0) {
    // No speech on this machine: nothing to choose or hear.
    for (QComboBox* menu : m_PopupMenu) menu->setEnabled(false);
    m_DFBtn->setEnabled(false);
    for (QPushButton* button : m_SpeakButton) button->setEnabled(false);
    DrawPortraits();
    return;
  }

  const QString defaultName = voices.DefaultVoiceName();
  // An empty default name shows "?" and keeps the stored default name.
  if (!defaultName.isEmpty()) {
    m_Defaultvoice->setText(defaultName);
    VoiceGlobals::defaultvoicename = defaultName;
  } else {
    m_Defaultvoice->setText(QStringLiteral("?"));
  }
  // The default position changes only when the default name is found; otherwise the earlier
  // position stands.
  if (const qint64 row = rowOf(voices, VoiceGlobals::defaultvoicename); row > 0) VoiceGlobals::defaultvoicepos = row;

  for (qint64 i = 1; i <= n; ++i)
    for (QComboBox* menu : m_PopupMenu) menu->addItem(voices.VoiceName(i));

  if (preferenceFileExists()) {
    // A saved name that is no longer installed gives 0, which selects the placeholder.
    for (qint64 k = 0; k < 4; ++k) m_Voicepos.at(std::size_t(k)) = rowOf(voices, VoiceGlobals::voices.at(k));
    for (qint64 k = 0; k < 4; ++k) selectRow(PopupMenu(k), m_Voicepos.at(std::size_t(k)));
  } else {
    // Without a preference file, only the menus change; VoiceGlobals::voices keeps its names.
    for (QComboBox* menu : m_PopupMenu) selectRow(menu, VoiceGlobals::defaultvoicepos);
  }
  DrawPortraits();
}

void SetVoiceWnd::DrawPortraits() {
  for (qint64 k = 0; k < 4; ++k) {
    QLabel* canvas = Canvas(k);
    QImage picture(canvas->size(), QImage::Format_ARGB32);
    // A null image means it could not be made; the message is shown and the next canvas is tried.
    if (picture.isNull()) {
      platform::prompts().ok(QStringLiteral("Not enough memory to draw staff picture."));
      continue;
    }
    // A portrait that cannot be had leaves its canvas empty.
    const QImage portrait = kPortraits[k]();
    if (portrait.isNull()) continue;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole portrait is stretched to the canvas size (84 by 100), without keeping its
    // proportions.
    painter.drawImage(QRectF(0, 0, picture.width(), picture.height()), portrait,
                      QRectF(0, 0, portrait.width(), portrait.height()));
    painter.end();
    canvas->setPixmap(QPixmap::fromImage(picture));
  }
}

// ---- choosing and hearing -------------------------------------------------------

void SetVoiceWnd::PopupMenu_Change(qint64 m) {
  QComboBox* menu = PopupMenu(m - 1);
  // Stores the menu's text, so choosing row 0 stores the placeholder "Available Voices".
  VoiceGlobals::voices.at(m - 1) = menu->currentText();
}

void SetVoiceWnd::SpeakButton_Action(qint64 m) { TestVoice(m - 1); }

void SetVoiceWnd::TestVoice(qint64 n) {
  // Reads the stored name rather than the menu, so the last choice is what is heard.
  const QString name = VoiceGlobals::voices.at(n);
  const QString text = QStringLiteral("Hello would you like my voice to sound like...") + name;
  platform::ReadAloudSteps steps;
  // The caption shows the test sentence before the speech channel is opened.
  steps.beforeChannel = [this, text] { m_StaticText4->setText(text); };
  platform::SpeakInVoice(m_Speech, name, text, platform::VoiceChoice::ExactName, platform::StopRule::FirstAccepted,
                         false, steps);
}

void SetVoiceWnd::DFBtn_Action() {
  // Sets every name to the default and every menu to the default row, whether or not that name was
  // found.
  for (qint64 k = 0; k < 4; ++k) VoiceGlobals::voices.at(k) = VoiceGlobals::defaultvoicename;
  for (QComboBox* menu : m_PopupMenu) selectRow(menu, VoiceGlobals::defaultvoicepos);
}

void SetVoiceWnd::DoneBtn_Action() { close(); }
