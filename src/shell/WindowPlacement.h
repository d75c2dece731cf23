#pragma once
// Placement of windows over the office window.

#include <QtGlobal>

class QWidget;

// The office window as a widget (made by its accessor when it does not
// exist yet), or nullptr when no office can be had or the installed office is
// not a widget (tests). Never throws.
QWidget* OfficeWidgetIfAny();

// The left edge that centres a window of the given width over the office:
// trunc((office width - width) / 2 + office left), truncated toward zero.
// Throws NilObject when no office window can be had.
qint64 LeftCentredOverOffice(qint64 width);

// Moves a window so that it stands horizontally centred over the office; its
// top stays where it is once the window has been placed (the first time it
// stands in the middle of the office's height).
void CentreOverOffice(QWidget* window);
