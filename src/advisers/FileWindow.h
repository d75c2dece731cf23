#pragma once
// "Parts Database": what each of the eight computer parts is and does.

#include "office/StandIn.h"

class FileWindow : public standin::Dialog<FileWindow> {
  Q_OBJECT
 public:
  explicit FileWindow(QWidget* parent = nullptr);
};
