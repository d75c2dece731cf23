// The office's status display: the company's figures in the labels, their
// font sizes from the labels' heights, and the office picture behind them.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include "platform/widgets/Canvas.h"
#include "office/MaskedField.h"
#include "OfficeFixture.h"

using namespace office_tests;

namespace {

class OfficeStatusTest : public OfficeTest {
 protected:
  QStringList StatusTexts() const {
    return {office->WeekStaticText()->text(),          office->StockStaticText()->text(),
            office->UnitPriceStaticText()->text(),     office->ProductionPotentialStaticText()->text(),
            office->StaffLevelStaticText()->text(),    office->CompanyWorthStaticText()->text(),
            office->CompanyPositionStaticText()->text(), office->MoraleStaticText()->text()};
  }
  static double PixelSize(const QWidget* w) {
    const QFont& f = w->font();
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * w->logicalDpiY() / 72.0;
  }
};

TEST_F(OfficeStatusTest, ANewGameShowsItsStartFigures) {
  Office1024Window& o = MakeOffice();
  EXPECT_EQ(StatusTexts(), (QStringList{"1", "0", "£1000", "20", "6", "£20,000", "6", "Okay"}));
  EXPECT_EQ(o.MouseOverStaticText()->text(), QStringLiteral("Untitled"));
  EXPECT_EQ(o.Title(), QStringLiteral("Marlet"));
  // The order field opens with its "0" selected, so the first digit replaces it.
  QTest::keyClick(o.ProductionOrderEditField(), Qt::Key_7);
  EXPECT_EQ(o.ProductionOrderEditField()->text(), QStringLiteral("7"));
}

TEST_F(OfficeStatusTest, FiguresShowAtTheNextRedraw) {
  struct Case {
    qint64 week, price, code;
    const char* symbol;
    qint64 capital, loan;
    const char* weekText;
    const char* priceText;
    const char* worthText;
  };
  const Case cases[] = {
      {0, 1500, 0, "", 20000, 0, "1", "$1500", "$20,000"},  // price never grouped
      {10, 999, 2, "", 1234567, 0, "11", "€999", "€1,234,567"},
      {20, 1000, 1, "", 0, 0, "21", "£1000", "£0"},
      {51, 1000, 1, "", 500, 2000, "52", "£1000", "£-1,500"},  // the symbol, then the minus sign
      {52, 1000, 1, "", 500, 0, "52", "£1000", "£500"},        // stays at 52 when the game is over
      {3, 1200, 3, "R", 45000, 5000, "4", "R1200", "R40,000"},  // the player's own symbol
      {3, 1200, 7, "R", 45000, 5000, "4", "1200", "40,000"},    // no symbol for an unknown code
      {3, 1200, -1, "R", 999, 0, "4", "1200", "999"},
  };
  Office1024Window& o = MakeOffice();
  for (const Case& c : cases) {
    GameState::CurrentWeek = c.week;
    GameState::CurrentUnitPrice = c.price;
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.symbol);
    GameState::CurrentCapital = c.capital;
    GameState::LoanBalance = c.loan;
    o.Refresh();
    EXPECT_EQ(o.WeekStaticText()->text(), QString::fromUtf8(c.weekText));
    EXPECT_EQ(o.UnitPriceStaticText()->text(), QString::fromUtf8(c.priceText));
    EXPECT_EQ(o.CompanyWorthStaticText()->text(), QString::fromUtf8(c.worthText));
  }
}

TEST_F(OfficeStatusTest, EveryPaintWritesEveryLabelEvenForAPartOfTheWindow) {
  Office1024Window& o = MakeOffice();
  o.show();
  QCoreApplication::processEvents();
  GameState::CurrentStock = 17;
  GameState::ApprenticeStaffLevel = 10;
  GameState::CurrentMoraleDescription = QStringLiteral("Very High");
  o.Surface()->repaint(QRect(0, 0, 8, 8));
  EXPECT_EQ(o.StockStaticText()->text(), QStringLiteral("17"));
  EXPECT_EQ(o.StaffLevelStaticText()->text(), QStringLiteral("13"));
  EXPECT_EQ(o.MoraleStaticText()->text(), QStringLiteral("Very High"));
}

TEST_F(OfficeStatusTest, APaintAsksForNoFurtherPaint) {
  Office1024Window& o = MakeOffice();
  struct Counter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  o.Surface()->installEventFilter(&counter);
  // Lets the office paint what it has asked for, until it asks for no more
  // (the desktop may be slow to deliver it).
  const auto paintsUntilQuiet = [&] {
    const int before = counter.paints;
    for (int quiet = 0, rounds = 0; quiet < 5 && rounds < 200; ++rounds) {
      const int now = counter.paints;
      QTest::qWait(10);
      quiet = counter.paints == now ? quiet + 1 : 0;
    }
    return counter.paints - before;
  };
  o.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
  o.ProductionOrderEditField()->clearFocus();  // its blinking cursor aside
  paintsUntilQuiet();
  counter.paints = 0;
  o.Surface()->repaint();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(paintsUntilQuiet(), 0) << "the labels' texts and sizes were set again";
}

