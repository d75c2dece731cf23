#pragma once
// "Home": the start page of the office computer's browser.

#include "office/StandIn.h"

class HomeWindow : public standin::Dialog<HomeWindow> {
  Q_OBJECT
 public:
  explicit HomeWindow(QWidget* parent = nullptr);
};
