/*
 * Paints the rectangle with its fill, then border rings one pixel wide from the outside in, ring i
 * inset by i pixels.
 */
#include "browser/frame/PageRectangle.h"

#include <algorithm>

#include <QPainter>

#include "platform/Guard.h"

PageRectangle::PageRectangle(const Look& look, QWidget* parent) : QWidget(parent), m_Look(look) {
}

void PageRectangle::paintEvent(QPaintEvent*) {
  platform::guard([this] {
    QPainter g(this);
    const QRect r = rect();
    g.fillRect(r, m_Look.fill);
    // The border is clamped to half the size so the rings never cross: a border of 3 on a 4 by 10
    // widget paints 2 rings.
    const int b = std::min({m_Look.border, r.width() / 2, r.height() / 2});
    for (int i = 0; i < b; ++i) {
      // Top and left first; bottom and right are drawn over the corners they share.
      g.fillRect(QRect(r.left() + i, r.top() + i, r.width() - 2 * i, 1), m_Look.topLeft);
      g.fillRect(QRect(r.left() + i, r.top() + i, 1, r.height() - 2 * i), m_Look.topLeft);
      g.fillRect(QRect(r.left() + i, r.bottom() - i, r.width() - 2 * i, 1), m_Look.bottomRight);
      g.fillRect(QRect(r.right() - i, r.top() + i, 1, r.height() - 2 * i), m_Look.bottomRight);
    }
  });
}
