/*
 * Passes the widget's paint and mouse events to the handlers attached to it, each call run inside
 * platform::guard. A left press records whether MouseDown claimed it, and only a claimed press
 * lets the matching left release call MouseUp.
 */
#include "platform/widgets/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Guard.h"

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*) {
  platform::guard([&] {
    if (!Paint) return;
    QPainter painter(this);
    Paint(*this, painter);
  });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  // Reset before the handler runs, so a press whose handler is missing or throws leaves the
  // release unclaimed.
  m_Claimed = false;
  platform::guard([&] { m_Claimed = MouseDown && MouseDown(*this, p.x(), p.y()); });
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first.
  mousePressEvent(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !m_Claimed) return;
  // Cleared first, so a second release with no new press calls nothing.
  m_Claimed = false;
  const QPoint p = event->position().toPoint();
  platform::guard([&] {
    if (MouseUp) MouseUp(*this, p.x(), p.y());
  });
}

void Canvas::enterEvent(QEnterEvent*) {
  platform::guard([&] {
    if (MouseEnter) MouseEnter(*this);
  });
}

void Canvas::leaveEvent(QEvent*) {
  platform::guard([&] {
    if (MouseExit) MouseExit(*this);
  });
}
