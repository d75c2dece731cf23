// How the office takes its size from the screen, keeps its 4:3 shape and sets
// its controls in proportion to it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "office/HotSpotClass.h"
#include "office/MaskedField.h"
#include "office/MoviePlayer.h"
#include "office/RoundRectangle.h"
#include "OfficeFixture.h"
#include "platform/widgets/Resizer.h"
#include "support/FakeScreen.h"

using namespace office_tests;

namespace {

// The table checks the opening placement against the available area and the chrome. For the first
// case, 60 % of 1920 is 1152 wide and 864 high, the left is (1920 - 1152) / 2 = 384, and the top
// is 2 x 25 = 50.
TEST(OfficeSizingRules, OpeningGeometryFollowsTheAvailableArea) {
  // chrome: what the frame and the menu bar take around the office surface.
  const QMargins none, framed(1, 40, 1, 5);
  // A case holds the available area, what the frame and menu bar take, the expected window
  // rectangle, and a reason that is printed if the case fails.
  struct Case { QRect available; QMargins chrome; QRect expected; const char* why; };
  const Case cases[] = {
      {QRect(0, 25, 1920, 1055), none, QRect(384, 50, 1152, 864), "60 %; top is twice the available top (133 would be the centre)"},
      {QRect(0, 0, 1707, 1280), none, QRect(341, 0, 1024, 768), "the design size"},
      {QRect(0, 0, 1366, 728), none, QRect(197, 0, 971, 728), "60 % would be 819: the design width, cut to the area's height"},
      {QRect(0, 0, 1707, 600), none, QRect(453, 0, 801, 600), "the widest 4:3 office no taller than the area"},
      {QRect(1920, 30, 1280, 994), none, QRect(2048, 60, 1024, 768), "a second screen to the right"},
      {QRect(0, 0, 1920, 1080), framed, QRect(384, 40, 1152, 864), "the frame leaves 60 % as it is"},
      {QRect(0, 0, 1366, 768), framed, QRect(200, 40, 965, 723), "the whole frame fits under the screen's top"},
      {QRect(0, 0, 1024, 768), framed, QRect(29, 40, 965, 723), "the design width would not fit"},
      {QRect(0, 0, 800, 600), framed, QRect(29, 40, 741, 555), "the smallest screen"},
      {QRect(0, 30, 1280, 770), framed, QRect(156, 70, 967, 725), "the Part's top (45) would push the frame's bottom off the area"},
  };
  // Each case is a separate call, so one failing case does not hide the others.
  for (const Case& c : cases)
    EXPECT_EQ(Office1024Window::OpeningGeometry(c.available, c.chrome), c.expected) << c.why;
}

// For a flatter size, the height becomes the available height and the width is that height times
// 1.3: 1055 x 1.3 = 1371.5, cut to 1371. For a taller size, the height comes from the width: 1000
// x 3 / 4 = 750.
TEST(OfficeSizingRules, ProportionRuleComesToRestAtFourByThree) {
  struct Case { QSize present; int availableHeight; QSize expected; };
  const Case cases[] = {
      {QSize(1600, 900), 1055, QSize(1371, 1055)},  // flatter: the available height, width x 1.3
      {QSize(1000, 800), 1055, QSize(1000, 750)},   // taller: height from width
      {QSize(1000, 750), 1055, QSize(1000, 750)},   // already at rest
      {QSize(1152, 864), 1055, QSize(1152, 864)},
      {QSize(1371, 1055), 1055, QSize(1371, 1028)},  // the flat branch's result settles in one more pass
  };
  for (const Case& c : cases) {
    // The present size is streamed into the failure message so the failing case can be found.
    EXPECT_EQ(Office1024Window::ProportionedSize(c.present, c.availableHeight), c.expected) << c.present.width() << "x" << c.present.height();
    // The rule runs once more on the expected size and then a second time. The flat case 1371 x
    // 1055 becomes 1371 x 1028 on that pass (1371 x 3 / 4 = 1028.25), and after that it must not
    // change.
    const QSize once = Office1024Window::ProportionedSize(c.expected, c.availableHeight);
    EXPECT_EQ(Office1024Window::ProportionedSize(once, c.availableHeight), once) << "a second pass changes nothing";
  }
}

// Each coordinate is multiplied by a whole percentage and divided by 100, with the fraction
// dropped. For example, 99 x 112 / 100 = 110.88 gives 110, and 240 x 1.12 = 268.8 gives 268.
TEST(OfficeSizingRules, ResizerUsesWholePercentagesAndTruncatesTowardZero) {
  struct Case { QRect recorded; int px, py; QRect expected; };
  const Case cases[] = {
      {QRect(442, 99, 295, 240), 112, 112, QRect(495, 110, 330, 268)},
      {QRect(-53, 56, 36, 31), 112, 112, QRect(-59, 62, 40, 34)},  // -59.36 gives -59, not -60
      {QRect(442, 99, 295, 240), 100, 100, QRect(442, 99, 295, 240)},
      {QRect(338, 719, 608, 22), 78, 78, QRect(263, 560, 474, 17)},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Resizer::Scale(c.recorded, c.px, c.py), c.expected);
  // 1152 / 1024 is 112.5 %, kept only as 112. So a 1152-wide office scales its controls by 112 %
  // and not by 112.5 %.
  EXPECT_EQ(platform::Resizer::Percent(1152, 1024), 112);  // not 112.5
  EXPECT_EQ(platform::Resizer::Percent(800, 1024), 78);    // not 78.125
  EXPECT_EQ(platform::Resizer::Percent(600, 768), 78);
  EXPECT_EQ(platform::Resizer::ScaleText(20, 112, 137), 22);
}

// InitWin runs while the surface is 1000 x 1000 and returns a handle. Later calls with that handle
// scale from the 333 x 333 child as it was then.
TEST(OfficeSizingRules, ResizerSetsControlsFromTheirRecordNotFromTheirPresentGeometry) {
  QWidget surface;
  surface.resize(1000, 1000);
  auto* child = new QWidget(&surface);
  child->setGeometry(333, 333, 333, 333);
  platform::Resizer resizer;
  const int handle = resizer.InitWin(&surface);
  // If each pass scaled the child's present geometry, the cut fractions would pile up over these
  // four sizes. The last size, 990, is 99 %, and 333 x 0.99 = 329.67 gives 329.
  for (int size : {999, 700, 1300, 990}) {
    surface.resize(size, size);
    resizer.ResizeWindow(handle, &surface, true);
  }
  // Straight from the record at 99 %, with no drift from the sizes in between.
  EXPECT_EQ(child->geometry(), QRect(329, 329, 329, 329));
  surface.resize(1000, 1000);
  // Here the surface is back to 1000 x 1000, which would restore 333 if this handle were used. The
  // child stays at 329, which shows that a handle InitWin never returned is ignored.
  resizer.ResizeWindow(handle + 5, &surface, true);  // an unknown handle changes nothing
  EXPECT_EQ(child->geometry(), QRect(329, 329, 329, 329));
}

class OfficeSizingTest : public OfficeTest {};

// The production hot spot's design rectangle is 442, 99, 295, 240. At 971 x 728 both percentages
// are 94 (94.8 and 94.79 cut down), so the spot becomes 415, 93, 277, 225.
TEST_F(OfficeSizingTest, OpensAtItsShareOfTheScreenWithControlsInProportion) {
  struct Case { QRect available; QRect window; QRect productionSpot; };
  const Case cases[] = {
      {QRect(0, 25, 1920, 1055), QRect(384, 50, 1152, 864), QRect(495, 110, 330, 268)},
      {QRect(0, 0, 1366, 728), QRect(197, 0, 971, 728), QRect(415, 93, 277, 225)},
      {kDesignArea, QRect(341, 0, 1024, 768), QRect(442, 99, 295, 240)},
  };
  // Each pass sets a new available area before MakeOffice, because the opening geometry is taken
  // from that area when the office is built.
  for (const Case& c : cases) {
    platform::setAvailableScreenArea(c.available);
    Office1024Window& o = MakeOffice();
    EXPECT_EQ(o.geometry(), c.window);
    EXPECT_EQ(o.ProductionHotSpot()->geometry(), c.productionSpot);
    EXPECT_EQ(o.Left(), c.window.x());
    EXPECT_EQ(o.Width(), c.window.width());
    // The flag is set before the office of this pass is deleted, so the next pass builds a new
    // one.
    Globals::AlreadyDoneSaveCheck = true;
    delete office.data();
  }
}

// The office on common school screens, under a window manager whose frame
// has a title bar of 20 pixels and borders of 1 and 5, with the menu bar.
TEST_F(OfficeSizingTest, OnCommonScreensTheWholeFrameIsOnTheScreenWithTheTitleBarVisible) {
  // The frame takes a 20-pixel title bar at the top, 5 pixels at the bottom and 1 pixel on each
  // side.
  const QMargins frame(1, 20, 1, 5);
  struct Case { QSize screen; int leastWidth; QSize exactly; };
  const Case cases[] = {
      {QSize(1024, 768), 900, QSize()},
      {QSize(1280, 800), 940, QSize()},
      {QSize(1366, 768), 960, QSize()},
      {QSize(1920, 1080), 1152, QSize(1152, 864)},
  };
  for (const Case& c : cases) {
    const QRect area(QPoint(0, 0), c.screen);
    testing_support::FakeScreen screen(area, frame);
    Office1024Window& o = MakeOffice();
    auto* bar = new QMenuBar();
    bar->addMenu(QStringLiteral("File"));
    o.setMenuBar(bar);
    o.show();
    // The menu bar's height is what the window has above its content height. The assertion needs
    // it to be above zero, so the menu really takes room.
    const int menu = o.height() - o.ContentHeight();
    ASSERT_GT(menu, 0);
    // The whole rectangle is the window grown by the frame, which is what must fit on the screen.
    const QRect whole(o.pos(), o.size().grownBy(frame));
    const QSize surface = o.Surface()->size();
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << ": office " << surface.width()
                                    << "x" << surface.height());
    EXPECT_TRUE(area.contains(whole));
    EXPECT_GE(whole.top(), area.top()) << "the title bar is on the screen";
    // Integer division is used here, matching the 4:3 rule the office keeps.
    EXPECT_EQ(surface.height(), surface.width() * 3 / 4);
    EXPECT_GE(surface.width(), c.leastWidth);
    if (c.exactly.isValid()) {
      EXPECT_EQ(surface, c.exactly);
    } else {
      // As wide as it can be: one pixel more and the frame would not fit.
      EXPECT_GT((surface.width() + 1) * 3 / 4 + menu + frame.top() + frame.bottom(), area.height());
    }
    // Placed by its frame, centred across the screen.
    EXPECT_LE(std::abs((area.width() - whole.width()) - 2 * whole.left()), 1);
    Globals::AlreadyDoneSaveCheck = true;
    delete office.data();
  }
}

