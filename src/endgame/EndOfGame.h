#pragma once
// The end-of-game services the weekly close calls through the model's hooks:
// the auditor's report and the top-ten name window.

#include "model/Services.h"

class EndOfGame final : public EndOfGameServices {
 public:
  void PrintReport() override;
  void AskTopTenName() override;

  // The one instance the program installs.
  static EndOfGame& instance();
};
