#pragma once
// The settings window "Preferences", shown modally from Edit > Preferences.
//
// What is chosen with a check box, a pop-up menu or the slider is stored the
// moment it changes; what is typed (the two names, the own currency symbol,
// the tax rate) only by Done, which also writes the preference file, reloads
// the worksheets when their set changed and redraws the office when the
// currency changed. Return and Escape press Done; the close box drops what
// was typed and writes nothing.

#include <QString>
#include <QtGlobal>

#include "platform/widgets/WindowKit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class PreferenceWindow : public platform::OneWindow<PreferenceWindow> {
  Q_OBJECT
 public:
  // Builds the window, connects its handlers and runs the opening steps; the
  // opener shows it modally.
  explicit PreferenceWindow(QWidget* parent = nullptr);

  // The controls, in creation order.
  QPushButton* DonePushButton() const { return DonePushButton_; }
  QLineEdit* CompanyNameEditField() const { return CompanyNameEditField_; }
  QLabel* StaticText2() const { return StaticText2_; }
  QCheckBox* EasyOrderCheckBox() const { return EasyOrderCheckBox_; }
  QLineEdit* NewspaperNameEditField() const { return NewspaperNameEditField_; }
  QLabel* StaticText3() const { return StaticText3_; }
  QComboBox* AnimationSpeedPopupMenu() const { return AnimationSpeedPopupMenu_; }
  QLabel* StaticText4() const { return StaticText4_; }
  QCheckBox* SpeechOnCheckBox() const { return SpeechOnCheckBox_; }
  QLabel* StaticText5() const { return StaticText5_; }
  QComboBox* WorksheetTypePopupMenu() const { return WorksheetTypePopupMenu_; }
  QPushButton* VoiceSetupBtn() const { return VoiceSetupBtn_; }
  QSlider* GameSlider() const { return GameSlider_; }
  QLabel* StaticText6() const { return StaticText6_; }
  QLabel* StaticText7() const { return StaticText7_; }
  QLabel* StaticText8() const { return StaticText8_; }
  QLabel* StaticText9() const { return StaticText9_; }
  QComboBox* CurrencyPopupMenu() const { return CurrencyPopupMenu_; }
  QLineEdit* CurrencyEf() const { return CurrencyEf_; }
  QLabel* StaticText10() const { return StaticText10_; }
  QLineEdit* gstEF() const { return m_GstEF; }

  // The settings as the window opened on them.
  qint64 oldworksheetpref = 0;
  qint64 oldcurrency = 0;

  // Handlers.
  void DonePushButton_Action();
  void EasyOrderCheckBox_Action();
  void AnimationSpeedPopupMenu_Change();
  void SpeechOnCheckBox_Action();
  void WorksheetTypePopupMenu_Change();
  void VoiceSetupBtn_Action();
  void GameSlider_ValueChanged();
  void CurrencyPopupMenu_Change();
  void StaticText10_Open();
  void Event_Open();

 protected:
  // Escape presses Done as Return does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();

  // The currency symbol in force when the window opened.
  QString m_Oldsymbol;

  QPushButton* DonePushButton_ = nullptr;
  QLineEdit* CompanyNameEditField_ = nullptr;
  QLabel* StaticText2_ = nullptr;
  QCheckBox* EasyOrderCheckBox_ = nullptr;
  QLineEdit* NewspaperNameEditField_ = nullptr;
  QLabel* StaticText3_ = nullptr;
  QComboBox* AnimationSpeedPopupMenu_ = nullptr;
  QLabel* StaticText4_ = nullptr;
  QCheckBox* SpeechOnCheckBox_ = nullptr;
  QLabel* StaticText5_ = nullptr;
  QComboBox* WorksheetTypePopupMenu_ = nullptr;
  QPushButton* VoiceSetupBtn_ = nullptr;
  QSlider* GameSlider_ = nullptr;
  QLabel* StaticText6_ = nullptr;
  QLabel* StaticText7_ = nullptr;
  QLabel* StaticText8_ = nullptr;
  QLabel* StaticText9_ = nullptr;
  QComboBox* CurrencyPopupMenu_ = nullptr;
  QLineEdit* CurrencyEf_ = nullptr;
  QLabel* StaticText10_ = nullptr;
  QLineEdit* m_GstEF = nullptr;
};
