#pragma once
// The top-ten table of companies, with the result of the year when there is one.

#include "platform/widgets/SingleWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TopTenWindow : public platform::SingleWindow<TopTenWindow> {
  Q_OBJECT
 public:
  QTableWidget* TopTenList() const { return TopTenList_; }

 protected:
  explicit TopTenWindow(QWidget* parent);
  // The table and the result as they stand now.
  void Opening() override;

 private:
  friend class SingleWindow<TopTenWindow>;

  QLabel* HeadingLabel_ = nullptr;
  QTableWidget* TopTenList_ = nullptr;
  QLabel* ResultLabel_ = nullptr;
  QPushButton* ContinueBtn_ = nullptr;
};
