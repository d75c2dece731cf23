#include "settings/PreferenceWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "model/DataFiles.h"
#include "model/FileLimits.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/rules/Settings.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "secretary/SetVoiceWnd.h"

namespace {

enum class Kind { Button, Field, Label, Check, Popup, Slider };

// How a control writes: the system font unless told, left-aligned unless told.
enum class Look { Plain, Right, Arial12, Centred, Centred12 };

struct ControlRow {
  const char* name;
  Kind kind;
  platform::Place place;
  const char* content;  // caption or text; a pop-up menu's rows split by "|"
  Look look;
  int selected;         // a pop-up menu's row at design time
};

// The controls in creation order, which is also their stacking and tab order.
constexpr ControlRow kControls[] = {
    {"DonePushButton", Kind::Button, {444, 253, 69, 20}, "Done", Look::Plain, 0},
    {"CompanyNameEditField", Kind::Field, {148, 23, 365, 22}, "", Look::Plain, 0},
    {"StaticText2", Kind::Label, {20, 24, 116, 20}, "Company Name", Look::Right, 0},
    {"EasyOrderCheckBox", Kind::Check, {314, 133, 225, 20}, "Enable Easy Order Option", Look::Plain, 0},
    {"NewspaperNameEditField", Kind::Field, {148, 58, 365, 22}, "", Look::Plain, 0},
    {"StaticText3", Kind::Label, {20, 59, 116, 20}, "Newspaper Name", Look::Right, 0},
    {"AnimationSpeedPopupMenu", Kind::Popup, {149, 99, 140, 20}, "Turbo|Fast|Medium|Slow", Look::Plain, 2},
    {"StaticText4", Kind::Label, {21, 99, 116, 20}, "Animation Speed", Look::Right, 0},
    {"SpeechOnCheckBox", Kind::Check, {314, 99, 225, 20}, "Enable Speech Buttons", Look::Plain, 0},
    {"StaticText5", Kind::Label, {21, 134, 116, 20}, "Worksheet Type", Look::Right, 0},
    {"WorksheetTypePopupMenu", Kind::Popup, {149, 134, 140, 20}, "Junior|Senior", Look::Plain, 1},
    {"VoiceSetupBtn", Kind::Button, {314, 174, 200, 20}, "Setup Staff Default Voices", Look::Plain, 0},
    {"GameSlider", Kind::Slider, {149, 165, 140, 29}, "", Look::Plain, 0},
    {"StaticText6", Kind::Label, {37, 167, 100, 20}, "Game Difficulty", Look::Right, 0},
    {"StaticText7", Kind::Label, {150, 190, 38, 20}, "Easy", Look::Arial12, 0},
    {"StaticText8", Kind::Label, {261, 190, 34, 20}, "Hard", Look::Arial12, 0},
    {"StaticText9", Kind::Label, {4, 221, 116, 20}, "ccurrency", Look::Right, 0},
    {"CurrencyPopupMenu", Kind::Popup, {133, 221, 100, 20}, "Dollars|Pounds|Euro|Other", Look::Plain, 2},
    {"CurrencyEf", Kind::Field, {249, 221, 40, 22}, "", Look::Centred, 0},
    {"StaticText10", Kind::Label, {322, 221, 100, 20}, "Sales Tax Rate", Look::Right, 0},
    {"gstEF", Kind::Field, {434, 220, 80, 22}, "", Look::Centred12, 0},
};

constexpr int kWidth = 543;
constexpr int kHeight = 293;

QWidget* makeControl(const ControlRow& row, QWidget* parent) {
  const QString content = QString::fromUtf8(row.content);
  QWidget* control = nullptr;
  switch (row.kind) {
    case Kind::Button: {
      auto* button = new QPushButton(content, parent);
      button->setAutoDefault(false);
      control = button;
      break;
    }
    case Kind::Field: {
      auto* field = new QLineEdit(content, parent);
      if (row.look == Look::Centred || row.look == Look::Centred12) field->setAlignment(Qt::AlignCenter);
      control = field;
      break;
    }
    case Kind::Label:
      control = platform::caption(parent, content, row.look == Look::Right ? Qt::AlignRight : Qt::AlignLeft, false);
      break;
    case Kind::Check:
      control = new QCheckBox(content, parent);
      break;
    case Kind::Popup: {
      auto* popup = new QComboBox(parent);
      popup->addItems(content.split(QLatin1Char('|')));
      popup->setCurrentIndex(row.selected);
      control = popup;
      break;
    }
    case Kind::Slider:
      control = new QSlider(Qt::Horizontal, parent);
      break;
  }
  QFont font = control->font();
  if (row.look == Look::Arial12) font.setFamily(platform::FontFamily(QStringLiteral("Arial")));
  if (row.look == Look::Arial12 || row.look == Look::Centred12) {
    font.setPixelSize(12);
    control->setFont(font);
  }
  return platform::place(control, row.name, row.place);
}

}  // namespace

