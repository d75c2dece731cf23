#pragma once
// The about box: the program's name, version and the maker's links.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  // The one about box, created on first use and again after it closed.
  static AboutWindow* instance();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  explicit AboutWindow(QWidget* parent);

 private:
  QLabel* IconCanvas_ = nullptr;
  QLabel* NameLabel_ = nullptr;
  QLabel* VersionLabel_ = nullptr;
  QLabel* LinksLabel_ = nullptr;
  QPushButton* OKButton_ = nullptr;
  static QPointer<AboutWindow> instance_;
};
