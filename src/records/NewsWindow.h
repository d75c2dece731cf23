#pragma once
// The weekly newspaper with the week's story about the computer market.

#include "platform/widgets/PlainDialog.h"

class NewsWindow : public platform::PlainDialog<NewsWindow> {
  Q_OBJECT
 public:
  explicit NewsWindow(QWidget* parent = nullptr);
};
