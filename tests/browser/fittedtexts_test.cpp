// A player's own currency symbol and the figures a company can reach are
// shown whole on every page that writes them: no label cuts a letter or a
// digit, and no widened label runs into the control beside it.

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLabel>
#include <QImage>
#include <QLineEdit>

#include "browser/BrowserFixture.h"
#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "model/GameState.h"
#include "model/Globals.h"

namespace {

using browser_tests::BrowserTest;

class FittedTextsTest : public BrowserTest {
 protected:
  template <class Page>
  static BrowserPage* Open() {
    Page* page = Page::instance();
    page->Show();
    Settle();
    return page;
  }

  // Where a one-line label's text starts, as its alignment places it.
  static double TextLeft(const QLabel* label) {
    const QRectF inside = label->contentsRect().translated(label->pos());
    const double advance = QFontMetricsF(label->font(), label).horizontalAdvance(label->text());
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    if (across & Qt::AlignRight) return inside.left() + inside.width() - advance;
    if (across & Qt::AlignHCenter) return inside.left() + (inside.width() - advance) / 2;
    return inside.left();
  }

  // The ink of a one-line label's text in its parent's coordinates.
  static QRectF Ink(const QLabel* label) {
    return QFontMetricsF(label->font(), label)
        .tightBoundingRect(label->text())
        .translated(TextLeft(label), label->y() + label->height() / 2.0);
  }

  // The part of a control that shows something on its line: a one-line
  // label's text, anything else whole.
  static QRectF Shown(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->wordWrap() || label->text().contains(QLatin1Char('\n'))) return w->geometry();
    return QRectF(QPointF(Ink(label).left(), label->y()), QPointF(Ink(label).right(), label->y() + label->height()));
  }

  // How much of a label's text shows in its box: its ink there against its
  // ink in a box wide enough for any text, as the label draws it.
  static double ShownInk(const QLabel* label) {
    auto inkIn = [label](int extra) {
      QLabel copy;
      copy.setFont(label->font());
      copy.setAlignment(label->alignment());
      copy.setContentsMargins(label->contentsMargins());
      copy.setMargin(label->margin());
      copy.setText(label->text());
      copy.resize(label->width() + 2 * extra, label->height());
      QImage image(copy.size(), QImage::Format_RGB32);
      image.fill(Qt::white);
      copy.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      double ink = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
      return ink;
    };
    const double whole = inkIn(200);
    return whole > 0 ? inkIn(0) / whole : 1.0;
  }

  // Whether two controls stand on one line: they share most of the shorter one's height.
  static bool OnOneLine(const QRectF& a, const QRectF& b) {
    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared > std::min(a.height(), b.height()) / 2;
  }

  // Every visible one-line label of the page holds its whole text inside
  // its box and the page, and its text meets no other control on its line
  // (a panel it lies on aside).
  static void ExpectEveryTextWhole(const BrowserPage* page) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(page) || label->wordWrap() || label->text().isEmpty() ||
          label->text().contains(QLatin1Char('\n')) || label->textFormat() == Qt::RichText)
        continue;
      const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\"");
      // All of its ink shows: a letter or digit cut off would not.
      EXPECT_GE(ShownInk(label), 0.999) << name.toStdString();
      EXPECT_TRUE(QRectF(QPointF(0, 0), label->parentWidget()->size()).contains(Shown(label))) << name.toStdString();
      for (const QObject* o : label->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == label || !other->isVisibleTo(page) || other->geometry().contains(label->geometry()))
          continue;
        const QRectF theirs = Shown(other);
        if (OnOneLine(Shown(label), theirs)) {
          EXPECT_FALSE(Shown(label).intersects(theirs))
              << name.toStdString() << " meets " << other->objectName().toStdString();
        }
      }
    }
  }
};

// Symbols as players write them, from one letter to a long one, and the
// figures at their bounds (a wage bill and capital of a million million).
TEST_F(FittedTextsTest, EveryPageShowsTheSymbolAndFiguresWhole) {
  struct PageCase {
    const char* name;
    BrowserPage* (*open)();
  };
  const PageCase pages[] = {
      {"loan application", &Open<LoanApplicationWindow>}, {"loan repayment", &Open<LoanRepaymentWindow>},
      {"hiring", &Open<NewHireWindow>},                    {"wages", &Open<WageWindow>},
      {"purchasing", &Open<PurchasingWindow>},             {"advertising", &Open<AdvertisingWindow>},
  };
  struct Figures {
    const char* name;
    qint64 capital, wage;
  };
  const qint64 most = 1000000000000;
  const Figures figures[] = {{"a new company", 0, 0}, {"figures at their bounds", most, most}};
  for (const char* symbol : {"$", "Kr", "kr.", "RQ", "SFr.", "zł", "Kč/CZK"}) {
    for (const Figures& f : figures) {
      for (const PageCase& p : pages) {
        SCOPED_TRACE(testing::Message() << p.name << " with \"" << symbol << "\", " << f.name);
        testing_support::StartNewCompany();
        Globals::ccurrency = 3;
        Globals::currencysymbol = QString::fromUtf8(symbol);
        if (f.capital) {
          GameState::CurrentCapital = f.capital;
          GameState::LoanBalance = f.capital;
          GameState::LoanMax = f.capital;
          GameState::CurrentApprenticeWage = f.wage;
          GameState::CurrentProductionLineWage = f.wage;
          GameState::CurrentManagerWage = f.wage;
        }
        BrowserPage* page = p.open();
        ExpectEveryTextWhole(page);
        page->close();
        Settle();
      }
    }
  }
}

// A label widened for a long symbol takes back its own place and font when
// the next opening shows a short one, and an enlarged page keeps its labels
// whole.
TEST_F(FittedTextsTest, ALabelTakesBackItsPlaceForAShortSymbolAndKeepsWholeOnAnEnlargedPage) {
  Globals::ccurrency = 3;
  Globals::currencysymbol = QStringLiteral("$");
  BrowserPage* page = Open<NewHireWindow>();
  const QLabel* symbol = NewHireWindow::instance()->StaticText15();
  const QRect own = symbol->geometry();
  const QFont font = symbol->font();
  page->close();
  Settle();

  Globals::currencysymbol = QStringLiteral("SFr.CHF");
  page = Open<NewHireWindow>();
  symbol = NewHireWindow::instance()->StaticText15();
  EXPECT_GT(symbol->width(), own.width());
  ExpectEveryTextWhole(page);
  page->resize(page->width() + 300, page->height() + 200);
  Settle();
  ExpectEveryTextWhole(page);
  page->close();
  Settle();

  Globals::currencysymbol = QStringLiteral("$");
  page = Open<NewHireWindow>();
  symbol = NewHireWindow::instance()->StaticText15();
  EXPECT_EQ(symbol->geometry(), own);
  EXPECT_EQ(symbol->font(), font);
  page->close();
}

}  // namespace
