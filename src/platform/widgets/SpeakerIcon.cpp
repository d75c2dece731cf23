/*
 * Draws a picture fetched fresh at every paint, stretched with smooth scaling over the whole
 * widget, and passes mouse presses on to a callback. Both callbacks run inside guard.
 */
#include "platform/widgets/SpeakerIcon.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Guard.h"

namespace platform {

SpeakerIcon::SpeakerIcon(QWidget* parent, std::function<QImage()> picture, std::function<void()> pressed)
    : QWidget(parent), m_Picture(std::move(picture)), m_Pressed(std::move(pressed)) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Read aloud"));
}

void SpeakerIcon::paintEvent(QPaintEvent*) {
  guard([this] {
    const QImage icon = m_Picture ? m_Picture() : QImage();
    if (icon.isNull()) return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(rect(), icon, icon.rect());
  });
}

void SpeakerIcon::mousePressEvent(QMouseEvent* event) {
  // The press is accepted before the callback runs, so it does not go on to the parent widget.
  event->accept();
  guard([this] {
    if (m_Pressed) m_Pressed();
  });
}

}  // namespace platform
