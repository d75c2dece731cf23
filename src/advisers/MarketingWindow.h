#pragma once
// "Marketing Department": the market analyst's view of the market.

#include <QDialog>
#include <QPointer>

class MarketingWindow : public QDialog {
  Q_OBJECT
 public:
  static MarketingWindow* instance();
  explicit MarketingWindow(QWidget* parent = nullptr);

 private:
  static QPointer<MarketingWindow> instance_;
};
