/*
 * Builds the advertising order form and keeps its capital figures in step with the spot counts the
 * player types. The constructor lays out captions, a panel and five fields, sets the three price
 * labels, then connects the three spot fields, Submit and Reset, and calls Event_Open last. Every
 * text change in a spot field runs CalculateAdCost, which stores AdvertisingCost and shows the
 * capital less that cost. Submit hands that stored cost and the three raw texts to
 * Rules::PlaceAdvertisingOrder and reports the outcome in the status label. Opening and Reset both
 * refill the two capital fields from GameState::CurrentCapital.
 */
#include "browser/purchasing/AdvertisingWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/rules/Advertising.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

// The instructions shown in the tall multi-line label beside the panel.
const QString kAdvice = QStringLiteral(
    "Advertising at the right time of year can boost sales above your competition.\n\n"
    "When the market is slow, advertising will encourage more buyers into the store.\n\n"
    "Adverising while your production levels are low will have little effect.");

// The 12-point look shared by the plain captions and the price labels.
const TextLook kText{.size = 12};

// The panel's captions: name, place, text.
struct Caption {
  const char* name;
  platform::Place at;
  const char* text;
};

}  // namespace

AdvertisingWindow::AdvertisingWindow() : OneWindow(BrowserPageKind::Advertising) {
  // Anchor edges handed to AddLabel and AddRectangle; the heading adds the right edge and the
  // advice label adds the bottom edge.
  constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;
  m_StaticText3 = AddLabel("StaticText3", {109, 63, 351, 24}, QStringLiteral("Advertising Request Form"),
                           {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter},
                           kLT | Qt::RightEdge);
  m_StaticText11 = AddLabel("StaticText11", {42, 99, 164, 254}, kAdvice, {.size = 12, .multiLine = true},
                            kLT | Qt::BottomEdge);
  m_Rectangle5 = AddRectangle("Rectangle5", {218, 92, 295, 279},
                              {QColor(0xEA, 0xEA, 0xEA), 1, QColor(0xF7, 0xF7, 0xF7), QColor(0x6C, 0x6C, 0x6C)}, kLT);
  // The three spot fields start at "0" and are editable; the fourth argument is the read-only
  // flag, as PurchasingWindow's columns pass it.
  m_RadioEditField = AddField("RadioEditField", {413, 157, 80, 22}, QStringLiteral("0"), false);
  m_NewspaperField = AddField("NewspaperField", {413, 183, 80, 22}, QStringLiteral("0"), false);
  m_TVEditField = AddField("TVEditField", {413, 209, 80, 22}, QStringLiteral("0"), false);
  AddLabel("StaticText4", {228, 106, 150, 20}, QStringLiteral("Current Capital Balance"), kText);
  // Both capital fields are read-only and stay empty until UpdateDisplay fills them in Opening or
  // Reset.
  m_CurrentCapitalEditField = AddField("CurrentCapitalEditField", {413, 105, 80, 22}, QString(), true);
  m_NewCapitalEditField = AddField("NewCapitalEditField", {413, 261, 80, 22}, QString(), true);
  const Caption captions[] = {
      {"StaticText5", {260, 159, 100, 20}, "Radio"},
      {"StaticText6", {260, 185, 100, 20}, "Newspaper"},
      {"StaticText7", {260, 211, 100, 20}, "Television"},
      {"StaticText8", {228, 263, 150, 20}, "New Capital Balance"},
      {"StaticText10", {244, 133, 148, 20}, "Advertising Requested"},
  };
  // Plain captions are only placed, never kept, because nothing changes them later.
  for (const Caption& c : captions) AddLabel(c.name, c.at, QString::fromUtf8(c.text), kText);
  // The three price labels start with dollar texts, which the _Open calls below may replace.
  m_StaticText12 = AddLabel("StaticText12", {362, 157, 40, 20}, QStringLiteral("$50"), kText);
  m_StaticText13 = AddLabel("StaticText13", {362, 183, 40, 20}, QStringLiteral("$100"), kText);
  m_StaticText14 = AddLabel("StaticText14", {362, 209, 40, 20}, QStringLiteral("$300"), kText);
  // These run after all three price labels exist, because PriceLabel_Open writes into them.
  StaticText12_Open();
  StaticText13_Open();
  StaticText14_Open();
  // The status label stays empty until Submit or Reset writes to it.
  m_StatusStaticText = AddLabel("StatusStaticText", {228, 307, 203, 20}, QString());
  AddLabel("StaticText9", {424, 138, 60, 20}, QStringLiteral("Units"), {.size = 12, .align = Qt::AlignHCenter});
  m_SubmitBevelButton = AddBevelButton("SubmitBevelButton", {433, 339, 60, 22}, QStringLiteral("Submit"));
  m_ResetBevelButton = AddBevelButton("ResetBevelButton", {361, 339, 60, 22}, QStringLiteral("Reset"));

  // Handlers come after the texts, so that making the page runs none of them.
  auto onChange = [this](QLineEdit* field, void (AdvertisingWindow::*handler)()) {
    // The member-function pointer is captured by value, so one helper serves all three spot
    // fields, and each call runs inside platform::guard.
    connect(field, &QLineEdit::textChanged, this, [this, handler] { platform::guard([&] { (this->*handler)(); }); });
  };
  onChange(m_RadioEditField, &AdvertisingWindow::RadioEditField_TextChange);
  onChange(m_NewspaperField, &AdvertisingWindow::NewspaperField_TextChange);
  onChange(m_TVEditField, &AdvertisingWindow::TVEditField_TextChange);
  connect(m_SubmitBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { SubmitBevelButton_Action(); }); });
  connect(m_ResetBevelButton, &QPushButton::clicked, this, [this] { platform::guard([this] { ResetBevelButton_Action(); }); });
  // Runs after every connection, so whatever Event_Open triggers already reaches the handlers.
  Event_Open();
}

