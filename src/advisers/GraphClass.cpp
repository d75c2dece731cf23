/*
 * Works out where every line of a line graph falls, using linegraph's free functions on a Frame
 * snapshot and plain points, and GraphClass paints the result. Each paint runs Draw, which
 * recomputes the scales from the current size and maxima, builds a Frame, and draws the grid, the
 * curve, the cursor with its label and then the frame, so later items lie over earlier ones. The
 * setters only store values, and nothing here calls update. Points are held by unique_ptr, so a
 * pointer from GetPoint stays valid while points are added, until ClearPoints or Reset removes
 * them.
 */
#include "advisers/GraphClass.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace linegraph {

namespace {

// Coordinates beyond this are far off any control and are not drawn.
constexpr double kFarOff = 1e9;

// A value is drawable only when it is finite and lies within kFarOff of 0. This excludes the
// infinities and NaN that a zero maximum's scale produces.
bool drawable(double v) { return std::isfinite(v) && std::fabs(v) < kFarOff; }
bool drawable(const QLineF& l) { return drawable(l.x1()) && drawable(l.y1()) && drawable(l.x2()) && drawable(l.y2()); }

}  // namespace

qint64 Half(qint64 margin) { return margin / 2; }  // integer division truncates toward zero

double YScale(qint64 height, double yMax) { return static_cast<double>(height) / yMax; }

// Width 210, margin 10 and xMax 100 give 200 / 100 = 2 pixels a unit.
double XScale(qint64 width, qint64 margin, double xMax) {
  return static_cast<double>(platform::subClamped(width, margin)) / xMax;
}

// With height 200, margin 10 and both scales 2, the point (50, 30) lands at x = 100 + 5 = 105 and
// y = 200 - 60 = 140, or 60 when inverted. Only x takes the margin's inset.
QPointF PointPixel(const Frame& f, double x, double y) {
  const double px = x * f.xScale + static_cast<double>(Half(f.margin));
  const double py = f.inverted ? y * f.yScale : static_cast<double>(f.height) - y * f.yScale;
  return {px, py};
}

std::vector<QLineF> CurveLines(const Frame& f, const std::vector<QPointF>& points) {
  std::vector<QLineF> lines;
  // Lines start from the second point, so fewer than two points give no lines. A dropped line
  // leaves a gap, and the next line still joins its own two points.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QLineF line(PointPixel(f, points[i - 1].x(), points[i - 1].y()), PointPixel(f, points[i].x(), points[i].y()));
    if (drawable(line)) lines.push_back(line);
  }
  return lines;
}

std::optional<qint64> CursorColumn(const Frame& f, const std::vector<QPointF>& points, qint64 index) {
  if (index < 0 || index >= static_cast<qint64>(points.size())) return std::nullopt;
  const double x = PointPixel(f, points[static_cast<std::size_t>(index)].x(), 0.0).x();
  if (!drawable(x)) return std::nullopt;
  return platform::truncToInteger(x);
}

QLineF CursorLine(const Frame& f, qint64 column) {
  const double c = static_cast<double>(column);
  return {c, 10.0, c, static_cast<double>(f.height) - 10.0};
}

qint64 LabelLeft(const Frame& f, qint64 column, qint64 textWidth) {
  using platform::addClamped;
  using platform::subClamped;
  // On a control 200 wide, column 50 with a 30-pixel text gives 55. Column 180 gives 210, which is
  // not below 200, so the label starts at 180 - 30 - 5 = 145.
  if (addClamped(column, textWidth) < f.width) return addClamped(column, 5);
  return subClamped(subClamped(column, textWidth), 5);
}

double LabelBaseline(const Frame& f, double y) { return static_cast<double>(f.height) - y * f.yScale; }

