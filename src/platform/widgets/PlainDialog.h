#pragma once
// The plain dialog: a window that exists once (WindowKit.h) and shows a
// title strip in the office's blue, an optional portrait, a text and a
// Continue button that closes it. It deletes itself once closed; it stands
// in the middle of the screen until the one who opens it places it (most
// centre it over the office).
//
//   class NoticeWindow : public platform::PlainDialog<NoticeWindow> {
//     Q_OBJECT
//    public:
//     explicit NoticeWindow(QWidget* parent = nullptr) : PlainDialog(parent) {
//       platform::BuildPlainPage(this, "Notice", 520, 300, "Notice", text, false);
//     }
//   };

#include <QDialog>
#include <QImage>
#include <QString>

#include "platform/widgets/WindowKit.h"

class QLabel;

namespace platform {

// The controls of a plain page: HeadingStaticText, StaffPicture (only with
// a portrait) and DescriptionStaticText; the button is ContinueBtn.
struct PlainPage {
  QLabel* heading = nullptr;
  QLabel* picture = nullptr;
  QLabel* text = nullptr;
};

// Lays out dialog at the given size and title, in the middle of the screen.
// The portrait's column is made only when withPicture is true.
PlainPage BuildPlainPage(QDialog* dialog, const QString& title, int width, int height, const QString& heading,
                         const QString& text, bool withPicture);

// Shows picture scaled into label; a null picture leaves it empty.
void ShowPlainPicture(QLabel* label, const QImage& picture);

// The base of the plain dialogs. Self is the window class.
template <class Self>
class PlainDialog : public OneWindow<Self, QDialog> {
 protected:
  explicit PlainDialog(QWidget* parent) : OneWindow<Self, QDialog>(parent) {
    this->setAttribute(Qt::WA_DeleteOnClose);
  }
};

}  // namespace platform