// The radio field gets focus with its text selected, so the first keystroke replaces the "0".
void AdvertisingWindow::Opening() {
  UpdateDisplay();
  m_RadioEditField->setFocus();
  m_RadioEditField->selectAll();
}

void AdvertisingWindow::PriceLabel_Open(QLabel* label, qint64 price) {
  // Any other currency keeps the form's dollar prices.
  if (!Globals::KnownCurrency()) return;
  // Shows the symbol followed by the whole-number price, so symbol S and price 100 give "S100";
  // fitText then sizes the label to that text.
  label->setText(Globals::CurrencySymbol() + platform::integerText(price));
  platform::fitText(label);
}

void AdvertisingWindow::StaticText12_Open() { PriceLabel_Open(m_StaticText12, Rules::kRadioSpotPrice); }
void AdvertisingWindow::StaticText13_Open() { PriceLabel_Open(m_StaticText13, Rules::kNewspaperSpotPrice); }
void AdvertisingWindow::StaticText14_Open() { PriceLabel_Open(m_StaticText14, Rules::kTVSpotPrice); }

void AdvertisingWindow::RadioEditField_TextChange() { CalculateAdCost(); }
void AdvertisingWindow::NewspaperField_TextChange() { CalculateAdCost(); }
void AdvertisingWindow::TVEditField_TextChange() { CalculateAdCost(); }

void AdvertisingWindow::CalculateAdCost() {
  using platform::readAmount;
  // All three fields are read on every change, not only the one edited, and the result is kept in
  // AdvertisingCost for Submit.
  AdvertisingCost = Rules::AdvertisingSpotCost(readAmount(m_RadioEditField->text()),
                                               readAmount(m_NewspaperField->text()),
                                               readAmount(m_TVEditField->text()));
  // The new capital is the current capital less the cost, taken through platform::subClamped.
  m_NewCapitalEditField->setText(platform::integerText(platform::subClamped(GameState::CurrentCapital, AdvertisingCost)));
}

void AdvertisingWindow::UpdateDisplay() {
  // Both fields get the same figure, so the new balance reads as though no spots were ordered.
  m_CurrentCapitalEditField->setText(platform::integerText(GameState::CurrentCapital));
  m_NewCapitalEditField->setText(platform::integerText(GameState::CurrentCapital));
}

void AdvertisingWindow::SubmitBevelButton_Action() {
  // Submit charges AdvertisingCost as last stored and passes the three texts unparsed; the rule
  // decides acceptance.
  if (!Rules::PlaceAdvertisingOrder(AdvertisingCost, m_RadioEditField->text(), m_NewspaperField->text(),
                                        m_TVEditField->text())) {
    ShowStatus(m_StatusStaticText, QStringLiteral("Order Rejected"), kRed);
    return;
  }
  ShowStatus(m_StatusStaticText, QStringLiteral("Order Processed"), kBlack);
  // The office window is refreshed only after an accepted order.
  Globals::GetOfficeWindow().Refresh();
}

void AdvertisingWindow::ResetBevelButton_Action() {
  // Each field that held something other than "0" fires textChanged here and recomputes
  // AdvertisingCost.
  for (QLineEdit* spots : {m_RadioEditField, m_NewspaperField, m_TVEditField}) spots->setText(QStringLiteral("0"));
  m_NewCapitalEditField->setText(QStringLiteral("0"));
  ShowStatus(m_StatusStaticText, QString(), kBlack);
  // Runs last, so the zero just written into the new capital field is replaced by the current
  // capital.
  UpdateDisplay();
}
