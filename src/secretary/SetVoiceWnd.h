#pragma once
// "Default Voices": the player chooses, among the voices installed on the
// machine, the voice of each of the four characters who speak (Dirura,
// Vazid, Rizad and Zovid Vivi), hears it say a test sentence, or sets all
// four to the machine's default voice. A choice takes effect at once; the
// preference file keeps it from its next writing. Opened modally from the
// settings window's voice button.

#include <array>

#include <QtGlobal>

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SetVoiceWnd : public platform::OneWindow<SetVoiceWnd> {
  Q_OBJECT
 public:
  explicit SetVoiceWnd(QWidget* parent = nullptr);

  // The voice menu, test button and portrait of character n (0 to 3).
  QComboBox* PopupMenu(qint64 n) const { return m_PopupMenu.at(std::size_t(n)); }
  QPushButton* SpeakButton(qint64 n) const { return m_SpeakButton.at(std::size_t(n)); }
  QLabel* Canvas(qint64 n) const { return m_Canvas.at(std::size_t(n)); }
  QLabel* StaticText4() const { return m_StaticText4; }
  QLineEdit* defaultvoice() const { return m_Defaultvoice; }
  QPushButton* DFBtn() const { return m_DFBtn; }
  QPushButton* DoneBtn() const { return m_DoneBtn; }

  // Says the test sentence in the voice stored for character n (0 to 3),
  // whether speech is on or off.
  void TestVoice(qint64 n);

  // Handlers; menu m (1 to 4) and button m belong to character m - 1.
  void PopupMenu_Change(qint64 m);
  void SpeakButton_Action(qint64 m);
  void DFBtn_Action();
  void DoneBtn_Action();
  void Event_Open();

  // The menu row of each character's saved voice, found at opening.
  const std::array<qint64, 5>& voicepos() const { return m_Voicepos; }

 private:
  void CreateControls();
  void DrawPortraits();

  QLabel* m_StaticText3 = nullptr;
  QLabel* m_StaticText4 = nullptr;
  QPushButton* m_DoneBtn = nullptr;
  QLineEdit* m_Defaultvoice = nullptr;
  QPushButton* m_DFBtn = nullptr;
  std::array<QComboBox*, 4> m_PopupMenu{};
  std::array<QPushButton*, 4> m_SpeakButton{};
  std::array<QLabel*, 4> m_Canvas{};
  std::array<QLabel*, 4> m_NameLabel{};

  std::array<qint64, 5> m_Voicepos{};
  platform::HeldSpeech m_Speech;  // s, the voices listed at opening; c, the last test's channel
};
