#pragma once
// "Home": the start page of the office computer's browser.

#include <QDialog>
#include <QPointer>

class HomeWindow : public QDialog {
  Q_OBJECT
 public:
  static HomeWindow* instance();
  explicit HomeWindow(QWidget* parent = nullptr);

 private:
  static QPointer<HomeWindow> instance_;
};
