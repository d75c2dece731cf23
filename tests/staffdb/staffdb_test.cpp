// The staff database exercise: the form's layout on every tab, the four
// staff cards and the empty New Staff card, what typing may change and how
// long it lasts, the keyboard, the portraits, and where the office opens it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "model/Globals.h"
#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/widgets/Canvas.h"
#include "office/HotSpotClass.h"
#include "office/Office1024Window.h"
#include "platform/ScreenArea.h"
#include "staffdb/StaffDBWnd.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace {

using testing_support::closeStrayWindows;

// Every test gets a fresh, empty resources folder plus its own fake prompts and modal runner;
// nothing is shared between tests but the StaffDBWnd instance, which TearDown closes.
class StaffDBTest : public ::testing::Test {
 protected:
  // Resources is pointed at the new folder and its caches are cleared, so nothing found by an
  // earlier test is reused; the folder starts empty, so no portrait exists until PutPicture writes
  // one.
  void SetUp() override {
    ASSERT_TRUE(resources.isValid());
    Resources::SetFolder(resources.path());
    Resources::ResetCaches();
  }
  // Stray windows are closed first, while the folder is still set; then Resources is pointed at no
  // folder and the caches are cleared again for the next test.
  void TearDown() override {
    closeStrayWindows();
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }

