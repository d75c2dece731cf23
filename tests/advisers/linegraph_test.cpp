// The line graph: where its points, grid, cursor, label and frame stand, the
// points it keeps, and what it paints.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <QImage>
#include <QPainter>

#include "advisers/GraphClass.h"

namespace {

using linegraph::Frame;

// The market analyst's graph: 260 x 245, margin 10, maxima 20 and 100000.
Frame marketFrame() {
  return {260, 245, 10, linegraph::XScale(260, 10, 20.0), linegraph::YScale(245, 100000.0), false};
}

TEST(LineGraph, TheWorkedExamplePlacesPointsAndGrid) {
  const Frame f = marketFrame();
  EXPECT_DOUBLE_EQ(f.xScale, 12.5);
  EXPECT_DOUBLE_EQ(f.yScale, 0.00245);
  EXPECT_EQ(linegraph::PointPixel(f, 4, 40000), QPointF(55, 147));

  const std::vector<QLineF> grid = linegraph::GridLines(f, 20, 10);
  ASSERT_EQ(grid.size(), 9u + 19u);
  EXPECT_EQ(grid.front(), QLineF(5, 216.5, 255, 216.5));
  EXPECT_EQ(grid[8], QLineF(5, 28.5, 255, 28.5));
  EXPECT_EQ(grid[9], QLineF(17.5, 240, 17.5, 5));
  EXPECT_EQ(grid.back(), QLineF(242.5, 240, 242.5, 5));
}

TEST(LineGraph, TheMappingFollowsMarginAndOrientation) {
  struct Case {
    qint64 margin;
    bool inverted;
    double x, y;
    QPointF expected;
  };
  const Case cases[] = {
      {10, false, 0, 0, {5, 100}},          // Y = 0 on the bottom edge
      {10, false, 20, 100000, {95, 0}},     // the maxima at the top right, inside the margin
      {10, true, 0, 0, {5, 0}},             // inverted: Y = 0 on the top edge
      {10, true, 0, 100000, {5, 100}},
      {5, false, 0, 0, {2, 100}},           // an odd margin gives half of 2
      {5, false, 20, 0, {97, 100}},         // X maximum at width - 3
      {10, false, 25, -50000, {117.5, 150}},  // beyond the maxima: where the mapping puts it
  };
  for (const Case& c : cases) {
    const Frame f{100, 100, c.margin, linegraph::XScale(100, c.margin, 20), linegraph::YScale(100, 100000),
                  c.inverted};
    EXPECT_EQ(linegraph::PointPixel(f, c.x, c.y), c.expected) << c.margin << " " << c.inverted << " " << c.x;
  }
}

TEST(LineGraph, CurveCursorAndLabelSkipWhatCannotBeDrawn) {
  const Frame f = marketFrame();
  const std::vector<QPointF> none;
  const std::vector<QPointF> one{{0, 20000}};
  const std::vector<QPointF> three{{0, 20000}, {1, 40000}, {2, 60000}};
  EXPECT_TRUE(linegraph::CurveLines(f, none).empty());
  EXPECT_TRUE(linegraph::CurveLines(f, one).empty());
  EXPECT_EQ(linegraph::CurveLines(f, three).size(), 2u);

  // The cursor at a point's x truncated, from 10 down to height - 10.
  EXPECT_EQ(linegraph::CursorColumn(f, one, 0), 5);
  const Frame odd{100, 100, 0, 17.9, 1.0, false};
  EXPECT_EQ(linegraph::CursorColumn(odd, {{1, 0}}, 0), 17);
  EXPECT_EQ(linegraph::CursorLine(f, 5), QLineF(5, 10, 5, 235));
  // A cursor that is no point's index is skipped.
  for (const qint64 index : {qint64{-2}, qint64{1}, qint64{3}, std::numeric_limits<qint64>::min()})
    EXPECT_FALSE(linegraph::CursorColumn(f, one, index)) << index;

  // A maximum of 0 makes no finite scale: no line and no cursor.
  const Frame zero{260, 245, 10, linegraph::XScale(260, 10, 0), linegraph::YScale(245, 0), false};
  EXPECT_FALSE(std::isfinite(zero.yScale));
  EXPECT_TRUE(linegraph::CurveLines(zero, three).empty());
  EXPECT_FALSE(linegraph::CursorColumn(zero, {{1, 0}}, 0));
  const std::vector<QPointF> bad{{0, 1}, {std::nan(""), 2}, {2, 3}, {3, 4}};
  EXPECT_EQ(linegraph::CurveLines(f, bad).size(), 1u);

  // The label stays right of the line until it would reach the width.
  EXPECT_EQ(linegraph::LabelLeft(f, 200, 59), 205);
  EXPECT_EQ(linegraph::LabelLeft(f, 200, 60), 135);
  EXPECT_DOUBLE_EQ(linegraph::LabelBaseline(f, 40000), 147.0);
}

TEST(LineGraph, GridCountsBelowTwoDrawNoLineInTheirDirection) {
  const Frame f = marketFrame();
  EXPECT_TRUE(linegraph::GridLines(f, 0, 1).empty());
  EXPECT_EQ(linegraph::GridLines(f, 1, 3).size(), 2u);
  EXPECT_EQ(linegraph::GridLines(f, 3, 0).size(), 2u);
  EXPECT_EQ(linegraph::GridLines(f, std::numeric_limits<qint64>::max(), 0).size(),
            std::size_t(linegraph::kMaxGridLines));
  EXPECT_EQ(linegraph::FrameRect(f), QRect(0, 0, 259, 244));
}

TEST(LineGraph, AStraightGridLineFilledIsTheLineDrawn) {
  const QLineF lines[] = {
      {5, 12.5, 255, 12.5},     {5, 217.75, 255, 217.75}, {255, 30.25, 5.5, 30.25},  // across, either way
      {17.5, 240, 17.5, 5},     {142.49, 5, 142.49, 240}, {30, 0, 30, 0},            // down, and a dot
      {0.99, 3, 7.01, 3},
  };
  for (const QLineF& line : lines) {
    QImage drawn(260, 245, QImage::Format_RGB32), filled(260, 245, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    filled.fill(Qt::white);
    {
      QPainter g(&drawn);
      g.setPen(QPen(Qt::black, 1));
      g.drawLine(line);
    }
    const std::optional<QRect> pixels = linegraph::StraightLinePixels(line);
    ASSERT_TRUE(pixels.has_value()) << line.x1() << "," << line.y1();
    QPainter(&filled).fillRect(*pixels, Qt::black);
    EXPECT_EQ(drawn, filled) << line.x1() << "," << line.y1() << " to " << line.x2() << "," << line.y2();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const QLineF& line : {QLineF(0, 0, 10, 5), QLineF(nan, 3, 10, 3), QLineF(0, 3, 1e12, 3)})
    EXPECT_FALSE(linegraph::StraightLinePixels(line).has_value()) << line.x2();
}

TEST(LineGraph, PointsAreReadAndSetOnlyAtTheirIndexes) {
  GraphClass graph;
  EXPECT_EQ(graph.GetPointCount(), -1);
  graph.AddPoint(1, 10);
  graph.AddPoint(2, 20);
  graph.AddPoint(3, 30);
  EXPECT_EQ(graph.GetPointCount(), 2);
  GraphPointClass* stored = graph.GetPoint(1);
  ASSERT_NE(stored, nullptr);
  graph.SetPoint(1, 5, 50);
  EXPECT_EQ(stored->X, 5.0) << "GetPoint hands out the stored point";
  EXPECT_EQ(stored->Y, 50.0);
  for (const qint64 index : {qint64{-1}, qint64{3}, std::numeric_limits<qint64>::min()}) {
    graph.SetPoint(index, 9, 9);
    EXPECT_EQ(graph.GetPoint(index), nullptr) << index;
  }
  EXPECT_EQ(graph.GetPoint(0)->X, 1.0);
  EXPECT_EQ(graph.GetPoint(2)->Y, 30.0);
}

// Paints a graph of the market analyst's size into a picture.
QImage paint(GraphClass& graph) {
  graph.resize(260, 245);
  QImage picture(260, 245, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QPainter g(&picture);
  graph.Draw(g);
  return picture;
}

// Every colour in a picture.
std::set<QRgb> colours(const QImage& picture) {
  std::set<QRgb> found;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) found.insert(picture.pixel(x, y) | 0xFF000000u);
  return found;
}

TEST(LineGraph, ItPaintsGroundGridCurveCursorAndFrame) {
  GraphClass graph;
  graph.SetGraphColor(QColor(0xDD, 0x00, 0x00));
  graph.SetMax(20, 100000);
  for (int i = 0; i <= 20; ++i) graph.AddPoint(i, 40000);
  graph.SetMargin(10);
  graph.SetGrid(20, 10);
  graph.SetVerticalCursor(4);
  graph.SetDrawFrame(true);
  QImage picture = paint(graph);
  EXPECT_EQ(picture.pixelColor(36, 60), QColor(0xFF, 0xFF, 0xFF)) << "white ground";
  EXPECT_EQ(picture.pixelColor(100, 28), QColor(0xE1, 0xE1, 0xE1)) << "grid line at 28.5";
  EXPECT_EQ(picture.pixelColor(100, 147), QColor(0xDD, 0x00, 0x00)) << "curve at 40000";
  EXPECT_EQ(picture.pixelColor(55, 100), QColor(0x00, 0x00, 0x00)) << "cursor on point 4";
  EXPECT_EQ(picture.pixelColor(0, 100), QColor(0x00, 0x00, 0x00)) << "frame";
  EXPECT_EQ(picture.pixelColor(259, 244), QColor(0x00, 0x00, 0x00)) << "frame";

  // After Reset: the grid without margin, no curve, no cursor, no frame.
  graph.Reset();
  picture = paint(graph);
  EXPECT_EQ(colours(picture), (std::set<QRgb>{qRgb(0xFF, 0xFF, 0xFF), qRgb(0xE1, 0xE1, 0xE1)}));
  EXPECT_EQ(picture.pixelColor(0, 100), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(picture.pixelColor(100, 24), QColor(0xE1, 0xE1, 0xE1)) << "grid line at 245 - 24.5 x 9";

  // A maximum of 0 paints the ground and the grid, nothing more, and never fails.
  graph.SetMax(0, 0);
  graph.AddPoint(1, 1);
  graph.AddPoint(2, 2);
  graph.SetVerticalCursor(0);
  graph.SetDrawValue(true);
  picture = paint(graph);
  EXPECT_EQ(colours(picture), (std::set<QRgb>{qRgb(0xFF, 0xFF, 0xFF), qRgb(0xE1, 0xE1, 0xE1)}));
}

}  // namespace
