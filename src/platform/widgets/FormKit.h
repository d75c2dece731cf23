#pragma once
// Forms built in code: every control is named and placed at its rectangle by
// one helper, and the few kinds of control that several windows share are
// made here.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/Guard.h"

class QDialog;
class QFrame;
class QLabel;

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

// A white box with a thin black frame, as behind the scenes' counters.
QFrame* whiteBox(QWidget* parent);

// A one-line caption in black, plain text, not selectable, centred from top
// to bottom and aligned across as asked; bold or not.
QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment across, bool bold);

// A block of plain text, wrapped, from the top left, not selectable.
QLabel* textBlock(QWidget* parent, const QString& text);

// A modal dialog of a fixed size with only a title and a close box in its
// frame, deleted once it has closed.
void makeFixedModal(QDialog* dialog, const QString& title, int width, int height);

}  // namespace platform