  // A new window, shown, as the office's hot spot leaves it.
  StaffDBWnd* Open() {
    // While a window is open, instance() hands back that same window (the typing test checks
    // this), so Open() on an open window only shows it again.
    StaffDBWnd* w = StaffDBWnd::instance();
    w->show();
    // Waiting for exposure lets geometry, focus and canvas grabs see the laid-out window; EXPECT
    // rather than ASSERT because gtest's ASSERT cannot return from a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }

  // qobject_cast gives null when the field is of the other kind, so Line and Area also serve as
  // tests of a field's kind.
  static QLineEdit* Line(StaffDBWnd* w, int number) { return qobject_cast<QLineEdit*>(w->EditField(number)); }
  static QPlainTextEdit* Area(StaffDBWnd* w, int number) {
    return qobject_cast<QPlainTextEdit*>(w->EditField(number));
  }
  // A field that is not a line edit is taken to be a text area, so number must name an existing
  // field.
  static bool ReadOnly(StaffDBWnd* w, int number) {
    if (QLineEdit* line = Line(w, number)) return line->isReadOnly();
    return Area(w, number)->isReadOnly();
  }
  // A control's rectangle in the window's coordinates.
  static QRect InWindow(const QWidget* control) {
    // Mapping to the top-level window measures a control inside a tab page from the window's
    // corner, so the expected rectangles hold whatever height the style gives the tab bar.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  }
  // A picture of one colour, w x h, in the resources folder.
  void PutPicture(const QString& name, const QColor& colour, int w, int h) {
    // RGB32 has no alpha channel, so every pixel is opaque and the portrait test can tell a
    // painted canvas from a transparent one; the cache reset makes the next lookup read the new
    // file.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(resources.filePath(name)));
    Resources::ResetCaches();
  }

  // The folder and everything PutPicture wrote in it are removed when the fixture is destroyed.
  QTemporaryDir resources;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
};

TEST_F(StaffDBTest, TheWindowAndItsButtons) {
  StaffDBWnd* w = Open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Staff Details"));
  EXPECT_EQ(w->size(), QSize(516, 422));
  EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w->isModal());

  QTabWidget* panel = w->TabPanel1();
  EXPECT_EQ(panel->objectName(), QStringLiteral("TabPanel1"));
  EXPECT_EQ(panel->geometry(), QRect(23, 14, 470, 356));
  QStringList captions;
  for (int i = 0; i < panel->count(); ++i) captions << panel->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Dirura", "Vazid", "Rizad", "Zovid", "New Staff"}));
  EXPECT_EQ(panel->currentIndex(), 0);
  // Whatever family is requested, the check is on the family the font system resolves.
  EXPECT_EQ(QFontInfo(panel->tabBar()->font()).family(), QStringLiteral("Liberation Sans"));  // Arial
  EXPECT_EQ(panel->tabBar()->font().pixelSize(), 12);

  EXPECT_EQ(w->PushButton1()->text(), QStringLiteral("Continue"));
  EXPECT_EQ(w->PushButton1()->geometry(), QRect(393, 382, 100, 20));
  EXPECT_TRUE(w->PushButton1()->isDefault());
  EXPECT_EQ(w->PushButton2()->text(), QStringLiteral("Print"));
  EXPECT_EQ(w->PushButton2()->geometry(), QRect(301, 382, 80, 20));
  EXPECT_EQ(w->PushButton2()->toolTip(), QStringLiteral("Print Your Details"));
  EXPECT_FALSE(w->PushButton2()->isDefault());
  // Only the buttons keep the system font; labels and fields are checked elsewhere for 12 pixel
  // text.
  EXPECT_EQ(w->PushButton1()->font(), platform::SystemFont()) << "the buttons keep the system font";
}

// Every tab's ten labels and fields stand where the form puts them, in the
// window's coordinates, whatever height the style gives the row of tabs.
TEST_F(StaffDBTest, EveryTabLaysOutItsLabelsAndFields) {
  struct LabelCase { const char* text; QRect place; };
  const LabelCase labels[10] = {
      {"Name:", {51, 69, 100, 20}},          {"Address:", {51, 101, 100, 20}},
      {"DOB:", {51, 133, 100, 20}},          {"Position:", {51, 165, 100, 20}},
      {"Medicare #:", {51, 197, 100, 20}},   {"Next Of Kin:", {51, 229, 100, 20}},
      {"Phone:", {51, 261, 100, 20}},        {"Medical Conditions:", {51, 293, 109, 20}},
      {"Days Absent:", {364, 181, 109, 20}}, {"Holiday Leave:", {364, 233, 109, 20}},
  };
  // Field k: its place on tabs 1 and 2, on tab 3, and on tabs 4 and 5.
  struct FieldCase { bool area; bool centred; QRect first, third, last; };
  const FieldCase fields[10] = {
      {false, false, {131, 69, 200, 24}, {131, 69, 200, 24}, {131, 63, 200, 22}},
      {false, false, {131, 98, 200, 24}, {131, 98, 200, 24}, {131, 92, 200, 22}},
      {false, false, {131, 130, 160, 24}, {131, 130, 160, 24}, {131, 124, 160, 22}},
      {false, false, {131, 162, 160, 24}, {131, 162, 160, 24}, {131, 156, 160, 22}},
      {false, false, {131, 196, 160, 24}, {131, 196, 160, 24}, {131, 190, 160, 22}},
      {false, false, {131, 229, 160, 24}, {131, 229, 160, 24}, {131, 223, 160, 22}},
      {false, false, {131, 260, 160, 24}, {131, 260, 160, 24}, {131, 254, 160, 22}},
      {false, true, {364, 199, 100, 24}, {364, 199, 100, 22}, {364, 199, 100, 22}},
      {true, true, {364, 252, 100, 24}, {364, 252, 100, 22}, {364, 252, 100, 22}},
      {true, false, {163, 300, 302, 58}, {163, 300, 302, 58}, {163, 294, 302, 58}},
  };
  StaffDBWnd* w = Open();
  for (int t = 1; t <= 5; ++t) {
    w->TabPanel1()->setCurrentIndex(t - 1);
    // Each tab has its own canvas, Canvas1 to Canvas5, and CanvasOf(t) must return that same
    // object.
    const Canvas* canvas = w->findChild<Canvas*>(QStringLiteral("Canvas%1").arg(t));
    ASSERT_TRUE(canvas) << t;
    EXPECT_EQ(canvas, w->CanvasOf(t));
    EXPECT_EQ(InWindow(canvas), QRect(362, 64, 100, 100)) << t;
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    for (int k = 1; k <= 10; ++k) {
      // Numbers run tab by tab: tab t holds fields 10(t-1)+1 to 10t, so tab 3's second field is
      // 22.
      const int n = 10 * (t - 1) + k;
      const QLabel* label = w->findChild<QLabel*>(QStringLiteral("StaticText%1").arg(n));
      ASSERT_TRUE(label) << n;
      EXPECT_EQ(label->text(), QString::fromLatin1(labels[k - 1].text)) << n;
      EXPECT_EQ(InWindow(label), labels[k - 1].place) << n;
      EXPECT_EQ(label->font().pixelSize(), 12);
      EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction) << n;

      QWidget* field = w->findChild<QWidget*>(QStringLiteral("EditField%1").arg(n));
      ASSERT_TRUE(field) << n;
      EXPECT_EQ(field, w->EditField(n));
      const FieldCase& f = fields[k - 1];
      // Tabs 1 and 2 share one layout; tab 3 differs only in fields 8 and 9 being 22 high; tabs 4
      // and 5 also set the first seven fields 6 higher at height 22 and field 10 6 higher.
      const QRect expected = t <= 2 ? f.first : t == 3 ? f.third : f.last;
      EXPECT_EQ(InWindow(field), expected) << "EditField" << n;
      // A field is visible only while its tab is current, which is why each tab is selected before
      // its fields are checked.
      EXPECT_TRUE(field->isVisible()) << n;
      EXPECT_EQ(QFontInfo(field->font()).family(), QStringLiteral("Liberation Sans"));
      EXPECT_EQ(field->font().pixelSize(), 12);
      EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
      EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
      if (f.area) {
        QPlainTextEdit* area = Area(w, n);
        ASSERT_TRUE(area) << n;
        EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(area->tabChangesFocus());
        EXPECT_EQ(area->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                  f.centred ? Qt::AlignHCenter : Qt::AlignLeft)
            << n;
      } else {
        QLineEdit* line = Line(w, n);
        ASSERT_TRUE(line) << n;
        EXPECT_TRUE(line->hasFrame());
        EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, f.centred ? Qt::AlignHCenter : Qt::AlignLeft) << n;
      }
    }
  }
}

