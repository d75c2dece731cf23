// The bar graph: where its bars and grid lines stand, what its operations
// keep, and what it paints.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QImage>

#include "browser/accounts/BarGraphClass.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// The graph with its state in view.
class ProbedGraph : public BarGraphClass {
 public:
  using BarGraphClass::DrawFrame;
  using BarGraphClass::DrawValue;
  using BarGraphClass::GraphColor;
  using BarGraphClass::GraphYMax;
  using BarGraphClass::HLineCount;
  using BarGraphClass::Inverted;
  using BarGraphClass::Margin;
  using BarGraphClass::VerticalCursorPosition;
  using BarGraphClass::VLineCount;
};

const QColor kBar(0x00, 0x00, 0x66);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrid(0xE1, 0xE1, 0xE1);
const QColor kBlack(0x00, 0x00, 0x00);

// The graph as the sales page sets it up, 435 x 250, with these values.
void setUpAsTheSalesPage(BarGraphClass& graph, const std::vector<double>& values, qint64 max = 100) {
  graph.resize(435, 250);
  graph.Reset();
  graph.SetGraphColor(kBar);
  graph.SetMax(max);
  for (const double v : values) graph.AddPoint(v);
  graph.SetMargin(5);
  graph.SetDrawFrame(true);
  graph.SetGrid(21, 10);
}

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y).toRgb(); }

}  // namespace

TEST(BarGraphGeometry, TheSalesPagesGraph) {
  EXPECT_EQ(bargraph::BarWidth(435, 5, 21), 18);
  std::vector<double> values(21, 0.0);
  values[0] = 100;
  values[1] = 50;
  const std::vector<bargraph::BarShape> bars = bargraph::BarShapes(values, 435, 250, 5, 250.0 / 100.0);
  ASSERT_EQ(bars.size(), 21u);
  for (qint64 i = 0; i < 21; ++i) {
    EXPECT_EQ(bars.at(i).left, 20 * i);
    EXPECT_EQ(bars.at(i).width, 18);
    EXPECT_EQ(bars.at(i).top, 255 - values.at(i) * 250 / 100) << i;
  }
  EXPECT_EQ(bars.back().left + bars.back().width, 418);

  const std::vector<QLineF> lines = bargraph::GridLines(435, 250, 5, 10);
  ASSERT_EQ(lines.size(), 9u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], QLineF(2, 223.5 - 24.5 * static_cast<double>(i), 433, 223.5 - 24.5 * static_cast<double>(i)));
  }
  EXPECT_EQ(lines.back().y1(), 27.5);
}

TEST(BarGraphGeometry, WhatABarFillsClippedToThePicture) {
  // 435 x 250, margin 5, maximum 100: 2.5 pixels a unit, base at 255.
  struct Case { double value; std::optional<QRect> pixels; };
  const Case cases[] = {
      {0, std::nullopt},
      {2, std::nullopt},                  // up to margin / scale: no bar
      {2.4, QRect(0, 249, 18, 1)},
      {50, QRect(0, 130, 18, 120)},
      {100, QRect(0, 5, 18, 245)},        // the maximum reaches y = margin
      {101, QRect(0, 2, 18, 248)},        // y = 2.5 is drawn from row 2
      {103, QRect(0, 0, 18, 250)},        // above the upper edge: clipped
      {1000, QRect(0, 0, 18, 250)},       // far above: still down to the lower edge
      {kInf, QRect(0, 0, 18, 250)},
      {-5, std::nullopt},
      {-kInf, std::nullopt},
      {kNaN, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::vector<bargraph::BarShape> bars = bargraph::BarShapes({c.value}, 435, 250, 5, 2.5);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].width, 429);  // one point: width - margin - 1
    bargraph::BarShape bar = bars[0];
    bar.width = 18;
    EXPECT_EQ(bargraph::BarPixels(bar, 435, 250), c.pixels) << c.value;
  }
  // A bar that begins right of the picture, or reaches past it.
  EXPECT_EQ(bargraph::BarPixels({435, 18, 0.0}, 435, 250), std::nullopt);
  EXPECT_EQ(bargraph::BarPixels({430, 18, 0.0}, 435, 250), QRect(430, 0, 5, 250));
}

