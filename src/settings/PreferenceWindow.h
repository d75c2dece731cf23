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
  QPushButton* DonePushButton() const { return m_DonePushButton; }
  QLineEdit* CompanyNameEditField() const { return m_CompanyNameEditField; }
  QLabel* StaticText2() const { return m_StaticText2; }
  QCheckBox* EasyOrderCheckBox() const { return m_EasyOrderCheckBox; }
  QLineEdit* NewspaperNameEditField() const { return m_NewspaperNameEditField; }
  QLabel* StaticText3() const { return m_StaticText3; }
  QComboBox* AnimationSpeedPopupMenu() const { return m_AnimationSpeedPopupMenu; }
  QLabel* StaticText4() const { return m_StaticText4; }
  QCheckBox* SpeechOnCheckBox() const { return m_SpeechOnCheckBox; }
  QLabel* StaticText5() const { return m_StaticText5; }
  QComboBox* WorksheetTypePopupMenu() const { return m_WorksheetTypePopupMenu; }
  QPushButton* VoiceSetupBtn() const { return m_VoiceSetupBtn; }
  QSlider* GameSlider() const { return m_GameSlider; }
  QLabel* StaticText6() const { return m_StaticText6; }
  QLabel* StaticText7() const { return m_StaticText7; }
  QLabel* StaticText8() const { return m_StaticText8; }
  QLabel* StaticText9() const { return m_StaticText9; }
  QComboBox* CurrencyPopupMenu() const { return m_CurrencyPopupMenu; }
  QLineEdit* CurrencyEf() const { return m_CurrencyEf; }
  QLabel* StaticText10() const { return m_StaticText10; }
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

  QPushButton* m_DonePushButton = nullptr;
  QLineEdit* m_CompanyNameEditField = nullptr;
  QLabel* m_StaticText2 = nullptr;
  QCheckBox* m_EasyOrderCheckBox = nullptr;
  QLineEdit* m_NewspaperNameEditField = nullptr;
  QLabel* m_StaticText3 = nullptr;
  QComboBox* m_AnimationSpeedPopupMenu = nullptr;
  QLabel* m_StaticText4 = nullptr;
  QCheckBox* m_SpeechOnCheckBox = nullptr;
  QLabel* m_StaticText5 = nullptr;
  QComboBox* m_WorksheetTypePopupMenu = nullptr;
  QPushButton* m_VoiceSetupBtn = nullptr;
  QSlider* m_GameSlider = nullptr;
  QLabel* m_StaticText6 = nullptr;
  QLabel* m_StaticText7 = nullptr;
  QLabel* m_StaticText8 = nullptr;
  QLabel* m_StaticText9 = nullptr;
  QComboBox* m_CurrencyPopupMenu = nullptr;
  QLineEdit* m_CurrencyEf = nullptr;
  QLabel* m_StaticText10 = nullptr;
  QLineEdit* m_GstEF = nullptr;
};