PreferenceWindow::PreferenceWindow(QWidget* parent) : OneWindow(parent) {
  platform::makeFixedModal(this, QStringLiteral("Preferences"), kWidth, kHeight, platform::TitleBar::CloseMinMax);
  CreateControls();
  ConnectHandlers();
  StaticText10_Open();
  Event_Open();
  platform::CentreOnScreen(this);
}

void PreferenceWindow::CreateControls() {
  for (const ControlRow& row : kControls) makeControl(row, this);
  m_DonePushButton = platform::control<QPushButton>(this, "DonePushButton");
  m_CompanyNameEditField = platform::control<QLineEdit>(this, "CompanyNameEditField");
  m_StaticText2 = platform::control<QLabel>(this, "StaticText2");
  m_EasyOrderCheckBox = platform::control<QCheckBox>(this, "EasyOrderCheckBox");
  m_NewspaperNameEditField = platform::control<QLineEdit>(this, "NewspaperNameEditField");
  m_StaticText3 = platform::control<QLabel>(this, "StaticText3");
  m_AnimationSpeedPopupMenu = platform::control<QComboBox>(this, "AnimationSpeedPopupMenu");
  m_StaticText4 = platform::control<QLabel>(this, "StaticText4");
  m_SpeechOnCheckBox = platform::control<QCheckBox>(this, "SpeechOnCheckBox");
  m_StaticText5 = platform::control<QLabel>(this, "StaticText5");
  m_WorksheetTypePopupMenu = platform::control<QComboBox>(this, "WorksheetTypePopupMenu");
  m_VoiceSetupBtn = platform::control<QPushButton>(this, "VoiceSetupBtn");
  m_GameSlider = platform::control<QSlider>(this, "GameSlider");
  m_StaticText6 = platform::control<QLabel>(this, "StaticText6");
  m_StaticText7 = platform::control<QLabel>(this, "StaticText7");
  m_StaticText8 = platform::control<QLabel>(this, "StaticText8");
  m_StaticText9 = platform::control<QLabel>(this, "StaticText9");
  m_CurrencyPopupMenu = platform::control<QComboBox>(this, "CurrencyPopupMenu");
  m_CurrencyEf = platform::control<QLineEdit>(this, "CurrencyEf");
  m_StaticText10 = platform::control<QLabel>(this, "StaticText10");
  m_GstEF = platform::control<QLineEdit>(this, "gstEF");

  m_DonePushButton->setDefault(true);
  m_GameSlider->setRange(int(Rules::kEasiestPosition), int(Rules::kHardestPosition));
  m_GameSlider->setValue(1000);
  m_GameSlider->setSingleStep(1);
  m_GameSlider->setPageStep(20);
  m_GameSlider->setTickPosition(QSlider::NoTicks);
  m_GameSlider->setTracking(false);  // the position is stored when the thumb is let go
  m_GstEF->setMaxLength(Rules::kTaxRateLength);
  // The names and the symbol keep to what the preference file and a saved
  // game can hold, so nothing typed is lost at the next start; they are
  // counted in whole characters, so an emoji is never cut in two.
  platform::keepToCharacters(m_CompanyNameEditField, FileLimits::kNameLength);
  platform::keepToCharacters(m_NewspaperNameEditField, FileLimits::kNameLength);
  platform::keepToCharacters(m_CurrencyEf, FileLimits::kCurrencySymbolLength);
}

