#pragma once
// The base of the plain windows opened from the menus and the office that
// exist once: the accessor makes the window on first use, over the office,
// and makes it again after it has closed.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include "platform/Guard.h"
#include "platform/widgets/WindowKit.h"

// How such a window stands on the desktop.
enum class WindowShape {
  Dialog,  // a dialog of a fixed size; Return, Enter and Escape dismiss it
  Window,  // a window of its own that the player may resize
};

// Where it stands when it shows.
enum class WindowPlacing {
  EveryShow,  // centred over the office every time it shows
  FirstShow,  // centred over the office the first time; later where the player moved it
};

// Self is the window class; it makes SingleWindow<Self> a friend so that the
// accessor can call its constructor, which takes the parent window.
template <class Self>
class SingleWindow : public QWidget {
 public:
  // The one window, created on first use and again after it closed.
  static Self* instance() {
    if (instance_.isNull()) instance_ = new Self(platform::OfficeWidgetIfAny());
    return instance_.data();
  }

 protected:
  SingleWindow(QWidget* parent, const QString& title, int width, int height, WindowShape shape,
               WindowPlacing placing)
      : QWidget(parent, shape == WindowShape::Dialog ? Qt::Dialog : Qt::Window), shape_(shape), placing_(placing) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (shape == WindowShape::Dialog)
      setFixedSize(width, height);
    else
      resize(width, height);
  }

  // What the window's button does, and for a dialog Return, Enter and Escape
  // too: close the window, unless the window says otherwise.
  virtual void Dismiss() { close(); }

  // Fills the window each time it shows, once it has been placed.
  virtual void Opening() {}

  // Makes button dismiss the window.
  void DismissWith(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this] { platform::guard([this] { Dismiss(); }); });
  }

  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    platform::guard([this] {
      if (placing_ == WindowPlacing::EveryShow || !testAttribute(Qt::WA_Moved)) {
        // Placed for the first time, the window stands in the middle of the
        // office's height too.
        if (!testAttribute(Qt::WA_Moved)) {
          if (const QWidget* office = platform::OfficeWidgetIfAny(); office && office != this)
            move(x(), office->y() + qMax(0, (office->height() - height()) / 2));
        }
        platform::CentreOverOffice(this);
      }
      Opening();
    });
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (shape_ == WindowShape::Dialog) {
      switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
          platform::guard([this] { Dismiss(); });
          return;
        default:
          break;
      }
    }
    QWidget::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    // A closed window is gone: the next call of the accessor makes a new one.
    if (event->isAccepted() && instance_.data() == this) instance_.clear();
  }

 private:
  const WindowShape shape_;
  const WindowPlacing placing_;
  static inline QPointer<Self> instance_;
};
