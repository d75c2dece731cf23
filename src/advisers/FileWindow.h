#pragma once
// "Parts Database": what each of the eight computer parts is and does.

#include <QDialog>
#include <QPointer>

class FileWindow : public QDialog {
  Q_OBJECT
 public:
  static FileWindow* instance();
  explicit FileWindow(QWidget* parent = nullptr);

 private:
  static QPointer<FileWindow> instance_;
};
