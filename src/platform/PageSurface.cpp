#include "platform/PageSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPen>

namespace platform {

namespace {

// The style the desktop falls back on when it has no font of the name.
QFont::StyleHint styleHintFor(const QString& name) {
  const QString n = name.toLower();
  if (n.contains(QLatin1String("courier")) || n.contains(QLatin1String("mono"))) return QFont::TypeWriter;
  if (n.contains(QLatin1String("arial")) || n.contains(QLatin1String("helvetica"))) return QFont::SansSerif;
  return QFont::Serif;
}

}  // namespace

PainterSurface::PainterSurface(std::unique_ptr<QPagedPaintDevice> device) : device_(std::move(device)) {
  if (!device_ || !painter_.begin(device_.get())) return;
  const int dpi = device_->logicalDpiY();
  if (dpi > 0) pointsPerDot_ = 72.0 / dpi;
  // One unit is one point.
  painter_.scale(1.0 / pointsPerDot_, 1.0 / pointsPerDot_);
  painter_.setPen(QPen(Qt::black, 1.0));
  painter_.setBrush(Qt::NoBrush);
  painter_.setRenderHint(QPainter::Antialiasing);
  fontChanged();
}

PainterSurface::~PainterSurface() {
  if (painter_.isActive()) painter_.end();
}

bool PainterSurface::isActive() const { return painter_.isActive(); }

double PainterSurface::width() const {
  return device_ ? device_->pageLayout().paintRect(QPageLayout::Point).width() : 0.0;
}

double PainterSurface::height() const {
  return device_ ? device_->pageLayout().paintRect(QPageLayout::Point).height() : 0.0;
}

void PainterSurface::fontChanged() {
  const PageFont& f = font();
  qfont_ = QFont(f.name);
  qfont_.setStyleHint(styleHintFor(f.name));
  qfont_.setHintingPreference(QFont::PreferNoHinting);
  // Text is set at the device's own resolution, where its measures are
  // finest, and converted to points.
  const double size = f.size > 0.0 && f.size < 1000.0 ? f.size : 12.0;
  qfont_.setPointSizeF(size);
  qfont_.setBold(f.bold);
}

double PainterSurface::stringWidth(const QString& text) const {
  if (!device_) return 0.0;
  return QFontMetricsF(qfont_, device_.get()).horizontalAdvance(text) * pointsPerDot_;
}

double PainterSurface::lineHeight() const {
  if (!device_) return 0.0;
  return QFontMetricsF(qfont_, device_.get()).lineSpacing() * pointsPerDot_;
}

void PainterSurface::drawString(const QString& text, double x, double y) {
  if (!painter_.isActive()) return;
  painter_.save();
  painter_.resetTransform();
  painter_.setFont(qfont_);
  painter_.drawText(QPointF(x / pointsPerDot_, y / pointsPerDot_), text);
  painter_.restore();
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
  if (painter_.isActive()) painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::drawRect(double left, double top, double width, double height) {
  if (painter_.isActive()) painter_.drawRect(QRectF(left, top, width, height));
}

void PainterSurface::drawPicture(const QImage& picture, double left, double top) {
  if (!painter_.isActive() || picture.isNull()) return;
  painter_.drawImage(QRectF(QPointF(left, top), picture.deviceIndependentSize()), picture);
}

void PainterSurface::nextPage() {
  if (painter_.isActive()) device_->newPage();
}

std::unique_ptr<PainterSurface> makePdfSurface(const QString& path, const QPageLayout& layout) {
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setCreator(QStringLiteral("Marlet"));
  writer->setPageLayout(layout);
  auto surface = std::make_unique<PainterSurface>(std::move(writer));
  if (!surface->isActive()) return nullptr;
  return surface;
}

}  // namespace platform