TEST_F(StaffDBTest, TheCardsShowTheirRecordsAndNewStaffIsEmpty) {
  struct Case { int field; const char* text; };
  const Case cases[] = {
      {1, "Dirura Ravaz"},  {3, "12/5/1982"},  {13, "12/5/1982"}, {18, "5"}, {19, "0"},
      {20, "Eye sight in left eye only, walks with a permenent limp"},
      {27, "5555-2009"},    {30, "Nil"},       {31, "Zovid Vivi Jones"}, {40, "Laryngitis"},
  };
  StaffDBWnd* w = Open();
  // FieldText reads a field by its number whether it is a line edit or a text area.
  for (const Case& c : cases) EXPECT_EQ(w->FieldText(c.field), QString::fromLatin1(c.text)) << c.field;
  for (int n = 41; n <= 50; ++n) {
    EXPECT_EQ(w->FieldText(n), QString()) << n;
    EXPECT_FALSE(ReadOnly(w, n)) << n;
  }
  // Only days absent and holiday leave of the four cards are read-only.
  for (int n = 1; n <= 40; ++n) {
    // k is the field's place within its card: field 28 gives k 8 (days absent, read-only), field
    // 30 gives k 10 (medical conditions, editable).
    const int k = (n - 1) % 10 + 1;
    EXPECT_EQ(ReadOnly(w, n), k == 8 || k == 9) << n;
  }
}

