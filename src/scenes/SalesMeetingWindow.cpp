/*
 * Lets the player set the price of one computer before the week's sales. The constructor builds a
 * fixed modal window with a price field, a currency symbol and two buttons, then shows the stored
 * price and the current currency. Continue stores the typed price, works out the parts cost and a
 * price factor, may ask the player twice, then closes the meeting and runs the sales scene. Cancel
 * only closes.
 */
#include "scenes/SalesMeetingWindow.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Resources.h"
#include "model/rules/Sales.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/WindowKit.h"
#include "scenes/SalesCentreWindow.h"

namespace {

// The fixed window size; paintEvent compares the room picture with it to choose between copying
// and scaling.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Both questions show the amounts in dollars, whatever the currency.
QString dollars(double amount) { return platform::formatNumber(amount, QStringLiteral("$#,##0.00")); }

// Ends both price questions; answering No to either returns and leaves the meeting open.
const QString kStillUse = QStringLiteral("\n\nDo you still want to use this price?");

using platform::caption;
using platform::place;

}  // namespace

QColor SalesMeetingWindow::BackgroundColour() { return QColor(0xFF, 0xD9, 0x59); }

SalesMeetingWindow::SalesMeetingWindow(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
  // The two _Open steps must follow CreateControls, since they use the field and label it makes.
  UnitPriceEditField_Open();
  StaticText1_Open();
}

void SalesMeetingWindow::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Conference Room"), kWidth, kHeight);
  platform::setColour(this, QPalette::Window, BackgroundColour());
  // With no auto-fill and an opaque paint event, Qt does not clear the window first, so every
  // branch of paintEvent must fill or draw the whole exposed area.
  setAutoFillBackground(false);
  // Paint covers the whole window itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  platform::CentreOnScreen(this);
}

void SalesMeetingWindow::CreateControls() {
  // Made first so the field and symbol made later lie on top; its box spans 124 to 259 across and
  // 147 to 190 down, around both.
  m_Rectangle1 = place(platform::colourBox(this, BackgroundColour()), "Rectangle1", {124, 147, 135, 43});

  m_UnitPriceEditField = place(new QLineEdit(QStringLiteral("0"), this), "UnitPriceEditField", {148, 156, 80, 24});
  m_UnitPriceEditField->setMaxLength(Rules::kUnitPriceLength);
  m_UnitPriceEditField->setFrame(true);
  m_UnitPriceEditField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  platform::setColour(m_UnitPriceEditField, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
  platform::setColour(m_UnitPriceEditField, QPalette::Text, QColor(0x00, 0x00, 0x00));

  // The currency symbol before the price.
  m_StaticText1 = place(caption(this, QString(), Qt::AlignRight, false), "StaticText1", {133, 157, 10, 20});
  QFont symbolFont = m_StaticText1->font();
  symbolFont.setPixelSize(14);
  m_StaticText1->setFont(symbolFont);

  m_CancelBtn = place(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn", {67, 351, 100, 20});
  m_CancelBtn->setAutoDefault(false);

  m_ContinueBtn = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", {67, 387, 100, 20});
  // Cancel is not auto-default, so Enter in the price field presses Continue.
  m_ContinueBtn->setDefault(true);

  // Tab goes field, Continue, Cancel, although Cancel is made first.
  setTabOrder(m_UnitPriceEditField, m_ContinueBtn);
  setTabOrder(m_ContinueBtn, m_CancelBtn);

  connect(m_ContinueBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { ContinueBtn_Action(); }); });
  connect(m_CancelBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { CancelBtn_Action(); }); });
}

void SalesMeetingWindow::UnitPriceEditField_Open() {
  m_UnitPriceEditField->setText(platform::integerText(GameState::CurrentUnitPrice));
  m_UnitPriceEditField->selectAll();
  m_UnitPriceEditField->setFocus();
}

void SalesMeetingWindow::StaticText1_Open() {
  m_StaticText1->setText(Globals::CurrencySymbol());
  platform::fitText(m_StaticText1);
}

void SalesMeetingWindow::ContinueBtn_Action() {
  // Checked before anything is stored: with no stock, the typed price is dropped and the meeting
  // stays open.
  if (GameState::CurrentStock <= 0) {
    platform::prompts().ok(QStringLiteral("There are no units in stock."));
    return;
  }
  Globals::ppcumulativeweeklytotal = 0;

  // Stored before either question, so a No answer keeps the new price in the game state.
  GameState::CurrentUnitPrice = Rules::UnitPriceOfText(m_UnitPriceEditField->text());
  const qint64 price = GameState::CurrentUnitPrice;
  const double cost = GameState::CalculatePartsCost();

  if (Rules::PriceTooHigh(price, cost)) {
    if (!platform::prompts().yesNo(QStringLiteral("Your selected price of ") + dollars(double(price)) +
                                   QStringLiteral(" is over three times the ") + dollars(cost) +
                                   QStringLiteral(" cost of the unit.") + kStillUse))
      return;
  }

  // The factor is also stored before the low-price question, which is judged on it rather than on
  // the price.
  const double factor = Rules::PriceFactor(cost, price);
  // A price of 0 has no factor: it stops at the largest a figure may be.
  GameState::CurrentPriceFactor = Figures::Real(factor);

  if (Rules::PriceTooLow(factor)) {
    if (!platform::prompts().yesNo(QStringLiteral("Your selected price of ") + dollars(double(price)) +
                                   QStringLiteral(" is under the ") + dollars(cost) +
                                   QStringLiteral(" cost of the unit.") +
                                   QStringLiteral(" You are likely to go bankrupt if you continue this strategy.") +
                                   kStillUse))
      return;
  }

  // The meeting is closed and the save flag set before the sales scene is fetched, so the scene
  // reads the price and factor just stored.
  Globals::GetOfficeWindow().Refresh();
  done(QDialog::Accepted);
  Globals::gsavegame = true;

  SalesCentreWindow* scene = SalesCentreWindow::instance();
  platform::CentreOverOffice(scene);
  platform::runModal(scene);
  // Nothing of the meeting is touched after the scene: the week is over.
}

// Nothing reaches the game state; the typed price is lost.
void SalesMeetingWindow::CancelBtn_Action() { close(); }

void SalesMeetingWindow::paintEvent(QPaintEvent* event) {
  platform::guard([&] {
    QPainter g(this);
    const QRect area = event->rect();
    // The room is drawn straight from the shipped picture: at the window's
    // size it is a plain copy to the screen.
    const QImage room = Resources::SalesMeeting();
    // Without a picture the area is just filled.
    if (room.isNull()) {
      g.fillRect(area, BackgroundColour());
    } else if (room.size() == size()) {
      g.drawImage(area.topLeft(), room, area);
    } else {
      // Any other size: fill the area, then scale the whole picture onto the whole window.
      g.fillRect(area, BackgroundColour());
      g.setRenderHint(QPainter::SmoothPixmapTransform);
      g.drawImage(rect(), room);
    }
  });
}
