// The shared boxes look as they always did, and leave their window to be
// drawn in one piece.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QPainter>
#include <QWidget>

#include "platform/widgets/FormKit.h"

namespace {

// A window that paints itself green all over, with one box on it.
class GreenWindow final : public QWidget {
 public:
  QRegion painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    painted += event->region();
    QPainter(this).fillRect(rect(), Qt::green);
  }
};

}  // namespace

TEST(FormKit, BoxesPaintTheirColourAndFrameOverAWindowDrawnWhole) {
  struct Case {
    const char* what;
    platform::FilledFrame* (*make)(QWidget*);
    QColor inside, edge;
  };
  const Case cases[] = {
      {"white box", [](QWidget* w) { return platform::whiteBox(w); }, Qt::white, Qt::black},
      {"colour box", [](QWidget* w) { return platform::colourBox(w, QColor(0xFF, 0xD9, 0x59)); },
       QColor(0xFF, 0xD9, 0x59), QColor(0xFF, 0xD9, 0x59)},
  };
  for (const Case& c : cases) {
    GreenWindow window;
    window.resize(100, 80);
    platform::FilledFrame* box = platform::place(c.make(&window), "Box", {20, 10, 40, 30});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // Nothing is cut out of the window's own painting for the box.
    EXPECT_EQ(window.painted, QRegion(window.rect())) << c.what;
    const QImage look = window.grab().toImage();
    EXPECT_EQ(look.pixelColor(40, 25), c.inside) << c.what;
    EXPECT_EQ(look.pixelColor(20, 25), c.edge) << c.what;
    EXPECT_EQ(look.pixelColor(5, 5), QColor(Qt::green)) << c.what;
    EXPECT_FALSE(box->autoFillBackground()) << c.what;
  }
}