TEST(BarGraphGeometry, NoBarsWithoutAScaleValuesOrRoom) {
  struct Case { std::vector<double> values; qint64 width, margin; double scale; };
  const Case cases[] = {
      {{1, 2}, 435, 5, kInf},      // a maximum of 0
      {{1, 2}, 435, 5, -kInf},
      {{1, 2}, 435, 5, kNaN},
      {{}, 435, 5, 2.5},
      {{1, 2, 3, 4}, 10, 0, 1.0},  // (10 - 8 + 1) / 4 rounds to a width of 0
      {{1}, 5, 5, 1.0},            // the margin takes the whole width
      {{1}, 10, kMax, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(bargraph::BarShapes(c.values, c.width, 100, c.margin, c.scale).empty()) << c.values.size();
  EXPECT_EQ(bargraph::BarShapes({1, 2, 3}, 10, 100, 0, 1.0).size(), 3u);  // (10 - 6 + 1) / 3: width 1
}

TEST(BarGraphGeometry, GridLinesForEveryCount) {
  for (const qint64 count : {qint64{1}, qint64{0}, qint64{-3}, std::numeric_limits<qint64>::min()})
    EXPECT_TRUE(bargraph::GridLines(435, 250, 5, count).empty()) << count;
  EXPECT_EQ(bargraph::GridLines(435, 250, 5, 2), std::vector<QLineF>{QLineF(2, 125.5, 433, 125.5)});
  EXPECT_EQ(bargraph::GridLines(100, 100, 0, 4).front(), QLineF(0, 75, 100, 75));
  EXPECT_EQ(bargraph::GridLines(435, 250, 5, kMax).size(), static_cast<std::size_t>(bargraph::kMaxGridLines));

  struct Row { double y; int row; };
  const Row rows[] = {{223.5, 223}, {199, 199}, {0.5, 0}, {-0.5, -1}, {kNaN, -1}, {kInf, 1 << 30}};
  for (const Row& r : rows) EXPECT_EQ(bargraph::GridRow(r.y), r.row) << r.y;

  EXPECT_EQ(bargraph::FrameEdges(435, 250), (std::vector<QRect>{QRect(0, 0, 434, 1), QRect(0, 248, 434, 1),
                                                                 QRect(0, 0, 2, 249), QRect(432, 0, 2, 249)}));
  EXPECT_TRUE(bargraph::FrameEdges(1, 1).empty());
}

TEST(BarGraphOperations, PointsAndTheirIndexes) {
  ProbedGraph graph;
  EXPECT_EQ(graph.VerticalCursorPosition, -1);  // opened
  EXPECT_EQ(graph.GetPointCount(), -1);
  for (int i = 0; i < 21; ++i) graph.AddPoint(i * 10.0);
  EXPECT_EQ(graph.GetPointCount(), 20);  // the last index, not the number of points

  struct Case { qint64 index; double read; };
  const Case cases[] = {{0, 0}, {20, 200}, {21, 0}, {-1, 0}, {kMax, 0}, {std::numeric_limits<qint64>::min(), 0}};
  for (const Case& c : cases) EXPECT_EQ(graph.GetPoint(c.index), c.read) << c.index;

  graph.SetPoint(20, 7);
  graph.SetPoint(21, 8);   // beyond the last: nothing
  graph.SetPoint(-1, 9);   // below the first: nothing
  EXPECT_EQ(graph.GetPoint(20), 7);
  EXPECT_EQ(graph.GetPointCount(), 20);
  EXPECT_EQ(graph.GetPoint(0), 0);

  graph.ClearPoints();
  EXPECT_EQ(graph.GetPointCount(), -1);
}

TEST(BarGraphOperations, ResetClearsTheChartAndKeepsItsLook) {
  ProbedGraph graph;
  graph.SetGraphColor(kBar);
  graph.SetGrid(21, 10);
  graph.SetMax(50);
  graph.SetInverted(true);
  graph.SetMargin(5);
  graph.SetDrawFrame(true);
  graph.SetDrawValue(true);
  graph.AddPoint(3);
  graph.Reset();
  EXPECT_EQ(graph.GetPointCount(), -1);
  EXPECT_FALSE(graph.DrawFrame);
  EXPECT_FALSE(graph.DrawValue);
  EXPECT_EQ(graph.Margin, 0);
  EXPECT_EQ(graph.VerticalCursorPosition, -1);
  EXPECT_EQ(graph.GraphColor, kBar);
  EXPECT_EQ(graph.HLineCount, 21);
  EXPECT_EQ(graph.VLineCount, 10);
  EXPECT_EQ(graph.GraphYMax, 50.0);
  EXPECT_TRUE(graph.Inverted);
}

TEST(BarGraphPainting, TheSalesPagesGraphPixelByPixel) {
  BarGraphClass graph;
  std::vector<double> values(21, 0.0);
  values[0] = 100;
  values[1] = 50;
  values[3] = 250;  // over the maximum
  setUpAsTheSalesPage(graph, values);
  const QImage image = graph.grab().toImage();
  ASSERT_EQ(image.size(), QSize(435, 250));

  struct Probe { int x, y; QColor colour; };
  const Probe probes[] = {
      {10, 100, kBar},     // bar 1, full height
      {10, 4, kWhite},     // above the maximum's top at y = 5
      {10, 5, kBar},
      {19, 100, kWhite},   // the gap between bars 1 and 2
      {30, 129, kWhite},   // bar 2 (50) from y = 130
      {30, 130, kBar},
      {50, 223, kGrid},    // bar 3 is 0: the grid shows
      {50, 224, kWhite},
      {70, 1, kBar},       // bar 4, over the maximum, from the top
      {70, 247, kBar},
      {425, 223, kGrid},   // right of the last bar, which ends at 418
      {425, 27, kGrid},    // the ninth line, y = 27.5
      {433, 223, kBlack},  // the lines end under the frame
      {0, 100, kBlack},    // the frame: left edge 2 wide
      {1, 100, kBlack},
      {432, 100, kBlack},  // right edge
      {434, 100, kWhite},  // the last column is outside the frame
      {100, 0, kBlack},    // top edge
      {105, 248, kBlack},  // bottom edge
      {105, 249, kWhite},  // the last row is outside it too
  };
  for (const Probe& p : probes) EXPECT_EQ(pixel(image, p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST(BarGraphPainting, EmptyTallAndUnscaledChartsPaintWhiteAndGrid) {
  // No points and no maximum yet, taller than wide: white over its whole
  // height, with the grid; no frame after a reset.
  BarGraphClass tall;
  tall.resize(50, 300);
  tall.SetGrid(0, 3);
  tall.AddPoint(5);  // a maximum of 0: no bars, and no failure
  QImage image = tall.grab().toImage();
  EXPECT_EQ(pixel(image, 25, 299), kWhite);
  EXPECT_EQ(pixel(image, 0, 0), kWhite);
  EXPECT_EQ(pixel(image, 25, 200), kGrid);  // 300 - 300 / 3
  EXPECT_EQ(pixel(image, 25, 100), kGrid);

  BarGraphClass reset;
  setUpAsTheSalesPage(reset, {100});
  reset.Reset();
  image = reset.grab().toImage();
  EXPECT_EQ(pixel(image, 0, 110), kWhite);
  EXPECT_EQ(pixel(image, 10, 110), kWhite);
  EXPECT_EQ(pixel(image, 10, 225), kGrid);  // the grid stays; with no margin, 250 - 25

  // An absurd margin and grid draw what fits and nothing else.
  BarGraphClass wild;
  wild.resize(40, 40);
  wild.SetMax(1);
  wild.AddPoint(1);
  wild.SetMargin(-kMax);
  wild.SetGrid(0, kMax);
  image = wild.grab().toImage();
  EXPECT_EQ(image.size(), QSize(40, 40));
}