// No frame is known when the office is built, so it opens at 1024 x 768 with its left at (1366 -
// 1024) / 2 = 171.
TEST_F(OfficeSizingTest, AFrameTheDesktopTellsOnlyOnceTheOfficeShowsIsAllowedForThen) {
  // The desktop's frame is unknown until the office shows; then the opening
  // rule runs again with it, once.
  platform::setAvailableScreenArea(QRect(0, 0, 1366, 768));
  platform::setWindowFrame(std::nullopt);
  Office1024Window& o = MakeOffice();
  EXPECT_EQ(o.geometry(), QRect(171, 0, 1024, 768));
  o.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
  QCoreApplication::processEvents();
  const std::optional<QMargins> frame = platform::knownWindowFrame(o.windowHandle());
  // On a desktop that reports no frame, there is nothing to check.
  if (!frame) GTEST_SKIP() << "this desktop draws no frames";
  EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(o.frameGeometry())) << o.frameGeometry().width() << "x" << o.frameGeometry().height();
  EXPECT_EQ(o.size().height(), o.size().width() * 3 / 4);
  // Later moves and sizes are the player's own.
  o.move(5, 5);
  // A later move and resize by the player must stand. 800 x 600 is already 4:3, so the proportion
  // rule leaves it alone.
  o.resize(800, 600);
  EXPECT_EQ(o.size(), QSize(800, 600));
}

