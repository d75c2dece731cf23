/*
 * Draws a bar graph widget. The bargraph functions compute bar, grid and frame geometry as plain
 * numbers using clamped integer arithmetic. Draw turns that geometry into fills on an off-screen
 * white image, then copies the image to the widget in one call. The scale is recomputed from the
 * current height and GraphYMax at every draw, so a resize or a new maximum takes effect on the
 * next paint. Points, margin, colour, frame and grid counts are set through the setters and only
 * read while painting.
 */
#include "browser/accounts/BarGraphClass.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace bargraph {

using platform::addClamped;
using platform::mulClamped;
using platform::subClamped;
using platform::truncToInteger;

qint64 BarWidth(qint64 width, qint64 margin, qint64 count) {
  if (count <= 0) return 0;
  // Example: width 260, margin 10 and 21 bars give 260 - 10 - 42 + 1 = 209, and 209 / 21 truncates
  // to 9. The bars then start at x 0, 11, 22 and so on.
  const qint64 free = addClamped(subClamped(subClamped(width, margin), mulClamped(2, count)), 1);
  return truncToInteger(static_cast<double>(free) / static_cast<double>(count));
}

std::vector<BarShape> BarShapes(const std::vector<double>& values, qint64 width, qint64 height, qint64 margin,
                                double yScale) {
  std::vector<BarShape> bars;
  // If the maximum is still 0, the scale is height / 0, which is infinite, so no bars are drawn.
  if (!std::isfinite(yScale) || values.empty()) return bars;
  const qint64 count = static_cast<qint64>(values.size());
  const qint64 barWidth = BarWidth(width, margin, count);
  if (barWidth <= 0) return bars;
  const double base = static_cast<double>(height) + static_cast<double>(margin);
  bars.reserve(values.size());
  qint64 x = 0;
  for (const double value : values) {
    // With height 100, margin 10 and scale 0.1, a value of 500 gives a top of 110 - 50 = 60.
    bars.push_back({x, barWidth, base - value * yScale});
    x = addClamped(x, addClamped(barWidth, 2));
  }
  return bars;
}

std::optional<QRect> BarPixels(const BarShape& bar, int width, int height) {
  // "Not below the lower edge" is false for NaN too.
  if (!(bar.top < static_cast<double>(height)) || bar.left >= width || bar.width <= 0) return std::nullopt;
  // Continuing that example, a top of 60 in a 100-high picture fills rows 60 to 99, a rectangle 40
  // high. A top above the picture is clamped to row 0.
  const qint64 top = bar.top <= 0.0 ? 0 : truncToInteger(std::floor(bar.top));
  const qint64 right = std::min<qint64>(addClamped(bar.left, bar.width), width);
  const qint64 left = std::max<qint64>(bar.left, 0);
  if (right <= left) return std::nullopt;
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(height - top));
}

std::vector<QLineF> GridLines(qint64 width, qint64 height, qint64 margin, qint64 vLineCount) {
  std::vector<QLineF> lines;
  if (vLineCount < 2) return lines;
  const qint64 half = margin / 2;  // truncated toward zero
  const double base = static_cast<double>(subClamped(height, half));
  const double right = static_cast<double>(subClamped(width, half));
  // Example: height 100, margin 10 and vLineCount 5 give half 5, base 95 and step 18, so the lines
  // lie at y 77, 59, 41 and 23.
  const double step = static_cast<double>(subClamped(height, margin)) / static_cast<double>(vLineCount);
  const qint64 count = std::min(vLineCount - 1, kMaxGridLines);
  lines.reserve(static_cast<std::size_t>(count));
  for (qint64 i = 1; i <= count; ++i) {
    const double y = base - static_cast<double>(i) * step;
    lines.emplace_back(static_cast<double>(half), y, right, y);
  }
  return lines;
}

int GridRow(double y) {
  const double row = std::floor(y);
  if (!(row > -1.0)) return -1;  // above the picture, or no number
  // The cap keeps the cast to int in range; rows that large are later skipped as lying below the
  // picture.
  return static_cast<int>(std::min(truncToInteger(row), qint64{1} << 30));
}

