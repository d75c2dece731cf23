#pragma once
// "Staff Details": the staff record cards, a database exercise for the class.

#include "office/StandIn.h"

class StaffDBWnd : public standin::Dialog<StaffDBWnd> {
  Q_OBJECT
 public:
  explicit StaffDBWnd(QWidget* parent = nullptr);
};
