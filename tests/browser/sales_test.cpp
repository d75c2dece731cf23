// The sales and production history page: which span of weeks it shows, the
// series and scale its buttons choose, and the bars it draws of them.

#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include "browser/BrowserFixture.h"
#include "browser/accounts/BarGraphClass.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/HomeWindow.h"
#include "support/FakePrinting.h"

namespace {

// The page a test made, shown or not, is closed after it.
class SalesPage : public browser_tests::BrowserTest {
 protected:
  void TearDown() override {
    if (SalesWindow* page = SalesWindow::existing()) page->close();
    BrowserTest::TearDown();
  }
};

const QColor kBar(0x00, 0x00, 0x66);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// The graph's values, bar by bar.
std::vector<double> bars(const BarGraphClass* graph) {
  std::vector<double> values;
  for (qint64 i = 0; i <= graph->GetPointCount(); ++i) values.push_back(graph->GetPoint(i));
  return values;
}

// The top row of the bar drawn at x, or -1 for none.
int barTop(BarGraphClass* graph, int x) {
  const QImage image = graph->grab().toImage();
  for (int y = 3; y < image.height() - 3; ++y)
    if (image.pixelColor(x, y) == kBar) return y;
  return -1;
}

// The labels the page shows: start week, end week, beside the graph, its top.
QStringList labels(const SalesWindow* page) {
  return {page->StartWeekStaticText()->text(), page->EndWeekStaticText()->text(),
          page->YLabelStaticText()->text(), page->MaxYStaticText()->text()};
}

int selected(const SalesWindow* page) { return page->GraphTypeGroup()->checkedId(); }

}  // namespace

TEST_F(SalesPage, HomeLinkOpensTheSalesGraphOfANewGame) {
  HomeWindow* home = HomeWindow::instance();
  home->Show();
  PressAndRelease(home->StaticText10());
  SalesWindow* page = SalesWindow::existing();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(OpenPages(), QStringList{"Sales/Production History"});
  EXPECT_TRUE(page->URLEditField()->text().endsWith("/sales/production history.html"));
  EXPECT_EQ(page->StaticText3()->text(), "Sales / Production History");
  EXPECT_EQ(selected(page), 0);
  EXPECT_FALSE(page->HalfScaleCheckBox()->isChecked());
  EXPECT_EQ(labels(page), (QStringList{"1", "20", "Sales", "100k"}));
  EXPECT_EQ(page->MinYStaticText()->text(), "0");
  EXPECT_EQ(bars(page->GraphCanvas()), std::vector<double>(21, 0.0));
  EXPECT_EQ(page->GraphCanvas()->geometry(), QRect(89, 96, 435, 250));

  const QList<QRadioButton*> buttons = page->findChildren<QRadioButton*>("GraphTypeRadioButton");
  ASSERT_EQ(buttons.size(), 3);
  const char* captions[] = {"Sales", "Production", "Failures"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(page->GraphTypeRadioButton(i)->text(), captions[i]);
    EXPECT_EQ(page->GraphTypeGroup()->id(page->GraphTypeRadioButton(i)), i);
    EXPECT_EQ(page->GraphTypeRadioButton(i)->property("Index").toInt(), i);
  }
}

TEST_F(SalesPage, TheSpanHoldsTheWeekInPlayAndEndsWithTheNextSpansFirstWeek) {
  for (qint64 i = 0; i < 52; ++i) GameState::WeeklySales.at(i) = 1000 * (i + 1);  // week n sold n thousand
  struct Case { qint64 week; const char* start; const char* end; double first, last; };
  const Case cases[] = {
      {0, "1", "20", 1000, 21000},    {19, "1", "20", 1000, 21000},  {20, "21", "40", 21000, 41000},
      {39, "21", "40", 21000, 41000}, {40, "41", "60", 41000, 0},    {52, "41", "60", 41000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    GameState::CurrentWeek = c.week;
    SalesWindow* page = SalesWindow::instance();
    EXPECT_EQ(page->StartWeekStaticText()->text(), c.start);
    EXPECT_EQ(page->EndWeekStaticText()->text(), c.end);
    const std::vector<double> values = bars(page->GraphCanvas());
    ASSERT_EQ(values.size(), 21u);
    EXPECT_EQ(values.front(), c.first);
    EXPECT_EQ(values.back(), c.last);
    if (c.week >= 40) {
      // Weeks 41 to 52 show their records; the places past the year stay empty.
      EXPECT_EQ(values.at(11), 52000);
      EXPECT_EQ(values.at(12), 0);
    }
    page->close();
    Settle();
  }
}

TEST_F(SalesPage, ButtonsChooseTheSeriesAndHalfScaleItsMaximum) {
  GameState::CurrentWeek = 3;
  GameState::WeeklySales.at(0) = 50000;
  GameState::ProductionPassed.at(0) = 25;
  GameState::ProductionFailed.at(0) = 10;
  // The run of the week in play is on the graphs at once; its sales only
  // once the week has closed.
  GameState::ProductionPassed.at(3) = 40;
  GameState::ProductionFailed.at(3) = 4;
  SalesWindow* page = SalesWindow::instance();
  page->Show();
  BarGraphClass* graph = page->GraphCanvas();

  struct Step {
    const char* what;
    QWidget* click;
    QStringList labels;
    int selected;
    double first, fourth;
    int top;  // the first bar's top row: 255 - value x 250 / maximum
  };
  const Step steps[] = {
      {"open", nullptr, {"1", "20", "Sales", "100k"}, 0, 50000, 0, 130},
      {"half scale", page->HalfScaleCheckBox(), {"1", "20", "Sales", "50k"}, 0, 50000, 0, 5},
      {"production", page->GraphTypeRadioButton(1), {"1", "20", "Units", "50"}, 1, 25, 40, 130},
      {"full scale", page->HalfScaleCheckBox(), {"1", "20", "Units", "100"}, 1, 25, 40, 192},
      {"failures", page->GraphTypeRadioButton(2), {"1", "20", "Units", "100"}, 2, 10, 4, 230},
      {"half scale", page->HalfScaleCheckBox(), {"1", "20", "Units", "50"}, 2, 10, 4, 205},
      {"sales", page->GraphTypeRadioButton(0), {"1", "20", "Sales", "50k"}, 0, 50000, 0, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.click) QTest::mouseClick(s.click, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_EQ(labels(page), s.labels);
    EXPECT_EQ(selected(page), s.selected);
    EXPECT_EQ(graph->GetPointCount(), 20);
    EXPECT_EQ(graph->GetPoint(0), s.first);
    EXPECT_EQ(graph->GetPoint(3), s.fourth);
    EXPECT_EQ(barTop(graph, 9), s.top);
  }
}

TEST_F(SalesPage, ReopeningBringsBackSalesAtFullScale) {
  SalesWindow* page = SalesWindow::instance();
  page->Show();
  QTest::mouseClick(page->GraphTypeRadioButton(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  QTest::mouseClick(page->HalfScaleCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
  ASSERT_EQ(selected(page), 2);
  QTest::mouseClick(page->CloseBevelButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(SalesWindow::existing(), nullptr);

  page = SalesWindow::instance();
  EXPECT_EQ(selected(page), 0);
  EXPECT_FALSE(page->HalfScaleCheckBox()->isChecked());
  EXPECT_EQ(labels(page), (QStringList{"1", "20", "Sales", "100k"}));
}