std::vector<QRect> FrameEdges(int width, int height) {
  const int w = width - 1;
  const int h = height - 1;
  if (w <= 0 || h <= 0) return {};
  // Example: a 10 by 8 widget gives a top edge (0,0,9,1), bottom (0,6,9,1), left (0,0,2,7) and
  // right (7,0,2,7).
  return {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, std::min(2, w), h),
          QRect(std::max(w - 2, 0), 0, std::min(2, w), h)};
}

}  // namespace bargraph

BarGraphClass::BarGraphClass(QWidget* parent) : QWidget(parent) {
  Event_Open();
}

// The cursor position starts at -1 after construction, as it does after Reset.
void BarGraphClass::Event_Open() { VerticalCursorPosition = -1; }

void BarGraphClass::Event_Paint(QPainter& g) { Draw(g); }

void BarGraphClass::paintEvent(QPaintEvent*) {
  platform::guard([this] {
    QPainter g(this);
    Event_Paint(g);
  });
}

void BarGraphClass::SetMax(qint64 value) { GraphYMax = static_cast<double>(value); }

void BarGraphClass::ScaleGraph() { GraphYScale = static_cast<double>(height()) / GraphYMax; }

void BarGraphClass::Draw(QPainter& g) {
  const int w = width();
  const int h = height();
  if (w <= 0 || h <= 0) return;
  QImage picture(w, h, QImage::Format_ARGB32);
  if (picture.isNull()) return;
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(picture.rect(), QColor(0xFF, 0xFF, 0xFF));
    // The grid is drawn first, the bars over it and the frame last, so the frame stays visible
    // over bars that reach the edge.
    ScaleGraph();
    DrawGrid(p);
    for (const bargraph::BarShape& bar : bargraph::BarShapes(Points, w, h, Margin, GraphYScale)) {
      if (const std::optional<QRect> pixels = bargraph::BarPixels(bar, w, h)) p.fillRect(*pixels, GraphColor);
    }
    if (DrawFrame) {
      for (const QRect& edge : bargraph::FrameEdges(w, h)) p.fillRect(edge, QColor(0x00, 0x00, 0x00));
    }
  }
  g.drawImage(0, 0, picture);
}

void BarGraphClass::DrawGrid(QPainter& g) {
  const QColor grid(0xE1, 0xE1, 0xE1);
  for (const QLineF& line : bargraph::GridLines(width(), height(), Margin, VLineCount)) {
    const int row = bargraph::GridRow(line.y1());
    if (row < 0 || row >= height()) continue;
    // Only the part of the line inside the picture; a huge margin can put it
    // anywhere.
    const double left = std::max(line.x1(), 0.0);
    const double right = std::min(line.x2(), static_cast<double>(width() - 1));
    if (!(right >= left)) continue;
    // The width counts whole pixels with both ends included: left 5 and right 195 fill 191 pixels.
    g.fillRect(QRect(static_cast<int>(left), row, static_cast<int>(right) - static_cast<int>(left) + 1, 1), grid);
  }
}

void BarGraphClass::AddPoint(double value) { Points.push_back(value); }

void BarGraphClass::ClearPoints() { Points.clear(); }

void BarGraphClass::SetPoint(qint64 index, double value) {
  if (index < 0 || index > GetPointCount()) return;
  Points[static_cast<std::size_t>(index)] = value;
}

double BarGraphClass::GetPoint(qint64 index) const {
  if (index < 0 || index > GetPointCount()) return 0.0;
  return Points[static_cast<std::size_t>(index)];
}

qint64 BarGraphClass::GetPointCount() const { return static_cast<qint64>(Points.size()) - 1; }

void BarGraphClass::SetInverted(bool value) { Inverted = value; }

void BarGraphClass::SetGraphColor(const QColor& value) { GraphColor = value; }

void BarGraphClass::SetDrawFrame(bool value) { DrawFrame = value; }

void BarGraphClass::SetDrawValue(bool value) { DrawValue = value; }

void BarGraphClass::SetMargin(qint64 value) { Margin = value; }

void BarGraphClass::Reset() {
  VerticalCursorPosition = -1;
  Points.clear();
  DrawValue = false;
  DrawFrame = false;
  Margin = 0;
}

void BarGraphClass::SetGrid(qint64 hLineCount, qint64 vLineCount) {
  HLineCount = hLineCount;
  VLineCount = vLineCount;
}