// At 1024 x 768 both percentages are 100, so every control must sit exactly at its design
// rectangle.
TEST_F(OfficeSizingTest, AtTheDesignSizeEveryControlStandsAtItsDesignRectangle) {
  Office1024Window& o = MakeOffice();
  EXPECT_EQ(o.Surface()->size(), QSize(1024, 768));
  EXPECT_EQ(o.RoundRectangle1()->geometry(), QRect(43, 47, 200, 55));
  EXPECT_EQ(o.MouseOverStaticText()->geometry(), QRect(338, 719, 608, 22));
  EXPECT_EQ(o.StaffDBHotSpot()->geometry(), QRect(867, 417, 116, 56));
  EXPECT_EQ(o.NewBtn()->geometry(), QRect(54, 56, 36, 36));
  EXPECT_EQ(o.ProductionOrderEditField()->geometry(), QRect(538, 44, 70, 22));
  // The movie player is never seen: hidden, and left of the window.
  EXPECT_TRUE(o.MoviePlayer1()->isHidden());
  EXPECT_LT(o.MoviePlayer1()->geometry().right(), 0);
  // The count covers only the surface's direct children.
  EXPECT_EQ(o.Surface()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 30);
}

TEST_F(OfficeSizingTest, ResizingKeepsTheShapeAndRescalesEveryControl) {
  platform::setAvailableScreenArea(QRect(0, 25, 1920, 1055));
  Office1024Window& o = MakeOffice();
  o.show();
  // The settled sizes follow the proportion rule. 1600 x 900 ends at 1371 x 1028, where both
  // percentages are 133: 442 x 1.33 gives 587, and -53 x 1.33 = -70.49 gives -70.
  struct Case { QSize asked; QSize settled; QRect productionSpot; QRect movie; };
  const Case cases[] = {
      // Flatter than 4:3: the available height first, then the height from the width.
      {QSize(1600, 900), QSize(1371, 1028), QRect(587, 131, 392, 319), QRect(-70, 74, 47, 41)},
      {QSize(1000, 800), QSize(1000, 750), QRect(428, 96, 286, 232), QRect(-51, 54, 34, 30)},
      {QSize(800, 600), QSize(800, 600), QRect(344, 77, 230, 187), QRect(-41, 43, 28, 24)},
      {QSize(1024, 768), QSize(1024, 768), QRect(442, 99, 295, 240), QRect(-53, 56, 36, 31)},
  };
  for (const Case& c : cases) {
    o.resize(c.asked);
    EXPECT_EQ(o.size(), c.settled) << c.asked.width() << "x" << c.asked.height();
    EXPECT_EQ(o.ProductionHotSpot()->geometry(), c.productionSpot);
    EXPECT_EQ(o.MoviePlayer1()->geometry(), c.movie);
  }
}

