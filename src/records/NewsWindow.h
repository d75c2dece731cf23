#pragma once
// The weekly newspaper with the week's story about the computer market.

#include "office/StandIn.h"

class NewsWindow : public standin::Dialog<NewsWindow> {
  Q_OBJECT
 public:
  explicit NewsWindow(QWidget* parent = nullptr);
};
