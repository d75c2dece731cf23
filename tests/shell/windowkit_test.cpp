// The kit of the windows that exist once: where they stand over the office,
// and the one clamp that keeps their frame, title bar first, on the screen.

#include <QDialog>

#include "platform/Guard.h"
#include "platform/ScreenArea.h"
#include "platform/widgets/WindowKit.h"
#include "shell/ShellFixture.h"
#include "support/FakeScreen.h"

namespace {

class WindowKitTest : public shell_tests::ShellTest {};

TEST(WindowKitRules, CentringTruncatesTowardZero) {
  struct Case { qint64 left, width, target, expected; };
  const Case cases[] = {{100, 1024, 442, 391}, {100, 1023, 442, 390}, {0, 1024, 1123, -49}, {-300, 1024, 442, -9}};
  for (const Case& c : cases) EXPECT_EQ(platform::CentredLeft(c.left, c.width, c.target), c.expected);
}

TEST(WindowKitRules, AFrameIsKeptInsideTheAreaTitleBarFirst) {
  const QRect area(0, 30, 1366, 738);
  struct Case { QPoint wanted; QSize frame; QPoint kept; const char* why; };
  const Case cases[] = {
      {{100, 100}, {642, 505}, {100, 100}, "inside already"},
      {{-39, 100}, {642, 505}, {0, 100}, "off the left edge"},
      {{900, 300}, {642, 505}, {724, 263}, "off the right and the bottom"},
      {{100, 0}, {642, 505}, {100, 30}, "its title bar under the top panel"},
      {{100, 100}, {1500, 800}, {0, 30}, "larger than the area: the title bar at the area's corner"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::keptInside(c.wanted, c.frame, area), c.kept) << c.why;
}

TEST_F(WindowKitTest, AWindowStandsCentredOverTheOfficeWithItsFrameOnTheScreen) {
  // A desktop with a panel at the top and frames of 1, 20, 1 and 5.
  testing_support::FakeScreen screen(QRect(0, 30, 1366, 738), QMargins(1, 20, 1, 5));
  struct Case { qint64 officeLeft, officeWidth; QPoint placed; QPoint expected; };
  const Case cases[] = {
      {200, 965, {0, 100}, {362, 100}},  // centred across; its own top kept
      {10, 500, {0, 100}, {0, 100}},     // centring would put it at -60
      {900, 965, {0, 100}, {724, 100}},  // off the right edge
      {200, 965, {0, 500}, {362, 263}},  // its own top would put its bottom under the screen
      {200, 965, {0, 0}, {362, 30}},     // or its title bar under the panel
  };
  for (const Case& c : cases) {
    office.left = c.officeLeft;
    office.width = c.officeWidth;
    QDialog window;
    window.resize(640, 480);
    window.move(c.placed);
    platform::CentreOverOffice(&window);
    EXPECT_EQ(window.pos(), c.expected) << c.officeLeft << " " << c.officeWidth << " from " << c.placed.y();
  }
}

TEST_F(WindowKitTest, AWindowInTheMiddleOfTheScreenCountsItsFrame) {
  testing_support::FakeScreen screen(QRect(0, 30, 1366, 738), QMargins(1, 20, 1, 5));
  QDialog window;
  window.resize(640, 480);
  platform::CentreOnScreen(&window);
  // 642 x 505 with its frame, in 1366 x 738 below the panel.
  EXPECT_EQ(window.pos(), QPoint(362, 146));
  window.resize(1600, 900);
  platform::CentreOnScreen(&window);
  EXPECT_EQ(window.pos(), QPoint(0, 30));
}

TEST_F(WindowKitTest, WithoutAnOfficeCentringIsAMissingItem) {
  Globals::InstallOfficeWindow([]() -> OfficeServices* { return nullptr; });
  QDialog window;
  EXPECT_THROW(platform::CentreOverOffice(&window), platform::NilObject);
  EXPECT_EQ(platform::OfficeWidgetIfAny(), nullptr);
  EXPECT_THROW(platform::CentreOverOffice(nullptr), platform::NilObject);
  Globals::InstallOfficeWindow([this]() -> OfficeServices* { return &office; });
}

}  // namespace
