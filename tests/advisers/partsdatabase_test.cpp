// The parts database: the picture fitted into its canvas, the texts split
// into price, quantity and description, paging that wraps at both ends, and
// the catalogue that failed to load.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "AdvisersFixture.h"
#include "advisers/FileWindow.h"
#include "model/Globals.h"
#include "platform/widgets/SpeakerIcon.h"

using namespace advisers_tests;

namespace {

// The one message a part with no picture brings up, checked when paging reaches the second part,
// whose picture is null.
const QString kNoPicture = QStringLiteral("Not enough memory to draw part picture.");

// Builds a picture of a single colour in RGB32, so pixel checks on the canvas compare exact
// colours.
QImage solid(int w, int h, const QColor& colour) {
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

class PartsDatabaseTest : public AdvisersTest {
 protected:
  // Three parts: the first has a price line, a quantity line and 40 description lines with CRLF
  // ends, so its description scrolls; the second has only two LF lines; the third is a single line
  // ending in a bare CR. Their pictures are larger than the bound, null, and smaller than the
  // bound.
  void SetUp() override {
    AdvisersTest::SetUp();
    QString longText = QStringLiteral("£50 - £80\r\n1 per computer\r\n");
    for (int i = 0; i < 40; ++i) longText += QStringLiteral("A long description that scrolls.\r\n");
    Globals::PartName = {QStringLiteral("Monitor"), QStringLiteral("Hard Disk"), QStringLiteral("SIMMS")};
    Globals::PartDesc = {longText, QStringLiteral("£20 - £40\n2 per computer\n"), QStringLiteral("£5\r")};
    Globals::PartPict = {solid(400, 300, Qt::red), QImage(), solid(100, 50, Qt::green)};
  }
  // Empties the catalogue globals after the base teardown, so no other test sees these three
  // parts.
  void TearDown() override {
    AdvisersTest::TearDown();
    Globals::PartName.clear();
    Globals::PartDesc.clear();
    Globals::PartPict.clear();
  }
  // The order is the name label, the name field, price, quantity and description.
  static QStringList fields(FileWindow* w) {
    return {w->PartNameStaticText()->text(), w->PartNameEditField()->text(), w->PartPriceEditField()->text(),
            w->PartQuanEditField()->text(), w->PartDescEditField()->toPlainText()};
  }
  static QImage canvas(FileWindow* w) { return w->PartPictureCanvas()->pixmap().toImage(); }
};

TEST_F(PartsDatabaseTest, PicturesAreFittedToTheBoundWithTheRatioWorkedOutFirst) {
  struct Case {
    QSize in, out;
  };
  // With a bound of 250 the ratio is 250 over the longer side: 400 x 300 gives 0.625, and 300 x
  // 0.625 = 187.5 truncates to 187. For 277 x 100, 277 times 250/277 comes out just under 250 and
  // is cut to 249. Pictures already within the bound, such as 200 x 100 and 250 x 250, keep their
  // size.
  const Case cases[] = {{{400, 300}, {250, 187}}, {{300, 400}, {187, 250}}, {{300, 300}, {250, 250}},
                        {{277, 100}, {249, 90}},  {{200, 100}, {200, 100}}, {{250, 250}, {250, 250}}};
  for (const Case& c : cases) {
    const QImage scaled = FileWindow::ConstrainPicture(solid(c.in.width(), c.in.height(), Qt::red), 250);
    EXPECT_EQ(scaled.size(), c.out) << c.in.width() << " x " << c.in.height();
  }
  // Too thin to keep a side, or no picture at all: none.
  EXPECT_TRUE(FileWindow::ConstrainPicture(solid(2000, 1, Qt::red), 250).isNull());
  EXPECT_TRUE(FileWindow::ConstrainPicture(QImage(), 250).isNull());
  // The picture is centred in the 289 x 250 canvas: (289 - 250) / 2 = 19.5 and (250 - 187) / 2 =
  // 31.5, so the corner may fall on half pixels.
  EXPECT_EQ(FileWindow::PictureCorner({250, 187}, {289, 250}), QPointF(19.5, 31.5));
  EXPECT_EQ(FileWindow::PictureCorner({250, 250}, {289, 250}), QPointF(19.5, 0));
}

TEST_F(PartsDatabaseTest, EachPartShowsItsPictureNameAndTexts) {
  FileWindow* w = open<FileWindow>();
  EXPECT_EQ(w->CurrentPart, 0);
  EXPECT_EQ(fields(w).mid(0, 4), (QStringList{"Monitor", "Monitor", "£50 - £80", "1 per computer"}));
  EXPECT_TRUE(w->PartDescEditField()->toPlainText().startsWith(QStringLiteral("A long description")));
  // Opening the window leaves the stored text with LF line ends only; the CRLF ends from SetUp are
  // gone.
  EXPECT_FALSE(Globals::PartDesc[0].contains(QLatin1Char('\r'))) << "line ends stored in the program's form";
  const QImage shown = canvas(w);
  EXPECT_EQ(shown.size(), QSize(289, 250));
  EXPECT_EQ(shown.pixelColor(144, 125), QColor(Qt::red));
  // The 187-high picture starts at y 31.5, so y 10 is on the white border above it.
  EXPECT_EQ(shown.pixelColor(144, 10), QColor(Qt::white)) << "above the 250 x 187 picture";

  // A text of two lines has no description; one of one line shows whole.
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  // The first line is the price and the second the quantity; with no third line the description is
  // empty.
  EXPECT_EQ(fields(w), (QStringList{"Hard Disk", "Hard Disk", "£20 - £40", "2 per computer", ""}));
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  // A one-line text fills the price and leaves the quantity empty, and the description shows the
  // whole text with its CR turned into LF.
  EXPECT_EQ(fields(w), (QStringList{"SIMMS", "SIMMS", "£5", "", "£5\n"}));
  EXPECT_EQ(canvas(w).pixelColor(144, 125), QColor(Qt::green)) << "a small picture at its own size";
  // The 100 x 50 picture is centred at its own size, so it spans y 100 to 150 and y 95 is still
  // white.
  EXPECT_EQ(canvas(w).pixelColor(144, 95), QColor(Qt::white));
}

TEST_F(PartsDatabaseTest, PagingWrapsAtBothEndsAndScrollsBackToTheTop) {
  FileWindow* w = open<FileWindow>();
  QScrollBar* scroll = w->PartDescEditField()->verticalScrollBar();
  // The 40-line description must scroll; without that, the check that paging returns to the top
  // would prove nothing.
  ASSERT_GT(scroll->maximum(), 0);
  scroll->setValue(scroll->maximum());
  QTest::mouseClick(w->PrevPushButton(), Qt::LeftButton);
  EXPECT_EQ(w->CurrentPart, 2) << "Prev on the first part shows the last";
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  EXPECT_EQ(w->CurrentPart, 0) << "Next on the last shows the first";
  EXPECT_EQ(scroll->value(), 0);
  // Moves to part 1 before closing, so the reopened window being on part 0 shows the position is
  // reset and not just left where it was.
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  w->close();
  flush();

  // Every visit starts at the first part, and shows the same texts again.
  w = open<FileWindow>();
  EXPECT_EQ(w->CurrentPart, 0);
  EXPECT_EQ(w->PartPriceEditField()->text(), QStringLiteral("£50 - £80"));
}

TEST_F(PartsDatabaseTest, APartWithoutAPictureGetsABlankCanvasAndTheMessage) {
  FileWindow* w = open<FileWindow>();
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.messages(), QStringList{kNoPicture});
  // The canvas is cleared rather than left showing the Monitor's red picture.
  EXPECT_EQ(canvas(w).pixelColor(144, 125), QColor(Qt::white)) << "not the part before's picture";
  EXPECT_EQ(w->PartPriceEditField()->text(), QStringLiteral("£20 - £40"));
}

TEST_F(PartsDatabaseTest, AnEmptyCatalogueOpensWithEmptyFieldsAndNothingToPage) {
  Globals::PartName.clear();
  Globals::PartDesc.clear();
  Globals::PartPict.clear();
  FileWindow* w = open<FileWindow>();
  // With no parts, the name label reads "Untitled" and every field is empty. Both paging buttons
  // are disabled, and no missing-picture message is shown.
  EXPECT_EQ(fields(w), (QStringList{"Untitled", "", "", "", ""}));
  EXPECT_FALSE(w->PrevPushButton()->isEnabled());
  EXPECT_FALSE(w->NextPushButton()->isEnabled());
  EXPECT_EQ(canvas(w).pixelColor(144, 125), QColor(Qt::white));
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(PartsDatabaseTest, ThePartsIntroductionIsReadInTheDefaultVoice) {
  speech.voices = {QStringLiteral("Alba"), QStringLiteral("Kal")};
  speech.defaultVoice = QStringLiteral("Kal");
  // All four entries in VoiceGlobals::voices name Alba, yet the reading uses Kal, the speech
  // default. Paging to another part first shows the introduction does not depend on the part being
  // shown.
  for (qint64 i = 0; i < 4; ++i) VoiceGlobals::voices[i] = QStringLiteral("Alba");
  FileWindow* w = open<FileWindow>();
  QTest::mouseClick(w->NextPushButton(), Qt::LeftButton);
  QTest::mouseClick(w->Canvas1(), Qt::LeftButton);
  EXPECT_EQ(speech.channelTexts(), QStringList{"Kal: " + FileWindow::SpokenIntroduction()});
  EXPECT_TRUE(FileWindow::SpokenIntroduction().startsWith(QStringLiteral("This database contains")));
}

}  // namespace
