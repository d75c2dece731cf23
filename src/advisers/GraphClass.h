#pragma once
// A line graph: a line through points given in data units, scaled to the
// control's size, over a light grey grid on a white ground, with a vertical
// cursor at one point, that point's value beside it and a black frame when
// asked. It paints straight into its own paint event, without antialiasing,
// and repaints its whole area every time; nothing repaints by itself: the
// owner sets everything before the graph is first shown, or calls update().
//
// Where every line stands is worked out by the pure functions of namespace
// linegraph below, so that it can be checked without painting.

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QWidget>

class QPainter;

namespace linegraph {

// What a graph of a given size is drawn from.
struct Frame {
  qint64 width = 0;
  qint64 height = 0;
  qint64 margin = 0;
  double xScale = 0.0;  // pixels per horizontal unit
  double yScale = 0.0;  // pixels per vertical unit
  bool inverted = false;
};

// Half the margin, truncated toward zero: the plot's inset (10 gives 5, 5 gives 2).
qint64 Half(qint64 margin);

// Pixels per unit: height / yMax (the margin does not enter it) and
// (width - margin) / xMax. A maximum of 0 gives a scale that is no finite number.
double YScale(qint64 height, double yMax);
double XScale(qint64 width, qint64 margin, double xMax);

// Where a point in data units lands: x = X x xScale + half the margin;
// y = height - Y x yScale, or Y x yScale when inverted.
QPointF PointPixel(const Frame& f, double x, double y);

// The straight lines from each point to the next; a line with a coordinate
// that is no finite number is left out.
std::vector<QLineF> CurveLines(const Frame& f, const std::vector<QPointF>& points);

// The cursor's column at the point of that index: its x truncated to a whole
// pixel. None for an index that is no point's, or a column that is no finite
// number or lies far off the control.
std::optional<qint64> CursorColumn(const Frame& f, const std::vector<QPointF>& points, qint64 index);

// The cursor line, from (column, 10) down to (column, height - 10).
QLineF CursorLine(const Frame& f, qint64 column);

// Where the value label of a text textWidth pixels wide starts: 5 pixels
// right of the cursor, or ending 5 pixels left of it when column + textWidth
// reaches the control's width.
qint64 LabelLeft(const Frame& f, qint64 column, qint64 textWidth);
// The label's baseline: the height the point has when the graph is not inverted.
double LabelBaseline(const Frame& f, double y);

// The grid: vLineCount - 1 horizontal lines, then hLineCount - 1 vertical
// ones, inset by half the margin; none in a direction whose count is below 2.
// A grid denser than any screen stops at kMaxGridLines lines a direction.
inline constexpr qint64 kMaxGridLines = 10000;
std::vector<QLineF> GridLines(const Frame& f, qint64 hLineCount, qint64 vLineCount);

// The pixels that a line across or down covers when drawn one pixel wide
// without smoothing: from the column (row) its start falls in to the one its
// end falls in, in the row (column) it falls in. Filling them is the same
// picture as drawing the line and several times quicker for a long one.
// Nothing for a sloping line or one too far off to draw.
std::optional<QRect> StraightLinePixels(const QLineF& line);

// The frame: the outline of the rectangle at (0, 0) that is width - 1 wide
// and height - 1 high.
QRect FrameRect(const Frame& f);

}  // namespace linegraph

// One point of a line graph, in data units.
class GraphPointClass {
 public:
  double X = 0.0;
  double Y = 0.0;
};

class GraphClass : public QWidget {
  Q_OBJECT
 public:
  explicit GraphClass(QWidget* parent = nullptr);

  // The horizontal and vertical maxima.
  void SetMax(qint64 x, qint64 y);
  // Paints the whole graph at (0, 0) of the painter.
  void Draw(QPainter& g);
  void AddPoint(double x, double y);
  void ClearPoints();
  // Replaces the point at index; nothing for an index that is no point's.
  void SetPoint(qint64 index, double x, double y);
  // The stored point at index; none for an index that is no point's.
  GraphPointClass* GetPoint(qint64 index) const;
  void SetInverted(bool value);
  // The last index of the points: their number less one, -1 for none.
  qint64 GetPointCount() const;
  void SetGraphColor(const QColor& value);
  void SetDrawFrame(bool value);
  // The index of the point the cursor marks; -1 for no cursor.
  void SetVerticalCursor(qint64 index);
  qint64 GetVerticalCursor() const { return VerticalCursorPosition; }
  void SetDrawValue(bool value);
  void SetMargin(qint64 value);
  // No points, cursor, label, frame or margin; the colour, the maxima, the
  // scales, Inverted and the grid stay.
  void Reset();
  // hLineCount bands across (drawn as vertical lines), vLineCount up.
  void SetGrid(qint64 hLineCount, qint64 vLineCount);

 protected:
  void Event_Open();
  void Event_Paint(QPainter& g);
  void ScaleGraph();
  void DrawGrid(QPainter& g);

  void paintEvent(QPaintEvent* event) override;

  double GraphYScale = 0.0;
  double GraphXScale = 0.0;
  std::vector<std::unique_ptr<GraphPointClass>> Points;
  double GraphXMax = 0.0;
  double GraphYMax = 0.0;
  bool Inverted = false;
  qint64 Margin = 0;
  QColor GraphColor = QColor(0x00, 0x00, 0x00);
  bool DrawFrame = false;
  qint64 VerticalCursorPosition = -1;
  bool DrawValue = false;
  qint64 VLineCount = 0;  // bands of the height: VLineCount - 1 horizontal lines
  qint64 HLineCount = 0;  // bands of the width: HLineCount - 1 vertical lines

 private:
  linegraph::Frame CurrentFrame() const;
  std::vector<QPointF> PointList() const;
};
