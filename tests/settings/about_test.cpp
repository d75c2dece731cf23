// The about box: its version text, its links, its one window with its tab
// kept, and its pictures.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/widgets/Canvas.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsFixture.h"
#include "shell/App.h"
#include "shell/MakerAddresses.h"
#include "shell/MenuBar1.h"

namespace {

// Each test starts from the settings fixture's first-start state, then rebuilds the menu bar and
// its handlers so the About item can be triggered by name.
class AboutTest : public settings_tests::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    MenuBar1::ClearMenuHandlers();
    App::InstallMenuBar();
    App::AddMenuHandlers();
  }
  // Opens the box as the player does, through the About menu item, and returns what
  // AboutWindow::existing reports, which can be a window already open.
  static AboutWindow* chooseAbout() {
    MenuBar1::instance()->item("AppleAbout")->trigger();
    return AboutWindow::existing();
  }
  // What a canvas shows, drawn over white.
  static QImage look(QWidget* canvas) {
    // The white fill gives the picture a known background, so a canvas that draws nothing reads
    // back as white.
    QImage image(canvas->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    canvas->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }
};

}  // namespace

// The stage picks the suffix: 0 gives "dev", 1 "a", 2 "b" and 3 "fc", each followed by the
// non-release number; stages outside 0 to 3, such as 7 or -1, give the bare version.
TEST_F(AboutTest, VersionTextByStage) {
  const struct {
    int stage, nonRelease;
    const char* text;
  } cases[] = {
      {0, 4, "v1.1.2 dev 4"}, {1, 2, "v1.1.2 a 2"}, {2, 0, "v1.1.2 b 0"}, {3, 0, "v1.1.2 fc 0"},
      {7, 5, "v1.1.2"},       {-1, 0, "v1.1.2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AboutWindow::VersionText(1, 1, 2, c.stage, c.nonRelease), c.text) << c.stage;
  // Parts of two digits are written whole: 10, 0, 31 with stage 3 and 12 gives "v10.0.31 fc 12".
  EXPECT_EQ(AboutWindow::VersionText(10, 0, 31, 3, 12), "v10.0.31 fc 12");
}

// The fake office's left edge and width set where the box is centred across.
TEST_F(AboutTest, AboutOpensOneModelessWindowThatKeepsItsTabWhileOpen) {
  office.left = 100;
  office.width = 1024;
  AboutWindow* about = chooseAbout();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  // The modal runner records the title of each window it runs, so an empty list means the box was
  // shown without it.
  EXPECT_TRUE(runner.titles.isEmpty());  // not modal
  EXPECT_EQ(about->windowTitle(), "About Marlet");
  EXPECT_EQ(about->size(), QSize(307, 361));
  // Worked: 100 + (1024 - 307) / 2 = 100 + 358 = 458 in integer division.
  EXPECT_EQ(about->x(), 100 + (1024 - 307) / 2);
  EXPECT_EQ(about->VersionInfo()->text(), "v1.1.2 fc 0");
  EXPECT_EQ(about->TabPanel1()->currentIndex(), 0);

  // Choosing About again while the box is open returns the same window, and the third tab stays
  // selected.
  about->TabPanel1()->setCurrentIndex(2);
  EXPECT_EQ(chooseAbout(), about);
  EXPECT_EQ(about->TabPanel1()->currentIndex(), 2);

  // Once closed, the next choice builds a new window that starts on the first tab with the same
  // version text.
  about->close();
  AboutWindow* next = chooseAbout();
  EXPECT_NE(next, about);
  EXPECT_EQ(next->TabPanel1()->currentIndex(), 0);
  EXPECT_EQ(next->VersionInfo()->text(), "v1.1.2 fc 0");
}

TEST_F(AboutTest, EachTabShowsItsOwnControls) {
  AboutWindow* about = chooseAbout();
  QTabWidget* tabs = about->TabPanel1();
  ASSERT_EQ(tabs->count(), 3);
  // The tab's caption and the label's text are spelled differently, and both spellings are
  // expected as they stand.
  EXPECT_EQ(tabs->tabText(2), "Acknowledgements");
  EXPECT_EQ(about->StaticText8()->text(), "Acknowledgments");
  const struct {
    int tab;
    std::vector<QWidget*> shown, hidden;
  } cases[] = {
      {0, {about->Canvas1(), about->StaticText1(), about->EmailButton(), about->VornButton(), about->VersionInfo()},
       {about->Canvas3(), about->StaticText10(), about->Canvas4(), about->StaticText9()}},
      {1, {about->Canvas3(), about->StaticText10()}, {about->Canvas1(), about->EmailButton(), about->Canvas4()}},
      {2, {about->Canvas4(), about->StaticText8(), about->StaticText9()}, {about->VornButton(), about->Canvas3()}},
  };
  for (const auto& c : cases) {
    tabs->setCurrentIndex(c.tab);
    for (QWidget* w : c.shown) EXPECT_TRUE(w->isVisible()) << c.tab << " " << w->objectName().toStdString();
    for (QWidget* w : c.hidden) EXPECT_FALSE(w->isVisible()) << c.tab << " " << w->objectName().toStdString();
  }
  // Controls stand where the window's layout puts them, on any tab.
  tabs->setCurrentIndex(0);
  // isVisibleTo checks that StaticText2 shows whenever StaticText1 does, so both stand on the same
  // tab.
  EXPECT_TRUE(about->StaticText2()->isVisibleTo(about->StaticText1()));
  // Positions are mapped into the window's own coordinates, so they hold wherever the window is
  // placed.
  EXPECT_EQ(about->StaticText2()->mapTo(about, QPoint(0, 0)), QPoint(118, 85));
  EXPECT_EQ(about->Canvas1()->mapTo(about, QPoint(0, 0)), QPoint(25, 43));
  EXPECT_EQ(about->EmailButton()->mapTo(about, QPoint(0, 0)), QPoint(70, 317));
  tabs->setCurrentIndex(2);
  EXPECT_EQ(about->Canvas4()->mapTo(about, QPoint(0, 0)), QPoint(78, 100));
  EXPECT_TRUE(about->StaticText10()->text().contains("By\nThe Marlet Team"));
  EXPECT_EQ(about->StaticText9()->text(),
            "Thanks to \n\n- the Marlet art team for graphic design\n\n- the Qt Project for programming structures");
}

TEST_F(AboutTest, TheButtonsHandTheMakersLinksToTheDesktopUnchanged) {
  AboutWindow* about = chooseAbout();
  QTest::mouseClick(about->EmailButton(), Qt::LeftButton);
  QTest::mouseClick(about->VornButton(), Qt::LeftButton);
  ASSERT_EQ(urls.opened.size(), 2u);
  // The URLs are compared in encoded form, so the spaces and semicolons in the mail's subject and
  // body must come out percent-encoded exactly as written here.
  EXPECT_EQ(urls.opened.at(0).toEncoded(),
            QByteArray("mailto:") + MakerAddresses::SupportEmail +
                "?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;%20Machine%20Specs;%20Printer");
  EXPECT_EQ(urls.opened.at(1).toEncoded(), QByteArray(MakerAddresses::WebSite));

  // The Help menu's site is the same; its feedback mail is another.
  MenuBar1::instance()->item("HelpWebSupport")->trigger();
  MenuBar1::instance()->item("HelpFeedback")->trigger();
  ASSERT_EQ(urls.opened.size(), 4u);
  // The Help menu's web support opens the same site as the about box, while its feedback mail
  // differs from the about box's bug-report mail.
  EXPECT_EQ(urls.opened.at(2), urls.opened.at(1));
  EXPECT_NE(urls.opened.at(3), urls.opened.at(0));
  EXPECT_TRUE(about->isVisible());
}

// Neither the window nor its mail button reacts to Return, Enter or Escape: the box stays open and
// no link is opened.
TEST_F(AboutTest, ReturnAndEscapeDoNothing) {
  AboutWindow* about = chooseAbout();
  for (QWidget* target : {static_cast<QWidget*>(about), static_cast<QWidget*>(about->EmailButton())}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::keyClick(target, key);
      EXPECT_TRUE(about->isVisible()) << key;
    }
  }
  EXPECT_TRUE(urls.opened.empty());
  EXPECT_EQ(about->EmailButton()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  EXPECT_EQ(about->Canvas1()->focusPolicy(), Qt::NoFocus);
}

// The icon's canvas shows it at its own size first and then stretched over
// the whole canvas, the van's canvas stretched, the logo's at its own size.
TEST_F(AboutTest, PicturesAreDrawnStretchedOrAtTheirOwnSize) {
  // Pictures of one colour let a single pixel tell whether a picture covers that point.
  putPicture("MLIcon64", {64, 64}, QColor(200, 0, 0));
  putPicture("VornMobile", {4, 2}, QColor(0, 0, 200));
  putPicture("PlatformLogo", {10, 10}, QColor(0, 150, 0));
  AboutWindow* about = chooseAbout();
  const struct {
    Canvas* canvas;
    int tab;
    // Each outside point lies past the picture's own size but still on the canvas, so it shows the
    // picture's colour only when the picture is stretched; the 4 by 2 van picture, for example,
    // must reach (234, 174).
    QPoint inside, outside;  // outside: beyond the picture's own size
    QColor colour;
    bool stretched;
  } cases[] = {
      {about->Canvas1(), 0, {1, 1}, {88, 82}, QColor(200, 0, 0), true},
      {about->Canvas3(), 1, {1, 1}, {234, 174}, QColor(0, 0, 200), true},
      {about->Canvas4(), 2, {5, 5}, {140, 50}, QColor(0, 150, 0), false},
  };
  for (const auto& c : cases) {
    about->TabPanel1()->setCurrentIndex(c.tab);
    const QImage image = look(c.canvas);
    EXPECT_EQ(image.pixelColor(c.inside), c.colour) << c.canvas->objectName().toStdString();
    // For the 10 by 10 logo, which is drawn at its own size, the pixel at (140, 50) must stay
    // white.
    EXPECT_EQ(image.pixelColor(c.outside) == c.colour, c.stretched) << c.canvas->objectName().toStdString();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

// No pictures are put into the private resources folder here, so every canvas has nothing to draw.
TEST_F(AboutTest, MissingPicturesDrawNothing) {
  AboutWindow* about = chooseAbout();
  for (int tab = 0; tab < 3; ++tab) {
    about->TabPanel1()->setCurrentIndex(tab);
    for (Canvas* canvas : {about->Canvas1(), about->Canvas3(), about->Canvas4()}) {
      // Only the canvases on the current tab are visible, so only those are rendered and checked.
      if (!canvas->isVisible()) continue;
      const QImage image = look(canvas);
      EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << canvas->objectName().toStdString();
    }
  }
  // Grabbing the whole window paints it once more, and the missing pictures must still raise no
  // prompt.
  about->grab();
  EXPECT_TRUE(prompts.shown.empty());
}
