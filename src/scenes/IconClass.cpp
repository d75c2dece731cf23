#include "scenes/IconClass.h"

#include <QPainter>

namespace SceneIcons {

namespace {

// Scene coordinates are small, but a position is a 64-bit figure: keep it
// within what the painter takes.
int paintCoordinate(qint64 v) {
  constexpr qint64 kLimit = 1 << 20;
  return int(v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v));
}

}  // namespace

void AppendGridIcons(std::vector<IconClass>& icons, qint64 count, const Grid& grid) {
  qint64 x = 35, y = grid.firstTop, row = 1, dx = 0, dy = 0;
  const qint64 lastDy = grid.layerDown * (kLayers - 1);
  for (qint64 n = 0; n < count; ++n) {
    icons.emplace_back(x - dx, y + dy);
    x += 40;
    if (x > 35 + 40 * (kColumns - 1)) {
      x = 35;
      y += 60;
      ++row;
      if (row > kRows) {
        row = 1;
        y = grid.firstTop;
        dy += grid.layerDown;
        dx += 4;
        if (dy > lastDy) break;
      }
    }
  }
}

QColor BackgroundColour() { return QColor(0x6B, 0xC6, 0xEF); }

void WipePatch(QPainter& painter, const QImage& backdrop, const QImage& sizer, qint64 x, qint64 y,
               const QColor& fallback) {
  if (sizer.isNull()) return;
  const QRect patch(paintCoordinate(x), paintCoordinate(y), sizer.width(), sizer.height());
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Where the patch leaves the backdrop's own pixels there is nothing to copy:
  // the background colour shows there, as it does on the scene.
  const QRect source = backdrop.isNull() ? QRect() : patch.intersected(backdrop.rect());
  if (source != patch) painter.fillRect(patch, fallback);
  if (!source.isEmpty()) painter.drawImage(source.topLeft(), backdrop, source);
  painter.restore();
}

void DrawPicture(QPainter& painter, const QImage& picture, qint64 x, qint64 y) {
  if (picture.isNull()) return;
  painter.drawImage(QPoint(paintCoordinate(x), paintCoordinate(y)), picture);
}

void DrawBackdrop(QPainter& painter, const QImage& backdrop, const QColor& background, int width, int height) {
  const QRect all(0, 0, width, height);
  painter.fillRect(all, background);
  if (!backdrop.isNull()) painter.drawImage(all, backdrop);
}

}  // namespace SceneIcons
