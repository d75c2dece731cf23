#pragma once
// The kit for windows that exist once: one accessor and one way of standing
// over the office. Every one-of-a-kind window of the program uses it; a new
// window needs nothing else:
//
//   class NewsWindow : public platform::OneWindow<NewsWindow> {   // a QDialog
//     Q_OBJECT
//    public:
//     explicit NewsWindow(QWidget* parent = nullptr);
//   };
//
//   NewsWindow* paper = NewsWindow::instance();  // made now, or the open one
//   platform::CentreOverOffice(paper);           // before it is shown
//   platform::runModal(paper);
//
// - OneWindow<Self, Base> is the accessor. Base is the Qt class the window
//   is (QDialog unless given: QWidget, QMainWindow...). instance() makes the
//   window on first use and again once it has closed, however it closed: its
//   close box, close(), or a dialog's done(), accept() and reject(). A window
//   that is closed but not yet deleted is no longer the instance. Arguments
//   of instance() go to the constructor when a window is made, and are
//   ignored otherwise. The constructor must be reachable from OneWindow
//   (public, or OneWindow made a friend).
// - CentreOverOffice is the placement that most windows opened from the
//   office and the menus take: left edge from the office, top edge from the
//   window's own placement, and then the one clamp that keeps the whole frame
//   (title bar included) inside the screen's available area. The window's own
//   placement, the top it keeps, is CentreOnScreen or CentreOverParent.
// - Every placement is made before the window shows (by its opener, its
//   constructor, or Showing() below), or once the desktop has framed it:
//   the desktop then puts the window's frame where it was asked. A window
//   moved while it is being shown, before the desktop has framed it, would
//   get its inside there instead, and stand a frame's width off.
// - The plain base built on it: SingleWindow.h (a window of the menus that
//   closes on Return and Escape and stands over the office each time it
//   shows).

#include <type_traits>
#include <utility>

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/Guard.h"

namespace platform {

template <class Self, class Base = QDialog>
class OneWindow : public Base {
 public:
  // The one window, made on first use and again once it has closed.
  template <class... Args>
  static Self* instance(Args&&... args) {
    return instanceMadeBy([&] { return new Self(std::forward<Args>(args)...); });
  }

  // The same, for a base that makes the window its own way: make() is
  // called for a new window only, and returns it.
  template <class Make>
  static Self* instanceMadeBy(Make&& make) {
    if (m_Live.isNull() || m_Live->m_Closed) m_Live = make();
    return m_Live.data();
  }

  // The window while it is open (made and not closed), else nullptr.
  static Self* existing() { return m_Live.isNull() || m_Live->m_Closed ? nullptr : m_Live.data(); }

  // True once the window has closed; it is then no longer the instance.
  bool IsClosed() const { return m_Closed; }

  // A window is never copied or moved (the constructor below would
  // otherwise be taken for a move of a window with Q_OBJECT).
  OneWindow(const OneWindow&) = delete;
  OneWindow(OneWindow&&) = delete;
  OneWindow& operator=(const OneWindow&) = delete;
  OneWindow& operator=(OneWindow&&) = delete;

 protected:
  template <class... Args>
  explicit OneWindow(Args&&... args) : Base(std::forward<Args>(args)...) {
    if constexpr (std::is_base_of_v<QDialog, Base>)
      QObject::connect(this, &QDialog::finished, this, [this] { m_Closed = true; });
  }

  // Runs just before the window shows (first: its first showing), before
  // the desktop makes and frames it: a window that places itself does so
  // here. Failures are reported and the window shows all the same.
  virtual void Showing(bool first) { (void)first; }

  void setVisible(bool visible) override {
    if (visible && !this->isVisible()) {
      const bool first = !m_Shown;
      m_Shown = true;
      guard([&] { Showing(first); });
    }
    Base::setVisible(visible);
  }

  // A close that the window accepted ends it as the instance; the window's
  // own closeEvent has decided by then.
  bool event(QEvent* e) override {
    const bool handled = Base::event(e);
    if (e->type() == QEvent::Close && e->isAccepted()) m_Closed = true;
    return handled;
  }

  // For a window that is over before it closes (a week that has ended): the
  // accessor makes a new one from now on.
  void MarkClosed() { m_Closed = true; }

 private:
  bool m_Closed = false;
  bool m_Shown = false;
  static inline QPointer<Self> m_Live;
};

// The buttons in a window's title bar, as the window's layout lists them; a
// window manager draws what they allow (some draw a minimise button on every
// window whatever it is told, and a dimmed maximise button on one of a
// fixed size).
enum class TitleBar {
  Close,        // a close box only
  CloseMinMax,  // close, minimise and maximise
};

// The window flags of a top-level window of the given kind (Qt::Window or
// Qt::Dialog) with a title and those buttons, and no others.
Qt::WindowFlags TitleBarFlags(Qt::WindowType kind, TitleBar bar);

// Gives window those flags; before it shows, as changing them hides it.
void SetTitleBar(QWidget* window, Qt::WindowType kind, TitleBar bar);

// The left edge that centres a window of the given width over an office at
// officeLeft with officeWidth: trunc((officeWidth - width) / 2 + officeLeft),
// the widths subtracted as whole numbers and the rest in double precision.
qint64 CentredLeft(qint64 officeLeft, qint64 officeWidth, qint64 width);

// Moves window so that it stands horizontally centred over the office
// window, its top where the window's own placement put it; then keeps it on
// the screen (KeepOnScreen). Throws NilObject when there is no office.
void CentreOverOffice(QWidget* window);

// The desktop's placement of a window over its parent window, the office:
// its frame centred on the office's frame both ways, kept on the screen.
// Where the office is no window (tests), it stands in the middle of the
// screen's height and across the office's width; without an office, in the
// middle of the screen (CentreOnScreen).
void CentreOverParent(QWidget* window);

// The one clamp: moves window, as little as it takes, so that its whole
// frame lies inside the screen's available area; a window too large for the
// area keeps its title bar at the area's top and left edge.
void KeepOnScreen(QWidget* window);

// Moves window into the middle of the screen's available area, its frame
// included.
void CentreOnScreen(QWidget* window);

// The office as a widget (made by its accessor when it does not exist yet),
// or nullptr when no office can be had or the installed one is no widget
// (tests). Never throws.
QWidget* OfficeWidgetIfAny();

}  // namespace platform
