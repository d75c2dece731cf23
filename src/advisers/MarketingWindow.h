#pragma once
// "Marketing Department": the market analyst's view of the market.

#include "platform/widgets/PlainDialog.h"

class MarketingWindow : public platform::PlainDialog<MarketingWindow> {
  Q_OBJECT
 public:
  explicit MarketingWindow(QWidget* parent = nullptr);
};
