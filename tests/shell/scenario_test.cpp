// The scenario window.

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/ScenarioWnd.h"
#include "shell/ShellFixture.h"
#include "support/FakeScreen.h"

using shell_tests::ShellTest;

// Checks the window's texts, fixed geometry, fonts and text colours, then deletes the instance so
// the other tests get a new window.
TEST_F(ShellTest, ScenarioTextsAndLayout) {
  ScenarioWnd* w = ScenarioWnd::instance();
  EXPECT_EQ(w->windowTitle(), "Scenario");
  // 599 by 432 is also the size of the backdrop image that the last test draws from the corner.
  EXPECT_EQ(w->size(), QSize(599, 432));
  EXPECT_EQ(w->minimumSize(), QSize(64, 64));
  EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));

  EXPECT_EQ(w->StaticText1()->text(),
            "You have been hired as the Manager of a new computer manufacturing company on a 1 year performance "
            "contract. You are competing against 5 other companies for the top position and the largest market "
            "share.\n\nThe challenge before you is to make as much profit as you can in the year so that your "
            "employment contract will be renewed.\n\nAs the Manager your responsibilities will include:\n\n"
            "           ");
  EXPECT_EQ(w->StaticText2()->text(),
            "- Computer Production     \n- Hiring Staff \n- Product Advertising   \n- Purchasing Parts\n"
            "- Setting a Market Price\n- Interpreting Accounts\n- Monitoring Staff Morale\n"
            "- Seeking advice from \n      * The Bank\n      * The Employment Agency\n      * Market Analysts");
  EXPECT_EQ(w->BevelButton1()->text(), "Continue");

  const struct {
    QWidget* control;
    // Each place is x, y, width and height in the window's own coordinates.
    QRect place;
  } controls[] = {{w->BevelButton1(), {491, 390, 80, 22}},
                  {w->StaticText1(), {54, 19, 491, 164}},
                  {w->StaticText2(), {194, 186, 247, 201}}};
  // Enlarging the window leaves every control where it was.
  for (const QSize size : {QSize(599, 432), QSize(900, 700)}) {
    w->resize(size);
    // The object name is streamed so that a failure says which control moved.
    for (const auto& c : controls) EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
  }

  EXPECT_EQ(w->StaticText1()->font().pixelSize(), 14);
  EXPECT_TRUE(w->StaticText1()->font().bold());
  EXPECT_TRUE(w->StaticText2()->font().bold());
  EXPECT_EQ(w->BevelButton1()->font().pixelSize(), 12);
  // QFontInfo gives the family the system actually resolved, not the one asked for, so this checks
  // the font the test machine substitutes.
  EXPECT_EQ(QFontInfo(w->BevelButton1()->font()).family(), "Liberation Sans");  // Arial
  EXPECT_EQ(w->BevelButton1()->focusPolicy(), Qt::NoFocus);
  // The dark blues of the two texts.
  w->ensurePolished();
  EXPECT_EQ(w->StaticText1()->palette().color(QPalette::WindowText), QColor(0x00, 0x23, 0x8C));
  // The two blues differ only in their blue part, 0x8C against 0x82, so each label is checked on
  // its own.
  EXPECT_EQ(w->StaticText2()->palette().color(QPalette::WindowText), QColor(0x00, 0x23, 0x82));
  delete w;
}

TEST_F(ShellTest, ScenarioStandsCentredOverTheOfficeAndContinueEndsIt) {
  testing_support::FakeScreen screen;
  const struct {
    qint64 officeLeft, officeWidth;
    int left;
  } rows[] = {{0, 1024, 212}, {10, 500, 0} /* -39 would put its left edge off the screen */, {300, 1280, 640}};
  for (const auto& r : rows) {
    office.left = r.officeLeft;
    office.width = r.officeWidth;
    int left = 0;
    bool open = true;
    // The QPointer turns null if the window is deleted, and otherwise keeps the old address for
    // the check after the run.
    QPointer<ScenarioWnd> shown = ScenarioWnd::instance();
    // The runner calls this step while the modal window is up: it reads x before the click and
    // visibility after it. The step captures locals by reference, so it has to run inside this
    // iteration.
    runner.script.push_back([&](QWidget* w) {
      left = w->x();
      QTest::mouseClick(static_cast<ScenarioWnd*>(w)->BevelButton1(), Qt::LeftButton);
      open = w->isVisible();
    });
    platform::runModal(shown);
    EXPECT_EQ(left, r.left) << r.officeWidth;
    EXPECT_FALSE(open);
    EXPECT_NE(ScenarioWnd::instance(), shown.data());  // a closed scenario is made anew
    // Deletes the new instance so that the next row starts from a fresh window.
    delete ScenarioWnd::instance();
  }
}

TEST_F(ShellTest, ScenarioPlaysTheChimeOnlyWhenItExistsAndDrawsTheBuilding) {
  for (const bool chime : {false, true}) {
    testing_support::FakeSoundLoader sounds;
    // The caches are cleared so that the resource folder is looked at again after Complete.wav is
    // added or left out.
    Resources::ResetCaches();
    if (chime) putResource("Complete.wav");
    runner.script.push_back([](QWidget*) {});
    platform::runModal(ScenarioWnd::instance());
    EXPECT_EQ(sounds.made.size(), chime ? 1u : 0u);
    if (chime) {
      EXPECT_EQ(sounds.made[0]->plays, 1);
    }
    // No prompt means a missing chime stays silent instead of reporting an error.
    EXPECT_TRUE(prompts.shown.empty());
  }

  // The backdrop is drawn from the top-left corner.
  QImage building(599, 432, QImage::Format_RGB32);
  building.fill(QColor(250, 240, 200));
  // A single red corner pixel shows whether the image is drawn at the origin without offset or
  // scaling, while (300, 5) must still show the fill.
  building.setPixel(0, 0, qRgb(200, 30, 30));
  ASSERT_TRUE(building.save(QDir(resources.path()).filePath("CompBuilding.png")));
  Resources::ResetCaches();
  ScenarioWnd* w = ScenarioWnd::instance();
  // grab renders the widget into a pixmap, so the window does not have to be shown.
  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(200, 30, 30));
  EXPECT_EQ(shot.pixelColor(300, 5), QColor(250, 240, 200));
  delete w;
}