TEST_F(OfficeStatusTest, FontSizesFollowTheLabelsHeightsUnrounded) {
  platform::setAvailableScreenArea(QRect(0, 0, 3000, 2000));
  Office1024Window& o = MakeOffice();
  o.show();
  struct Case { QSize window; int height; double size; };
  const Case cases[] = {{QSize(1024, 768), 22, 17.6}, {QSize(840, 630), 18, 14.4}, {QSize(1404, 1053), 30, 24.0}};
  for (const Case& c : cases) {
    o.resize(c.window);
    ASSERT_EQ(o.size(), c.window);
    o.Refresh();
    for (QWidget* w : std::initializer_list<QWidget*>{o.WeekStaticText(), o.MoraleStaticText(), o.ProductionOrderEditField()}) {
      ASSERT_EQ(w->height(), c.height) << w->objectName().toStdString();
      EXPECT_NEAR(PixelSize(w), c.size, 1e-6) << w->objectName().toStdString();
    }
    EXPECT_NEAR(PixelSize(o.MouseOverStaticText()), c.size, 1e-6);
  }
}

TEST_F(OfficeStatusTest, BackdropFallsBackToTheSmallerPictureThenToAPlainFill) {
  struct Case { bool large, small; QColor expected; };
  const QColor blue(20, 60, 220), red(220, 30, 30);
  const Case cases[] = {{true, true, blue}, {false, true, red}, {true, false, blue}};
  for (const Case& c : cases) {
    QDir(resources.path()).removeRecursively();
    QDir().mkpath(resources.path());
    if (c.large) PutPicture(QStringLiteral("Office2048.png"), blue);
    if (c.small) PutPicture(QStringLiteral("Office1024.png"), red);
    Resources::ResetCaches();
    Office1024Window& o = MakeOffice();
    const QImage shot = o.Surface()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(300, 520), c.expected) << c.large << c.small;
    Globals::AlreadyDoneSaveCheck = true;
    delete office.data();
  }
}

TEST_F(OfficeStatusTest, WithAnEmptyResourceFolderTheOfficeOpensAndUpdatesQuietly) {
  Office1024Window& o = MakeOffice();
  const QImage shot = o.Surface()->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  // The toolbar buttons draw nothing without their pictures.
  const QImage button = o.NewBtn()->grab().toImage();
  EXPECT_EQ(button.pixelColor(18, 18).alpha(), 0);
  GameState::CurrentStock = 4;
  o.Refresh();
  EXPECT_EQ(o.StockStaticText()->text(), QStringLiteral("4"));
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
}

// The boxes that the office picture draws under the figures, in its design
// space of 1024 x 768.
const struct {
  const char* control;
  QRect box;
} kBoxes[] = {
    {"ProductionPotentialStaticText", {379, 41, 68, 28}}, {"ProductionOrderEditField", {534, 41, 78, 28}},
    {"StockStaticText", {663, 41, 68, 28}},               {"UnitPriceStaticText", {782, 41, 67, 28}},
    {"WeekStaticText", {328, 669, 68, 28}},               {"CompanyWorthStaticText", {443, 669, 113, 28}},
    {"CompanyPositionStaticText", {609, 669, 68, 28}},    {"StaffLevelStaticText", {725, 669, 68, 28}},
    {"MoraleStaticText", {840, 669, 112, 28}},            {"MouseOverStaticText", {334, 716, 616, 28}},
};

