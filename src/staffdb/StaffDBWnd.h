#pragma once
// "Staff Details": the staff record cards, a database exercise for the class.

#include <QDialog>
#include <QPointer>

class StaffDBWnd : public QDialog {
  Q_OBJECT
 public:
  static StaffDBWnd* instance();
  explicit StaffDBWnd(QWidget* parent = nullptr);

 private:
  static QPointer<StaffDBWnd> instance_;
};