// The opening rule gives 987 x 740 here. The window's minimum must be no larger than that size, or
// the rule's size would not stand.
TEST_F(OfficeSizingTest, SizesSetByCodeIgnoreTheDesignMinimum) {
  platform::setAvailableScreenArea(QRect(0, 0, 1024, 740));
  Office1024Window& o = MakeOffice();
  o.show();
  EXPECT_EQ(o.size(), QSize(987, 740));
  EXPECT_LE(o.minimumWidth(), 987);
  EXPECT_LE(o.minimumHeight(), 740);
}

// A menu bar added after the office is built makes the window taller. The surface, the content
// height and the controls stay at their design values.
TEST_F(OfficeSizingTest, AMenuBarGivenLaterTakesNoRoomFromTheOffice) {
  Office1024Window& o = MakeOffice();
  auto* bar = new QMenuBar();
  bar->addMenu(QStringLiteral("File"));
  o.setMenuBar(bar);
  o.show();
  EXPECT_EQ(o.Surface()->size(), QSize(1024, 768));
  EXPECT_EQ(o.ContentHeight(), 768);
  EXPECT_GT(o.height(), 768);
  EXPECT_EQ(o.ProductionHotSpot()->geometry(), QRect(442, 99, 295, 240));
}

// The percentages are taken from the maximized surface's own width and height, each on its own, so
// the controls may stretch unevenly. The window must still be maximized afterwards.
TEST_F(OfficeSizingTest, AMaximizedSizeIsKeptAndTheControlsFollowIt) {
  Office1024Window& o = MakeOffice();
  // With its menu bar the maximized office surface is flatter than 4:3.
  auto* bar = new QMenuBar();
  bar->addMenu(QStringLiteral("File"));
  o.setMenuBar(bar);
  o.showMaximized();
  QCoreApplication::processEvents();
  ASSERT_NE(o.screen(), nullptr);
  EXPECT_EQ(o.frameGeometry().size(), o.screen()->availableGeometry().size());
  EXPECT_LT(o.ContentHeight(), o.height());
  const QSize surface = o.Surface()->size();
  const int px = platform::Resizer::Percent(surface.width(), 1024);
  const int py = platform::Resizer::Percent(surface.height(), 768);
  EXPECT_EQ(o.ProductionHotSpot()->geometry(), platform::Resizer::Scale(QRect(442, 99, 295, 240), px, py));
  EXPECT_TRUE(o.isMaximized());
}

}  // namespace
