#pragma once
// "Secretary Meeting": Zovid Vivi, the secretary, who answers questions about
// running the company.

#include <QDialog>
#include <QImage>
#include <QPointer>

class SecretaryDialogWindow : public QDialog {
  Q_OBJECT
 public:
  static SecretaryDialogWindow* instance();
  explicit SecretaryDialogWindow(QWidget* parent = nullptr);

  // Takes the secretary's portrait; the window draws its own.
  void LoadParameters(const QImage& picture);

 private:
  static QPointer<SecretaryDialogWindow> instance_;
};
