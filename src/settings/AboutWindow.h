#pragma once
// The about box: the program's name, version and the maker's links.

#include "shell/SingleWindow.h"

class QLabel;
class QPushButton;

class AboutWindow : public SingleWindow<AboutWindow> {
  Q_OBJECT
 protected:
  explicit AboutWindow(QWidget* parent);

 private:
  friend class SingleWindow<AboutWindow>;

  QLabel* IconCanvas_ = nullptr;
  QLabel* NameLabel_ = nullptr;
  QLabel* VersionLabel_ = nullptr;
  QLabel* LinksLabel_ = nullptr;
  QPushButton* OKButton_ = nullptr;
};
