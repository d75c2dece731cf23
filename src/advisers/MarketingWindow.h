#pragma once
// "Marketing Department": the market analyst's view of the market.

#include "office/StandIn.h"

class MarketingWindow : public standin::Dialog<MarketingWindow> {
  Q_OBJECT
 public:
  explicit MarketingWindow(QWidget* parent = nullptr);
};
