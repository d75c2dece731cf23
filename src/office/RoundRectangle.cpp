/*
 * Paints the rounded rectangle and accepts mouse presses, so that they stop here instead of
 * passing on to the parent widget.
 */
#include "office/RoundRectangle.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Guard.h"

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void RoundRectangle::paintEvent(QPaintEvent*) {
  platform::guard([&] {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen's stroke is centred on the path, so insetting by half the border width keeps the
    // whole stroke inside the widget: a width of 2 gives a 1-pixel inset.
    const double inset = BorderWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPen pen(BorderColor);
    pen.setWidthF(BorderWidth);
    p.setPen(pen);
    p.setBrush(FillColor);
    p.drawRoundedRect(r, OvalWidth / 2.0, OvalHeight / 2.0);
  });
}

void RoundRectangle::mousePressEvent(QMouseEvent* event) { event->accept(); }