TEST_F(StaffDBTest, TypingChangesWhatItMayAndLastsOnlyWhileTheWindowIsOpen) {
  StaffDBWnd* w = Open();
  w->TabPanel1()->setCurrentIndex(1);
  // Index 1 is the second card, whose fields 18 and 19 are read-only, so the typed 9s leave "5"
  // and "0".
  QTest::keyClicks(w->EditField(18), QStringLiteral("9"));
  QTest::keyClicks(w->EditField(19), QStringLiteral("9"));
  EXPECT_EQ(w->FieldText(18), QStringLiteral("5"));
  EXPECT_EQ(w->FieldText(19), QStringLiteral("0"));

  w->TabPanel1()->setCurrentIndex(3);
  // Selecting first makes the typed name replace the old one rather than join it.
  Line(w, 31)->selectAll();
  QTest::keyClicks(w->EditField(31), QStringLiteral("Zoe"));
  w->TabPanel1()->setCurrentIndex(4);
  QTest::keyClicks(w->EditField(48), QStringLiteral("3"));
  QTest::keyClicks(w->EditField(49), QStringLiteral("14"));
  EXPECT_EQ(w->FieldText(48), QStringLiteral("3"));
  EXPECT_EQ(w->FieldText(49), QStringLiteral("14"));
  // Leaving the tab and coming back shows an edit survives a change of tab.
  w->TabPanel1()->setCurrentIndex(0);
  w->TabPanel1()->setCurrentIndex(3);
  EXPECT_EQ(w->FieldText(31), QStringLiteral("Zoe"));

  // Escape leaves it open; Continue closes it, and the next opening starts again.
  QTest::keyClick(w->EditField(31), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(StaffDBWnd::instance(), w);
  QPointer<StaffDBWnd> old(w);
  QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
  EXPECT_FALSE(old && old->isVisible());
  // Deferred deletions are flushed so a deletion posted on close has happened before the QPointer
  // is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull()) << "a closed window is discarded";

  w = Open();
  // The new window starts on the first tab with the records as shipped and New Staff empty again.
  EXPECT_EQ(w->TabPanel1()->currentIndex(), 0);
  EXPECT_EQ(w->FieldText(31), QStringLiteral("Zovid Vivi Jones"));
  for (int n = 41; n <= 50; ++n) EXPECT_EQ(w->FieldText(n), QString()) << n;

  // The close box closes it too.
  old = w;
  w->close();
  // After the close box, instance() no longer hands back the closed window.
  EXPECT_NE(StaffDBWnd::instance(), old.data());
}

TEST_F(StaffDBTest, ReturnPressesContinueExceptInTheTextAreas) {
  StaffDBWnd* w = Open();
  w->TabPanel1()->setCurrentIndex(4);
  // Field 50 is a text area, where Return types a line break; field 41 is a line edit, where
  // Return presses the default button, Continue, and the window closes.
  QTest::keyClicks(w->EditField(50), QStringLiteral("Hay fever"));
  QTest::keyClick(w->EditField(50), Qt::Key_Return);
  QTest::keyClicks(w->EditField(50), QStringLiteral("Glasses"));
  EXPECT_EQ(w->FieldText(50), QStringLiteral("Hay fever\nGlasses"));
  EXPECT_TRUE(w->isVisible());
  QTest::keyClick(w->EditField(41), Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
}

// Within a tab the keyboard goes through fields 1 to 10 (days absent and
// holiday leave before medical conditions); then Continue, Print and the
// tabs again. Tab in a text area moves on and types nothing.
TEST_F(StaffDBTest, TheKeyboardGoesThroughTheFieldsInOrder) {
  StaffDBWnd* w = Open();
  // Key events reach the focus widget only in the active window, and focusWidget() is null without
  // one.
  QApplication::setActiveWindow(w);
  for (const int tab : {1, 5}) {
    w->TabPanel1()->setCurrentIndex(tab - 1);
    w->TabPanel1()->tabBar()->setFocus();
    QStringList visited;
    // Thirteen presses: the ten fields, Continue, Print, and back to the tab bar.
    for (int i = 0; i < 13; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* at = QApplication::focusWidget();
      visited << (at == w->TabPanel1()->tabBar() ? QStringLiteral("tabs") : at ? at->objectName() : QString());
    }
    QStringList expected;
    for (int k = 1; k <= 10; ++k) expected << QStringLiteral("EditField%1").arg(10 * (tab - 1) + k);
    expected << "PushButton1" << "PushButton2" << "tabs";
    EXPECT_EQ(visited.join(' ').toStdString(), expected.join(' ').toStdString()) << tab;
  }
  // Fields 49 and 50 are text areas on tab 5; staying empty shows Tab moved the focus rather than
  // typing a tab.
  EXPECT_EQ(w->FieldText(49), QString());
  EXPECT_EQ(w->FieldText(50), QString());
}

// Each card shows its portrait stretched to the 100 x 100 canvas, a tall or
// a wide one too; New Staff shows none, and a portrait that cannot be had
// leaves its canvas blank without a word, until it can be had.
TEST_F(StaffDBTest, PortraitsFillTheirCanvasAndAMissingOneLeavesItBlank) {
  struct Case { const char* file; QColor colour; int w, h; };
  // The files are in card order, Dirura to Zovid, with sizes taller, wider, smaller and larger
  // than the 100 x 100 canvas.
  const Case cases[4] = {{"Man 1 Pict.jpg", Qt::red, 150, 180},
                         {"Man 2 Pict.jpg", Qt::green, 300, 100},
                         {"Girl 2 Pict.jpg", Qt::blue, 50, 50},
                         {"Girl 1 Pict.jpg", Qt::yellow, 100, 120}};
  StaffDBWnd* w = Open();
  // The colours seen at the canvas's corners and middle, "" where nothing is painted.
  auto seen = [w](int tab) {
    w->TabPanel1()->setCurrentIndex(tab - 1);
    const QImage image = w->CanvasOf(tab)->grab().toImage();
    QStringList colours;
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(50, 50), QPoint(0, 99), QPoint(99, 99)}) {
      const QColor c = image.pixelColor(p);
      colours << (c.alpha() == 0 ? QString() : QColor(c.red() / 32 * 32, c.green() / 32 * 32, c.blue() / 32 * 32).name());
    }
    colours.removeDuplicates();
    return colours.join(QLatin1Char(' '));
  };
  auto rounded = [](const QColor& c) { return QColor(c.red() / 32 * 32, c.green() / 32 * 32, c.blue() / 32 * 32).name(); };

  // With no files yet, every canvas is transparent and the missing portraits raise no prompt.
  for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(seen(tab), QString()) << tab;
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();

  for (const Case& c : cases) PutPicture(QString::fromLatin1(c.file), c.colour, c.w, c.h);
  // Letterboxing or cropping the 300 x 100 picture would leave blank corners, so one colour at all
  // five points shows it was stretched.
  for (int tab = 1; tab <= 4; ++tab) EXPECT_EQ(seen(tab), rounded(cases[tab - 1].colour)) << tab;
  // New Staff stays blank even with every portrait present.
  EXPECT_EQ(seen(5), QString());
}

}  // namespace
