#include "platform/widgets/SpeakerIcon.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Guard.h"

namespace platform {

SpeakerIcon::SpeakerIcon(QWidget* parent, std::function<QImage()> picture, std::function<void()> pressed)
    : QWidget(parent), picture_(std::move(picture)), pressed_(std::move(pressed)) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Read aloud"));
}

void SpeakerIcon::paintEvent(QPaintEvent*) {
  guard([this] {
    const QImage icon = picture_ ? picture_() : QImage();
    if (icon.isNull()) return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(rect(), icon, icon.rect());
  });
}

void SpeakerIcon::mousePressEvent(QMouseEvent* event) {
  event->accept();
  guard([this] {
    if (pressed_) pressed_();
  });
}

}  // namespace platform
