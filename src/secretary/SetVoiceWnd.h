#pragma once
// "Default Voices": the voice each of the four speaking characters uses,
// opened modally from the settings window's voice button.

#include "platform/widgets/PlainDialog.h"

class SetVoiceWnd : public platform::PlainDialog<SetVoiceWnd> {
  Q_OBJECT
 public:
  explicit SetVoiceWnd(QWidget* parent = nullptr);
};