std::vector<QLineF> GridLines(const Frame& f, qint64 hLineCount, qint64 vLineCount) {
  std::vector<QLineF> lines;
  const double h = static_cast<double>(Half(f.margin));
  const double bottom = static_cast<double>(platform::subClamped(f.height, Half(f.margin)));
  const double right = static_cast<double>(platform::subClamped(f.width, Half(f.margin)));
  if (vLineCount >= 2) {
    // Height 110, margin 10 and vLineCount 4 give bottom 105 and row 25, so lines fall at y 80, 55
    // and 30; the edges at 105 and 5 are not drawn. Vertical lines step right from the left inset
    // in the same way.
    const double row = static_cast<double>(platform::subClamped(f.height, f.margin)) / static_cast<double>(vLineCount);
    const qint64 count = std::min(vLineCount - 1, kMaxGridLines);
    for (qint64 i = 1; i <= count; ++i) {
      const double y = bottom - static_cast<double>(i) * row;
      lines.emplace_back(h, y, right, y);
    }
  }
  if (hLineCount >= 2) {
    const double column = static_cast<double>(platform::subClamped(f.width, f.margin)) / static_cast<double>(hLineCount);
    const qint64 count = std::min(hLineCount - 1, kMaxGridLines);
    for (qint64 j = 1; j <= count; ++j) {
      const double x = h + static_cast<double>(j) * column;
      lines.emplace_back(x, bottom, x, h);
    }
  }
  return lines;
}

std::optional<QRect> StraightLinePixels(const QLineF& line) {
  if (!drawable(line)) return std::nullopt;
  // Each end is floored to its pixel and both ends are included: a line from x 10.5 to 20.2 at y
  // 7.9 covers QRect(10, 7, 11, 1). Only exact equality counts as straight.
  const auto pixel = [](double v) { return static_cast<int>(std::floor(v)); };
  if (line.y1() == line.y2()) {
    const int from = pixel(std::min(line.x1(), line.x2())), to = pixel(std::max(line.x1(), line.x2()));
    return QRect(from, pixel(line.y1()), to - from + 1, 1);
  }
  if (line.x1() == line.x2()) {
    const int from = pixel(std::min(line.y1(), line.y2())), to = pixel(std::max(line.y1(), line.y2()));
    return QRect(pixel(line.x1()), from, 1, to - from + 1);
  }
  return std::nullopt;
}

QRect FrameRect(const Frame& f) {
  // Each side is clamped to 0..2^24 so that it fits an int; a width of 0 or 1 gives 0.
  const auto side = [](qint64 v) { return static_cast<int>(std::clamp<qint64>(v - 1, 0, 1 << 24)); };
  return {0, 0, side(f.width), side(f.height)};
}

}  // namespace linegraph

GraphClass::GraphClass(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  Event_Open();
}

void GraphClass::Event_Open() { VerticalCursorPosition = -1; }

void GraphClass::Event_Paint(QPainter& g) { Draw(g); }

void GraphClass::paintEvent(QPaintEvent*) {
  platform::guard([this] {
    QPainter g(this);
    Event_Paint(g);
  });
}

linegraph::Frame GraphClass::CurrentFrame() const {
  return {width(), height(), Margin, GraphXScale, GraphYScale, Inverted};
}

std::vector<QPointF> GraphClass::PointList() const {
  std::vector<QPointF> list;
  list.reserve(Points.size());
  for (const auto& p : Points) list.emplace_back(p->X, p->Y);
  return list;
}

// The scales are recomputed on every Draw from the widget's current size, so a resize needs no
// call here.
void GraphClass::ScaleGraph() {
  GraphYScale = linegraph::YScale(height(), GraphYMax);
  GraphXScale = linegraph::XScale(width(), Margin, GraphXMax);
}

