#pragma once
// The base of the plain windows of the menus that exist once (the top ten,
// the preferences, the about box, the business log, the worksheets): made
// on first use with the office as their parent, and again once closed
// (WindowKit.h); deleted once closed; centred over the office when shown.
//
//   class AboutWindow : public platform::SingleWindow<AboutWindow> {
//     Q_OBJECT
//    protected:
//     explicit AboutWindow(QWidget* parent)
//         : SingleWindow(parent, "About Marlet", 307, 361, WindowShape::Dialog, WindowPlacing::FirstShow,
//                        TitleBar::Close) {
//       ...controls; DismissWith(m_OKButton);
//     }
//    private:
//     friend class SingleWindow<AboutWindow>;  // the accessor makes it
//   };
//
//   AboutWindow::instance()->show();

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include "platform/Guard.h"
#include "platform/widgets/WindowKit.h"

namespace platform {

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

template <class Self>
class SingleWindow : public OneWindow<Self, QWidget> {
  using Accessor = OneWindow<Self, QWidget>;

 public:
  // The one window, made on first use and again once it has closed.
  static Self* instance() {
    return Accessor::instanceMadeBy([] { return new Self(OfficeWidgetIfAny()); });
  }

 protected:
  using WindowShape = platform::WindowShape;
  using WindowPlacing = platform::WindowPlacing;
  using TitleBar = platform::TitleBar;

  SingleWindow(QWidget* parent, const QString& title, int width, int height, WindowShape shape,
               WindowPlacing placing, TitleBar bar)
      : Accessor(parent, TitleBarFlags(shape == WindowShape::Dialog ? Qt::Dialog : Qt::Window, bar)),
        m_Shape(shape),
        m_Placing(placing) {
    this->setAttribute(Qt::WA_DeleteOnClose);
    this->setWindowTitle(title);
    if (shape == WindowShape::Dialog)
      this->setFixedSize(width, height);
    else
      this->resize(width, height);
  }

  // What the window's button does, and for a dialog Return, Enter and Escape
  // too: close the window, unless the window says otherwise.
  virtual void Dismiss() { this->close(); }

  // Fills the window each time it shows, once it has been placed.
  virtual void Opening() {}

  // Makes button dismiss the window.
  void DismissWith(QPushButton* button) {
    QObject::connect(button, &QPushButton::clicked, this, [this] { guard([this] { Dismiss(); }); });
  }

  // Placed before it shows: the first time over the office both ways, then
  // across it by the centring rule; shown again, centred across once more
  // or left where the player moved it.
  void Showing(bool first) override {
    if (first) CentreOverParent(this);
    if (first || m_Placing == WindowPlacing::EveryShow) CentreOverOffice(this);
  }

  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    guard([this] { Opening(); });
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (m_Shape == WindowShape::Dialog) {
      switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
          guard([this] { Dismiss(); });
          return;
        default:
          break;
      }
    }
    QWidget::keyPressEvent(event);
  }

 private:
  const WindowShape m_Shape;
  const WindowPlacing m_Placing;
};

}  // namespace platform
