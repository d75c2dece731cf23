#pragma once
// The plain layout shared by the simpler windows opened from the office: a
// title strip in the office's blue, an optional portrait, a text and a
// Continue button that closes the window. The window takes its own top
// (centred on the available screen area); the office sets its left.

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>

class QLabel;

namespace standin {

struct Page {
  QLabel* heading = nullptr;
  QLabel* picture = nullptr;
  QLabel* text = nullptr;
};

// Lays out dialog at the given size and title. The picture column is made
// only when withPicture is true.
Page Build(QDialog* dialog, const QString& title, int width, int height, const QString& heading,
           const QString& text, bool withPicture);

// Shows picture scaled into the label; a null picture leaves it empty.
void SetPicture(QLabel* label, const QImage& picture);

// The base of these windows: each exists once, made on first use by its
// accessor and made again after it has been deleted; it deletes itself once
// closed. Self is the window class.
template <class Self>
class Dialog : public QDialog {
 public:
  // The one window.
  static Self* instance() {
    if (instance_.isNull()) instance_ = new Self();
    return instance_.data();
  }

 protected:
  explicit Dialog(QWidget* parent) : QDialog(parent) { setAttribute(Qt::WA_DeleteOnClose); }

 private:
  static inline QPointer<Self> instance_;
};

}  // namespace standin