void GraphClass::Draw(QPainter& g) {
  // Saving and restoring leaves any painter passed in as it was.
  g.save();
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setRenderHint(QPainter::TextAntialiasing, true);
  g.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
  ScaleGraph();
  DrawGrid(g);
  const linegraph::Frame f = CurrentFrame();
  const std::vector<QPointF> points = PointList();
  g.setPen(QPen(GraphColor, 2));
  // Each call strokes once, however many lines it is given.
  const std::vector<QLineF> curve = linegraph::CurveLines(f, points);
  g.drawLines(curve.data(), int(curve.size()));

  // CursorColumn has already checked the index, so the points.at below is in range.
  if (VerticalCursorPosition != -1) {
    if (const std::optional<qint64> c = linegraph::CursorColumn(f, points, VerticalCursorPosition)) {
      g.setPen(QPen(QColor(0x00, 0x00, 0x00), 2));
      g.drawLine(linegraph::CursorLine(f, *c));
      if (DrawValue) {
        const double y = points.at(static_cast<std::size_t>(VerticalCursorPosition)).y();
        const double baseline = linegraph::LabelBaseline(f, y);
        // The value is written with up to 10 significant digits, and it is drawn only where its
        // position stays within range for the painter.
        const QString text = QString::number(y, 'g', 10);
        const qint64 w = platform::truncToInteger(QFontMetricsF(g.font()).horizontalAdvance(text));
        const qint64 left = linegraph::LabelLeft(f, *c, w);
        if (std::isfinite(baseline) && std::fabs(baseline) < 1e9 && std::llabs(left) < (qint64{1} << 30))
          g.drawText(QPointF(static_cast<double>(left), baseline), text);
      }
    }
  }

  if (DrawFrame) {
    g.setPen(QPen(QColor(0x00, 0x00, 0x00), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(linegraph::FrameRect(f));
  }
  g.restore();
}

void GraphClass::DrawGrid(QPainter& g) {
  const QColor grey(0xE1, 0xE1, 0xE1);
  g.setPen(QPen(grey, 1));
  // Lines that StraightLinePixels can map are filled as rectangles; any others are drawn with the
  // pen.
  for (const QLineF& line : linegraph::GridLines(CurrentFrame(), HLineCount, VLineCount)) {
    if (const std::optional<QRect> pixels = linegraph::StraightLinePixels(line)) g.fillRect(*pixels, grey);
    else g.drawLine(line);
  }
}

void GraphClass::SetMax(qint64 x, qint64 y) {
  GraphXMax = static_cast<double>(x);
  GraphYMax = static_cast<double>(y);
}

void GraphClass::AddPoint(double x, double y) {
  auto point = std::make_unique<GraphPointClass>();
  point->X = x;
  point->Y = y;
  Points.push_back(std::move(point));
}

void GraphClass::ClearPoints() { Points.clear(); }

void GraphClass::SetPoint(qint64 index, double x, double y) {
  // Valid indexes run from 0 to GetPointCount, the number of points less one: 0..2 for 3 points.
  if (index < 0 || index > GetPointCount()) return;
  GraphPointClass& point = *Points.at(static_cast<std::size_t>(index));
  point.X = x;
  point.Y = y;
}

GraphPointClass* GraphClass::GetPoint(qint64 index) const {
  if (index < 0 || index > GetPointCount()) return nullptr;
  return Points.at(static_cast<std::size_t>(index)).get();
}

qint64 GraphClass::GetPointCount() const { return static_cast<qint64>(Points.size()) - 1; }

void GraphClass::SetInverted(bool value) { Inverted = value; }

void GraphClass::SetGraphColor(const QColor& value) { GraphColor = value; }

void GraphClass::SetDrawFrame(bool value) { DrawFrame = value; }

void GraphClass::SetVerticalCursor(qint64 index) { VerticalCursorPosition = index; }

void GraphClass::SetDrawValue(bool value) { DrawValue = value; }

void GraphClass::SetMargin(qint64 value) { Margin = value; }

void GraphClass::Reset() {
  VerticalCursorPosition = -1;
  Points.clear();
  DrawValue = false;
  DrawFrame = false;
  Margin = 0;
}

void GraphClass::SetGrid(qint64 hLineCount, qint64 vLineCount) {
  HLineCount = hLineCount;
  VLineCount = vLineCount;
}
