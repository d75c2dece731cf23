#pragma once
// A bar graph: a series of values drawn as bars of one colour, left to right,
// over light grey horizontal grid lines on a white ground, with a black frame
// when asked. The whole chart is built in a new picture at every paint and
// put on the screen in one drawing; nothing repaints by itself: the owner
// calls update() after a change.
//
// Where the bars and lines stand is worked out by the pure functions of
// namespace bargraph below, so that they can be checked without painting.

#include <optional>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QWidget>

namespace bargraph {

// A bar before clipping: its left edge, its width and its top (Height +
// Margin - value x scale, so the base lies Margin pixels below the lower edge).
struct BarShape {
  qint64 left = 0;
  qint64 width = 0;
  double top = 0.0;
};

// The width of each of count bars standing 2 pixels apart in width less the
// margin: (width - margin - 2 x count + 1) / count, truncated; 0 for no bars.
qint64 BarWidth(qint64 width, qint64 margin, qint64 count);

// The bars of the values in a control width x height: left edges 0, w + 2,
// 2 x (w + 2)... None when the scale is no finite number, there are no values
// or the bar width is 0 or less.
std::vector<BarShape> BarShapes(const std::vector<double>& values, qint64 width, qint64 height, qint64 margin,
                                double yScale);

// The pixels a bar fills in a picture width x height: from its top, or the
// upper edge for a bar that rises above it, down to the lower edge; nothing
// for a top at or below the lower edge, a top that is no number, or a bar
// that starts right of the picture.
std::optional<QRect> BarPixels(const BarShape& bar, int width, int height);

// The horizontal grid lines: vLineCount - 1 of them, from (half, y) to
// (right, y) with half = margin / 2 truncated, right = width - half and
// y = height - half - i x (height - margin) / vLineCount for i = 1, 2...
// None for a count below 2. A grid denser than any screen has rows stops at
// kMaxGridLines lines.
inline constexpr qint64 kMaxGridLines = 10000;
std::vector<QLineF> GridLines(qint64 width, qint64 height, qint64 margin, qint64 vLineCount);

// The pixel row a line at y is drawn on: y rounded down.
int GridRow(double y);

// The frame's four edges, the outline of the rectangle (0, 0) width - 1 by
// height - 1 drawn with a pen 2 pixels wide and 1 high: the top and bottom
// edges 1 pixel high, the left and right ones 2 pixels wide, all inside it.
std::vector<QRect> FrameEdges(int width, int height);

}  // namespace bargraph

class BarGraphClass : public QWidget {
  Q_OBJECT
 public:
  explicit BarGraphClass(QWidget* parent = nullptr);

  void SetMax(qint64 value);
  // Draws the chart at (0, 0) of the painter.
  void Draw(QPainter& g);
  void AddPoint(double value);
  void ClearPoints();
  // Beyond the last index, or below 0, nothing changes.
  void SetPoint(qint64 index, double value);
  // 0 beyond the last index or below 0.
  double GetPoint(qint64 index) const;
  void SetInverted(bool value);
  // The last index of the points: their number less one, -1 for none.
  qint64 GetPointCount() const;
  void SetGraphColor(const QColor& value);
  void SetDrawFrame(bool value);
  void SetDrawValue(bool value);
  void SetMargin(qint64 value);
  // An empty chart without frame and margin; colour, maximum, scale,
  // Inverted and the grid counts stay.
  void Reset();
  void SetGrid(qint64 hLineCount, qint64 vLineCount);

 protected:
  void Event_Open();
  void Event_Paint(QPainter& g);
  void ScaleGraph();
  void DrawGrid(QPainter& g);

  void paintEvent(QPaintEvent* event) override;

  double GraphYScale = 0.0;  // pixels per unit of value
  double GraphXScale = 0.0;
  std::vector<double> Points;
  double GraphXMax = 0.0;
  double GraphYMax = 0.0;     // the value whose bar reaches the upper edge plus the margin
  bool Inverted = false;
  qint64 Margin = 0;
  QColor GraphColor = QColor(0x00, 0x00, 0x00);
  bool DrawFrame = false;
  qint64 VerticalCursorPosition = 0;
  bool DrawValue = false;
  qint64 VLineCount = 0;      // bands of the grid: VLineCount - 1 lines
  qint64 HLineCount = 0;
};
