#pragma once
// "Default Voices": the voice each of the four speaking characters uses,
// opened modally from the settings window's voice button.

#include "office/StandIn.h"

class SetVoiceWnd : public standin::Dialog<SetVoiceWnd> {
  Q_OBJECT
 public:
  explicit SetVoiceWnd(QWidget* parent = nullptr);
};