TEST_F(OfficeStatusTest, AtEverySizeEachValueStaysInsideItsBoxUnderItsCaption) {
  // The picture: white boxes (inside their borders) on grey.
  QImage picture(2048, 1536, QImage::Format_RGB32);
  picture.fill(QColor(90, 90, 90));
  {
    QPainter g(&picture);
    for (const auto& b : kBoxes) g.fillRect(QRect(b.box.topLeft() * 2, b.box.size() * 2).adjusted(2, 2, -2, -2), Qt::white);
  }
  ASSERT_TRUE(picture.save(resources.filePath(QStringLiteral("Office2048.png"))));
  Resources::ResetCaches();
  // The widest figures a game shows. (A price of five digits, which the
  // sales meeting takes but no sensible game sets, is a pixel wider than its
  // label and loses that pixel at the edges.)
  GameState::CurrentWeek = 51;
  GameState::CurrentStock = 99999;
  GameState::CurrentUnitPrice = 9999;
  GameState::CurrentProductionPotential = 99999;
  GameState::ApprenticeStaffLevel = 333;
  GameState::CurrentCapital = -1234567;
  GameState::CurrentCompanyPosition = 7;
  GameState::CurrentMoraleDescription = QStringLiteral("Very High");
  platform::setAvailableScreenArea(QRect(0, 0, 3000, 2000));
  Office1024Window& o = MakeOffice();
  o.MouseOverStaticText()->setText(QStringLiteral("Read the newspaper to get information on the Computer Market"));
  o.show();
  // From the smallest office (on an 800 x 600 screen) up, through sizes whose
  // scale the controls' whole percentages cut by almost 1 %.
  for (const int width : {741, 800, 819, 883, 965, 1023, 1024, 1075, 1152, 1371, 1600}) {
    o.resize(width, width * 3 / 4);
    ASSERT_EQ(o.Surface()->width(), width);
    o.Refresh();
    QImage shot(o.Surface()->size(), QImage::Format_RGB32);
    o.Surface()->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (const auto& b : kBoxes) {
      const auto* control = o.Surface()->findChild<QWidget*>(QLatin1String(b.control));
      ASSERT_NE(control, nullptr);
      const QRect r = control->geometry();
      SCOPED_TRACE(testing::Message() << "office " << width << " wide, " << b.control);
      // The control lies on the inside of its box in the picture.
      for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        EXPECT_GT(qGray(shot.pixel(corner)), 200) << corner.x() << "," << corner.y();
      // Its text, at the status display's font size, fits it: the line's
      // height, and the ink of the widest figure.
      const QFontMetricsF metrics(control->font());
      EXPECT_NEAR(PixelSize(control), control->height() * 0.8, 1e-6);
      EXPECT_LE(metrics.height(), control->height());
      if (const auto* label = qobject_cast<const QLabel*>(control)) {
        EXPECT_LE(metrics.tightBoundingRect(label->text()).width(), label->width()) << label->text().toStdString();
      }
    }
  }
}

}  // namespace

namespace {

class OfficeExtremesTest : public OfficeStatusTest {};

// Accepted figures at their bounds and a player's own symbol of any length
// show whole: a label whose text would not fit across takes a smaller font
// (never a larger one than its height gives), so no digit or letter is lost.
TEST_F(OfficeExtremesTest, AnyFigureAndSymbolShowsWholeInItsBox) {
  struct Case {
    const char* what;
    const char* symbol;
    qint64 stock, price, potential, apprentices, capital;
  };
  const qint64 most = 1000000000000;  // the bound of a figure
  const Case cases[] = {
      {"a two-letter symbol", "RQ", 0, 1000, 20, 3, 20000},
      {"a symbol of eight letters", "SFr.CHF#", 0, 99999, 20, 3, -most},
      {"a million million staff", "R", 0, 1000, 20, most, 20000},
      {"every figure at its bound", "kr.", most, 99999, most, most, most},
  };
  platform::setAvailableScreenArea(QRect(0, 0, 3000, 2000));
  Office1024Window& o = MakeOffice();
  o.show();
  for (const int width : {741, 1024, 1600}) {
    o.resize(width, width * 3 / 4);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", office " << width << " wide");
      Globals::ccurrency = 3;
      Globals::currencysymbol = QString::fromUtf8(c.symbol);
      GameState::CurrentStock = c.stock;
      GameState::CurrentUnitPrice = c.price;
      GameState::CurrentProductionPotential = c.potential;
      GameState::ApprenticeStaffLevel = c.apprentices;
      GameState::CurrentCapital = c.capital;
      o.Refresh();
      EXPECT_TRUE(o.UnitPriceStaticText()->text().startsWith(QString::fromUtf8(c.symbol)));
      for (const QLabel* label : {o.WeekStaticText(), o.StockStaticText(), o.UnitPriceStaticText(),
                                  o.ProductionPotentialStaticText(), o.StaffLevelStaticText(),
                                  o.CompanyWorthStaticText(), o.CompanyPositionStaticText(), o.MoraleStaticText()}) {
        const QString text = label->text();
        EXPECT_LE(QFontMetricsF(label->font(), label).horizontalAdvance(text), label->contentsRect().width())
            << label->objectName().toStdString() << ": " << text.toStdString();
        EXPECT_LE(PixelSize(label), label->height() * 0.8 + 1e-6) << label->objectName().toStdString();
      }
    }
  }
  // Ordinary figures take back the size the height gives.
  Globals::currencysymbol = QStringLiteral("R");
  GameState::CurrentStock = 0;
  GameState::CurrentUnitPrice = 1000;
  GameState::CurrentProductionPotential = 20;
  GameState::ApprenticeStaffLevel = 3;
  GameState::CurrentCapital = 20000;
  o.Refresh();
  for (const QLabel* label : {o.StockStaticText(), o.UnitPriceStaticText(), o.StaffLevelStaticText(),
                              o.CompanyWorthStaticText()})
    EXPECT_NEAR(PixelSize(label), label->height() * 0.8, 1e-6) << label->objectName().toStdString();
}

}  // namespace
