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
#include "platform/widgets/WindowKit.h"

class QDialog;
class QFont;
class QLabel;
class QLineEdit;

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

// The largest font size, in pixels and at most `pixels`, at which text in
// font is no wider than width on widget `on` (never below one pixel).
double fittingPixelSize(const QWidget* on, const QFont& font, const QString& text, double pixels, double width);

// Lets a one-line label show its whole text, whatever its length, without
// cutting what it says. Call after each change of its text. The label
// widens into the free room beside it (first the way its text runs: to the
// right when aligned left, to the left when aligned right; then the other
// way; both ways alike when centred), as far as the text of the nearest
// control beside it or the edge of a control it lies on; where the text is
// wider still, its font shrinks until it fits. Each call starts from
// the place and font the label had at its first call, so a shorter text
// takes them back; a label that its window has placed anew since (or given
// another font) starts from its new place.
void fitText(QLabel* label);

// Keeps a read-only field's text whole: whenever its text changes, its font
// shrinks as far as the text needs to fit across the field (its own font
// while the text fits), so no digit is scrolled out of sight.
void fitFigures(QLineEdit* field);

// Keeps a one-line field to at most `characters` whole characters however
// its text comes (typed, pasted, dropped, set), where the field's own
// maxLength counts UTF-16 units and so cuts a character beyond the basic
// plane (an emoji) in two. An edit that would pass the limit keeps as much
// of what it brought as fits, as maxLength does; the cursor stays after it.
void keepToCharacters(QLineEdit* field, qsizetype characters);

// Fits a label's text again, after its window laid its controls out anew;
// anything but a label fitted before is left alone.
void refitText(QWidget* widget);

// A modal dialog of a fixed size with a title and the buttons asked for (a
// close box only, unless told) in its frame, deleted once it has closed.
void makeFixedModal(QDialog* dialog, const QString& title, int width, int height, TitleBar bar = TitleBar::Close);

}  // namespace platform
