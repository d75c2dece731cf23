#pragma once
// Forms built in code: every control is named and placed at its rectangle by
// one helper, and the few kinds of control that several windows share are
// made here.

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/Guard.h"

class QDialog;
class QLabel;

#include "platform/widgets/WindowKit.h"

namespace platform {

// A control's rectangle in its window, in logical pixels.
struct Place {
  int left, top, width, height;
};

// Puts widget at its rectangle and returns it.
template <class W>
W* place(W* widget, const Place& p) {
  widget->setGeometry(p.left, p.top, p.width, p.height);
  return widget;
}

// Gives widget its name (the name tests find it by) and puts it at its
// rectangle; returns it.
template <class W>
W* place(W* widget, const char* name, const Place& p) {
  widget->setObjectName(QString::fromLatin1(name));
  return place(widget, p);
}

// The control of that name in window, of kind W; throws NilObject when
// there is none.
template <class W>
W* control(const QWidget* window, const char* name) {
  W* found = window->findChild<W*>(QString::fromLatin1(name));
  if (!found) throw NilObject(name);
  return found;
}

// Sets one colour of widget's palette.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A frame filled with its palette's Window colour, painted by itself rather
// than by Qt's background fill. A widget Qt fills is opaque to it, and Qt
// cuts every opaque child out of its window's painting: a window whose
// picture has such holes is drawn span by span, on helper threads, several
// times slower than in one piece. A box painted this way leaves its window
// whole; the little picture under the box is drawn and then covered.
class FilledFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A box of one colour with no frame.
FilledFrame* colourBox(QWidget* parent, const QColor& colour);

// A white box with a thin black frame, as behind the scenes' counters.
FilledFrame* whiteBox(QWidget* parent);

// A one-line caption in black, plain text, not selectable, centred from top
// to bottom and aligned across as asked; bold or not.
QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment across, bool bold);

// A block of plain text, wrapped, from the top left, not selectable.
QLabel* textBlock(QWidget* parent, const QString& text);

// A modal dialog of a fixed size with a title and the buttons asked for (a
// close box only, unless told) in its frame, deleted once it has closed.
void makeFixedModal(QDialog* dialog, const QString& title, int width, int height, TitleBar bar = TitleBar::Close);

}  // namespace platform
