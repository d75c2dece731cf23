#pragma once
// The weekly newspaper with the week's story about the computer market.

#include <QDialog>
#include <QPointer>

class NewsWindow : public QDialog {
  Q_OBJECT
 public:
  static NewsWindow* instance();
  explicit NewsWindow(QWidget* parent = nullptr);

 private:
  static QPointer<NewsWindow> instance_;
};
