#pragma once
// The top-ten table of companies, with the result of the year when there is one.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class TopTenWindow : public QWidget {
  Q_OBJECT
 public:
  // The one top-ten window, created on first use and again after it closed.
  static TopTenWindow* instance();

  QTableWidget* TopTenList() const { return TopTenList_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  explicit TopTenWindow(QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  void fill();

  QLabel* HeadingLabel_ = nullptr;
  QTableWidget* TopTenList_ = nullptr;
  QLabel* ResultLabel_ = nullptr;
  QPushButton* ContinueBtn_ = nullptr;
  static QPointer<TopTenWindow> instance_;
};
