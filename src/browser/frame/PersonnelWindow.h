#pragma once
// "Personnel": the personnel department's hub page, leading to the hiring
// and the wage pages.

#include "browser/frame/HubPage.h"
#include "platform/widgets/WindowKit.h"

class PersonnelWindow : public platform::OneWindow<PersonnelWindow, HubPage> {
  Q_OBJECT

 public:
  PersonnelWindow();

  void StaticText5_MouseUp(int x, int y) override;  // "New Hires"
  void StaticText6_MouseUp(int x, int y) override;  // "Wages"
};