void PreferenceWindow::ConnectHandlers() {
  // Every handler runs inside the last-resort guard.
  auto bind = [this](auto* sender, auto signal, void (PreferenceWindow::*handler)()) {
    connect(sender, signal, this, [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
  };
  bind(m_DonePushButton, &QPushButton::clicked, &PreferenceWindow::DonePushButton_Action);
  bind(m_EasyOrderCheckBox, &QCheckBox::toggled, &PreferenceWindow::EasyOrderCheckBox_Action);
  bind(m_AnimationSpeedPopupMenu, &QComboBox::currentIndexChanged, &PreferenceWindow::AnimationSpeedPopupMenu_Change);
  bind(m_SpeechOnCheckBox, &QCheckBox::toggled, &PreferenceWindow::SpeechOnCheckBox_Action);
  bind(m_WorksheetTypePopupMenu, &QComboBox::currentIndexChanged, &PreferenceWindow::WorksheetTypePopupMenu_Change);
  bind(m_VoiceSetupBtn, &QPushButton::clicked, &PreferenceWindow::VoiceSetupBtn_Action);
  bind(m_GameSlider, &QSlider::valueChanged, &PreferenceWindow::GameSlider_ValueChanged);
  bind(m_CurrencyPopupMenu, &QComboBox::currentIndexChanged, &PreferenceWindow::CurrencyPopupMenu_Change);
}

void PreferenceWindow::StaticText10_Open() { m_StaticText10->setText(QStringLiteral("Sales Tax Rate")); }

void PreferenceWindow::Event_Open() {
  // The controls take the stored settings without their handlers: each
  // would only store back what was just read, and a price the slider cannot
  // show must stay as it is until the player moves the slider. The currency
  // rule alone runs, as a pick of the row would run it.
  const QSignalBlocker easyOrder(m_EasyOrderCheckBox), speed(m_AnimationSpeedPopupMenu),
      worksheets(m_WorksheetTypePopupMenu), currency(m_CurrencyPopupMenu), speech(m_SpeechOnCheckBox),
      slider(m_GameSlider);

  m_CompanyNameEditField->setText(Preferences::CompanyName);
  m_EasyOrderCheckBox->setChecked(Preferences::EasyOrderOption);
  m_NewspaperNameEditField->setText(Preferences::NewspaperName);
  if (const auto row = Rules::AnimationRowOfSpeed(Preferences::ProductionSpeed))
    m_AnimationSpeedPopupMenu->setCurrentIndex(int(*row));
  oldworksheetpref = Preferences::WorksheetType;
  if (Preferences::WorksheetType == 0 || Preferences::WorksheetType == 1)
    m_WorksheetTypePopupMenu->setCurrentIndex(int(Preferences::WorksheetType));
  const qint64 code = Globals::ccurrency;
  if (code >= 0 && code <= 3) {
    m_CurrencyPopupMenu->setCurrentIndex(int(code));
    CurrencyPopupMenu_Change();
    m_CurrencyEf->setText(Globals::CurrencySymbolFor(code));
  }
  m_SpeechOnCheckBox->setChecked(Preferences::SpeechOn);
  m_GameSlider->setValue(int(Rules::PositionOfPricePoint(Globals::kPricePoint)));
  oldcurrency = Globals::ccurrency;
  m_Oldsymbol = Globals::CurrencySymbol();
  const QString rate = Rules::TaxRateText(Globals::gstrate);
  // A longer rate (from a hand-edited file) is shown whole, so that Done
  // stores it unchanged.
  m_GstEF->setMaxLength(std::max<int>(Rules::kTaxRateLength, int(rate.size())));
  m_GstEF->setText(rate);
}

void PreferenceWindow::EasyOrderCheckBox_Action() { Preferences::EasyOrderOption = m_EasyOrderCheckBox->isChecked(); }

void PreferenceWindow::SpeechOnCheckBox_Action() { Preferences::SpeechOn = m_SpeechOnCheckBox->isChecked(); }

void PreferenceWindow::AnimationSpeedPopupMenu_Change() {
  if (const auto speed = Rules::AnimationSpeedOfRow(m_AnimationSpeedPopupMenu->currentIndex()))
    Preferences::ProductionSpeed = *speed;
}

void PreferenceWindow::WorksheetTypePopupMenu_Change() {
  const int row = m_WorksheetTypePopupMenu->currentIndex();
  if (row >= 0) Preferences::WorksheetType = row;
}

void PreferenceWindow::GameSlider_ValueChanged() {
  Globals::kPricePoint = Rules::PricePointOfPosition(m_GameSlider->value());
}

void PreferenceWindow::CurrencyPopupMenu_Change() {
  const int row = m_CurrencyPopupMenu->currentIndex();
  if (row >= 0) {
    Globals::ccurrency = row;
    if (row == 3) {
      m_CurrencyEf->setReadOnly(false);
      m_CurrencyEf->clear();
    } else {
      m_CurrencyEf->setText(Globals::CurrencySymbolFor(row));
      m_CurrencyEf->setReadOnly(true);
    }
  }
  m_CurrencyEf->setFocus();
}

void PreferenceWindow::VoiceSetupBtn_Action() { platform::runModal(SetVoiceWnd::instance()); }

void PreferenceWindow::DonePushButton_Action() {
  // The worksheets are read before the symbol is stored, so they take the
  // currency in force and the symbol stored before this Done.
  if (Preferences::WorksheetType != oldworksheetpref) Globals::LoadWorksheets();
  Rules::RenameCompany(m_CompanyNameEditField->text());
  Rules::RenameNewspaper(m_NewspaperNameEditField->text());
  Rules::StoreCurrencySymbol(m_CurrencyEf->text());
  Globals::gstrate = Rules::TaxRateOfText(m_GstEF->text());
  // A file that cannot be written is told once; the settings stay for the run.
  Preferences::WritePreferenceFile();
  accept();
  // The office shows its money in the new symbol: after a change of the
  // currency, and after a new symbol of the player's own too.
  if (Globals::ccurrency != oldcurrency || Globals::CurrencySymbol() != m_Oldsymbol)
    Globals::GetOfficeWindow().Refresh();
}

void PreferenceWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    m_DonePushButton->click();
    return;
  }
  OneWindow::keyPressEvent(event);
}
