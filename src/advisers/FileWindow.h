#pragma once
// "Parts Database": what each of the eight computer parts is and does.

#include "platform/widgets/PlainDialog.h"

class FileWindow : public platform::PlainDialog<FileWindow> {
  Q_OBJECT
 public:
  explicit FileWindow(QWidget* parent = nullptr);
};
